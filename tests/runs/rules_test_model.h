#pragma once
// The model of the rules-file tests, years 2005 and 2010, region R1, scenarios BASE, S1 and S2, the
// case RUN running BASE then S1:
//   constraint C, rule-based (sets UC_N and RULE_BASED in BASE, also UC_R_EACH in S1);
//   constraint C2, rule-based only in S2, outside the run (UC_N in BASE), without description;
//   processes P1 and P2 (process set 1) and P3 (set 16 only, so no UC_ACT may name it);
//   tblRulesTemp: filter F gives P1, P2 and P3 in R1, filter G a process of R2 only.
// Data: C's rule row of UCRULE_ACT over F in BASE and in S1, technology rows of UC_ACT for P1 and P2
// in S1, a right-hand side in S1, a UC_TIME row of C and of C2, a UC_UCN row of C2 and C's
// time-independent right-hand side in BASE.

#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "database/open_recordsets.h"
#include "dd_run_state.h"
#include "runs/dd_context.h"
#include "runs/dd_progress_line.h"
#include "runs/rules_files.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace rulestest {

using dao::Value;

inline testsupport::FixtureOptions TwoYears() {
  testsupport::FixtureOptions options;
  options.years = {2005, 2010};
  return options;
}

class RulesModel : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    settings.NullMaps = ddtest::kRunNullTexts;
    model.Region("R1").Region("R2").Scenario("S1").Scenario("S2").Case("RUN", 1, {"BASE", "S1"});
    model.Item("R1", "C", "C", 8193, "Coal share").Item("R1", "C", "C", 8195, "Coal share", "S1");
    model.Item("R1", "C", "C2", 1).Item("R1", "C", "C2", 8193, "", "S2");
    model.Item("R1", "T", "P1", 1, "Plant one").Item("R1", "T", "P2", 1, "Plant two").Item("R1", "T", "P3", 16);
    model.Db().Execute("UPDATE tblITEMS SET Description = NULL WHERE Item = 'C2'");
    for (const char* process : {"P1", "P2", "P3"})
      model.Db().Execute("INSERT INTO tblRulesTemp (Region, TechFilter, Technology) VALUES ('R1', 'F', ?)", {process});
    model.Db().Execute("INSERT INTO tblRulesTemp (Region, TechFilter, Technology) VALUES ('R2', 'G', 'P1')");
    const std::vector<std::string> act = {"C", "-", "F", "ANNUAL", "-", "LHS"};
    model.TimeSeries({.region = "R1", .parameter = "UCRULE_ACT", .items = act}, {1, 2})
        .TimeSeries({.region = "R1", .parameter = "UCRULE_ACT", .items = act, .scenario = "S1"}, {10, Value::Null()})
        .TimeSeries({.region = "R1", .parameter = "UCRULE_ACT", .items = {"C", "-", "G", "ANNUAL", "-", "LHS"},
                     .scenario = "S1"},
                    {100, 100})
        .TimeSeries({.region = "R1", .parameter = "UC_ACT", .items = {"C", "-", "P1", "ANNUAL", "-", "LHS"},
                     .scenario = "S1"},
                    {5, Value::Null()})
        .TimeSeries({.region = "R1", .parameter = "UC_ACT", .items = {"C", "-", "P2", "ANNUAL", "-", "LHS"},
                     .scenario = "S1"},
                    {Value::Null(), 3})
        .TimeSeries({.region = "R1", .parameter = "UC__RHST", .items = {"C", "-", "-", "-", "-", "UP"},
                     .scenario = "S1"},
                    {-2.5, 1e15})
        .TimeSeries({.region = "R1", .parameter = "UC_TIME", .items = {"C"}, .scenario = "S1"}, {0, 1})
        .TimeSeries({.region = "R1", .parameter = "UC_TIME", .items = {"C2"}}, {1, 1})
        .TimeSeries({.region = "R1", .parameter = "UC_UCN", .items = {"C2", "-", "C", "-", "-", "LHS"}}, {4, 4})
        .TimeIndependent({.region = "R1", .parameter = "UC__RHS", .items = {"C", "-", "-", "-", "-", "LO"}},
                         Value::Null());
    opened.emplace(model);
    ddtest::SetUpForRuns(prompt, TheModel());
  }

  database::OpenModel& TheModel() const { return opened->Model(); }
  dao::Database& Db() const { return opened->Db(); }

  // The context with an item-name width of `width` (the names here fit in 8).
  runs::DdContext Context(int width, bool ieColumn) {
    TheModel().ItemNameWidth = width;
    TheModel().Flags.IEColumn = ieColumn;
    basGlob::BuildDataParamArgCountCollection(prompt, TheModel(), core::IsTimesFamily(settings.Family));
    return runs::DdContextOf(TheModel(), settings);
  }

  static runs::RulesRun Run(std::vector<std::string> constraints = {"C", "C2"}) {
    return {"RUN", {"BASE", "S1"}, "R1", std::move(constraints)};
  }

  // Writes the rules file of the run into `path`; false when it failed.
  bool Write(const std::string& path, const runs::DdContext& context, const runs::RulesRun& run = Run()) {
    runs::DdProgressLine progress(nullptr, 0);
    return modRunModelUtils::CreateSingleRulesDDSFile(prompt, TheModel(), context, path, run, progress);
  }

  core::Settings settings;
  testsupport::ModelFixture model{TwoYears()};
  std::optional<testsupport::HandedModel> opened;
  testsupport::StrictPrompt prompt;
};

}  // namespace rulestest
