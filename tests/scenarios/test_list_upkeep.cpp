/*
 * Checks that lists already on the home page are brought up to date after a scenario is renamed,
 * deleted or imported, or after cases are added. The fixture fills the page double from a small
 * model, so every test starts with filled lists. A test that renames or deletes S1 first changes
 * the database, then refills the scenario list with a current row, and only then calls the upkeep
 * functions. That order matters because the upkeep works from what the database and the scenario
 * list hold by then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/open_model.h"
#include "home_page_double.h"
#include "scenarios/home_commands.h"
#include "scenarios/list_fill.h"
#include "scenarios/list_upkeep.h"

namespace {

using ListUtils::ScenarioChange;
using scenariotest::HomePageDouble;
using Strings = std::vector<std::string>;

class ListUpkeep : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Scenario("S1").Scenario("S2");
    // RUN2 runs S2 before S1, against the alphabet, so a rebuilt scenario text shows whether the
    // run order is kept. BASEONLY is the case that a change to S1 must not touch.
    model.Case("RUN1", 0, {"BASE", "S1"}).Case("RUN2", 0, {"BASE", "S2", "S1"}).Case("BASEONLY", 1, {"BASE"});
    model.SelectScenario("S1").SelectScenario("S2").SelectCase("RUN1").SelectCase("RUN2").SelectCase("BASEONLY");
    OpenModel();
    scenarios::FillScenarioAndCaseLists(prompt, home, Db(), Selection());
  }
  // As the scenario commands call the upkeep: the scenario list refilled, the scenario current.
  void RefillWithCurrent(const std::string& scenario) {
    ListUtils::PopulateScenariosListView(prompt, Db(), home.scenarios);
    // The row is looked up after the refill, since a rename or deletion can shift the row numbers.
    home.scenarios.SetCurrentRow(home.scenarios.list.Find(scenario));
  }

  HomePageDouble home;
};

TEST_F(ListUpkeep, ARenamedSelectedScenarioKeepsItsHighlightAndItsPicture) {
  const int s1 = *home.selectedScenarios.list.Find("S1");
  // Icon 18 differs from the 16 that a fill gives S1, so a row simply copied afresh from the
  // scenario list would be noticed.
  home.selectedScenarios.SetIcon(s1, 18);
  home.selectedScenarios.SetHighlighted(s1, true);
  Exec({"UPDATE tblScenarios SET ScenarioName = 'S9' WHERE ScenarioName = 'S1'"});
  RefillWithCurrent("S9");
  // The call is given the old name and no database; the new name S9 has to come from the scenario
  // list, which is why that list is refilled first.
  ListUtils::UpdateSelectedScenarioRow(home.scenarios, home.selectedScenarios, "S1", ScenarioChange::Renamed);
  // The renamed row also moves: S1 stood at index 1, before S2, and S9 sorts after it at index 2.
  // Icon, highlight and current row have to move along with it.
  EXPECT_EQ(home.selectedScenarios.Keys(), (Strings{"BASE", "S2", "S9"}));
  EXPECT_EQ(home.selectedScenarios.Icons(), (std::vector<int>{15, 16, 18}));
  EXPECT_EQ(home.selectedScenarios.Highlighted(), Strings{"S9"});
  EXPECT_EQ(home.selectedScenarios.CurrentKey(), "S9");

  ListUtils::UpdateCaseListsForScenario(Db(), home.cases, home.selectedCases, "S1", ScenarioChange::Renamed);
  // S9 takes the place of S1 at the end of the run order, behind S2.
  EXPECT_EQ(home.cases.list.rows[*home.cases.list.Find("RUN2")].columns[2], "BASE+S2+S9");
  EXPECT_EQ(home.cases.list.rows[*home.cases.list.Find("RUN1")].columns[2], "BASE+S9");
}

TEST_F(ListUpkeep, RenamingAScenarioThatIsNotSelectedLeavesTheSelectedListAlone) {
  // _DELETED is listed among the scenarios but not among the selected ones, so neither change
  // finds a row to work on.
  ListUtils::UpdateSelectedScenarioRow(home.scenarios, home.selectedScenarios, "_DELETED", ScenarioChange::Renamed);
  ListUtils::UpdateSelectedScenarioRow(home.scenarios, home.selectedScenarios, "_DELETED", ScenarioChange::Deleted);
  EXPECT_EQ(home.selectedScenarios.Keys(), (Strings{"BASE", "S1", "S2"}));
}

TEST_F(ListUpkeep, ADeletedScenarioTakesItsCasesOutOfBothCaseLists) {
  Exec({"DELETE FROM tblScenarios WHERE ScenarioName = 'S1'"});
  RefillWithCurrent("S2");
  // The name is passed as s1 while the lists hold S1: matching ignores case here and in the call
  // for the cases below.
  ListUtils::UpdateSelectedScenarioRow(home.scenarios, home.selectedScenarios, "s1", ScenarioChange::Deleted);
  ListUtils::UpdateCaseListsForScenario(Db(), home.cases, home.selectedCases, "s1", ScenarioChange::Deleted);
  EXPECT_EQ(home.selectedScenarios.Keys(), (Strings{"BASE", "S2"}));
  // RUN1 and RUN2 both ran S1 and go, wherever S1 stood in their order; BASEONLY stays.
  EXPECT_EQ(home.cases.Keys(), Strings{"BASEONLY"});
  EXPECT_EQ(home.selectedCases.Keys(), Strings{"BASEONLY"});
}

TEST_F(ListUpkeep, BaseIsNeverFoundInACaseScenarioList) {
  // BASE comes first in all three cases, and the first name is not looked at, so a deletion of
  // BASE removes no case.
  ListUtils::UpdateCaseListsForScenario(Db(), home.cases, home.selectedCases, "BASE", ScenarioChange::Deleted);
  EXPECT_EQ(home.cases.Keys(), (Strings{"BASEONLY", "RUN1", "RUN2"}));
  EXPECT_FALSE(ListUtils::RunsScenarioAfterFirst("BASE+S1", "BASE"));
  EXPECT_TRUE(ListUtils::RunsScenarioAfterFirst("BASE+S1+S2", "s1"));
  // Names are compared whole: S1 is a prefix of S10 but does not match it.
  EXPECT_FALSE(ListUtils::RunsScenarioAfterFirst("BASE+S10", "S1"));
}

TEST_F(ListUpkeep, AnImportRefreshesTheScenarioAndSelectsIt) {
  // The date is changed only in the database, behind the lists, so the new value can reach the
  // selected row only if the refresh reads it again.
  Exec({"UPDATE tblScenarios SET ModifyDate = '2031-02-03 04:05:06' WHERE ScenarioName = 'S2'"});
  ListUtils::RefreshScenarioListsAndSelect(prompt, home, Db(), Selection(), "S2");
  EXPECT_EQ(home.scenarios.Highlighted(), Strings{"S2"});
  EXPECT_EQ(home.scenarios.CurrentKey(), "S2");
  EXPECT_EQ(Selection().CurrentScenarioName(), "S2");
  const auto& selected = home.selectedScenarios.list;
  EXPECT_EQ(selected.rows[*selected.Find("S2")].columns[2], "2031/02/03 04:05");
}

TEST_F(ListUpkeep, NewCasesAreAppendedAndTheLastOneIsTheHighlightedCase) {
  // NEW1 gets no scenario rows and NEW2 gets two, which gives one empty and one joined scenario
  // text. Both have the description x, to be told apart from the Batch passed in the call.
  Exec({"INSERT INTO tblCases (CaseName, ModelDesc, Status) VALUES ('NEW1', 'x', 2), ('NEW2', 'x', 2)",
        "INSERT INTO tblCasesScenarios (CaseName, ScenarioName, ScenarioOrder) VALUES ('NEW2', 'BASE', 1), "
        "('NEW2', 'S2', 2)"});
  const dao::DateTime created{2030, 1, 2, 3, 4, 5};
  // The names are taken in order: NEW1 is added, RUN1 is already listed and ends the call, and
  // NEW2 is not reached although it exists in the database.
  ListUtils::AddCasesToCasesListView(prompt, home, Db(), {"NEW1", "RUN1", "NEW2"}, "Batch", created, 14,
                                     "GAMS Running...");
  EXPECT_EQ(home.cases.Keys(), (Strings{"BASEONLY", "RUN1", "RUN2", "NEW1"}));  // stops at a case listed already
  // Description, date and status come from the arguments; only the scenario text is looked up, and
  // it is empty for NEW1. The row sits last although NEW1 sorts before RUN1.
  EXPECT_EQ(home.cases.list.rows[3].columns, (Strings{"NEW1", "Batch", "", "2030/01/02 03:04", "GAMS Running..."}));
  EXPECT_EQ(home.cases.Highlighted(), Strings{"NEW1"});
  // The whole flag set is compared, so any further flag that was set would fail the test too.
  EXPECT_EQ(home.flags, (scenarios::CaseSelectionFlags{.mbCaseSelected = true}));
  EXPECT_TRUE(home.On("cmdHomeImportCase"));

  // With no listed name in front of it, NEW2 is now added, and the highlight passes to it from
  // NEW1.
  ListUtils::AddCasesToCasesListView(prompt, home, Db(), {"NEW2"}, "Batch", created, 14, "GAMS Running...");
  EXPECT_EQ(home.cases.list.rows[4].columns[2], "BASE+S2");
  EXPECT_EQ(home.cases.Highlighted(), Strings{"NEW2"});
}

}  // namespace
