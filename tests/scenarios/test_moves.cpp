/*
 * Runs the buttons that move scenarios and cases between the home page's full lists and its
 * selected lists. A table of moves drives the main test: each entry prepares a page, names a
 * command, and states the rows, icons, messages and beeps expected afterwards. Two wrapper
 * templates give commands of different signatures one common type, so that they fit in the table.
 * The page's rows are built by hand, while the fixture's database holds the same cases for the
 * commands that read their scenarios. A second test follows three moves on one page and checks
 * copied columns and button states.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/open_model.h"
#include "home_page_double.h"
#include "scenarios/home_commands.h"
#include "scenarios/selection_state.h"
#include "support/strict_prompt.h"

namespace {

using scenariotest::CaseRow;
using scenariotest::HomePageDouble;
using scenariotest::RowList;
using scenariotest::ScenarioRow;
using Strings = std::vector<std::string>;

// These texts are compared in full with what the prompt received, so a change of wording in a
// command has to be repeated here.
constexpr const char* kScenarioSelected = "This scenario has already been selected!";
constexpr const char* kCaseSelected = "This case has already been selected!";
constexpr const char* kBaseKept = "You cannot remove the BASE scenario!";
constexpr const char* kSynchronised = "Selected Scenarios are synchronised with Selected Cases.";

// The home page of a model with BASE, S1, S2 and _DELETED, and an imported, a failed and a second
// imported case; BASE and S1 selected.
void Standard(HomePageDouble& home) {
  for (const char* name : {"BASE", "S1", "S2", "_DELETED"}) home.scenarios.AddRow(ScenarioRow(name));
  // Selected rows are made with SelectedCopyOf because the selected lists have fewer columns than
  // the full ones.
  for (const char* name : {"BASE", "S1"}) home.selectedScenarios.AddRow(scenarios::SelectedCopyOf(ScenarioRow(name)));
  home.cases.AddRow(CaseRow("IMP", "Imported...", 12));
  home.cases.AddRow(CaseRow("FAIL", "Failed...", 1));
  home.cases.AddRow(CaseRow("IMP2", "Imported...", 12));
}

// The row becomes the list's current, highlighted row, as a click leaves it.
void Click(RowList& list, const std::string& key) {
  // Find is dereferenced unchecked, so the key must already be in the list; the same holds for
  // Icon below.
  const int row = *list.list.Find(key);
  list.SetHighlighted(row, true);
  list.SetCurrentRow(row);
}

void Icon(RowList& list, const std::string& key, int icon) { list.SetIcon(*list.list.Find(key), icon); }

// A move as the main window runs it, on its home page, the selection and, for cases, the model's
// database; the moves that can refuse speak through the prompt.
template <auto Move>
void OnSelection(ui::Prompt& prompt, scenarios::HomePage& home, dao::Database&, scenarios::Selection& selection) {
  // The signature is tested at compile time, so a command that takes no prompt needs no special
  // entry in the table. The database parameter is unnamed because it is not used; it is there to
  // give this wrapper the same type as OnModel.
  if constexpr (std::is_invocable_v<decltype(Move), ui::Prompt&, scenarios::HomePage&, scenarios::Selection&>)
    Move(prompt, home, selection);
  else
    Move(home, selection);
}
template <auto Move>
void OnModel(ui::Prompt& prompt, scenarios::HomePage& home, dao::Database& db, scenarios::Selection& selection) {
  // The same choice for commands that also need the database.
  if constexpr (std::is_invocable_v<decltype(Move), ui::Prompt&, scenarios::HomePage&, dao::Database&,
                                    scenarios::Selection&>)
    Move(prompt, home, db, selection);
  else
    Move(home, db, selection);
}

// One table entry. The fields are filled by position, so their order must match the entries;
// messages and beeps come last with defaults, so that a silent move can leave them out.
struct Move {
  std::string name;
  // Runs after the standard rows are in place and the selection has been built from them, so it
  // may click, change icons or overwrite the selection.
  std::function<void(HomePageDouble&)> setUp;
  // A plain function pointer, not a std::function, because the loop compares it with the sync
  // command.
  void (*command)(ui::Prompt&, scenarios::HomePage&, dao::Database&, scenarios::Selection&);
  // A member pointer, since the page it applies to is created only inside the loop.
  RowList HomePageDouble::*list;  // the selected list the move changes
  Strings keys;
  std::vector<int> icons;
  Strings messages = {};
  // In the table, refusals beep once, while the synchronised message comes without a beep.
  int beeps = 0;
};

// The rows of Standard in a model database: the moves of cases read the scenarios they run.
class Moves : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Scenario("S1").Scenario("S2");
    // Keys and statuses agree with the rows that Standard adds: 0 for the two imported cases and 3
    // for the failed one.
    model.Case("IMP", 0, {"BASE", "S1"}).Case("FAIL", 3, {"BASE"}).Case("IMP2", 0, {"BASE", "S2"});
    OpenModel();
  }
};

TEST_F(Moves, EachMoveChangesItsSelectedListAndTellsWhatItRefuses) {
  // The table is local to the test because some of its lambdas capture this to reach the fixture's
  // selection, database and prompt.
  const Move moves[] = {
      {"> copies the current scenario",
       [](HomePageDouble& h) { Click(h.scenarios, "S2"); },
       OnSelection<scenarios::cmdAddScen_Click>,
       &HomePageDouble::selectedScenarios,
       {"BASE", "S1", "S2"},
       {15, 16, 16}},
      {"> of a selected scenario",
       [](HomePageDouble& h) { Click(h.scenarios, "S1"); },
       OnSelection<scenarios::cmdAddScen_Click>,
       &HomePageDouble::selectedScenarios,
       {"BASE", "S1"},
       {15, 16},
       {kScenarioSelected},
       1},
      {">> copies _DELETED too",
       [](HomePageDouble&) {},
       OnSelection<scenarios::cmdAddAllScen_Click>,
       &HomePageDouble::selectedScenarios,
       {"BASE", "S1", "S2", "_DELETED"},
       {15, 16, 16, 16}},
      {"< on BASE",
       [](HomePageDouble& h) { Click(h.selectedScenarios, "BASE"); },
       OnSelection<scenarios::cmdRemoveScen_Click>,
       &HomePageDouble::selectedScenarios,
       {"BASE", "S1"},
       {15, 16},
       {kBaseKept},
       1},
      {"< on S1",
       [](HomePageDouble& h) { Click(h.selectedScenarios, "S1"); },
       OnSelection<scenarios::cmdRemoveScen_Click>,
       &HomePageDouble::selectedScenarios,
       {"BASE"},
       {15}},
      {"<< while BASE is editable",
       [](HomePageDouble& h) { Icon(h.selectedScenarios, "BASE", 17); },
       OnSelection<scenarios::cmdRemoveAllScen_Click>,
       &HomePageDouble::selectedScenarios,
       {"BASE"},
       {17}},
      {"<< while S1 is editable",
       [](HomePageDouble& h) { Icon(h.selectedScenarios, "S1", 18); },
       OnSelection<scenarios::cmdRemoveAllScen_Click>,
       &HomePageDouble::selectedScenarios,
       {"BASE"},
       {15}},
      {"Sync never adds _DELETED and drops an editable scenario no case runs",
       [this](HomePageDouble& h) {
         // S1 is marked editable, yet the names set next do not include it, so the sync drops it
         // all the same.
         Icon(h.selectedScenarios, "S1", 18);
         // Of the four names, BASE is selected already and S2 is added. _DELETED is listed but
         // refused, and GONE is in no list, so the result is BASE and S2.
         Selection().SetSelectedCasesScenarioNames({"BASE", "S2", "_DELETED", "GONE"});
       },
       OnSelection<scenarios::cmdHomeSyncScen_Click>,
       &HomePageDouble::selectedScenarios,
       {"BASE", "S2"},
       {15, 16},
       {kSynchronised}},
      {"Sync keeps the editable mark of a scenario a case runs",
       [this](HomePageDouble& h) {
         Icon(h.selectedScenarios, "S1", 18);
         // The lower-case s1 has to match the row S1. That row stays in place instead of being
         // copied again, which is how icon 18 survives.
         Selection().SetSelectedCasesScenarioNames({"BASE", "s1"});
       },
       OnSelection<scenarios::cmdHomeSyncScen_Click>,
       &HomePageDouble::selectedScenarios,
       {"BASE", "S1"},
       {15, 18},
       {kSynchronised}},
      {"Sync without selected cases",
       [](HomePageDouble&) {},
       OnSelection<scenarios::cmdHomeSyncScen_Click>,
       &HomePageDouble::selectedScenarios,
       {"BASE"},
       {15},
       {kSynchronised}},
      {"case > copies a failed case",
       [](HomePageDouble& h) { Click(h.cases, "FAIL"); },
       OnModel<scenarios::cmdAddCase_Click>,
       &HomePageDouble::selectedCases,
       {"FAIL"},
       {1}},
      {"case > of a selected case",
       [](HomePageDouble& h) {
         // Put straight into the list, after the loop has built the selection. The closing check
         // still expects the selection to name IMP, even though the move itself is refused.
         h.selectedCases.AddRow(scenarios::SelectedCopyOf(CaseRow("IMP", "Imported...", 12)));
         Click(h.cases, "IMP");
       },
       OnModel<scenarios::cmdAddCase_Click>,
       &HomePageDouble::selectedCases,
       {"IMP"},
       {12},
       {kCaseSelected},
       1},
      {"case > without a current case",
       [](HomePageDouble& h) { h.cases.SetHighlighted(0, true); },
       OnModel<scenarios::cmdAddCase_Click>,
       &HomePageDouble::selectedCases,
       {},
       {}},
      {"case >> copies the imported cases only",
       [](HomePageDouble&) {},
       OnModel<scenarios::cmdAddAllCase_Click>,
       &HomePageDouble::selectedCases,
       {"IMP", "IMP2"},
       {12, 12}},
      {"case < removes the current selected case",
       [this](HomePageDouble& h) {
         // Fills the selected list with IMP and IMP2 first, so that removing one leaves the other
         // to check. The prompt here is the fixture's, not the loop's, so nothing said at this
         // point counts towards the move.
         OnModel<scenarios::cmdAddAllCase_Click>(prompt, h, Db(), Selection());
         Click(h.selectedCases, "IMP2");
       },
       OnModel<scenarios::cmdRemoveCase_Click>,
       &HomePageDouble::selectedCases,
       {"IMP"},
       {12}},
      {"case << removes all",
       [this](HomePageDouble& h) { OnModel<scenarios::cmdAddAllCase_Click>(prompt, h, Db(), Selection()); },
       OnModel<scenarios::cmdRemoveAllCase_Click>,
       &HomePageDouble::selectedCases,
       {},
       {}},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.name);
    // A new page and a new prompt per move, so rows, texts, beeps and caption counts start from
    // nothing. The prompt hides the fixture's member of the same name.
    HomePageDouble home(&Selection());
    testsupport::StrictPrompt prompt;
    Standard(home);
    // The selection belongs to the fixture and outlives each pass, so it is rebuilt from the fresh
    // lists. Otherwise names set by one sync entry could reach the next: the entry without
    // selected cases expects BASE alone, right after one that set BASE and s1.
    ListUtils::BuildSelectedScenariosSqlLists(home, Selection(), home.selectedScenarios);
    ListUtils::BuildSelectedCasesSqlLists(home, Db(), Selection(), home.selectedCases);
    move.setUp(home);
    // The answers must be queued before the command runs, one OK for each message the move is
    // expected to show.
    for (size_t i = 0; i < move.messages.size(); ++i) prompt.Press(ui::Answer::OK);
    move.command(prompt, home, Db(), Selection());
    const RowList& list = home.*move.list;
    EXPECT_EQ(list.Keys(), move.keys);
    EXPECT_EQ(list.Icons(), move.icons);
    EXPECT_EQ(prompt.Texts(), move.messages);
    EXPECT_EQ(prompt.BeepCount(), move.beeps);
    if (move.command == OnSelection<scenarios::cmdHomeSyncScen_Click>)
      EXPECT_EQ(prompt.Messages().back().title, "Scenarios Synchronised");
    // Having no current row is allowed; if there is one, it must be highlighted as well.
    if (list.list.current) EXPECT_TRUE(list.list.rows[*list.list.current].highlighted);  // the tidy-up
    // The move ends with the program's selection in step with the list, and the caption, when it
    // was refreshed, with the editable scenario.
    if (&list == &home.selectedCases)
      EXPECT_EQ(Selection().SelectedCaseNames(), list.Keys());
    else
      EXPECT_EQ(Selection().SelectedScenarioNames(), list.Keys());
    if (home.captions > 0) EXPECT_EQ(home.captionedEditScenario, Selection().EditScenarioName());
  }
}

TEST_F(Moves, ACopiedRowTakesItsColumnsFromTheSourceAndTheButtonsFollow) {
  HomePageDouble home;
  Standard(home);
  // The three moves below share this page, so each starts from the lists and buttons the previous
  // one left.
  Click(home.scenarios, "S2");
  OnSelection<scenarios::cmdAddScen_Click>(prompt, home, Db(), Selection());
  EXPECT_EQ(home.selectedScenarios.list.rows[2].columns, (Strings{"S2", "S2 description", "2024/05/06 07:08"}));
  // The current scenario S2 is now selected, so it cannot be added again; _DELETED is still
  // unselected, and the button for adding all stays on.
  EXPECT_FALSE(home.On("cmdAddScen"));
  EXPECT_TRUE(home.On("cmdAddAllScen"));

  Click(home.cases, "IMP");
  OnModel<scenarios::cmdAddCase_Click>(prompt, home, Db(), Selection());
  // The three columns are name, description and creation date, whereas a selected scenario shows
  // its modification date in the third.
  EXPECT_EQ(home.selectedCases.list.rows[0].columns, (Strings{"IMP", "IMP description", "2024/03/04 05:06"}));
  EXPECT_FALSE(home.On("cmdRemoveCase"));
  EXPECT_TRUE(home.On("cmdRemoveAllCase"));
  // IMP2 is imported and not yet selected, so there is still a case to add.
  EXPECT_TRUE(home.On("cmdAddAllCase"));

  Click(home.selectedScenarios, "S1");
  OnSelection<scenarios::cmdRemoveScen_Click>(prompt, home, Db(), Selection());
  EXPECT_FALSE(home.selectedScenarios.list.current);
  // The count covers all three moves on this page, so just one caption refresh may have happened
  // in total.
  EXPECT_EQ(home.captions, 1);  // the removed row may have been the editable scenario
}

}  // namespace
