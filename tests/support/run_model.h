#pragma once
// A small model to run end to end: BASE and S1 in REGION1 and REGION2, a process in each region
// with its capacity row (REGION2's in S1), G_DYEAR, and default milestone years 2010 and 2020; and
// the test template of the run control file in the GAMS source folder of a program root.

#include <filesystem>
#include <string>

#include "support/environment.h"
#include "support/model_fixture.h"
#include "support/run_root.h"

namespace testsupport {

inline void BuildRunModel(ModelFixture& model) {
  model.Region("REGION2").Scenario("S1", "Scenario one");
  model.Item("REGION1", "T", "PP1", 1, "Power plant").Item("REGION2", "T", "PP2", 1, "Power plant");
  model.TimeIndependent({.region = "REGION1", .parameter = "PRC_CAPACT", .items = {"PP1"}}, 31.536)
      .TimeIndependent({.region = "REGION2", .parameter = "PRC_CAPACT", .items = {"PP2"}, .scenario = "S1"}, 30.0)
      .TimeIndependent({.region = "REGION1", .parameter = "G_DYEAR", .items = {}}, 2010.0);
  for (const std::string entry : {"201020082012", "202020132027", "990100000000"})
    model.Db().Execute("INSERT INTO tblDefaultMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) "
                       "VALUES ('_DEFAULT', ?, ?, ?)",
                       {entry.substr(0, 4), entry.substr(4, 4), entry.substr(8, 4)});
}

inline void CopyTestRunTemplate(const RunRoot& root) {
  std::filesystem::copy_file(std::filesystem::path(SourceFolder()) / "tests/fake_gams/Template.GEN",
                             root.GamsSource() / "Template.GEN");
}

}  // namespace testsupport
