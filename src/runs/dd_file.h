#pragma once
// An open data-dictionary file as its writers see it: the lines, the model database the rows come
// from, the run's context, the driver's progress callback and the gate of its data rows.

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "runs/dd_context.h"
#include "runs/run_file_writer.h"

namespace runs {

class DdRowGate;

struct DdFile {
  ui::Prompt& prompt;  // what the writers tell
  RunFileWriter& lines;
  dao::Database& db;
  const DdContext& context;
  DdProgress progress;              // may be empty
  const DdRowGate* gate = nullptr;  // which data rows are written; null: every row
};

}  // namespace runs
