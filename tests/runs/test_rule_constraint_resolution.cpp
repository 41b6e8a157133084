// The resolve dialog's steps without its window: the temporary case, the case it opens on and
// stores, and the resolution of a constraint's rows for a case.

#include <gtest/gtest.h>

#include <optional>

#include "core/settings.h"
#include "database/component_lookups.h"
#include "database/open_recordsets.h"
#include "database/universal_settings.h"
#include "dd_run_state.h"
#include "runs/rule_constraint_resolution.h"
#include "support/handed_model.h"
#include "support/items_filter_rows.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"

namespace {

using dao::Value;
using Names = std::vector<std::string>;

// Regions R1 and R2, scenarios S1 and S2; C1 rule-based in S1 only; filter F gives P1, P2 and P3
// in R1 (P3 in no set that UC_ACT takes); C1's UCRULE_ACT rows in BASE and S1, its right-hand side
// and a UC_COMCON row in S1; cases K1 (BASE, S1; R1) and K2 (S2; R2); the selected scenarios
// BASE, S1 and _DELETED.
class ResolveRuleConstraint : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Region("R1").Region("R2").Scenario("S1").Scenario("S2");
    model.Item("R1", "C", "C1", 1, "Coal share").Item("R1", "C", "C1", 8193, "Coal share", "S1");
    for (const char* process : {"P1", "P2"}) model.Item("R1", "T", process, 1, std::string("Plant ") + process);
    model.Item("R1", "T", "P3", 16, "Odd plant").Item("R1", "E", "ELC", 4, "Electricity");
    model.Case("K1", 1, {"BASE", "S1"}, "Case one").Case("K2", 1, {"S2"}, "Case two");
    model.Db().Execute("INSERT INTO tblCasesRegions (CaseName, Region) VALUES ('K1', 'R1'), ('K2', 'R2')");
    testsupport::AddItemsFilter(model.Db(), "F", "Plants", "Like \"P*\"");
    const std::vector<std::string> rule = {"C1", "-", "F", "ANNUAL", "-", "LHS"};
    model.TimeSeries({.region = "R1", .parameter = "UCRULE_ACT", .items = rule}, {9, 9})
        .TimeSeries({.region = "R1", .parameter = "UCRULE_ACT", .items = rule, .scenario = "S1"}, {2, Value::Null()})
        .TimeSeries({.region = "R1", .parameter = "UC__RHST", .items = {"C1", "-", "-", "-", "-", "UP"},
                     .scenario = "S1"},
                    {100, 200})
        .TimeSeries({.region = "R1", .parameter = "UC_COMCON", .items = {"C1", "ELC", "-", "ANNUAL", "-", "LHS"},
                     .scenario = "S1"},
                    {1, 1});
    opened.emplace(model);
    ddtest::SetUpForRuns(prompt, TheModel(), core::IsTimesFamily(settings.Family));
    basGlob::OpenRecordsets(prompt, TheModel(), core::IsTimesFamily(settings.Family));
  }

  database::OpenModel& TheModel() { return opened->Model(); }
  dao::Database& Db() { return opened->Db(); }
  Names Column(const std::string& sql) { return testsupport::QueryColumn(Db(), sql); }
  Names TempCaseScenarios() {
    return Column("SELECT ScenarioName FROM tblCasesScenarios WHERE CaseName = '_SELSCEN' ORDER BY ScenarioOrder");
  }

  runs::Resolution ResolveC1InR1(const std::string& caseName, const Names& scenarios) {
    return runs::ResolveRuleBasedConstraint(prompt, TheModel(), core::IsTimesFamily(settings.Family), "C1", "R1",
                                            caseName, scenarios);
  }

  core::Settings settings;  // no family set
  testsupport::ModelFixture model{{.years = {2005, 2010}}};
  std::optional<testsupport::HandedModel> opened;
  testsupport::StrictPrompt prompt;
  const Names selectedScenarios{"BASE", "S1", "_DELETED"};
};

TEST_F(ResolveRuleConstraint, TheTemporaryCaseAndTheCaseTheDialogOpensOn) {
  ASSERT_TRUE(runs::CreateTempCaseComprisingSelectedScenarios(prompt, Db(), "R1", selectedScenarios));
  EXPECT_EQ(TempCaseScenarios(), (Names{"BASE", "S1"}));
  // First use: "_SELSCEN" is stored and the temporary case shown.
  runs::ResolveCase opened = runs::InitialResolveCase(prompt, TheModel(), "R1");
  EXPECT_EQ(basGlob::GetTblUniversalValue(TheModel(), runs::kResolveCaseKey).TextOr(""), "_SELSCEN");
  EXPECT_EQ(opened.name, "_SELSCEN");
  EXPECT_EQ(opened.scenarios, (Names{"BASE", "S1"}));
  // A stored case that does not involve the region falls back; one that does is used.
  basGlob::SetTblUniversalValue(prompt, TheModel(), runs::kResolveCaseKey, "K2");
  EXPECT_EQ(runs::InitialResolveCase(prompt, TheModel(), "R1").name, "_SELSCEN");
  runs::CloseResolveCase(prompt, TheModel(), " K1 ");
  EXPECT_EQ(Column("SELECT count(*) FROM tblCasesScenarios WHERE CaseName = '_SELSCEN'"), Names{"0"});
  EXPECT_EQ(Column("SELECT count(*) FROM tblCases WHERE CaseName = '_SELSCEN'"), Names{"0"});
  opened = runs::InitialResolveCase(prompt, TheModel(), "R1");
  EXPECT_EQ(opened.name, "K1");
  EXPECT_EQ(opened.description, "Case one");
  EXPECT_EQ(opened.scenarios, (Names{"BASE", "S1"}));
  // A leftover temporary case with rows is rebuilt, not doubled; BASE leads even when not selected.
  ASSERT_TRUE(runs::CreateTempCaseComprisingSelectedScenarios(prompt, Db(), "R1", {"S2", "S1"}));
  ASSERT_TRUE(runs::CreateTempCaseComprisingSelectedScenarios(prompt, Db(), "R1", {"S2", "S1"}));
  EXPECT_EQ(TempCaseScenarios(), (Names{"BASE", "S2", "S1"}));
}

// K1's rows come from S1 alone: the rule row expanded over F's processes (P3 marked), the
// right-hand side taken over and the UC_COMCON row summed but never marked.
TEST_F(ResolveRuleConstraint, ResolvingForACaseExpandsTheLatestScenarioRows) {
  const runs::Resolution resolved = ResolveC1InR1("K1", {"BASE", "S1"});
  ASSERT_EQ(resolved.outcome, runs::Resolution::Outcome::Rows);
  std::vector<std::string> rows;
  for (const runs::ResolvedRow& row : resolved.rows)
    rows.push_back(row.scenario + " " + row.parameter + " " + row.items[1] + " " + row.items[2] + " " +
                   row.years[0].TextOr("") + " " + row.years[1].TextOr("") + (row.leftOut ? " pink" : ""));
  EXPECT_EQ(rows, (Names{"S1 UC__RHST - - 100 200", "S1 UC_ACT - P1 2 ", "S1 UC_ACT - P2 2 ", "S1 UC_ACT - P3 2  pink",
                         "S1 UC_COMCON ELC - 1 1"}));
  EXPECT_EQ(resolved.leftOutCount, 1);
  EXPECT_NE(runs::LeftOutRowsText(1).find("there are 1 rows (colored pink)"), std::string::npos);
}

// Each item column is captioned by what the shown rows' parameters hold in that index position
// (UC_ACT keeps its process in Item3 and its side in Item6), "" where none of them has one.
TEST_F(ResolveRuleConstraint, ItemColumnsAreCaptionedByWhatTheRowsHold) {
  basGlob::LoadComponentLookups(TheModel());
  const std::vector<runs::ResolvedRow> resolved = ResolveC1InR1("K1", {"BASE", "S1"}).rows;
  std::vector<runs::ResolvedRow> activity;
  for (const runs::ResolvedRow& row : resolved)
    if (row.parameter == "UC_ACT") activity.push_back(row);
  using Captions = std::array<std::string, 6>;
  const struct {
    const char* shown;
    std::vector<runs::ResolvedRow> rows;
    Captions captions;
  } cases[] = {
      {"UC_ACT", activity, {"Constraints", "", "Processes", "TimeSlices", "", "Labels"}},
      {"UC__RHST, UC_ACT, UC_COMCON",
       resolved,
       {"Constraints", "Commodities", "Processes", "TimeSlices", "", "Bound Types/Labels"}},
      {"nothing: what the constraint time series may hold",
       {},
       {"Constraints", "Commodities", "Processes/Constraints", "TimeSlices/CommGroups", "Labels",
        "Bound Types/Labels"}},
  };
  for (const auto& c : cases) EXPECT_EQ(runs::ResolvedItemCaptions(TheModel(), c.rows), c.captions) << c.shown;
}

TEST_F(ResolveRuleConstraint, ACaseWithoutTheRowsOrFiltersSelectingNothing) {
  EXPECT_EQ(ResolveC1InR1("K2", {"S2"}).outcome, runs::Resolution::Outcome::NoConstraintRows);
  EXPECT_EQ(runs::NoConstraintRowsText("C1", "R1", {"S2"}, "K2"),
            "The Constraint C1 in region R1 does not occur in any of the Scenario(s) 'S2' associated with the "
            "selected Case K2.");
  Db().Execute("DELETE FROM tblTDATA WHERE Parameter <> 'UCRULE_ACT'");
  Db().Execute("UPDATE tblItemsFiltersCells SET Text = '= \"NOTHING\"'");
  EXPECT_EQ(ResolveC1InR1("K1", {"BASE", "S1"}).outcome, runs::Resolution::Outcome::NoParameters);
}

TEST_F(ResolveRuleConstraint, AFailedResolutionShowsNoRowsOfAnEarlierOne) {
  ASSERT_EQ(ResolveC1InR1("K1", {"BASE", "S1"}).outcome, runs::Resolution::Outcome::Rows);
  Db().Execute("CREATE TEMP TRIGGER planted BEFORE DELETE ON tblRulesTemp BEGIN SELECT RAISE(ABORT, 'planted'); END");
  prompt.Press(ui::Answer::OK);
  const runs::Resolution failed = ResolveC1InR1("K1", {"BASE", "S1"});
  EXPECT_EQ(failed.outcome, runs::Resolution::Outcome::Failed);
  EXPECT_TRUE(failed.rows.empty());
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0].rfind("Unexpected error in modRatRule::PopulateTblRulesTemp", 0), 0u);
}

TEST_F(ResolveRuleConstraint, TextTipsOfTheCells) {
  runs::ResolvedRow row{"S1", "UC_ACT", "R1", {"C1", "-", "P1", "ANNUAL", "_", "LHS"}, {}, false};
  const struct {
    int col;
    std::optional<std::string> tip;
  } cases[] = {
      {1, "S1"},  // the fixture's description of S1
      {2, "Coefficient of the activity of a process in a constraint"},
      {4, "Coal share"},
      {5, std::nullopt},
      {6, "Plant P1"},
      {8, std::nullopt},
      {10, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(runs::ResolvedCellTip(TheModel(), row, c.col), c.tip) << c.col;
}

}  // namespace
