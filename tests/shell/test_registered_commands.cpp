// The commands the subsystems register on the main window's command table, each chosen through the
// table on the demonstration model: every name reaches its handler, which opens its window or tells
// its message.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/launcher/scripted_launcher.h"
#include "platform/launcher/scripted_run_starter.h"
#include "scenarios/home_events.h"
#include "selector/data_page_port.h"
#include "selector/forms/c_selector.h"
#include "shell/demo_home_page.h"
#include "shell/program_home.h"
#include "shell_testing.h"
#include "support/temp_dir.h"

namespace {

// Opens a main window on a fresh copy of the demonstration database for each test. The prompt,
// launcher and run starter are scripted, so commands can be chosen without a user and without
// starting outside programs.
class RegisteredCommands : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // A case with results, for the case moves; the scenario to run and the case to view: the
    // demonstration's first of each.
    shelltest::CopyDemoWithImportedCase(demo_);
    // The window is handed the addresses of launch_ and runs_, so it must be gone before those
    // members are.
    home_ = std::make_unique<shelltest::ProgramHome>(prompt, &launch_, &runs_);
    // A fatal assertion inside a helper only leaves that helper. This wrapper ends SetUp as well,
    // and GoogleTest then skips the test body instead of running it on a half-opened window.
    ASSERT_NO_FATAL_FAILURE(shelltest::OpenOnHomePage(*home_, prompt, demo_));
  }
  // Members are destroyed in reverse order of declaration, which would leave home_ until after the
  // launcher, the run starter and the temporary folder. Resetting it here makes the window go
  // while all of them still exist. GoogleTest calls TearDown even after a failed SetUp, and
  // resetting an empty pointer does nothing.
  void TearDown() override {
    home_.reset();
    ShellTest::TearDown();
  }
  // Chooses the command and gives back the name of the form of the modal window it opened, closed at
  // once; "" when it opened none.
  std::string ChooseClosingItsWindow(const std::string& name) {
    std::string opened;
    // The poll has to be running before the command is chosen, because a modal window keeps
    // ChooseCommand from returning until it is closed. The QPointer turns null if the timer is
    // deleted elsewhere, so the delete below is valid either way.
    const QPointer<QTimer> poll = testsupport::WhenModalShows<QDialog>([&opened](QDialog& window) {
      opened = window.objectName().toStdString();
      // Ends the modal window as Cancel would, which lets ChooseCommand return.
      window.reject();
    });
    home_->ChooseCommand(name);
    // When no window opened, the timer may still be waiting. Left alive, it could close a window
    // of a later command and write to opened after this function has returned. Deleting a null
    // pointer does nothing.
    delete poll.data();
    return opened;
  }

  std::unique_ptr<shelltest::ProgramHome> home_;
  // Collects its requests over the whole test, so the table's loop looks at the last one.
  launcher::ScriptedLauncher launch_;

 private:
  launcher::ScriptedRunStarter runs_;
  testsupport::TempDir folder_;
  // Built from folder_ and therefore declared after it, since members are initialised in the order
  // of declaration.
  const std::string demo_ = folder_.File("DemoModel.mdb");
};

// Runs all rows in one window on one database, so the effects of a command stay for the commands
// after it. The expected texts and row counts hold only for this order.
TEST_F(RegisteredCommands, EachNameReachesItsHandler) {
  enum class List { None, SelectedScenarios, SelectedCases };
  // One row of the table: names that share an outcome, and that outcome. The window's name is
  // compared for every row. Beyond that only the first of these that applies is checked: list,
  // check, launched, then the message if no window is expected. Later fields have defaults, so a
  // row may stop early, but the values are positional: the mnuEditGenTemplate row must write out
  // List::None, 0 and nullptr to reach launched.
  struct Case {
    std::vector<const char*> names;
    std::vector<ui::Answer> answers;  // what the prompt answers first
    const char* window;               // the form of the modal window the command opens, or none
    std::string message;              // otherwise, the message it tells, if any
    List list = List::None;           // otherwise, the selected list it changes
    int rows = 0;                     // and the rows it leaves there
    std::function<void()> before = nullptr;
    const char* launched = nullptr;   // otherwise, the file the launcher is asked to open
    std::function<void()> check = nullptr;  // otherwise, what it changes
  };
  // These helpers are functions because the table is built before the first command runs; a plain
  // value would freeze the state of that moment. The rows below expect mode 1 for Edit Data, 2 for
  // browsing, 3 for results and less than 1 for the home page.
  const auto mode = [this] { return home_->DataMode(); };
  // Used as the before step of the page switches. Without it, the second name of a row would find
  // the page already switched by the first, and its check would pass even if it did nothing.
  const auto goHome = [this] { home_->ChooseCommand("mnuNavigateHome"); };
  // The menu entry is a toggle: its first row in the table expects the mark set, the second
  // expects it cleared again.
  const auto comboMemory = [this] { return home_->MenuEntry("mnuToolsAddRowComboMemory")->isChecked(); };
  // Asks for the current selector at every call, since the commands in between may change the page
  // or tab.
  const auto droppedDown = [this] { return home_->Services().DataPage().Current()->DroppedDown(); };
  // Read in both directions. The select-all rows refresh first, so they start with nothing
  // selected; the refresh rows select everything first, so there is a selection to forget.
  const auto allSelected = [this] { return home_->Services().DataPage().CurrentSelectorFacts()->allItemsSelected; };
  // Written by the before step of mnuPopupSize and compared in its check, so the row tests for a
  // change and not for a fixed state. The lambdas hold it by reference, so it must live as long as
  // the table.
  bool wasDroppedDown = false;
  // The order of the rows matters. The selected cases go from 0 to 1 to 2 and back to 1, each
  // count building on the one before. mnuEditUnits stands here twice: it is refused while BASE is
  // not editable and opens frmUnits once its before step has changed that. Later, the technology
  // filter commands open their windows first and are refused after a flag is cleared. mnuFileExit
  // comes last because it closes the program. Moving or inserting a row can change what the rows
  // below it should expect.
  const Case cases[] = {
      {{"mnuRunModel", "cmdHomeRunModel"}, {}, "frmGAMS", ""},
      {{"mnuBatchRun", "cmdHomeBatchRun"}, {}, "frmBatchRun", ""},
      {{"cmdBatchManagement"}, {}, "frmManageBatchesOfRuns", ""},
      {{"mnuRunDefaultMilestoneYearsBandE"}, {}, "frmSpecifyMilestoneYearsBandE", ""},
      {{"mnuDefaultModelVariants"}, {}, "frmModelVariantSpec", ""},
      {{"mnuFileImportCase", "cmdHomeImportCase"}, {ui::Answer::OK}, nullptr,
       "The *.ZOT file associated with case BASE_RUN is missing!"},
      {{"mnuViewLstFile", "cmdViewLst"}, {ui::Answer::OK}, nullptr,
       "The *.LST file associated with case BASE_RUN is missing!"},
      {{"mnuViewCaseFile", "cmdCaseView"}, {ui::Answer::OK}, nullptr,
       "The *.OUT file associated with case BASE_RUN is missing!"},
      {{"mnuViewQC", "cmdViewQC"}, {ui::Answer::OK}, nullptr,
       "The GAMS Quality Assurance Check File (QA_CHECK.LOG) is missing!"},
      {{"mnuEditGenTemplate"}, {}, nullptr, "", List::None, 0, nullptr, "Template.GEN"},
      {{"mnuEditRegionGenTemplate"}, {ui::Answer::OK}, nullptr,
       "Your RegionTemplate.GEN file was missing from the current Gams Source folder Gams_SrcTI! A new version has "
       "been created by copying the default RegionTemplate.GEN file."},
      // The diagram beside the window, on the home page's empty current item.
      {{"mnuViewRESGraphics", "cmdRES"}, {ui::Answer::OK}, nullptr,
       "Commodity/technology  in region  no longer exists.\r\nPerhaps you deleted/renamed it since drawing the "
       "RES?\r\nSuggest you Close the RES."},
      {{"mnuBATfiles"}, {ui::Answer::OK}, nullptr,
       "BAT mode requires GAMS 20.5 or earlier to be installed on your PC.\n"
       "If GAMS 20.6 or higher is installed, use menu option 'Run, Mode (BAT or CMD)' to select CMD mode."},
      {{"mnuCMDfiles"}, {ui::Answer::OK}, nullptr,
       "CMD mode requires GAMS 20.6 or higher to be installed on your PC.\n"
       "If GAMS 20.5 or earlier is installed, use menu option 'Run, Mode (BAT or CMD)' to select BAT mode."},
      {{"mnuRunVersionOld"}, {ui::Answer::OK}, nullptr,
       "Old versions of BAT/CMD Files will be created when Run Model is invoked."},
      {{"mnuRunVersionNew"}, {ui::Answer::OK}, nullptr,
       "New versions of BAT/CMD Files will be created when Run Model is invoked."},
      {{"mnuRunNameModelVariantsNew"}, {ui::Answer::OK}, nullptr, "New naming of Model Variants will be adopted."},
      {{"mnuRunNameModelVariantsOld"}, {ui::Answer::OK}, nullptr, "Old naming of Model Variants will be adopted."},
      {{"mnuEditCase(0)", "cmdEditCase(0)"}, {}, "frmCase", ""},
      {{"mnuEditCase(1)", "cmdEditCase(1)"}, {}, "frmCase", ""},
      {{"mnuEditCase(4)", "cmdEditCase(3)"}, {}, "frmCase", ""},
      {{"mnuEditCase(2)", "cmdEditCase(2)", "mnuEditCase(3)"}, {}, "frmDeleteCase", ""},
      {{"cmdRemoveAllCase"}, {}, nullptr, "", List::SelectedCases, 0},
      {{"cmdAddAllCase"}, {}, nullptr, "", List::SelectedCases, 1},
      {{"cmdAddCase"}, {}, nullptr, "", List::SelectedCases, 2},
      {{"cmdRemoveCase"}, {}, nullptr, "", List::SelectedCases, 1,
       [this] { home_->Home().lvSelectedCases().SetCurrentRow(0); }},
      {{"mnuFileExportScenario"}, {}, "frmExportScenario", ""},
      {{"mnuFileExportDataXL"}, {}, "frmExportDataXL", ""},
      {{"mnuFileImportDataXL"}, {}, "frmImportDataXL", ""},
      {{"mnuFileImportScenario"}, {}, "frmImportScenario", ""},
      {{"mnuFileAddRememberSettingsByScenario"}, {ui::Answer::OK}, nullptr,
       "This ZORVEL database is already aware of the 'Remember Settings by Scenario' enhancement for 'Import Model "
       "Data from Excel'."},
      {{"mnuFileImportGAMSDD"}, {}, "frmImportTIMESGAMSDD", ""},
      {{"mnuFileUpdateSysTables"}, {}, "frmZorUpdate", ""},
      {{"mnuMappingNullsInDD"}, {}, "frmMappingNullsInDD", ""},
      {{"mnuFileCheckRefreshTimeSliceOrLibDB(0)", "mnuFileCheckRefreshTimeSliceOrLibDB(1)"}, {}, "frmCheckLibrary", ""},
      {{"mnuFileCheckRefreshTimeSliceOrLibDB(2)", "mnuCheckIntegrityOfTimeSlices"}, {ui::Answer::No}, nullptr,
       "This database passes all the TimeSlice Integrity Checks.\r\n\r\nDo you wish to see the "
       "TimeSliceIntegrityCheck logfile?"},
      {{"mnuFileCheckRefreshTimeSliceOrLibDB(3)", "mnuGenerateGlobalTimeSlices"}, {ui::Answer::OK}, nullptr,
       "Global Region TimeSlices have been generated from Region TimeSlices."},
      {{"mnuFileCheckRefreshTimeSliceOrLibDB(4)", "mnuEditGlobalTSOrder"}, {}, "frmEditGlobalTSOrder", ""},
      {{"mnuFileExportTimeSliceSettings"}, {}, "frmExportTimeSliceSettings", ""},
      {{"mnuEditRegionManagement", "cmdRegionManagement"}, {}, "frmRegion", ""},
      {{"cmdRegionsSubset"}, {}, "frmSelectRegions", ""},
      {{"mnuEditRestoreMissingZYs"}, {ui::Answer::OK}, nullptr,
       "You can only restore missing Season-Time of Day TimeSlices when the BASE scenario is editable!"},
      {{"mnuFilePrintItemSubsets(2)"}, {ui::Answer::OK}, nullptr,
       "The 'Print Item Subsets for Library Items' facility is pending."},
      {{"mnuFilePrintItemSubsets(3)"}, {ui::Answer::OK}, nullptr,
       "The 'Print Item(s) Data for Library Items' facility is pending."},
      {{"cmdHomeCreateScen", "mnuEditScenario(0)", "cmdHomeEditScen", "mnuEditScenario(3)"}, {}, "frmScenario", ""},
      {{"cmdHomeCopyScen", "mnuEditScenario(1)"}, {ui::Answer::OK}, nullptr, "You cannot copy the BASE scenario!"},
      {{"cmdHomeDeleteScen", "mnuEditScenario(2)"}, {ui::Answer::OK}, nullptr, "You cannot delete the BASE scenario!"},
      {{"mnuEmptyDeletedScenario"}, {ui::Answer::Cancel}, nullptr,
       "Confirm deletion from _DELETED scenario of all Items except those needed for on-line Results?"},
      {{"cmdRemoveAllScen"}, {}, nullptr, "", List::SelectedScenarios, 1},
      {{"cmdAddScen"}, {}, nullptr, "", List::SelectedScenarios, 2,
       [this] { home_->Home().lvScenarios().SetCurrentRow(home_->Home().lvScenarios().Snapshot().Find("POLICY")); }},
      {{"cmdAddAllScen"}, {}, nullptr, "", List::SelectedScenarios, 3},
      {{"cmdRemoveScen"}, {}, nullptr, "", List::SelectedScenarios, 2,
       [this] { home_->Home().lvSelectedScenarios().SetCurrentRow(2); }},
      {{"mnuEditUnits"}, {ui::Answer::OK}, nullptr,
       "You can only edit Units and Unit Defaults when the BASE scenario is editable!"},
      {{"mnuFileExportUnits"}, {}, "frmExportUnits", ""},
      {{"mnuFileImportUnits"}, {}, "frmImportUnits", ""},
      // The item commands act on the data page's current tab, with BASE editable.
      {{"mnuEditUnits"}, {}, "frmUnits", "", List::None, 0,
       [this] {
         // The handler called next is given no row, so BASE must be made the current one first. It
         // is looked up by name because its position depends on the list commands above.
         home_->Home().lvSelectedScenarios().SetCurrentRow(home_->Home().lvSelectedScenarios().Snapshot().Find("BASE"));
         // Calls the double-click handler directly, without a mouse event. This makes BASE
         // editable, and the item rows that follow depend on it staying so.
         scenarios::lvSelectedScenarios_DblClick(home_->Services(), database::DatabaseOf(home_->Model()),
                                                 home_->Selection());
         // Opens Edit Data, where the item commands below find their current tab. The step runs
         // only once, as its row has a single name.
         home_->ChooseCommand("cmdHomeDataEdit");
       }},
      {{"cmdCreate", "mnuEditItem(0)", "cmdCopy", "mnuEditItem(1)", "cmdEdit", "mnuEditItem(3)", "cmdBrowse",
        "mnuEditItem(4)"},
       {},
       "frmAddItemTIMES",
       ""},
      {{"cmdDelete", "mnuEditItem(2)"}, {ui::Answer::Cancel}, nullptr,
       "Are you sure that you wish to delete Process\r\n\r\n    BIOSUP : Biomass supply\r\n\r\nin Region REGION1 from "
       "scenario BASE?\r\n\r\n(Note that all parameters involving this Process will also be deleted from scenario "
       "BASE.)"},
      {{"mnuMoveItem", "cmdMove"}, {ui::Answer::OK}, nullptr,
       "Right now the [Move...] button doesn't work in ZORVEL-TIMES when invoked from the Processes tab."},
      {{"mnuEditUnitDefaultsForCurrentCSel"}, {}, "frmAddItem", ""},
      {{"mnuPopupCopyItemsToScenario", "mnuPopupMoveItemsToScenario"}, {}, "frmCopyMoveAcrossScenarios", ""},
      {{"mnuPopupCopyLocalItemsToLibraryRegion", "mnuPopupCopyLocalItemsToRegions"},
       {},
       "frmCopyWithSelectRegions",
       ""},
      {{"mnuPopupUpdateLocalChildItemsInRegions"}, {}, "frmCopyWithSelectRegions2", ""},
      {{"mnuPopupCopyLibraryItemsToRegions"}, {ui::Answer::OK}, nullptr,
       "You can only do 'Copy Item(s) from Library Region to Region(s)...' if at least one of the selected Items "
       "involves the Library Region!"},
      {{"mnuPopupUpdateLibraryItemsInRegions"}, {ui::Answer::OK}, nullptr,
       "You can only do 'Update Children of Library Region Item(s) in Region(s)...' if at least one of the selected "
       "Items involves the Library Region!"},
      {{"mnuPopupResolveRuleBasedConstraint"}, {ui::Answer::OK}, nullptr,
       "The selected constraint BIOSUP in region REGION1 is not a Rule-based Constraint, so there is nothing to "
       "resolve."},
      {{"mnuPopupBrowseDerivedEmissions"}, {ui::Answer::OK}, nullptr,
       "There are no Emissions Derived from ENV_ENT/ENV_MAT for  any of the selected Technologies."},
      {{"mnuFileExportTechFilters"}, {}, "frmExpTechItemsFilters", ""},
      {{"mnuFileImportTechFilters"}, {}, "frmImpTechItemsFilters", ""},
      {{"mnuFileExportTechFilters", "mnuFileImportTechFilters"}, {ui::Answer::OK}, nullptr,
       "This ZORVEL database does not contain Technology Items Filters.", List::None, 0,
       [this] { home_->Model().Flags.RATRULEAware = false; }},
      {{"mnuFilePrintItemSubsets(0)"}, {ui::Answer::No}, nullptr,
       "Do you also wish to print ALL subsets for component Process?"},
      {{"mnuFilePrintItemSubsets(1)"}, {ui::Answer::OK}, nullptr,
       "Right now the 'File, Print Item(s) Data...' facility doesn't work in ZORVEL-TIMES."},
      // The operator parameters need the library region facilities; the demonstration has no library
      // region, which each of their commands notes first.
      {{"mnuFileAddLibraryRegionFacilities"}, {ui::Answer::OK}, nullptr,
       "This ZORVEL-TIMES database is now aware of Library Region Facilities."},
      {{"mnuFileExportOperatorParameters"}, {ui::Answer::OK, ui::Answer::OK}, nullptr,
       "Operator Parameter information exported to disk as text file " + InRoot("Zor_WrkTI/OperatorParams.opp") + "."},
      {{"mnuFileImportOperatorParameters"}, {ui::Answer::OK, ui::Answer::OK}, nullptr,
       "All 0 Operator Parameter records were successfully imported."},
      {{"mnuFilePrintItemSubsets(4)"}, {}, nullptr, "", List::None, 0, nullptr,
       "OperatorParameterDetails.prt"},
      // The regions with data in the scenario of the focused list's current row.
      {{"mnuPopupRegionsWithDataInScenario"}, {ui::Answer::OK}, nullptr,
       "Scenario POLICY contains:\r\n\r\nData for region(s):  REGION1 REGION2\r\n\r\n\r\nDETAILS:\r\n\r\nItem data for "
       "region(s):  REGION1 REGION2\r\n\r\nTS data for region(s):  REGION1 REGION2\r\n\r\nTID data for region(s):  "
       "REGION1 REGION2\r\n",
       List::None, 0,
       [this] {
         // A hidden or inactive window cannot give a child the keyboard focus, so the window is
         // shown and activated before the list is focused.
         home_->show();
         QApplication::setActiveWindow(home_.get());
         // The command reads the current row of whichever list has the focus. In this one, the
         // before step of cmdAddScen moved it to POLICY, which is why the expected message names
         // that scenario.
         home_->findChild<QTreeWidget*>("lvScenarios")->setFocus();
       }},
      // The data page's commands, on the processes tab of Edit Data.
      {{"mnuParamsNotMatchingProcessTopology(0)"}, {ui::Answer::OK}, nullptr,
       "All TS and TID parameter instances match their process's topology."},
      {{"mnuParamsNotMatchingProcessTopology(2)"}, {ui::Answer::OK}, nullptr,
       "All COM_GMAP parameter instances for True CGs match their Process's topology."},
      {{"mnuParamsNotMatchingProcessTopology(1)"}, {ui::Answer::Cancel}, nullptr,
       "Are you sure that you wish to Delete all TS and TID parameter instances not matching their process's "
       "topology?\nYou will not be able to undo these deletions."},
      {{"mnuParamsNotMatchingProcessTopology(3)"}, {ui::Answer::Cancel}, nullptr,
       "Are you sure that you wish to Delete all COM_GMAP parameter instances not matching their Process's "
       "topology?\nYou will not be able to undo these deletions."},
      {{"mnuPopupSize"}, {}, nullptr, "", List::None, 0, [&] { wasDroppedDown = droppedDown(); }, nullptr,
       [&] { EXPECT_NE(droppedDown(), wasDroppedDown); }},
      {{"mnuToolsAddRowComboMemory"}, {}, nullptr, "", List::None, 0, nullptr, nullptr,
       [&] { EXPECT_TRUE(comboMemory()); }},
      {{"mnuToolsAddRowComboMemory"}, {}, nullptr, "", List::None, 0, nullptr, nullptr,
       [&] { EXPECT_FALSE(comboMemory()); }},
      {{"mnuToolsChart", "keyChart", "mnuToolsChartExcel", "keyExcel"}, {ui::Answer::OK}, nullptr,
       "There is no data selected on the spread sheet!"},
      {{"mnuToolsExport", "keyExcelExport"}, {ui::Answer::Yes}, "frmExtract", ""},
      {{"mnuToolsFilterByForm", "keyFilterForm"}, {}, "frmFilter", ""},
      {{"mnuToolsFilter", "keyFilter"}, {ui::Answer::Yes}, "frmFilter", ""},
      {{"mnuToolsResetCol"}, {ui::Answer::Cancel}, nullptr,
       "Reset the column widths by clicking on:\n    'Yes' to give standard ZORVEL settings\n    'No' to restore "
       "settings in place when you opened ZORVEL."},
      {{"mnuFunctionsItem(0)", "mnuFunctionsItem(1)", "mnuFunctionsItem(2)", "mnuFunctionsItem(3)",
        "mnuFunctionsItem(4)", "mnuFunctionsItem(5)"},
       {ui::Answer::OK},
       nullptr,
       "The Time Series data grid has not got the focus. Click directly on it and retry."},
      {{"mnuFunctionsItem(6)", "mnuFunctionsItem(7)", "mnuFunctionsItem(9)"}, {ui::Answer::OK}, nullptr,
       "Neither data grid has not got the focus. Click directly on either grid and retry."},
      {{"cmdClusterInfo", "mnuToolsItem(3)"}, {}, "frmInfoDlg", ""},
      {{"cmdEditNamedFilter"}, {ui::Answer::OK}, nullptr,
       "The [Named Filter...] button can only be used when the Items Filter setting is 'Named'."},
      {{"mnuEditSelectAllItems", "cmdSelectAll", "mnuPopupSelectAll"}, {}, nullptr, "", List::None, 0,
       [this] { home_->ChooseCommand("mnuViewRefresh"); }, nullptr, [&] { EXPECT_TRUE(allSelected()); }},
      // The list read again forgets the selection.
      {{"mnuViewRefresh", "mnuPopupRefresh"}, {}, nullptr, "", List::None, 0,
       [this] { home_->ChooseCommand("mnuEditSelectAllItems"); }, nullptr, [&] { EXPECT_FALSE(allSelected()); }},
      // The page switch, each from the home page.
      {{"mnuNavigateHome", "keyHome"}, {}, nullptr, "", List::None, 0,
       [this] { home_->ChooseCommand("cmdHomeDataEdit"); }, nullptr, [&] { EXPECT_LT(mode(), 1); }},
      {{"cmdHomeDataBrowse", "mnuNavigateItem(1)"}, {}, nullptr, "", List::None, 0, goHome, nullptr,
       [&] { EXPECT_EQ(mode(), 2); }},
      {{"cmdHomeResults", "mnuNavigateItem(2)", "cmdHomeResultsData", "mnuNavigateItem(3)"}, {}, nullptr, "",
       List::None, 0, goHome, nullptr, [&] { EXPECT_EQ(mode(), 3); }},
      {{"cmdHomeDataEdit", "mnuNavigateItem(0)"}, {}, nullptr, "", List::None, 0, goHome, nullptr,
       [&] { EXPECT_EQ(mode(), 1); }},
      // Back from Results, Edit Data shows the parameters tab.
      {{"cmdItemInfo", "mnuToolsItem(2)"}, {ui::Answer::OK}, nullptr,
       "Current Parameter:\r\n\r\n    ACT_BND: Bound on the activity of a process\r\n\r\nSET Memberships:\r\n\r\n"
       "    Data parameter\r\n    Process parameter\r\n"},
      {{"cmdEnhanceSubsetItems"}, {}, "frmEnhanceSubsetItems", ""},
      {{"cmdHomeSyncScen", "mnuNavigateItem(4)"}, {ui::Answer::OK}, nullptr,
       "Selected Scenarios are synchronised with Selected Cases."},
      // The window's own.
      {{"mnuToolsItem(0)", "mnuToolsItem(1)"}, {}, "frmChangePassword", ""},
      {{"mnuToolsDefaultFolderLocations", "mnuToolsFolderLocations"}, {}, "frmFolderLocations", ""},
      {{"mnuToolsOptions"}, {}, "frmOptions", ""},
      {{"mnuHelpItem(0)"}, {ui::Answer::OK}, nullptr,
       "The ZORVEL Online Help is out-of-date, and may conflict with information in the ZORVEL User Manual !\r\n\r\n"
       "Refer to the ZORVEL User Manual for up-to-date information!"},
      {{"mnuHelpItem(1)", "mnuHelpItem(2)", "mnuHelpItem(3)", "mnuHelpItem(4)", "mnuHelpItem(5)", "mnuHelpItem(6)",
        "mnuHelpItem(7)"},
       {},
       nullptr,
       "",
       List::None,
       0,
       nullptr,
       "UserManuals/"},
      {{"mnuHelpItem(8)", "mnuHelpItem(10)"}, {}, nullptr, "", List::None, 0, nullptr, nullptr,
       [this] { EXPECT_TRUE(prompt.Messages().empty()); }},
      {{"mnuHelpItem(9)"}, {}, "frmAbout", ""},
      {{"mnuHelpItem(11)"}, {ui::Answer::OK}, nullptr,
       "This ZORVEL-TIMES database has TradeProcess tab facilities, Process Items Filter and Rule-based Constraint "
       "facilities, and (being TIMES) has Flexible TimeSlice facilities.\n\nThis database has the Same TimeSlices in "
       "Every Region."},
      {{"mnuToolsItem(4)"}, {ui::Answer::OK}, nullptr, "The database has been Repaired and Compacted."},
      {{"mnuFileExit"}, {}, nullptr, "", List::None, 0, nullptr, nullptr,
       [this] { EXPECT_TRUE(home_->ProgramClosing()); }},
  };
  // Every name goes through the whole cycle by itself, with its own answers and its own before
  // step, so two names for one handler are tested separately.
  for (const Case& c : cases)
    for (const char* name : c.names) {
      // All commands share the assertions below; the trace adds the command's name to a failure.
      SCOPED_TRACE(name);
      // Drops the messages of the previous command. The row for mnuHelpItem(8) needs this, as it
      // expects no message at all.
      prompt.Clear();
      for (ui::Answer answer : c.answers) prompt.Press(answer);
      if (c.before) c.before();
      // Compared for every row, with a null window standing for an empty name. A command that
      // should only tell a message therefore fails if it opens a modal window too.
      EXPECT_EQ(ChooseClosingItsWindow(name), c.window ? c.window : "");
      if (c.list != List::None) {
        scenarios::ListView& list =
            c.list == List::SelectedCases ? home_->Home().lvSelectedCases() : home_->Home().lvSelectedScenarios();
        // Only the number of rows is compared, not which scenarios or cases they are.
        EXPECT_EQ(list.Snapshot().Size(), c.rows);
      } else if (c.check) {
        c.check();
      } else if (c.launched) {
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(launch_.Requests().empty());
        // Looks for a part of the target, as the full path depends on the folders in use.
        // Template.GEN is enough for the template file, and the help manuals only have to lie
        // under UserManuals/.
        EXPECT_NE(launch_.Requests().back().target.find(c.launched), std::string::npos);
      } else if (!c.window) {
        ASSERT_FALSE(prompt.Messages().empty());
        // Only the last message counts. The operator parameter export, for example, queues two
        // answers: the first is for the note about the missing library region, and the second is
        // for the text compared here.
        EXPECT_EQ(prompt.Messages().back().text, c.message);
      }
    }
}

}  // namespace
