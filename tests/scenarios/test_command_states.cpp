/*
 * Checks which home page commands are on for a given selection. The first tests call the enabling
 * functions directly: these take plain flags, texts or list snapshots and return a map from
 * control name to on or off, so no page is needed. The ListClicks tests go through the event
 * handlers instead, which read the lists of a page double and leave the outcome there for On() to
 * read back. A handler works on the highlight and current row it finds, so these have to be set
 * before it is called. States are looked up with at(), so a control absent from a returned map
 * fails by an exception instead of passing as off.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "home_page_double.h"
#include "scenarios/command_states.h"
#include "scenarios/home_events.h"
#include "scenarios/selection/selection.h"
#include "support/strict_prompt.h"

namespace {

using scenarios::CaseSelectionFlags;
using scenarios::CommandStates;
using scenarios::ListSnapshot;
using scenariotest::CaseRow;
using scenariotest::ScenarioRow;
namespace enabling = scenarios::enabling;

constexpr CaseSelectionFlags kNone{};
constexpr CaseSelectionFlags kOne{.mbCaseSelected = true};
// Several highlighted cases set both flags, not the second alone, so code that asks only
// mbCaseSelected also sees this selection.
constexpr CaseSelectionFlags kSeveral{.mbCaseSelected = true, .mbMultipleCasesSelected = true};

// Each row is run once, and menu item and button of the same command are compared with the same
// expected value, so the two cannot drift apart. With one case highlighted the status decides:
// "Failed..." keeps the LST and QC views but turns off Import and Case file. With none, only
// "Disable All" makes a difference, as it turns off New as well.
TEST(CaseCommandStates, FollowTheHighlightedCasesAndTheStatusButtonAndMenuAlike) {
  struct Row {
    CaseSelectionFlags flags;
    std::string status;
    // New, Copy, Delete, Delete all, Edit, Import, View LST, View QC, Case file.
    std::array<bool, 9> on;
  };
  const Row rows[] = {
      {kNone, "Disable All", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {kNone, "", {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {kNone, "Imported...", {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {kSeveral, "Imported...", {1, 0, 1, 1, 0, 0, 0, 0, 0}},
      {kSeveral, "Disable All", {1, 0, 1, 1, 0, 0, 0, 0, 0}},  // several: the status is not read
      {kOne, "Imported...", {1, 1, 1, 1, 1, 0, 1, 1, 1}},
      {kOne, "Not Imported...", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {kOne, "GAMS Running...", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {kOne, "Run Pending...", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {kOne, "Failed...", {1, 1, 1, 1, 1, 0, 1, 1, 0}},
      {kOne, "Remembered Case Defn...", {1, 1, 1, 1, 1, 0, 0, 0, 0}},
      {kOne, "Disable All", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {kOne, "imported...", {1, 1, 1, 1, 1, 1, 1, 1, 1}},  // compared exactly: any other text
  };
  // Both name arrays run parallel to Row::on, so a new command needs its place in all three.
  // Control indexes are no guide: mnuEditCase(3) is Delete all, while cmdEditCase(3) is Edit, the
  // partner of mnuEditCase(4).
  const char* menus[] = {"mnuEditCase(0)",    "mnuEditCase(1)", "mnuEditCase(2)", "mnuEditCase(3)", "mnuEditCase(4)",
                         "mnuFileImportCase", "mnuViewLstFile", "mnuViewQC",      "mnuViewCaseFile"};
  // Delete all has a menu item but no button; the nullptr keeps the later entries in step and is
  // skipped in the loop.
  const char* buttons[] = {"cmdEditCase(0)", "cmdEditCase(1)", "cmdEditCase(2)", nullptr, "cmdEditCase(3)",
                           "cmdHomeImportCase", "cmdViewLst", "cmdViewQC", "cmdCaseView"};
  for (const Row& row : rows) {
    const CommandStates states = enabling::EnableCaseButtonsByStatus(row.flags, row.status);
    // Nine menu items and eight buttons make 17. As the loop finds every one of these names, the
    // size also proves that the map holds no other control.
    EXPECT_EQ(states.size(), 17u);
    for (int i = 0; i < 9; ++i) {
      // Adding the two flags gives 0, 1 or 2 for none, one or several highlighted cases, which
      // tells rows with the same status apart in a failure message.
      const std::string where = std::to_string(row.flags.mbCaseSelected + row.flags.mbMultipleCasesSelected) +
                                " highlighted, " + row.status + ": " + menus[i];
      EXPECT_EQ(states.at(menus[i]), row.on[i]) << where;
      if (buttons[i]) EXPECT_EQ(states.at(buttons[i]), row.on[i]) << where;
    }
  }
}

// Builds a list state without a widget. The current row is an index into `rows` and is independent
// of the highlight a row carries; left out, the list has no current row.
ListSnapshot Scenarios(std::vector<scenarios::ListRow> rows, std::optional<int> current = std::nullopt) {
  return {std::move(rows), current};
}

// Remove all needs a selected scenario other than BASE. Remove also looks at the highlighted and
// the current row, so it can be off while Remove all is on.
TEST(ScenarioMoveButtons, RemovingNeverTakesBaseAndAddingNeedsARowToAdd) {
  const ListSnapshot all = Scenarios({ScenarioRow("BASE"), ScenarioRow("S1"), ScenarioRow("S2")}, 1);
  struct Row {
    std::string situation;
    ListSnapshot selected;
    bool removeAll, remove;
  };
  // A single row other than BASE can be removed without being current or highlighted. With two
  // rows it takes a current row: S2 highlighted but not current gives false, S2 highlighted and
  // current gives true. A highlighted BASE blocks Remove even when S2 is the current row.
  const Row rows[] = {
      {"none", {}, false, false},
      {"BASE alone", Scenarios({ScenarioRow("BASE", 15, true)}, 0), false, false},
      {"a single other row", Scenarios({ScenarioRow("S1")}), true, true},
      {"no current row", Scenarios({ScenarioRow("BASE"), ScenarioRow("S2", 16, true)}), true, false},
      {"BASE highlighted", Scenarios({ScenarioRow("BASE", 15, true), ScenarioRow("S2")}, 1), true, false},
      {"another row current", Scenarios({ScenarioRow("BASE"), ScenarioRow("S2", 16, true)}, 1), true, true},
  };
  for (const Row& row : rows) {
    const CommandStates states = enabling::SelectScenControlEnable(all, row.selected, true);
    EXPECT_EQ(states.at("cmdRemoveAllScen"), row.removeAll) << row.situation;
    EXPECT_EQ(states.at("cmdRemoveScen"), row.remove) << row.situation;
    // With false as last argument all four buttons are off whatever the lists hold, so each
    // situation is run a second time this way.
    const CommandStates off = enabling::SelectScenControlEnable(all, row.selected, false);
    for (const char* button : {"cmdAddScen", "cmdAddAllScen", "cmdRemoveScen", "cmdRemoveAllScen"})
      EXPECT_FALSE(off.at(button)) << row.situation << " " << button;
  }
}

// Add depends on the current scenario not being selected yet, Add all on the full list being
// longer than the selected one. The selected list stays fixed at two rows, BASE and S1, while the
// full list varies.
TEST(ScenarioMoveButtons, AddingFollowsTheCurrentScenarioAndTheCounts) {
  const ListSnapshot selected = Scenarios({ScenarioRow("BASE"), ScenarioRow("S1")});
  struct Row {
    std::string situation;
    ListSnapshot all;
    bool add, addAll;
  };
  // "s1" counts as the selected S1, so names are matched without regard to case. The last row
  // shows that the counts decide first: S2 is current and not selected, but two rows against two
  // selected turn off Add as well as Add all.
  const Row rows[] = {
      {"S2 current", Scenarios({ScenarioRow("BASE"), ScenarioRow("S1"), ScenarioRow("S2")}, 2), true, true},
      {"s1 current, selected already", Scenarios({ScenarioRow("BASE"), ScenarioRow("s1"), ScenarioRow("S2")}, 1),
       false, true},
      {"no current scenario", Scenarios({ScenarioRow("BASE"), ScenarioRow("S1"), ScenarioRow("S2")}), false, true},
      {"as many rows as selected", Scenarios({ScenarioRow("BASE"), ScenarioRow("S2")}, 1), false, false},
  };
  for (const Row& row : rows) {
    const CommandStates states = enabling::SelectScenControlEnable(row.all, selected, true);
    EXPECT_EQ(states.at("cmdAddScen"), row.add) << row.situation;
    EXPECT_EQ(states.at("cmdAddAllScen"), row.addAll) << row.situation;
  }
}

// Add needs a highlighted case that is imported and not selected yet, Add all any imported case
// still missing from the selected list. Failed cases count for neither.
TEST(CaseMoveButtons, OnlyImportedCasesAreAdded) {
  // Two imported cases with a failed one between them; the arguments highlight the first two rows,
  // IMP2 stays plain. There is no current row, so whatever Add does here comes from the highlight
  // and the flags.
  const auto cases = [](bool firstHighlighted, bool secondHighlighted) {
    return ListSnapshot{{CaseRow("IMP", "Imported...", 12, firstHighlighted),
                         CaseRow("FAIL", "Failed...", 1, secondHighlighted), CaseRow("IMP2", "Imported...", 12)},
                        std::nullopt};
  };
  const ListSnapshot none{};
  // IMP as the selected list holds it, and current there, which is what lets Remove come on in the
  // rows that use it.
  const ListSnapshot imp{{scenarios::SelectedCopyOf(CaseRow("IMP", "Imported...", 12))}, 0};
  struct Row {
    std::string situation;
    ListSnapshot all, selected;
    CaseSelectionFlags flags;
    bool add, addAll, remove, removeAll;
  };
  // In the last row IMP and IMP2 are both selected, so Add all is off although FAIL is not
  // selected. Remove is off there too because the selected list has no current row, while Remove
  // all only needs rows to remove.
  const Row rows[] = {
      {"nothing highlighted", cases(false, false), none, kNone, false, true, false, false},
      {"an imported case", cases(true, false), none, kOne, true, true, false, false},
      {"a failed case", cases(false, true), none, kOne, false, true, false, false},
      {"an imported case selected already", cases(true, false), imp, kOne, false, true, true, true},
      {"every imported case selected", cases(true, false),
       ListSnapshot{{imp.rows[0], scenarios::SelectedCopyOf(CaseRow("IMP2", "Imported...", 12))}, std::nullopt}, kOne,
       false, false, false, true},
  };
  for (const Row& row : rows) {
    const CommandStates states = enabling::EnableCaseMoveButtons(row.all, row.selected, row.flags, true);
    EXPECT_EQ(states.at("cmdAddCase"), row.add) << row.situation;
    EXPECT_EQ(states.at("cmdAddAllCase"), row.addAll) << row.situation;
    EXPECT_EQ(states.at("cmdRemoveCase"), row.remove) << row.situation;
    EXPECT_EQ(states.at("cmdRemoveAllCase"), row.removeAll) << row.situation;
  }
  // The lists and flags are those of "an imported case", where both add buttons were on, so the
  // last argument alone turns them off here.
  const CommandStates off = enabling::EnableCaseMoveButtons(cases(true, false), none, kOne, false);
  for (const char* button : {"cmdAddCase", "cmdAddAllCase", "cmdRemoveCase", "cmdRemoveAllCase"})
    EXPECT_FALSE(off.at(button)) << button;
}

// Create, Edit and menu items 0 and 3 stay on for each scenario tried. Only Copy and Delete depend
// on the name, and button and menu item must agree on them.
TEST(ScenarioCommandStates, BaseIsNeitherCopiedNorDeletedAndTheDeletedItemsScenarioNotDeleted) {
  struct Row {
    std::string scenario;
    bool copy, remove;
  };
  // "base" is treated as BASE, so the comparison ignores case. _DELETED may be copied but not
  // deleted, which is why copy and remove are separate columns.
  for (const Row& row : {Row{"BASE", false, false}, Row{"base", false, false}, Row{"_DELETED", true, false},
                         Row{"S1", true, true}}) {
    const CommandStates states = enabling::EnableScenarioCommandsForScenario(row.scenario);
    EXPECT_TRUE(states.at("cmdHomeCreateScen") && states.at("cmdHomeEditScen") && states.at("mnuEditScenario(0)") &&
                states.at("mnuEditScenario(3)"))
        << row.scenario;
    EXPECT_EQ(states.at("cmdHomeCopyScen"), row.copy) << row.scenario;
    EXPECT_EQ(states.at("mnuEditScenario(1)"), row.copy) << row.scenario;
    EXPECT_EQ(states.at("cmdHomeDeleteScen"), row.remove) << row.scenario;
    EXPECT_EQ(states.at("mnuEditScenario(2)"), row.remove) << row.scenario;
  }
}

// The last two EditData calls both pass false as third argument, yet the item is off in one and on
// in the other, so that argument alone does not settle it.
TEST(DataAndRunCommands, EditDataOffTheHomePageNeedsAnEditableScenario) {
  EXPECT_TRUE(enabling::SetEditDataCommandsForEditableScenario(false, true, true, false).at("mnuNavigateItem(0)"));
  EXPECT_FALSE(enabling::SetEditDataCommandsForEditableScenario(true, true, false, false).at("mnuNavigateItem(0)"));
  EXPECT_TRUE(enabling::SetEditDataCommandsForEditableScenario(false, true, false, true).at("mnuNavigateItem(0)"));
  // The batch run button and the batch run menu item are not tied together: the same call turns
  // the button off and leaves the menu item on.
  const CommandStates run = enabling::SetRunCommands(false, true, false);
  EXPECT_FALSE(run.at("cmdHomeBatchRun"));
  EXPECT_TRUE(run.at("mnuBatchRun") && run.at("mnuDefaultModelVariants"));
  EXPECT_FALSE(run.at("mnuRunNameModelVariants"));
}

// A page with three scenarios, of which BASE is selected, and two cases, none highlighted. The
// case tests address the rows by number, FAILED as 0 and REMEMB as 1, so the order in which they
// are added matters.
class ListClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"BASE", "S1", "_DELETED"}) home.scenarios.AddRow(ScenarioRow(name));
    home.selectedScenarios.AddRow(scenarios::SelectedCopyOf(ScenarioRow("BASE")));
    home.cases.AddRow(CaseRow("FAILED", "Failed...", 1));
    home.cases.AddRow(CaseRow("REMEMB", "Remembered Case Defn...", 34));
  }

  scenarios::Selection selection;
  scenariotest::HomePageDouble home;
  testsupport::StrictPrompt prompt;
};

TEST_F(ListClicks, AScenarioClickRemembersTheScenarioForItsCommands) {
  home.scenarios.SetCurrentRow(2);  // as the click leaves the list
  // The handler is given the row and stores its name in `selection`, from where the scenario
  // commands take it. It also refreshes the move buttons: _DELETED is not selected and three rows
  // stand against one, so Add is on.
  scenarios::lvScenarios_ItemClick(home, selection, 2);
  EXPECT_EQ(selection.CurrentScenarioName(), "_DELETED");
  EXPECT_TRUE(home.On("cmdHomeCopyScen"));
  EXPECT_FALSE(home.On("cmdHomeDeleteScen"));
  EXPECT_TRUE(home.On("cmdAddScen"));
  EXPECT_FALSE(home.On("cmdRemoveAllScen"));  // BASE alone
}

// Follows one gesture through its two events. The click handler sees the list without a highlight
// and turns the case commands off; the release handler puts the highlight back on the row and
// turns them on again.
TEST_F(ListClicks, ACtrlClickThatTakesTheLastHighlightIsUndoneByTheRelease) {
  home.cases.SetHighlighted(0, true);
  home.cases.SetCurrentRow(0);
  scenarios::lvCases_ItemClick(prompt, home, 0);
  // FAILED has the status "Failed...", so Copy and View LST are on while Import and Case file stay
  // off, as in the table of the first test.
  EXPECT_TRUE(home.On("cmdEditCase(1)") && home.On("cmdViewLst"));
  EXPECT_FALSE(home.On("cmdHomeImportCase") || home.On("mnuViewCaseFile"));

  // The row stays current while its highlight goes, which is the state a Ctrl-click on the only
  // highlighted row leaves behind.
  home.cases.SetHighlighted(0, false);  // the Ctrl-click
  scenarios::lvCases_ItemClick(prompt, home, 0);
  // Without a highlight just New is left on, whatever the status of the current row.
  EXPECT_TRUE(home.On("cmdEditCase(0)"));
  EXPECT_FALSE(home.On("cmdEditCase(1)") || home.On("cmdEditCase(2)"));
  // The release has to restore three things together: the highlight, the page's flags and the
  // command states. A missing one would leave the page showing a case that its commands do not act
  // on.
  scenarios::lvCases_MouseUp(prompt, home, 0);
  EXPECT_EQ(home.cases.Highlighted(), std::vector<std::string>{"FAILED"});
  EXPECT_EQ(home.flags, (CaseSelectionFlags{.mbCaseSelected = true}));
  EXPECT_TRUE(home.On("cmdEditCase(1)") && home.On("cmdEditCase(2)"));

  scenarios::lvCases_MouseUp(prompt, home, std::nullopt);  // the empty part of the list: no case command changes
  EXPECT_TRUE(home.On("cmdEditCase(1)"));
  // Looks only for an entry, not for its value: the case events also have to set the move buttons.
  EXPECT_TRUE(home.enabled.contains("cmdAddCase"));
}

// The name is found without regard to case, the highlight of FAILED is dropped, and the commands
// follow as after a click on REMEMB.
TEST_F(ListClicks, SelectingOneCaseByNameClicksIt) {
  home.cases.SetHighlighted(0, true);
  scenarios::SetCaseAsSingleSelectedCaseInCasesListview(prompt, home, "remeMB");
  EXPECT_EQ(home.cases.Highlighted(), std::vector<std::string>{"REMEMB"});
  EXPECT_EQ(scenarios::GetSelectedCaseNames(home), std::vector<std::string>{"REMEMB"});
  EXPECT_TRUE(home.On("cmdEditCase(3)"));
  EXPECT_FALSE(home.On("cmdViewQC"));  // a remembered definition has no run files
  // An unknown name reaches the caller as an exception, unlike a failing click, which is told
  // through the prompt.
  EXPECT_THROW(scenarios::SetCaseAsSingleSelectedCaseInCasesListview(prompt, home, "NONE"), std::exception);
}

TEST_F(ListClicks, TheCaseClickTellsItsOwnFailure) {
  // The answer has to be queued before the click, because the handler shows its message and takes
  // the answer before it returns.
  prompt.Press(ui::Answer::OK);
  // The list has rows 0 and 1, so row 5 makes the handler fail inside. It must catch this itself:
  // an exception leaving it would end the test.
  scenarios::lvCases_ItemClick(prompt, home, 5);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  // rfind with start position 0 can match only at the beginning, so a result of 0 means the text
  // starts with this prefix.
  EXPECT_EQ(prompt.Texts()[0].rfind("Unexpected error in frmHome::lvCases_ItemClick - ", 0), 0u);
  EXPECT_NE(prompt.Texts()[0].find(".\nPlease contact Veltrane!"), std::string::npos);
}

}  // namespace
