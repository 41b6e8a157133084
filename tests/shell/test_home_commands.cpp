/*
 * Triggers commands of the main window and checks the messages, settings, rows and launch requests
 * that result. Tests that need data first write it through the model fixture, then call OpenModel,
 * which closes the fixture and opens the same file in the program's session. Others build a window
 * with no database. Answers are queued on the prompt before a command runs, and handlers for modal
 * dialogs are registered before the click or call that opens them, since that call blocks until
 * the dialog closes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidget>

#include <fstream>
#include <functional>
#include <memory>

#include "cases/forms/frm_manage_batches_of_runs.h"
#include "grid/grid_dialog_ports.h"
#include "platform/dao/database.h"
#include "platform/launcher/scripted_launcher.h"
#include "regions/region_collections.h"
#include "selector/forms/data_page.h"
#include "selector/forms/frm_parameter_info.h"
#include "services/services.h"
#include "shell/frm_home.h"
#include "shell/program_home.h"
#include "shell_testing.h"
#include "support/modal_dialog.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"
#include "ui_frmManageBatchesOfRuns.h"
#include "ui_frmParameterInfo.h"

namespace {

namespace fs = std::filesystem;

class HomeCommands : public shelltest::ShellTest {
 protected:
  void TearDown() override {
    // Destroys the window while the prompt, the launcher and the base fixture it works with are
    // still in place.
    home_.reset();
    ShellTest::TearDown();
  }
  // The main window with the fixture as its open model.
  frmHome& OpenModel() {
    // The fixture lets go of the file before the program opens it. Rows a test adds through the
    // fixture must therefore be written before this call; later ones go through the database of
    // home_.
    model.Close();
    home_ = std::make_unique<shelltest::ProgramHome>(prompt, &launch);
    testsupport::OpenModelFile(home_->Session(), model.Path());
    return *home_;
  }
  void Run(frmHome& home, const char* entry) {
    // The enabled state is worked out from the current model and settings, so a test sets those
    // before it calls Run. A disabled entry would ignore the trigger, which is why the state is
    // asserted first.
    home.UpdateMenus();
    QAction* action = home.MenuEntry(entry);
    ASSERT_NE(action, nullptr) << entry;
    ASSERT_TRUE(action->isEnabled()) << entry;
    action->trigger();
  }
  long long DeletedScenarioRows() {
    // Reads through home_, so OpenModel must have run before this is called.
    return database::DatabaseOf(home_->Model()).Scalar("SELECT COUNT(*) FROM tblSETS WHERE ScenarioName = '_DELETED'").ToLong();
  }

  testsupport::ModelFixture model;
  launcher::ScriptedLauncher launch;
  // Stays empty in the tests that build their own window without a model.
  std::unique_ptr<shelltest::ProgramHome> home_;
};

TEST_F(HomeCommands, PreconditionsThatFailAreToldAndChangeNothing) {
  struct Case {
    const char* entry;
    std::function<void()> setUp;
    std::string text;
    std::string title;
    ui::Icon icon;
  };
  const std::string opp = InRoot("Zor_WrkTI/OperatorParams.opp");
  frmHome& home = OpenModel();
  // Each row brings the program into a state its command refuses and gives the exact message
  // expected. An empty setUp means that the freshly opened model is already in such a state.
  const Case cases[] = {
      {"mnuEditUnits", [&home] { home.Selection().SetEditScenarioName("HIGH"); },
       "You can only edit Units and Unit Defaults when the BASE scenario is editable!", "Not Editing BASE scenario!",
       ui::Icon::Exclamation},
      {"mnuEditRestoreMissingZYs", [] {},
       "You can only restore missing Season-Time of Day TimeSlices when the BASE scenario is editable!",
       "Not Editing BASE scenario!", ui::Icon::Exclamation},
      {"mnuFileAddLibraryRegionFacilities", [&home] { home.Model().LibraryRegionDatabase = true; },
       "The current database is a Library Region Database, and so already has Library Region Facilities.", "",
       ui::Icon::Information},
      {"mnuFileAddRememberSettingsByScenario", [&home] { home.Model().Flags.ExcelImportSettings = true; },
       "This ZORVEL database is already aware of the 'Remember Settings by Scenario' enhancement for 'Import Model "
       "Data from Excel'.",
       "Database already has Remember Settings by Scenario enhancement", ui::Icon::Information},
      {"mnuFileExportTechFilters", [] {}, "This ZORVEL database does not contain Technology Items Filters.", "",
       ui::Icon::Information},
      {"mnuFileImportTechFilters", [] {}, "This ZORVEL database does not contain Technology Items Filters.", "",
       ui::Icon::Information},
  };
  for (const Case& c : cases) {
    // This is the one setting put back between rows. The model flags set by a row stay set for the
    // rows after it, so a new row that needs them clear must come earlier or reset them itself.
    home.Selection().SetEditScenarioName({});
    c.setUp();
    // Enabling the entry by hand bypasses the menu update, so the command's own check is reached
    // even where the menu would have been greyed out.
    home.MenuEntry(c.entry)->setEnabled(true);
    // Drops the messages of the previous row, so that the count of 1 below belongs to this row
    // alone.
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    home.MenuEntry(c.entry)->trigger();
    ASSERT_EQ(prompt.Messages().size(), 1u) << c.entry;
    EXPECT_EQ(prompt.Messages()[0].text, c.text) << c.entry;
    EXPECT_EQ(prompt.Messages()[0].title, c.title) << c.entry;
    EXPECT_EQ(prompt.Messages()[0].icon, c.icon) << c.entry;
  }
}

TEST_F(HomeCommands, EmptyingTheDeletedScenarioAsksAndCountsTheItemsResultsStillNeed) {
  // A run case still needs ELC and GAS; nothing needs OIL.
  model.Case("RUN1", 0, {"BASE"});
  // All three items are placed in the _DELETED scenario, and the loop below ties two of them to
  // the results of RUN1.
  for (const char* item : {"ELC", "GAS", "OIL"}) model.Item("REGION1", "E", item, 5, "", "_DELETED");
  for (const char* item : {"ELC", "GAS"})
    model.Db().Execute("INSERT INTO tblCasesItems (CaseName, Region, Item) VALUES ('RUN1', 'REGION1', ?)", {item});
  frmHome& home = OpenModel();
  ASSERT_EQ(DeletedScenarioRows(), 3);

  // With Cancel the confirmation is the only message, so no deletion report follows.
  prompt.Press(ui::Answer::Cancel);
  Run(home, "mnuEmptyDeletedScenario");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Confirm deletion from _DELETED scenario of all Items except those needed for on-line Results?");
  EXPECT_EQ(prompt.Messages()[0].title, "Empty Deleted Scenario?");
  EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::OKCancel);

  prompt.Clear();
  // The first OK confirms the deletion and the second closes the report on what had to stay.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  Run(home, "mnuEmptyDeletedScenario");
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[1].text,
            "2 Item(s) needed for on-line Results could not be deleted from _DELETED scenario.");
  EXPECT_EQ(prompt.Messages()[1].title, "2 Items could not be deleted");
  // Of the three rows OIL is gone, while ELC and GAS remain. That agrees with the 2 in the
  // message.
  EXPECT_EQ(DeletedScenarioRows(), 2);
}

// Qt cannot carry an exception out of a slot: a failing command is told and the window goes on.
TEST_F(HomeCommands, ACommandThatFailsIsToldAndDoesNotLeaveItsSlot) {
  // No model is opened here, and that is what makes the command fail once the user has confirmed.
  shelltest::ProgramHome home(prompt);
  QAction* empty = home.MenuEntry("mnuEmptyDeletedScenario");
  empty->setEnabled(true);
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_NO_THROW(empty->trigger());
  ASSERT_EQ(prompt.Messages().size(), 2u);
  // rfind with start position 0 can match only at the beginning, so this tests the prefix and
  // leaves the wording after the error number open.
  EXPECT_EQ(prompt.Messages()[1].text.rfind("Unexpected error in frmHome::mnuEmptyDeletedScenario: 91 ", 0), 0u)
      << prompt.Messages()[1].text;
  EXPECT_EQ(prompt.Messages()[1].icon, ui::Icon::Exclamation);
}

TEST_F(HomeCommands, OperatorParametersWarnWithoutTheLibraryRegionAndNeedTheirFile) {
  frmHome& home = OpenModel();
  // Set before Run, which refreshes the menus and insists that the entry is enabled.
  home.Model().LibraryRegionDatabase = true;
  home.ProgramSettings().WorkFolder = "Zor_WrkTI";
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  Run(home, "mnuFileImportOperatorParameters");
  // The missing _LIBRARY region gives a warning and does not stop the command, which goes on to
  // look for its file. Hence two messages.
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Note that your ZORVEL database does not contain the _LIBRARY region! Operator Parameters are only "
            "relevant when your database contains this region!");
  EXPECT_EQ(prompt.Messages()[1].text,
            "Unable to import Operator Parameters. The .OPP file '" + InRoot("Zor_WrkTI/OperatorParams.opp") +
                "' is missing!");

  prompt.Clear();
  home.Model().LibraryRegionExists = true;
  // The temporary stream is destroyed at the end of this statement, which writes and closes the
  // file before the command reads it. Its text holds no section at all.
  std::ofstream(Root() / "Zor_WrkTI" / "OperatorParams.opp") << "operator parameters";
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  Run(home, "mnuFileImportOperatorParameters");
  ASSERT_EQ(prompt.Messages().size(), 2u) << "the file is read: its first section is missing";
  EXPECT_EQ(prompt.Messages()[1].text,
            "Fatal error: compulsory section PARAM-OPERATOR-PARAMS is missing!\r\nImport OperatorParameters will be "
            "cancelled.");
}

TEST_F(HomeCommands, TheRegionsFilterReplacesTheSelectedRegionsOnOK) {
  // Added before OpenModel closes the fixture, so that the picker has a region left besides
  // _GLOBAL and REGION1.
  model.Region("EAST");
  frmHome& home = OpenModel();
  modMultiRegion::LoadRegionCollections(home.Model(), core::IsTimesFamily(settings.Family));
  database::OpenModel& state = home.Model();
  // Starting with every region selected makes the picker show _GLOBAL as checked, so that
  // unchecking it is a visible change.
  state.gcolSelectedRegions = state.gcolRegions;
  auto* regionsFilter = home.findChild<QPushButton*>("cmdRegionsSubset");
  ASSERT_NE(regionsFilter, nullptr);

  shelltest::WhenModalShows<QDialog>([](QDialog& picker) {
    EXPECT_EQ(picker.windowTitle(), "Regions Filter");
    EXPECT_EQ(picker.findChild<QGroupBox*>("fraRegions")->title(), "Select Regions whose data will be displayed");
    QTreeWidgetItem* global = picker.findChild<QTreeWidget*>("lvRegions")->topLevelItem(0);
    EXPECT_EQ(global->text(0), "_GLOBAL");
    EXPECT_EQ(global->checkState(0), Qt::Checked);
    global->setCheckState(0, Qt::Unchecked);
    picker.findChild<QPushButton*>("cmdOK")->click();
  });
  regionsFilter->click();
  // Of _GLOBAL, EAST and REGION1 the unchecked first one has dropped out.
  EXPECT_EQ(state.gcolSelectedRegions.Items(), (std::vector<std::string>{"EAST", "REGION1"}));

  // The second picker starts from the stored selection, so _GLOBAL is unchecked now. Selecting all
  // and then cancelling must leave the two regions as they were.
  shelltest::WhenModalShows<QDialog>([](QDialog& picker) {
    EXPECT_EQ(picker.findChild<QTreeWidget*>("lvRegions")->topLevelItem(0)->checkState(0), Qt::Unchecked);
    picker.findChild<QPushButton*>("cmdSelectAll")->click();
    picker.findChild<QPushButton*>("cmdCancel")->click();
  });
  regionsFilter->click();
  EXPECT_EQ(state.gcolSelectedRegions.Items(), (std::vector<std::string>{"EAST", "REGION1"}));
}

TEST_F(HomeCommands, RunTemplatesAreMadeFromTheirDefaultTwinAndOpened) {
  // The same command runs three times: with neither file present, with just the default, and with
  // the template that the second run created.
  frmHome& home = OpenModel();
  home.ProgramSettings().GamsSourceFolder = "Gams_SrcTI";
  home.ProgramSettings().TextEditorPath = "editor";
  // A fresh program root gets the template that comes with the program and its default copy; a
  // user may remove both.
  ASSERT_TRUE(fs::remove(Root() / "Gams_SrcTI" / "Template.GEN"));
  ASSERT_TRUE(fs::remove(Root() / "Gams_SrcTI" / "DefaultTemplate.GEN"));

  prompt.Press(ui::Answer::OK);
  Run(home, "mnuEditGenTemplate");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Your Template.GEN and default Template.GEN files are both missing from the current Gams Source folder "
            "Gams_SrcTI. Check your current File Location settings. If unable to resolve problem, contact Veltrane!");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Critical);
  // With nothing to copy from, the command stops after its message and no editor is started.
  EXPECT_TRUE(launch.Requests().empty());

  prompt.Clear();
  std::ofstream(Root() / "Gams_SrcTI" / "DefaultTemplate.GEN") << "$TITLE";
  prompt.Press(ui::Answer::OK);
  Run(home, "mnuEditGenTemplate");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Your Template.GEN file was missing from the current Gams Source folder Gams_SrcTI! A new version has "
            "been created by copying the default Template.GEN file.");
  EXPECT_TRUE(fs::exists(Root() / "Gams_SrcTI" / "Template.GEN"));
  // The copy is reported and then opened in the same run, so the user need not choose the command
  // again.
  ASSERT_EQ(launch.Requests().size(), 1u);
  EXPECT_NE(launch.Requests()[0].target.find("Template.GEN"), std::string::npos);

  prompt.Clear();
  // No answer is queued because the template now exists and no message is due.
  Run(home, "mnuEditGenTemplate");
  EXPECT_TRUE(prompt.Messages().empty());
  // Clearing the prompt does not touch the launcher, so its requests add up: one from the second
  // run and one from this one.
  EXPECT_EQ(launch.Requests().size(), 2u);
}

TEST_F(HomeCommands, StatusWithoutADatabaseAndSystemTablesOnTheDataPage) {
  shelltest::ProgramHome home(prompt);
  prompt.Press(ui::Answer::OK);
  // The help entry has to be enabled without a database, as Run asserts; the command itself then
  // tells the user that there is nothing to report.
  Run(home, "mnuHelpItem(11)");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Unable to provide status information, since there is no currently open database.");
  EXPECT_EQ(prompt.Messages()[0].title, "No Current Database");

  home.DataPageController().SetDataMode(2);
  QAction* update = home.MenuEntry("mnuFileUpdateSysTables");
  update->setEnabled(true);
  update->trigger();
  // The entry was enabled by hand just above, so its disabled state now comes from running the
  // command.
  EXPECT_FALSE(update->isEnabled());
}

TEST_F(HomeCommands, RunOptionsTickTheirChoiceAndNameItInTheSubmenu) {
  shelltest::ProgramHome home(prompt);
  EXPECT_TRUE(home.MenuEntry("mnuCMDfiles")->isChecked());
  // The ampersand marks Qt's shortcut letter and is part of what text() returns, so it has to
  // appear in the expected string.
  EXPECT_EQ(home.MenuEntry("mnuRunMode")->text(), "M&ode (BAT or CMD) - current mode CMD");
  // Each of the two choices below shows one message, so two answers are needed.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  home.MenuEntry("mnuBATfiles")->trigger();
  EXPECT_TRUE(home.MenuEntry("mnuBATfiles")->isChecked());
  // Ticking one mode has to clear the other; the submenu text and the stored setting must follow
  // the same choice.
  EXPECT_FALSE(home.MenuEntry("mnuCMDfiles")->isChecked());
  EXPECT_EQ(home.MenuEntry("mnuRunMode")->text(), "M&ode (BAT or CMD) - current mode BAT");
  EXPECT_TRUE(home.ProgramSettings().RunFiles.RunModeIsBat);
  home.MenuEntry("mnuRunVersionOld")->trigger();
  EXPECT_EQ(home.MenuEntry("mnuRunVersion")->text(), "Vers&ion for BAT/CMD Files (New or Old) - current version Old");
  EXPECT_FALSE(home.ProgramSettings().RunFiles.RunVersionIsNew);
  ASSERT_EQ(prompt.Messages().size(), 2u);
  // Index 0 holds the message about the mode, and this one comes from the version choice.
  EXPECT_EQ(prompt.Messages()[1].text, "Old versions of BAT/CMD Files will be created when Run Model is invoked.");
}

// The main window gives the grid its "Parameter Details" window: the row's comment as the user
// leaves it comes back to the grid.
TEST_F(HomeCommands, TheGridsParameterDetailsAreTheProgramsDialog) {
  shelltest::ProgramHome home(prompt);
  // Registered first, because ShowParameterInfo below returns its reply only after the dialog has
  // been closed.
  testsupport::WhenModalShows<frmParameterInfo>([](frmParameterInfo& dialog) {
    EXPECT_EQ(dialog.Controls().txtInfo->toPlainText(), "PARAMETER: ACT_BND");
    dialog.Controls().txtComment->setPlainText("checked");
    dialog.Controls().cmdOK->click();
  });
  const grid::ParameterInfoReply reply =
      home.Services().GridDialogs().ShowParameterInfo({"PARAMETER: ACT_BND", "old", true});
  EXPECT_FALSE(reply.cancel);
  // The call passed in "old", so "checked" can only have come from the text typed into the dialog.
  EXPECT_EQ(reply.comment, "checked");
}

// "Batch Management" opens the stored batches of the open database for plain management.
TEST_F(HomeCommands, BatchManagementOpensTheStoredBatchesDialog) {
  frmHome& home = OpenModel();
  // Inserted through the program's own connection, since OpenModel has already closed the
  // fixture's. The menu update comes afterwards, so it sees the stored batch.
  database::DatabaseOf(home.Model()).Execute("INSERT INTO tblBatches (BatchName, BatchDesc) VALUES ('B1', 'first')");
  home.UpdateMenus();
  auto* button = home.findChild<QPushButton*>("cmdBatchManagement");
  ASSERT_NE(button, nullptr);
  bool shown = false;
  testsupport::WhenModalShows<frmManageBatchesOfRuns>([&shown](frmManageBatchesOfRuns& dialog) {
    shown = true;
    EXPECT_EQ(dialog.windowTitle(), "Batch Management");
    // isHidden reports whether the button itself was hidden, regardless of the state of its
    // parents.
    EXPECT_TRUE(dialog.Controls().cmdLoadOrSave->isHidden());
    EXPECT_EQ(dialog.Controls().lvBatches->topLevelItem(0)->text(0), "B1");
    dialog.Controls().cmdOK->click();
  });
  button->click();
  // Guards against a click that opens nothing, as on a disabled button, where the checks in the
  // handler would not run at all.
  EXPECT_TRUE(shown);
}

}  // namespace
