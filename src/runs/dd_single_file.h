#pragma once
// One data-dictionary file of a scenario and region: the sections that have rows, in the order
// sets, time-independent data, time-series data, written whole.

#include <string>
#include <vector>

#include "runs/dd_context.h"
#include "runs/dd_handed_rows.h"
#include "runs/dd_presence.h"
#include "runs/dd_progress_line.h"

namespace runs {

// What every file of one call of the driver shares.
struct DdWriteScope {
  ui::Prompt& prompt;
  dao::Database& db;
  const DdContext& context;
  const DdPresence& presence;
  DdProgressLine& progress;
};

// Rows of `scenario` that a file writes by their keys, as `gate` admits them.
struct KeyedRows {
  std::string scenario;
  const std::vector<RowKey>* keys = nullptr;
  const DdRowGate* gate = nullptr;
};

// Which data rows a file writes: those its gate admits (null: every row). A region's file lists at
// its end the rows its gate leaves to the trade file (`handingOn`, which the gate fills); a run's
// trade file of a scenario writes after its own sections the rows that the scenario's region files
// left to it, then those that the earlier trade files left to it (`handedOn`).
struct DdFileRows {
  const DdRowGate* gate = nullptr;
  const std::vector<RowKey>* handingOn = nullptr;
  std::vector<KeyedRows> handedOn;
};

}  // namespace runs

namespace modRunModelUtils {

// Writes the file of the scenario in the region, or in the trade file (region "TRADE", whose
// sections read the region "_GLOBAL"), its data rows as `rows` says. A section without rows is left
// out, so a pair without rows gives an empty file. The file takes its name only when complete:
// false, with the file left as it was, when a section or the file itself failed (after its
// warning) or the user asked to stop.
bool CreateSingleDDSFile(const runs::DdWriteScope& scope, const std::string& path, const std::string& scenario,
                         const std::string& region, const std::vector<std::string>& runRegions,
                         const std::string& ruleConstraintList, const runs::DdFileRows& rows = {});

}  // namespace modRunModelUtils
