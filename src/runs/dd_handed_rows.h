#pragma once
// The rows that the region files of a scenario leave to the run's trade file of the scenario (see
// runs/dd_row_gate.h). A region's file lists their keys at its end, in comment lines that GAMS
// skips, so that a file kept from an earlier run still tells them; the trade file reads the lists of
// the run's region files of its scenario and writes those rows after its own sections.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "runs/dd_context.h"
#include "runs/dd_file.h"
#include "runs/dd_row_gate.h"
#include "runs/dd_rows.h"
#include "runs/run_file_writer.h"

namespace runs {

// The list of the keys at the end of a region's file: a line "*", a tab and the key's fields
// joined by tabs (T or I for the table, the parameter, the regions, the items) for each, then
// "* Rows left to the run's trade file: <count>". Nothing when there is none.
void WriteHandedOnList(RunFileWriter& file, const std::vector<RowKey>& keys);

// The list at the end of the file at `path`; none when the file has none or cannot be read.
std::vector<RowKey> ReadHandedOnList(const std::string& path);

// What the run's later scenarios give of the key of a row, read from the database.
class LaterRowsOfRun : public LaterRows {
 public:
  LaterRowsOfRun(dao::Database& db, const DdContext& context, std::vector<std::string> laterScenarios)
      : db_(db), context_(context), later_(std::move(laterScenarios)) {}
  void Given(const ParamDataRow& row, Admission& admission) const override;

 private:
  dao::Database& db_;
  const DdContext& context_;
  std::vector<std::string> later_;
};

// Writes the scenario's rows of the keys that `gate` (a HandedOnRowGate) admits, in the order of
// the data queries, and warns of those it leaves out. A key without a row is passed over.
void WriteRowsHandedOn(DdFile& file, const std::string& scenario, const std::vector<RowKey>& keys,
                       const DdRowGate& gate);

}  // namespace runs
