#pragma once
// The batch job in tests: the run model (BASE and S1 in REGION1 and REGION2) with the cases C1
// (BASE), C2 (BASE and S1, FIXBOH 2010 from the restart file base_p) and C3 (both regions), the
// stochastic case STEM-001 whose S1 holds the states of the world W001 to W003, and two cases
// that only look like cases of STEM: STEM-HIGH and STEM-1. C1, STEM-HIGH and STEM-1 hold results
// of an earlier import.

#include <memory>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "dd_run_state.h"
#include "runs/batch_case_list.h"
#include "runs/run_state.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/run_model.h"
#include "support/run_root.h"

namespace runstest {

inline void BatchCase(testsupport::ModelFixture& model, const std::string& name, const std::vector<std::string>& scenarios,
                      const std::vector<std::string>& regions, const std::string& modelDesc = "Standard TIMES") {
  model.Case(name, 0, scenarios, name + " description");
  dao::Database& db = model.Db();
  db.Execute("UPDATE tblCases SET ModelName = 'TIMES', ModelDesc = ?, Comment = ? WHERE CaseName = ?",
             {modelDesc, "Comment of " + name, name});
  for (const std::string& region : regions)
    db.Execute("INSERT INTO tblCasesRegions (CaseName, Region) VALUES (?, ?)", {name, region});
  for (const std::string entry : {"201020082012", "202020132027", "990100000000"})
    db.Execute("INSERT INTO tblCasesMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) VALUES (?, ?, ?, ?)",
               {name, entry.substr(0, 4), entry.substr(4, 4), entry.substr(8, 4)});
}

// Results rows of an earlier import: one of each table.
inline void OldResults(dao::Database& db, const std::string& caseName) {
  db.Execute("INSERT INTO tblTIDRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, "
             "Item6, Value) VALUES (?, 'OLD', 'REGION1', '-', 'X', '-', '-', '-', '-', '-', 1)",
             {caseName});
  db.Execute("INSERT INTO tblTRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, "
             "Item6, T2010) VALUES (?, 'OLD', 'REGION1', '-', 'X', '-', '-', '-', '-', '-', 1)",
             {caseName});
}

inline void BuildBatchModel(testsupport::ModelFixture& model) {
  testsupport::BuildRunModel(model);
  for (const char* world : {"W001", "W002", "W003"}) model.Item("_GLOBAL", "S", world, 0, "State", "S1");
  BatchCase(model, "C1", {"BASE"}, {"REGION1"});
  BatchCase(model, "C2", {"BASE", "S1"}, {"REGION1"});
  BatchCase(model, "C3", {"BASE"}, {"REGION1", "REGION2"});
  BatchCase(model, "STEM-001", {"BASE", "S1"}, {"REGION1"}, "Standard TIMES+Stochastic");
  BatchCase(model, "STEM-HIGH", {"BASE"}, {"REGION1"});
  BatchCase(model, "STEM-1", {"BASE"}, {"REGION1"});
  dao::Database& db = model.Db();
  db.Execute("UPDATE tblCases SET FIXBOH = '2010', FIXBOHRestartFile = 'base_p' WHERE CaseName = 'C2'");
  db.Execute("UPDATE tblCases SET StateOfWorld = '01' WHERE CaseName = 'STEM-001'");
  for (const char* name : {"C1", "STEM-HIGH", "STEM-1"}) OldResults(db, name);
}

// Sets the opened model up for runs.
inline void SetUpBatchModel(ui::Prompt& prompt, database::OpenModel& model) {
  ddtest::SetUpForRuns(prompt, model);
  model.Flags.RATRULEAware = true;
  model.CaseMilestoneYearsInUse = true;
  model.Periods.ResultsPeriodCount = static_cast<int>(model.Periods.ResultsPeriodYears.size());
}

// The batch model opened in the program root, with the test template of the run control file, in
// the batch run dialog's run state `run`.
inline std::unique_ptr<testsupport::HandedModel> OpenBatchWorld(ui::Prompt& prompt, testsupport::ModelFixture& model,
                                                                const testsupport::RunRoot& root, runs::RunState& run) {
  BuildBatchModel(model);
  testsupport::CopyTestRunTemplate(root);
  auto opened = std::make_unique<testsupport::HandedModel>(model);
  SetUpBatchModel(prompt, opened->Model());
  run.BatchRun = true;
  return opened;
}

}  // namespace runstest
