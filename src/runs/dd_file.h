#pragma once
// An open data-dictionary file as its writers see it: the lines, the model database the rows come
// from, the run's context and the driver's progress callback.

#include "platform/dao/database.h"
#include "runs/dd_context.h"
#include "runs/run_file_writer.h"

namespace runs {

struct DdFile {
  RunFileWriter& lines;
  dao::Database& db;
  const DdContext& context;
  DdProgress progress;  // may be empty
};

}  // namespace runs
