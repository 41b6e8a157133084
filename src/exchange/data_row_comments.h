#pragma once
// The comment of an imported data row: an old-layout comment block after the data line, or the
// last field of a new-layout data line. The twins differ only in their tables. A comment flags its
// data row's HasComment and adds, edits or (when empty) deletes the row's comment row. The comment
// counts `recordCount` records (the lines of a block, 0 inline): good when stored, bad when its data
// record failed or the comment could not be stored, with one log entry. Without a data row written
// before it, no row is touched.

#include <string>
#include <string_view>

#include "exchange/data_record_writers.h"
#include "exchange/import_run.h"

namespace ListUtils {

void ProcessScenarioThisTSDataComment(exchange::ImportRun& run, const exchange::DataRowHandOver& handOver,
                                      const std::string& comment, long recordCount, std::string_view region,
                                      std::string_view region2);
void ProcessScenarioThisTIDDataComment(exchange::ImportRun& run, const exchange::DataRowHandOver& handOver,
                                       const std::string& comment, long recordCount, std::string_view region,
                                       std::string_view region2);

}  // namespace ListUtils
