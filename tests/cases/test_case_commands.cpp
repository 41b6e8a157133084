/*
 * Runs the New, Copy and Edit case commands against a real database, with the home page and the
 * case dialog replaced by doubles. Each command prepares the dialog, shows it unless it was
 * refused, and after OK refills the case list and highlights the stored case. The tests script
 * what OK writes to tblCases, then compare the page's lists with the model's selection. They also
 * hold the commands to changing nothing after a cancel, or when a service they need is left out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../scenarios/home_page_double.h"
#include "../scenarios/scenario_dialogs_double.h"
#include "core/open_model.h"
#include "cases/forms/menu_commands.h"
#include "scenarios/case_dialog.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page_listener.h"
#include "services/services.h"

namespace {

using scenarios::CaseDialogMode;
using scenariotest::HomePageDouble;
using Strings = std::vector<std::string>;

// A case dialog that stores what the test says: `store` runs on OK against the database and gives
// the name it stored; without it the dialog is cancelled. `refuse` cancels while preparing.
class ScriptedCaseDialog : public scenarios::CaseDialog {
 public:
  // Keeps the mode and name of each call, so a test can see what a command asked for even when the
  // dialog is then refused.
  void BeforeShow(CaseDialogMode nMode, const std::string& sCaseName) override {
    prepared.emplace_back(nMode, sCaseName);
    cancelled_ = refuse;
  }
  // Runs the scripted OK, which writes to the database before the command reads SelectedCase.
  // Without a script the dialog counts as shown and cancelled.
  void Show() override {
    ++shown;
    cancelled_ = !store;
    if (store) stored_ = store();
  }
  bool mbCancelled() const override { return cancelled_; }
  std::string SelectedCase() const override { return stored_; }

  bool refuse = false;
  std::function<std::string()> store;
  std::vector<std::pair<CaseDialogMode, std::string>> prepared;
  int shown = 0;

 private:
  bool cancelled_ = false;
  std::string stored_;
};

class CaseCommands : public coretest::HandedModelTest {
 protected:
  // The order matters: the cases and their selection are stored before the model is opened, the
  // listener needs the opened model's selection, and the lists are filled last. IMP and OTHER have
  // status 0 and PEND has 4, with IMP and PEND selected.
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Scenario("S1");
    model.Case("IMP", 0, {"BASE", "S1"}).Case("PEND", 4, {"BASE"}).Case("OTHER", 0, {"BASE"});
    model.SelectCase("IMP").SelectCase("PEND");
    OpenModel();
    listener.emplace(Selection(), home);
    scenarios::FillScenarioAndCaseLists(prompt, home, Db(), Selection());
  }
  // Highlights the case as a click does.
  void Click(const std::string& name) {
    // The name must be in the list, as the result of Find is used without a check.
    const int row = *home.cases.list.Find(name);
    home.cases.SetCurrentRow(row);
    scenarios::SelectOnlyCase(home, row);
  }
  // The dialog's OK of New or Copy: stores a remembered case definition.
  std::function<std::string()> Add(const std::string& name) {
    // The name is copied into the function, which runs later, when the command shows the dialog.
    // It is joined into the SQL text, so it can't contain a quote.
    return [this, name] {
      Exec({"INSERT INTO tblCases (CaseName, ModelDesc, Status) VALUES ('" + name + "', 'Standard TIMES', 5)"});
      return name;
    };
  }
  // The dialog's OK of an edit: renames the case.
  std::function<std::string()> Rename(const std::string& from, const std::string& to) {
    return [this, from, to] {
      Exec({"UPDATE tblCases SET CaseName = '" + to + "' WHERE CaseName = '" + from + "'"});
      return to;
    };
  }

  HomePageDouble home;
  std::optional<scenarios::HomePageListener> listener;  // made once the model's selection is there
  ScriptedCaseDialog dialog;
  scenariotest::ScenarioDialogsDouble dialogs{nullptr, &dialog};
  services::Services services{.prompt = &prompt, .homePage = &home, .scenarioDialogs = &dialogs};
};

TEST_F(CaseCommands, NewRefillsTheCaseListAndHighlightsTheNewCase) {
  dialog.store = Add("NEW1");
  cases::NewCaseCommand(services, Db(), Selection());
  ASSERT_EQ(dialog.prepared.size(), 1u);
  EXPECT_EQ(dialog.prepared[0], std::make_pair(CaseDialogMode::New, std::string()));
  // The new case appears in its place by name, between IMP and OTHER, not at the end.
  EXPECT_EQ(home.cases.Keys(), (Strings{"IMP", "NEW1", "OTHER", "PEND"}));
  EXPECT_EQ(home.cases.Highlighted(), Strings{"NEW1"});
  EXPECT_EQ(home.cases.CurrentKey(), "NEW1");
  EXPECT_TRUE(home.flags.mbCaseSelected);
  EXPECT_TRUE(home.On("cmdEditCase(3)"));  // the commands follow the new case's status
  EXPECT_FALSE(home.On("cmdViewLst"));
  // Highlighting is not selecting: the new case is current in the list, but the selected cases
  // stay IMP and PEND.
  EXPECT_EQ(home.selectedCases.Keys(), (Strings{"IMP", "PEND"}));
  EXPECT_EQ(Selection().SelectedCaseNames(), (Strings{"IMP", "PEND"}));
}

TEST_F(CaseCommands, CopyAndEditNeedAHighlightedCase) {
  // One answer for each command, as both stop at the same message before they prepare the dialog.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  cases::CopyCaseCommand(services, Db(), Selection());
  cases::EditCaseCommand(services, Db(), Selection());
  EXPECT_EQ(prompt.Texts(), (Strings{"There is no Case selected!", "There is no Case selected!"}));
  EXPECT_TRUE(dialog.prepared.empty());
}

TEST_F(CaseCommands, CopyPreparesTheDialogWithTheHighlightedCase) {
  Click("OTHER");
  dialog.store = Add("COPY1");
  cases::CopyCaseCommand(services, Db(), Selection());
  EXPECT_EQ(dialog.prepared.at(0), std::make_pair(CaseDialogMode::Copy, std::string("OTHER")));
  // The highlight moves from the source OTHER to the copy just stored.
  EXPECT_EQ(home.cases.Highlighted(), Strings{"COPY1"});
}

TEST_F(CaseCommands, AnEditedCaseStaysSelectedOnlyWhileItIsImported) {
  struct Edit {
    const char* name;
    const char* edited;
    std::string newName;
    Strings selected;
  };
  // IMP stays selected under its new name but moves behind PEND. PEND, with status 4, loses its
  // place even though its name is kept, and OTHER is not added, since it was not selected before.
  const Edit edits[] = {
      {"a selected imported case renamed", "IMP", "IMP2", {"PEND", "IMP2"}},
      {"a selected case not imported", "PEND", "PEND", {"IMP"}},
      {"a case that was not selected", "OTHER", "OTHER2", {"IMP", "PEND"}},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    // The end of the previous pass put the tables back directly, so the page and the selection
    // have to be filled again from them.
    scenarios::FillScenarioAndCaseLists(prompt, home, Db(), Selection());
    Click(edit.edited);
    dialog.prepared.clear();
    dialog.store = Rename(edit.edited, edit.newName);
    cases::EditCaseCommand(services, Db(), Selection());
    EXPECT_EQ(dialog.prepared.at(0), std::make_pair(CaseDialogMode::Edit, std::string(edit.edited)));
    EXPECT_EQ(home.cases.Highlighted(), Strings{edit.newName});
    EXPECT_EQ(home.selectedCases.Keys(), edit.selected);
    EXPECT_EQ(Selection().SelectedCaseNames(), edit.selected);
    // Back to the stored cases and selection for the next edit.
    Rename(edit.newName, edit.edited)();
    // The comparison yields 1 for IMP and PEND and 0 for the others, which restores the selection
    // the fixture started with.
    Exec({"UPDATE tblCases SET Selected = CaseName IN ('IMP', 'PEND')"});
  }
}

TEST_F(CaseCommands, ARefusalOrACancelChangesNothing) {
  // The two ways out differ in how far they get: a refusal while preparing means Show is never
  // called, and a cancel comes after it has been called once.
  for (const bool refuse : {true, false}) {
    SCOPED_TRACE(refuse ? "refused while prepared" : "cancelled");
    Click("IMP");
    dialog.refuse = refuse;
    dialog.store = nullptr;
    dialog.shown = 0;
    // Filling the lists may already have cleared them, so the count starts from 0 just before the
    // command.
    home.itemClears = 0;
    cases::EditCaseCommand(services, Db(), Selection());
    EXPECT_EQ(dialog.shown, refuse ? 0 : 1);
    EXPECT_EQ(home.cases.Highlighted(), Strings{"IMP"});
    EXPECT_EQ(home.selectedCases.Keys(), (Strings{"IMP", "PEND"}));
    EXPECT_EQ(home.itemClears, 0);  // no rebuild
  }
}

// A service left out is no cancel: the command raises, naming it, before it changes anything.
TEST_F(CaseCommands, WithoutItsServicesACommandRaisesNamingThem) {
  // A case is highlighted so that Copy and Edit can't stop early at the message about no selected
  // case.
  Click("IMP");
  const struct {
    services::Services services;
    const char* missing;
  } cases[] = {{{.prompt = &prompt, .homePage = &home}, "No ScenarioDialogs is provided"},
               {{.prompt = &prompt, .scenarioDialogs = &dialogs}, "No HomePage is provided"}};
  // Two incomplete sets of services times three commands makes six calls, and each must raise.
  for (const auto& c : cases)
    for (const auto& command : {cases::NewCaseCommand, cases::CopyCaseCommand, cases::EditCaseCommand}) {
      try {
        command(c.services, Db(), Selection());
        // Reached only when the command returned normally.
        ADD_FAILURE() << c.missing << ", and the command went on";
      } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), c.missing);
      }
    }
  // None of the six calls got as far as preparing the dialog, even those that had one.
  EXPECT_TRUE(dialog.prepared.empty());
  EXPECT_EQ(home.cases.Highlighted(), Strings{"IMP"});
  EXPECT_EQ(home.selectedCases.Keys(), (Strings{"IMP", "PEND"}));
}

}  // namespace
