#pragma once
// The rows that the region files of a scenario leave to the run's trade file of the scenario (see
// runs/dd_row_gate.h): read again for the trade file, after its own sections, and written where the
// run's scenarios declare their items and give their flows a direction.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "runs/dd_context.h"
#include "runs/dd_file.h"
#include "runs/dd_row_gate.h"

namespace runs {

// The run as the trade file of one of its scenarios sees it.
struct HandedOnRun {
  std::string scenario;
  std::string baseScenario;                 // the run's first
  std::vector<std::string> regions;         // the run's
  std::vector<std::string> ruleRegions;     // those with rule-based constraints, which the rules files write
  std::vector<std::string> laterScenarios;  // of the run, after the scenario
};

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

// Writes the rows of both data tables that `gate` (a HandedOnRowGate) admits and warns of those it
// leaves out. False when the progress callback asked to stop.
bool WriteRowsHandedOn(DdFile& file, const HandedOnRun& run, const DdRowGate& gate);

}  // namespace runs
