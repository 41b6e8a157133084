/*
 * Follows the selection of scenarios and cases from list rows to stored values. The first tests
 * check the plain functions that turn rows into names, the editable scenario and button states.
 * The fixture then checks the path through the open model: a rebuild reads the selected lists into
 * the Selection, a save writes them to the Selected columns, and a fill reads them back. The last
 * tests check the password asked for before BASE may be changed, including what happens when it
 * cannot be read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/open_model.h"
#include "home_page_double.h"
#include "scenario_dialogs_double.h"
#include "scenarios/base_model_password.h"
#include "scenarios/case_queries.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page_listener.h"
#include "scenarios/selection_state.h"
#include "scenarios/selection_values.h"
#include "services/services.h"

namespace {

using scenarios::CaseSelection;
using scenarios::ListSnapshot;
using scenarios::ScenarioSelection;
using scenariotest::HomePageDouble;
using Strings = std::vector<std::string>;

// The name serves as both key and first column. Only the key and the icon matter to the functions
// tested here.
ListSnapshot Rows(const std::vector<std::pair<std::string, int>>& rows) {
  ListSnapshot list;
  for (const auto& [name, icon] : rows) list.rows.push_back({name, {name, "", ""}, icon, false});
  return list;
}

TEST(SelectionValues, ScenarioRowsGiveTheNamesAndTheEditableScenario) {
  struct Case {
    const char* name;
    ListSnapshot rows;
    Strings names;
    const char* editable;
  };
  // In these rows icons 17 and 18 mark an editable scenario, while 15 and 16 do not. If two rows
  // are marked, the lower one wins: S1 with 18 above BASE with 17 gives BASE. Names come back in
  // row order and without SQL quoting.
  const Case cases[] = {
      {"only BASE", Rows({{"BASE", 15}}), {"BASE"}, ""},
      {"BASE first, then S1", Rows({{"BASE", 17}, {"S1", 16}}), {"BASE", "S1"}, "BASE"},
      {"a first row that is not BASE", Rows({{"AAA", 16}, {"BASE", 15}, {"S1", 18}}), {"AAA", "BASE", "S1"}, "S1"},
      {"icon 18 above icon 17: the lower row", Rows({{"S1", 18}, {"BASE", 17}}), {"S1", "BASE"}, "BASE"},
      {"quotes and commas stay in the names", Rows({{"O'NEIL,X", 18}}), {"O'NEIL,X"}, "O'NEIL,X"},
      {"no rows", Rows({}), {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScenarioSelection selection = scenarios::ScenarioSelectionOf(c.rows);
    EXPECT_EQ(selection.names, c.names);
    EXPECT_EQ(selection.editScenarioName, c.editable);
    // The selected flag and both buttons depend only on whether there are rows, not on whether one
    // of them is editable.
    const bool any = !c.rows.rows.empty();
    EXPECT_EQ(selection.selected, any);
    EXPECT_EQ(selection.buttons, (scenarios::CommandStates{{"cmdHomeDataBrowse", any}, {"cmdHomeDataEdit", any}}));
  }
}

TEST(SelectionValues, CaseRowsGiveTheNamesAndTheScenariosTheyRun) {
  struct Case {
    const char* name;
    ListSnapshot rows;
    Strings scenariosOfCases;  // what the query of the cases' scenarios gives
    Strings names;
    Strings scenarios;
  };
  // BASE is put in front of the queried scenarios as soon as there is a case, so an empty query
  // result still gives BASE. With no cases the list stays empty. A case that happens to be called
  // BASE is treated like any other.
  const Case cases[] = {
      {"no cases", Rows({}), {}, {}, {}},
      {"cases running only BASE", Rows({{"RUN1", 12}, {"RUN2", 12}}), {}, {"RUN1", "RUN2"}, {"BASE"}},
      {"cases running S1", Rows({{"RUN1", 12}}), {"S1"}, {"RUN1"}, {"BASE", "S1"}},
      {"a case named BASE first", Rows({{"BASE", 12}, {"RUN1", 12}}), {"S1", "S2"}, {"BASE", "RUN1"},
       {"BASE", "S1", "S2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CaseSelection selection = scenarios::CaseSelectionOf(c.rows, c.scenariosOfCases);
    EXPECT_EQ(selection.names, c.names);
    EXPECT_EQ(selection.scenarioNames, c.scenarios);
    const bool any = !c.rows.rows.empty();
    EXPECT_EQ(selection.selected, any);
    EXPECT_EQ(selection.buttons, (scenarios::CommandStates{
                                     {"cmdHomeResults", any}, {"cmdHomeResultsData", any}, {"cmdHomeSyncScen", any}}));
  }
}

class SelectionState : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Scenario("S1").Scenario("S2");
    // RUN1 lists S2 before S1 and RUN2 spells base in lower case, so the sorting and the removal
    // of BASE are put to the test.
    model.Case("ONLYBASE", 0, {"BASE"}).Case("RUN1", 0, {"BASE", "S2", "S1"}).Case("RUN2", 0, {"base", "S1"});
    OpenModel();
    // Connected before the lists are filled, so the page already hears of the selection that the
    // fill makes.
    listener.emplace(Selection(), home);
    scenarios::FillScenarioAndCaseLists(prompt, home, Db(), Selection());
  }
  // Gives the stored selection as one sorted text, such as RUN1,RUN2. The inner query does the
  // sorting. With nothing selected group_concat gives NULL, which becomes an empty text.
  std::string Selected(const std::string& table, const std::string& key) {
    return Db().Scalar("SELECT group_concat(" + key + ", ',') FROM (SELECT " + key + " FROM " + table +
                       " WHERE Selected ORDER BY " + key + ")")
        .TextOr();
  }
  // Only replaces the rows; the Selection changes when a test calls a rebuild. Icon 16 marks no
  // row as editable, so a test that needs one sets the icon afterwards.
  void Select(scenariotest::RowList& list, const Strings& names) {
    list.RemoveAllRows();
    for (const std::string& name : names) list.AddRow({name, {name, "", ""}, 16, false});
  }

  HomePageDouble home;
  // Declared after home, so it is destroyed before the page it refers to.
  std::optional<scenarios::HomePageListener> listener;  // made once the model's selection is there
  scenariotest::ScenarioDialogsDouble dialogs;
  services::Services services{.prompt = &prompt, .homePage = &home, .scenarioDialogs = &dialogs};
};

TEST_F(SelectionState, TheScenariosOfTheSelectedCasesAreDistinctSortedAndWithoutBase) {
  // S1 is run by both cases but appears once, and the order in which the cases are given does not
  // matter.
  EXPECT_EQ(ListUtils::GetScenariosOfSelectedCasesSqlList(Db(), {"RUN2", "RUN1"}), (Strings{"S1", "S2"}));
  EXPECT_TRUE(ListUtils::GetScenariosOfSelectedCasesSqlList(Db(), {"ONLYBASE"}).empty());
  EXPECT_TRUE(ListUtils::GetScenariosOfSelectedCasesSqlList(Db(), {}).empty());
}

TEST_F(SelectionState, ARebuildStoresTheValuesSetsTheButtonsAndEmptiesTheItemLists) {
  // The fill in SetUp has already rebuilt the lists, so the counters start again from zero here.
  home.itemClears = home.menuUpdates = 0;
  int notices = 0;
  const scenarios::Selection::ListenerId counting =
      Selection().AddListener([&](scenarios::Selection::Part) { ++notices; });
  Select(home.selectedCases, {"ONLYBASE", "RUN2"});
  ListUtils::BuildSelectedCasesSqlLists(home, Db(), Selection(), home.selectedCases);
  EXPECT_EQ(Selection().SelectedCaseNames(), (Strings{"ONLYBASE", "RUN2"}));
  // ONLYBASE adds nothing beyond BASE, and RUN2 adds S1.
  EXPECT_EQ(Selection().SelectedCasesScenarioNames(), (Strings{"BASE", "S1"}));
  EXPECT_TRUE(Selection().SelectedCasesPresent());
  EXPECT_TRUE(home.On("cmdHomeSyncScen"));
  EXPECT_EQ(home.itemClears, 1);
  EXPECT_EQ(home.menuUpdates, 1);

  Select(home.selectedScenarios, {"BASE", "S1"});
  // Row 1 is S1, which becomes the editable scenario at the next rebuild.
  home.selectedScenarios.SetIcon(1, 18);
  notices = 0;
  ListUtils::BuildSelectedScenariosSqlLists(home, Selection(), home.selectedScenarios);
  EXPECT_EQ(notices, 1);  // the editable scenario and the names change together
  EXPECT_EQ(Selection().EditScenarioName(), "S1");
  EXPECT_EQ(Selection().SelectedScenarioNames(), (Strings{"BASE", "S1"}));
  Select(home.selectedScenarios, {});
  ListUtils::BuildSelectedScenariosSqlLists(home, Selection(), home.selectedScenarios);
  EXPECT_EQ(Selection().EditScenarioName(), "");
  EXPECT_TRUE(Selection().SelectedScenarioNames().empty());
  EXPECT_FALSE(Selection().SelectedScenariosPresent());
  EXPECT_FALSE(home.On("cmdHomeDataEdit"));
  // One for the cases and two for the scenarios, as each rebuild clears the item lists once.
  EXPECT_EQ(home.itemClears, 3);

  // A rebuild that finds the same selection tells no listener, and still empties the item lists
  // and updates the menus once, as every rebuild does.
  notices = home.itemClears = home.menuUpdates = 0;
  ListUtils::BuildSelectedScenariosSqlLists(home, Selection(), home.selectedScenarios);
  ListUtils::BuildSelectedCasesSqlLists(home, Db(), Selection(), home.selectedCases);
  EXPECT_EQ(notices, 0);
  EXPECT_EQ(home.itemClears, 2);
  EXPECT_EQ(home.menuUpdates, 2);
  // The listener refers to the local notices, so it must be gone before the test returns.
  Selection().RemoveListener(counting);
}

TEST_F(SelectionState, TheSelectionIsStoredAtCloseAndReadBackAtTheNextOpen) {
  Select(home.selectedScenarios, {"S2"});
  Select(home.selectedCases, {"RUN1", "RUN2"});
  scenarios::SaveSelectedScenariosAndCases(prompt, home, Db());
  // BASE was not in the list and is not stored as selected. The next fill still puts it in front
  // of S2.
  EXPECT_EQ(Selected("tblScenarios", "ScenarioName"), "S2");
  EXPECT_EQ(Selected("tblCases", "CaseName"), "RUN1,RUN2");

  scenarios::FillScenarioAndCaseLists(prompt, home, Db(), Selection());
  EXPECT_EQ(home.selectedScenarios.Keys(), (Strings{"BASE", "S2"}));  // BASE always
  EXPECT_EQ(home.selectedCases.Keys(), (Strings{"RUN1", "RUN2"}));
  EXPECT_EQ(Selection().SelectedScenarioNames(), (Strings{"BASE", "S2"}));

  // An empty list must clear the marks of the previous save, not leave them in place.
  Select(home.selectedCases, {});
  scenarios::SaveSelectedScenariosAndCases(prompt, home, Db());
  EXPECT_EQ(Selected("tblCases", "CaseName"), "");
}

TEST_F(SelectionState, AFailureInTheSecondStatementKeepsTheStoredSelection) {
  // This first save succeeds and gives the stored state that the failing one must bring back.
  Select(home.selectedScenarios, {"BASE", "S1"});
  Select(home.selectedCases, {"RUN1"});
  scenarios::SaveSelectedScenariosAndCases(prompt, home, Db());
  // The condition lets the update that clears the old marks pass and stops the one that sets the
  // new mark. RUN1 can only survive if both are undone together.
  Exec({"CREATE TRIGGER refuse AFTER UPDATE OF Selected ON tblCases WHEN NEW.Selected "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"});

  Select(home.selectedScenarios, {"BASE", "S2"});
  Select(home.selectedCases, {"RUN2"});
  // For the one message about the failed cases.
  prompt.Press(ui::Answer::OK);
  scenarios::SaveSelectedScenariosAndCases(prompt, home, Db());
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_TRUE(prompt.Texts()[0].starts_with("Error updating the selected cases or scenarios: ")) << prompt.Texts()[0];
  EXPECT_EQ(Selected("tblCases", "CaseName"), "RUN1");              // as before
  // Scenarios and cases are saved independently, so the failure of one does not hold back the
  // other.
  EXPECT_EQ(Selected("tblScenarios", "ScenarioName"), "BASE,S2");  // the other list is still stored
  // A transaction left open would take in whatever the program writes next.
  EXPECT_EQ(Db().TransactionDepth(), 0);
}

// A Base Model Edit password that cannot be read (here its column is gone; a locked file alike)
// is no absent one: the failure reaches the caller, which tells it, and BASE stays read-only.
TEST_F(SelectionState, AnUnreadableBasePasswordReachesTheCallerAndKeepsBaseReadOnly) {
  // Asking for a password would mean the read error had been taken for something else, so the
  // logon itself fails the test.
  dialogs.logon = [] {
    ADD_FAILURE() << "no password to ask for";
    return true;
  };
  Select(home.selectedScenarios, {"BASE", "S1"});
  // S1 is made editable so that a road that wrongly lets BASE through would show as a change of
  // the marks.
  home.selectedScenarios.SetIcon(1, 18);
  ListUtils::BuildSelectedScenariosSqlLists(home, Selection(), home.selectedScenarios);
  const std::vector<int> icons = home.selectedScenarios.Icons();
  // With the column renamed, reading the password raises a database error. An empty value would
  // instead mean that BASE needs no password.
  Exec({"ALTER TABLE tblScenarios RENAME COLUMN Password TO PasswordAway"});
  struct Road {
    const char* name;
    std::function<bool()> mayChangeBase;
  };
  // Three ways to a change of BASE, all of which depend on the same password check. None of them
  // may swallow the error or turn it into a yes.
  const Road roads[] = {
      {"the check", [this] { return ListUtils::CheckBaseModelEditPassword(dialogs, Db()); }},
      {"an import into BASE while S1 is editable",
       [this] { return ListUtils::MayChangeBase(dialogs, Db(), Selection()); }},
      {"a double-click that makes BASE editable",
       [this] {
         home.selectedScenarios.SetCurrentRow(0);
         scenarios::lvSelectedScenarios_DblClick(services, Db(), Selection());
         // Only gives the lambda its return type. The double click is expected to throw before
         // this is reached.
         return true;
       }},
  };
  for (const Road& road : roads) EXPECT_THROW(road.mayChangeBase(), dao::DbError) << road.name;
  EXPECT_EQ(home.selectedScenarios.Icons(), icons);
  EXPECT_EQ(Selection().EditScenarioName(), "S1");
}

TEST_F(SelectionState, BaseIsAskedForOnlyWhenItHasAPassword) {
  int asked = 0;
  bool answer = false;
  // Captured by reference, so the test can change the answer between calls without setting a new
  // logon.
  dialogs.logon = [&] {
    ++asked;
    return answer;
  };
  // A password column holding either of these values counts as no password, and the check passes
  // without asking.
  for (const char* none : {"NULL", "''"}) {
    Exec({std::string("UPDATE tblScenarios SET Password = ") + none + " WHERE ScenarioName = 'BASE'"});
    EXPECT_TRUE(ListUtils::CheckBaseModelEditPassword(dialogs, Db()));
  }
  EXPECT_EQ(asked, 0);

  Exec({"UPDATE tblScenarios SET Password = 'secret' WHERE ScenarioName = 'BASE'"});
  EXPECT_FALSE(ListUtils::CheckBaseModelEditPassword(dialogs, Db()));
  answer = true;
  EXPECT_TRUE(ListUtils::CheckBaseModelEditPassword(dialogs, Db()));
  // One refusal and one acceptance. The password was asked for both times, so an earlier answer is
  // not remembered.
  EXPECT_EQ(asked, 2);

  // The double click that would make BASE editable: a refused password leaves the marks as they
  // were, and no scenario dialogs provided is no refusal but raises, naming them.
  answer = false;
  Select(home.selectedScenarios, {"BASE", "S1"});
  home.selectedScenarios.SetCurrentRow(0);
  const std::vector<int> icons = home.selectedScenarios.Icons();
  scenarios::lvSelectedScenarios_DblClick(services, Db(), Selection());
  EXPECT_EQ(home.selectedScenarios.Icons(), icons);
  // The double click goes through the same password question, which makes it the third.
  EXPECT_EQ(asked, 3);
  const services::Services noDialogs{.homePage = &home};
  // Caught by hand instead of with EXPECT_THROW, because the text must also name what is missing.
  try {
    scenarios::lvSelectedScenarios_DblClick(noDialogs, Db(), Selection());
    ADD_FAILURE() << "no one to ask, and BASE was marked";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "No ScenarioDialogs is provided");
  }
  // The exception has to come before any icon is changed, so BASE is still not editable.
  EXPECT_EQ(home.selectedScenarios.Icons(), icons);
}

}  // namespace
