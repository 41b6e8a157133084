/*
 * Drives the home page's scenario commands (copy, edit, delete, new) against a small model and a
 * double of the page, and checks the database, the lists and the messages together. A test clicks
 * a scenario, which sets both the list's row and the current scenario of the Selection, queues the
 * prompt's answers, and then calls the command. The dialog behind the commands runs its real logic
 * on boxes the test supplies, except in one test that shows the real window. The last tests cover
 * the date columns and the scenario combo.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include <string>
#include <vector>

#include "core/open_model.h"
#include "home_page_double.h"
#include "scenario_dialogs_double.h"
#include "scenarios/forms/frm_scenario.h"
#include "scenarios/forms/scenario_combo.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_events.h"
#include "scenarios/list_fill.h"
#include "scenarios/scenario_combo_entries.h"
#include "scenarios/scenario_dialog.h"
#include "scenarios/selection_state.h"
#include "selector/tab_clusters.h"
#include "services/services.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "support/query_rows.h"
#include "support/temp_settings.h"
#include "ui_frmScenario.h"

namespace {

using scenariotest::HomePageDouble;
using Strings = std::vector<std::string>;

// The dialog's own logic with the boxes the test gives, OK pressed when there are any.
class ScriptedScenarioDialog : public scenarios::ScenarioDialog {
 public:
  explicit ScriptedScenarioDialog(ui::Prompt& prompt) : prompt_(prompt) {}

  void BeforeShow(database::OpenModel& model, scenarios::ScenarioDialogMode nMode, const std::string& sScenario,
                  const std::string& sDescription) override {
    // The opening is recorded before the logic runs, so a test can tell whether a command got as
    // far as the dialog and with which mode and scenario.
    opened.push_back({nMode, sScenario});
    logic.BeforeShow(model, nMode, sScenario, sDescription);
  }
  void Show() override {
    // Without boxes no button is pressed, and the command then sees the cancelled flag and name
    // just as BeforeShow left them.
    if (boxes) logic.cmdOK_Click(prompt_, *boxes);
  }
  bool m_bCancelled() const override { return logic.m_bCancelled; }
  std::string m_sNewScenario() const override { return logic.m_sNewScenario; }

  // Set by a test before it calls the command. The value is not used up, so it would serve each
  // later opening too.
  std::optional<scenarios::ScenarioBoxes> boxes;
  std::vector<std::pair<scenarios::ScenarioDialogMode, std::string>> opened;
  scenarios::ScenarioDialogLogic logic;

 private:
  ui::Prompt& prompt_;
};

// Two ordinary scenarios and two cases: C1 runs BASE and S1, C2 runs BASE and S2. S1 and C1 start
// out selected, so deleting S1 affects both the full lists and the selected ones.
class ScenarioCommands : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Scenario("S1", "First").Scenario("S2", "Second");
    model.Item("REGION1", "E", "ELC", 5, "Electricity", "S1").Item("REGION1", "E", "GAS", 5, "Gas");
    model.Case("C1", 0, {"BASE", "S1"}).Case("C2", 0, {"BASE", "S2"}).SelectScenario("S1").SelectCase("C1");
    // C2 does not run S1 but lists ELC, whose row belongs to S1. This is what makes ELC an item
    // another case still needs when S1 is deleted.
    model.Db().Execute("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES ('C2', 'REGION1', "
                       "'ELC', 5)");
    OpenModel();
    // The tab needs its clusters from the open database, so this comes after OpenModel and before
    // the lists are filled.
    home.tabs.Add("E", selector::ReadTabClusters(Db(), "E"));
    scenarios::FillScenarioAndCaseLists(prompt, home, Db(), Selection());
  }
  // The scenario as the user clicks it in lvScenarios.
  void Click(const std::string& name) {
    // The result of Find is used unchecked, so the name must be in the list. A scenario inserted
    // by a test needs the list filled again first.
    const int row = *home.scenarios.list.Find(name);
    home.scenarios.SetCurrentRow(row);
    // Setting the row alone does not run the click handler of this double, so the handler is
    // called by hand.
    scenarios::lvScenarios_ItemClick(home, Selection(), row);
  }
  long long Count(const std::string& sql) { return Scalar(sql).ToLong(); }
  // Row counts of the tables a scenario deletion touches.
  std::vector<long long> Counts() {
    // The counts come in the fixed order of the table names, so two results can be compared as
    // whole vectors.
    std::vector<long long> counts;
    for (const char* table : {"tblScenarios", "tblSETS", "tblCases", "tblCasesScenarios", "tblCasesItems",
                              "tblTradeProcessAttributes", "tblITEMS"})
      counts.push_back(Count(std::string("SELECT COUNT(*) FROM ") + table));
    return counts;
  }

  HomePageDouble home;
  ScriptedScenarioDialog dialog{prompt};
  // Holds the address of dialog, and services below holds the addresses of home and dialogs, so
  // these members must stay in this order and live as long as the fixture.
  scenariotest::ScenarioDialogsDouble dialogs{&dialog};
  services::Services services{.prompt = &prompt, .homePage = &home, .scenarioDialogs = &dialogs};
};

TEST_F(ScenarioCommands, CopyRefusesBaseButNotDeleted) {
  Click("BASE");
  prompt.Press(ui::Answer::OK);
  scenarios::cmdHomeCopyScen_Click(services, TheModel(), Selection());
  EXPECT_EQ(prompt.Texts(), Strings{"You cannot copy the BASE scenario!"});
  // The refusal comes before the dialog is opened, not from within it.
  EXPECT_TRUE(dialog.opened.empty());
  Click("_DELETED");
  // No answer is queued for this call, as copying _DELETED opens the dialog with no message first.
  scenarios::cmdHomeCopyScen_Click(services, TheModel(), Selection());
  ASSERT_EQ(dialog.opened.size(), 1u);
  EXPECT_EQ(dialog.opened[0], std::make_pair(scenarios::ScenarioDialogMode::Copy, std::string("_DELETED")));
}

TEST_F(ScenarioCommands, EditRenamingTheEditableScenarioKeepsItsMarkAndStampsIt) {
  const int s1 = *home.selectedScenarios.list.Find("S1");
  home.selectedScenarios.SetIcon(s1, scenarios::icon::kEditableScenario);
  // The icon was changed directly on the row, so the Selection learns of the editable scenario
  // only through this rebuild.
  ListUtils::BuildSelectedScenariosSqlLists(home, Selection(), home.selectedScenarios);
  // With the date emptied first, a value found after the edit can only have been written by it.
  Exec({"UPDATE tblScenarios SET ModifyDate = NULL WHERE ScenarioName = 'S1'"});
  Click("S1");
  // The count so far is kept because filling the lists may already have set captions. Only a rise
  // after the edit matters.
  const int captions = home.captions;
  // Only the name differs from the stored S1, which is enough for an edit to be written.
  dialog.boxes = scenarios::ScenarioBoxes{"S1NEW", "First", ""};
  scenarios::cmdHomeEditScen_Click(services, TheModel(), Selection());
  EXPECT_EQ(home.selectedScenarios.Keys(), (Strings{"BASE", "S1NEW"}));
  EXPECT_EQ(home.selectedScenarios.Icons()[1], scenarios::icon::kEditableScenario);
  EXPECT_EQ(Selection().EditScenarioName(), "S1NEW");
  EXPECT_GT(home.captions, captions);
  EXPECT_EQ(home.scenarios.CurrentKey(), "S1NEW");
  EXPECT_EQ(Selection().CurrentScenarioName(), "S1NEW");
  EXPECT_FALSE(Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'S1NEW'").IsNullOrEmpty());
  // C1 is not edited itself, yet its row names its scenarios, so the rename has to reach the cases
  // list as well: BASE+S1 becomes BASE+S1NEW.
  EXPECT_EQ(home.cases.list.rows.at(*home.cases.list.Find("C1")).Column(scenarios::kCaseScenarioColumn), "BASE+S1NEW");
}

TEST_F(ScenarioCommands, DeleteConfirmsTheClickedScenarioWithItsOwnDescription) {
  struct Case {
    std::string clicked;
    std::string text;
  };
  // S2 is run by C2, so the note about cases appears with that one name. NOCASE is run by no case,
  // and its message ends after the description.
  const Case cases[] = {
      {"S2",
       "Confirm deletion of Scenario\n\n    S2: Second\n\nNOTE: The following Cases involving this Scenario will "
       "also be deleted:\n\n        C2"},
      {"NOCASE", "Confirm deletion of Scenario\n\n    NOCASE: Unused\n"},
  };
  Exec({"INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('NOCASE', 'Unused')"});
  // The insert above went straight to the table, so the list must be filled again or Click would
  // not find NOCASE.
  ListUtils::PopulateScenariosListView(prompt, Db(), home.scenarios);
  for (const Case& c : cases) {
    Click(c.clicked);
    // After this the row says S1 while the Selection still holds the clicked scenario. The message
    // must name the latter, or the user would confirm one scenario and lose another.
    home.scenarios.SetCurrentRow(*home.scenarios.list.Find("S1"));  // the list's row differs from the click
    prompt.Clear();
    prompt.Press(ui::Answer::Cancel);
    const auto before = Counts();
    scenarios::cmdHomeDeleteScen_Click(services, TheModel(), Selection(), Settings().Family);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].text, c.text);
    EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::OKCancel);
    // Cancel must leave the row count of each listed table as it was, so the second case starts
    // from the same data as the first.
    EXPECT_EQ(Counts(), before);
  }
}

TEST_F(ScenarioCommands, DeleteTakesTheScenarioAndItsCasesAndKeepsWhatOtherCasesNeed) {
  // C1 runs S1 and goes with it, while C2 runs only BASE and S2 and stays.
  Click("S1");
  prompt.Press(ui::Answer::OK);
  scenarios::cmdHomeDeleteScen_Click(services, TheModel(), Selection(), Settings().Family);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM tblScenarios WHERE ScenarioName = 'S1'"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM tblCases WHERE CaseName = 'C1'"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM tblCasesScenarios WHERE CaseName = 'C1'"), 0);
  // The ELC row belonged to S1, but C2 still lists the item, so the row is moved to _DELETED
  // instead of being removed. The single result also shows that no second copy remains.
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT ScenarioName FROM tblSETS WHERE Item = 'ELC'"),
            Strings{"_DELETED"});
  EXPECT_FALSE(home.scenarios.list.HasKey("S1"));
  EXPECT_FALSE(home.selectedScenarios.list.HasKey("S1"));
  EXPECT_EQ(home.cases.Keys(), Strings{"C2"});
  // C1 was the only selected case, so its deletion empties this list.
  EXPECT_TRUE(home.selectedCases.Keys().empty());
  // The deleted scenario must not stay behind as the current one. The Selection follows whichever
  // row the list made current.
  EXPECT_EQ(Selection().CurrentScenarioName(), home.scenarios.CurrentKey());
}

TEST_F(ScenarioCommands, DeletingTheLastRowMakesTheNewLastCurrent) {
  const std::string last = home.scenarios.Keys().back();
  // BASE and _DELETED are refused by the command, so the test has meaning only if the last row is
  // an ordinary scenario.
  ASSERT_TRUE(last != "BASE" && last != "_DELETED") << last;
  Click(last);
  prompt.Press(ui::Answer::OK);
  scenarios::cmdHomeDeleteScen_Click(services, TheModel(), Selection(), Settings().Family);
  // The old row index now lies one past the end, so the current row has to move up to the new last
  // one.
  EXPECT_EQ(home.scenarios.CurrentKey(), home.scenarios.Keys().back());
  EXPECT_EQ(home.scenarios.Highlighted(), Strings{home.scenarios.Keys().back()});
}

TEST_F(ScenarioCommands, AFailedDeletionChangesNoTableAndNoList) {
  // The trigger fires once for each deleted row, so S1 needs a row in this table or the deletion
  // would pass unhindered. Being temporary, the trigger lives only in this connection.
  Exec({"INSERT INTO tblTradeProcessAttributes (ScenarioName, TradeProcessItem, TypeOfTrade, MarketRegion, "
        "CommodityType, SameCommodityNameInAllRegions, MasterCommodity) VALUES ('S1', 'TRD', 'BI_TRADE', '-', 'NRG', "
        "1, '-')",
        "CREATE TEMP TRIGGER planted BEFORE DELETE ON tblTradeProcessAttributes BEGIN SELECT RAISE(ABORT, 'planted'); "
        "END"});
  const auto before = Counts();
  const Strings scenarios = home.scenarios.Keys(), cases = home.cases.Keys();
  Click("S1");
  // The first OK confirms the deletion, the second closes the error message.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  scenarios::cmdHomeDeleteScen_Click(services, TheModel(), Selection(), Settings().Family);
  ASSERT_EQ(prompt.Texts().size(), 2u);
  EXPECT_TRUE(prompt.Texts()[1].starts_with("Error deleting the scenario: ")) << prompt.Texts()[1];
  // Equal counts show that whatever was deleted before the trigger fired has been rolled back. The
  // lists below must agree with that and keep their rows.
  EXPECT_EQ(Counts(), before);
  EXPECT_EQ(home.scenarios.Keys(), scenarios);
  EXPECT_EQ(home.cases.Keys(), cases);
}

TEST_F(ScenarioCommands, BaseDeletedAndNoClickAreRefusedOrIgnored) {
  // An empty name stands for no click. The command then returns without a message, so no answer is
  // queued.
  Selection().SetCurrentScenarioName({});
  scenarios::cmdHomeDeleteScen_Click(services, TheModel(), Selection(), Settings().Family);
  EXPECT_TRUE(prompt.Texts().empty());
  for (const char* name : {"BASE", "_DELETED"}) {
    Click(name);
    prompt.Press(ui::Answer::OK);
    scenarios::cmdHomeDeleteScen_Click(services, TheModel(), Selection(), Settings().Family);
  }
  EXPECT_EQ(prompt.Texts(), (Strings{"You cannot delete the BASE scenario!", "You cannot delete the _DELETED scenario!"}));
}

TEST_F(ScenarioCommands, RefreshModifyDatesRewritesBothDateColumns) {
  // The planted date has dashes and seconds. Both lists show it with slashes and without the
  // seconds, so 04:05:06 becomes 04:05.
  Exec({"UPDATE tblScenarios SET ModifyDate = '2031-02-03 04:05:06'"});
  scenarios::RefreshModifyDates(prompt, home, Db());
  // The date sits in column 3 of the full list but in column 2 of the selected one, so one index
  // cannot serve both.
  for (const scenarios::ListRow& row : home.scenarios.list.rows) EXPECT_EQ(row.Column(3), "2031/02/03 04:05") << row.key;
  for (const scenarios::ListRow& row : home.selectedScenarios.list.rows)
    EXPECT_EQ(row.Column(2), "2031/02/03 04:05") << row.key;
}

TEST_F(ScenarioCommands, NewWithProposedValuesOpensWithOkAndCancelGivesFalse) {
  testsupport::TempSettings settings;
  frmScenario window{prompt};
  // Puts the real window in place of the scripted dialog. It is declared after window, so it is
  // destroyed first, while the window still exists.
  const services::ScopedMember<scenarios::ScenarioDialog> shown(dialogs.scenarioDialog, window);
  bool okEnabled = false;
  // Registered before NewScenario is called, because that call does not return until the modal
  // window closes.
  testsupport::WhenModalShows<QDialog>([&](QDialog&) {
    okEnabled = window.Controls().cmdOK->isEnabled();
    // The window has to be closed from here, or the test would wait forever.
    window.Controls().cmdCancel->click();
  });
  EXPECT_FALSE(scenarios::NewScenario(services, TheModel(), Selection(), "S9", "Ninth"));
  EXPECT_TRUE(okEnabled);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM tblScenarios WHERE ScenarioName = 'S9'"), 0);

  // The second opening needs its own handler. S9 is free again because the cancelled attempt wrote
  // nothing.
  testsupport::WhenModalShows<QDialog>([&](QDialog&) { window.Controls().cmdOK->click(); });
  EXPECT_TRUE(scenarios::NewScenario(services, TheModel(), Selection(), "S9", "Ninth"));
  EXPECT_EQ(home.scenarios.CurrentKey(), "S9");
  EXPECT_EQ(home.focused, "cmdAddScen");
}

TEST_F(ScenarioCommands, ScenarioComboEntriesSelectByPrefixAndLeaveOutTheWorkScenarios) {
  Exec({"INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('ABCD', 'Letters'), ('_TMPSCEN', 'Work')"});
  struct Case {
    // The text is matched against the start of an entry, ignoring case. An empty names list means
    // no filter, and an empty selected means that no entry matched.
    std::string toSelect;
    Strings names;
    bool includeDeleted;
    Strings texts;
    std::optional<int> selected;
  };
  // ABC finds ABCD at index 0. The text s2 finds S2 at index 1, since the filter leaves BASE and
  // S2. _TMPSCEN is in the table but stays out even when asked for by name, and _DELETED comes
  // only on request.
  const Case cases[] = {
      {"ABC", {}, false, {"ABCD", "BASE", "S1", "S2"}, 0},
      {"", {}, true, {"_DELETED", "ABCD", "BASE", "S1", "S2"}, 0},
      {"s2", {"S2", "BASE", "_TMPSCEN"}, false, {"BASE", "S2"}, 1},
      {"X", {}, false, {"ABCD", "BASE", "S1", "S2"}, std::nullopt},
  };
  for (const Case& c : cases) {
    const scenarios::ScenarioComboEntries entries =
        scenarios::ScenarioComboEntriesOf(Db(), database::kDefaultItemNameWidth, c.toSelect, c.names, false,
                                          c.includeDeleted);
    EXPECT_EQ(entries.texts, c.texts) << c.toSelect;
    EXPECT_EQ(entries.selected, c.selected) << c.toSelect;
  }
  // The name is padded to this width: S1 takes 2 characters, 14 blanks fill it up to 16, and one
  // more blank separates the description.
  TheModel().ItemNameWidth = 16;
  QComboBox combo;
  ListUtils::PopulateScenarioCombo(prompt, TheModel(), &combo, "S1", {}, true, false);
  const std::string padded = "S1" + std::string(14, ' ') + " First";
  EXPECT_EQ(combo.currentText().toStdString(), padded);
}

}  // namespace
