/*
 * These tests drive AcrossScenariosDialog, mostly without a window: a test fills the input fields,
 * Activate begins a showing, the Click calls stand for the user, and OK decides whether the dialog
 * may close. The results are read back from the same object, which stays alive from one showing to
 * the next, so a value left by an earlier showing can reach a later one. Messages go to a prompt
 * whose answers are queued before the call that asks. The last test puts the real form around the
 * same object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "copy/across_scenarios_dialog.h"
#include "copy/forms/frm_copy_move_across_scenarios.h"
#include "database/open_model.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/qt_application.h"
#include "support/strict_prompt.h"
#include "ui_frmCopyMoveAcrossScenarios.h"

namespace {

using copyitems::AcrossScenariosDialog;

// BASE, S1 and POLICY; the commodity C and the true commodity group G3 of REGION1 in BASE.
class AcrossScenariosDialogModel : public ::testing::Test {
 protected:
  // The starting values describe a copy of C in REGION1 from BASE to S1 that OK accepts, so a test
  // changes just the fields it is about. CSelm_s1 and the column in the selection go together: "2"
  // with Item2 here, "3" with Item3 in the cases for component D.
  void SetUp() override {
    model.Scenario("S1").Scenario("POLICY").Item("REGION1", "E", "C", 5).Item("REGION1", "D", "G3", 3);
    dialog.SetOperation("Copy Item(s) across Scenarios");
    dialog.InitialOriginScenarioSelected = "BASE";
    dialog.InitialDestinationScenarioSelected = "S1";
    dialog.CopyDeclarationOnlyEnabled = true;
    dialog.CSelm_s1 = "2";
    dialog.Component = "E";
    // The two placeholders are bound in order, REGION1 to Region and C to the Item2 list.
    dialog.SQLRegionItemsForSpreadRecordSource = {"((Region=?AND (Item2 IN (?))))", {"REGION1", "C"}};
  }
  // ClickDestination takes a position in the list, so the name is looked up first. An unknown name
  // is recorded as a failure, and the 0 returned merely lets the test run on with the first entry.
  int EntryOf(const scenarios::ScenarioComboEntries& entries, const std::string& name) {
    for (size_t i = 0; i < entries.names.size(); ++i)
      if (entries.names[i] == name) return static_cast<int>(i);
    ADD_FAILURE() << name;
    return 0;
  }

  // The order of these members matters: handed is built from model, so model must be declared
  // before it and is destroyed after it.
  testsupport::ModelFixture model;
  testsupport::HandedModel handed{model};  // the model the dialog is shown over
  testsupport::StrictPrompt prompt;
  AcrossScenariosDialog dialog;
};

// In the first case the box starts enabled and is ticked, then the choice of BASE clears and
// disables it. The second case starts enabled again although the first one ended on BASE, so each
// Activate has to work out the state afresh.
TEST_F(AcrossScenariosDialogModel, BaseAsDestinationUnticksAndDisablesDeclarationOnly) {
  struct Case {
    bool allowed;
    const char* destination;
    bool enabled;
  } cases[] = {{true, "BASE", false}, {true, "POLICY", true}, {false, "POLICY", false}, {false, "BASE", false}};
  for (const Case& c : cases) {
    dialog.CopyDeclarationOnlyEnabled = c.allowed;
    dialog.Activate(prompt, handed.Db(), database::kDefaultItemNameWidth);
    EXPECT_EQ(dialog.DeclarationOnlyBoxEnabled(), c.allowed);
    // The tick comes before the destination, otherwise the BASE case would have nothing to clear.
    dialog.ClickDeclarationOnly(c.allowed);
    dialog.ClickDestination(EntryOf(dialog.DestinationEntries(), c.destination));
    EXPECT_EQ(dialog.DeclarationOnlyBoxEnabled(), c.enabled) << c.destination;
    // For {true, "BASE"} this expects false despite the tick, for {true, "POLICY"} it expects
    // true, and where the box is not allowed it expects false for either destination.
    EXPECT_EQ(dialog.CopyDeclarationOnly, c.allowed && c.enabled) << c.destination;
    EXPECT_EQ(dialog.DestinationScenarioSelected, c.destination);
  }
}

// The values outlive the window, but a tick does not: a later Move (box disabled) that took it over
// would copy declarations only and then delete the origin's data rows.
TEST_F(AcrossScenariosDialogModel, DeclarationOnlyStartsUntickedAtEveryShowingAndIsNeverTakenWhileDisabled) {
  dialog.Activate(prompt, handed.Db(), database::kDefaultItemNameWidth);
  // A tick is left behind on purpose, so that the next Activate has something to remove.
  dialog.ClickDeclarationOnly(true);
  ASSERT_TRUE(dialog.CopyDeclarationOnly);
  for (const bool allowed : {true, false}) {
    dialog.CopyDeclarationOnlyEnabled = allowed;
    dialog.Activate(prompt, handed.Db(), database::kDefaultItemNameWidth);
    EXPECT_FALSE(dialog.DeclarationOnlyTicked()) << allowed;
    EXPECT_FALSE(dialog.CopyDeclarationOnly) << allowed;
    // With the box allowed, this click sets both values, and that tick is what the second round
    // must find removed. With the box disabled, the same click must change nothing.
    dialog.ClickDeclarationOnly(true);
    EXPECT_EQ(dialog.CopyDeclarationOnly, allowed);
    EXPECT_EQ(dialog.DeclarationOnlyTicked(), allowed);
  }
}

TEST_F(AcrossScenariosDialogModel, OkRefusesTheSameScenarioAndASelectionAbsentFromTheOrigin) {
  // This part ends with a line break and the advice starts with one, which leaves an empty line
  // between them. For component D the extra sentence is put in between.
  const std::string absent =
      "You can only do 'Copy Item(s) across Scenarios' if at least one of the selected Items occurs in the Origin "
      "Scenario 'BASE'!\r\n";
  const std::string advice = "\r\nEither change the Origin Scenario or exit the form and change the selected Items.";
  struct Case {
    const char* name;
    const char* destination;
    std::string component, itemPos;
    dao::BoundSql selection;
    bool closes;
    std::string title, text;
  } cases[] = {
      {"same scenario", "BASE", "E", "2", {"((Region=?AND (Item2 IN (?))))", {"REGION1", "C"}}, false, "",
       "The Destination Scenario must differ from the Origin Scenario!"},
      {"nothing selected", "S1", "E", "2", {"False", {}}, false, "No selected Items in the Origin Scenario",
       absent + advice},
      {"commodity in the origin", "S1", "E", "2", {"((Region=?AND (Item2 IN (?))))", {"REGION1", "C"}}, true, "", ""},
      {"no true group on the D tab", "S1", "D", "3", {"((Region=?AND (Item3 IN (?))))", {"REGION1", "C"}}, false,
       "No selected Items in the Origin Scenario",
       absent + "(On the CommGroup tab, at least one of the selected Items must also be a True Commodity Group.)\r\n" +
           advice},
      {"a true group on the D tab", "S1", "D", "3", {"((Region=?AND (Item3 IN (?, ?))))", {"REGION1", "C", "G3"}},
       true, "", ""},
  };
  // The two D cases differ only in G3: C alone is refused, while C together with G3 passes, so a
  // single true group among the selected items is enough.
  for (const Case& c : cases) {
    dialog.Component = c.component;
    dialog.CSelm_s1 = c.itemPos;
    dialog.SQLRegionItemsForSpreadRecordSource = c.selection;
    dialog.Activate(prompt, handed.Db(), database::kDefaultItemNameWidth);
    dialog.ClickDestination(EntryOf(dialog.DestinationEntries(), c.destination));
    // Cleared just before OK, so that the one message counted below can come only from this call.
    // An answer is queued only where a refusal is expected.
    prompt.Clear();
    if (!c.closes) prompt.Press(ui::Answer::OK);
    EXPECT_EQ(dialog.OK(prompt, handed.Db()), c.closes) << c.name;
    EXPECT_EQ(dialog.OKPressed(), c.closes) << c.name;
    // The chosen scenarios are read even after a refusal, since the dialog stays open with them.
    EXPECT_EQ(dialog.OriginScenarioSelected, "BASE");
    EXPECT_EQ(dialog.DestinationScenarioSelected, c.destination);
    if (c.closes) continue;
    ASSERT_EQ(prompt.Messages().size(), 1u) << c.name;
    EXPECT_EQ(prompt.Messages()[0].text, c.text) << c.name;
    EXPECT_EQ(prompt.Messages()[0].title, c.title) << c.name;
    EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
    // The focus goes to the origin only when the origin lacks the items. The refusal for equal
    // scenarios, the one with an empty title, leaves the flag false.
    EXPECT_EQ(dialog.FocusOriginAfterRefusal(), !c.title.empty()) << c.name;
  }
}

// The selection is used as an SQL condition when OK counts the items, so an unknown column makes
// that query fail. The error has to become a message and a false result, not an exception that
// escapes from OK.
TEST_F(AcrossScenariosDialogModel, ADatabaseErrorWhileCountingKeepsTheDialogOpen) {
  dialog.SQLRegionItemsForSpreadRecordSource = {"(NoSuchColumn = 1)", {}};
  dialog.Activate(prompt, handed.Db(), database::kDefaultItemNameWidth);
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(dialog.OK(prompt, handed.Db()));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_TRUE(prompt.Texts()[0].starts_with(
      "Unexpected error in frmCopyMoveAcrossScenarios::CheckSelectedItemsInOrigin: 3265 - "))
      << prompt.Texts()[0];
}

TEST_F(AcrossScenariosDialogModel, LongScenarioNamesAreReadBackWhole) {
  // The names are 12 and 16 characters long, so the column is widened to 16 before they are added.
  model.Db().ResizeTextField("tblScenarios", "ScenarioName", 16);
  model.Scenario("TWELVECHARSX").Scenario("SIXTEENCHARSXXXX");
  for (const char* name : {"TWELVECHARSX", "SIXTEENCHARSXXXX"}) {
    dialog.InitialOriginScenarioSelected = name;
    dialog.Activate(prompt, handed.Db(), database::kDefaultItemNameWidth);
    EXPECT_EQ(dialog.OriginScenarioSelected, name);
    // Origin and destination are the same here, which is refused at OK and not at the click, and
    // this test does not call OK.
    dialog.ClickDestination(EntryOf(dialog.DestinationEntries(), name));
    EXPECT_EQ(dialog.DestinationScenarioSelected, name);
  }
}

TEST_F(AcrossScenariosDialogModel, CancelAndTheCloseBoxLeaveOkPressedFalse) {
  for (const std::function<void(frmCopyMoveAcrossScenarios&)>& close :
       {std::function<void(frmCopyMoveAcrossScenarios&)>(
            [](frmCopyMoveAcrossScenarios& form) { form.Controls().cmdCancel->click(); }),
        std::function<void(frmCopyMoveAcrossScenarios&)>([](frmCopyMoveAcrossScenarios& form) { form.close(); })}) {
    // Both rounds use the fixture's dialog object, so OKPressed can still be read after the window
    // has closed.
    frmCopyMoveAcrossScenarios form(prompt, handed.Db(), database::kDefaultItemNameWidth, dialog);
    // The activation handler is called directly, so the checks do not wait for a window event.
    form.Form_Activate();
    form.show();
    EXPECT_EQ(form.windowTitle(), "Copy Item(s) across Scenarios");
    EXPECT_TRUE(form.Controls().cmdOK->isDefault());
    // The entry's text goes on after the scenario name, so only its beginning is compared.
    EXPECT_EQ(form.Controls().cboDestinationScenario->currentText().toStdString().substr(0, 2), "S1");
    close(form);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(dialog.OKPressed());
  }
}

}  // namespace
