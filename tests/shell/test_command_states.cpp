// The enabled and shown state of every entry and button of the main window's command table, with no
// model open and on the demonstration model: its home page, and its data page in Browse Data and in
// Edit Data; and the table's enabled rules.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "cases/forms/frm_batch_run.h"
#include "database/open_model.h"
#include "runs/batch_case_list.h"
#include "runs/forms/frm_gams.h"
#include "scenarios/home_events.h"
#include "services/command_table.h"
#include "shell/menu_state.h"
#include "shell/demo_home_page.h"
#include "shell/program_home.h"
#include "shell_testing.h"
#include "support/temp_dir.h"
#include "scenarios/list_rows.h"
#include "ui_frmBatchRun.h"
#include "ui_frmGAMS.h"

namespace {

// One letter for the state of an entry or button: E enabled, D disabled, and in lower case when it
// is hidden.
char StateOf(const frmHome& home, const std::string& name) {
  bool enabled = false;
  bool shown = false;
  // A menu entry is looked for first, and a name without one is taken for a button of the window.
  // A name handed in must therefore belong to one or the other.
  if (const QAction* entry = home.MenuEntry(name)) {
    enabled = entry->isEnabled();
    shown = entry->isVisible();
  } else {
    const auto* button = home.findChild<QAbstractButton*>(QString::fromStdString(name));
    enabled = button->isEnabled();
    // isHidden tells whether the button itself was hidden. isVisible would also be false for a
    // button whose window or page is not on screen, and would then report it as hidden for the
    // wrong reason.
    shown = !button->isHidden();
  }
  const char letter = enabled ? 'E' : 'D';
  // The distance between 'A' and 'a' turns the letter into lower case: 'E' becomes 'e' and 'D'
  // becomes 'd'. The arithmetic is done in int, hence the cast back to char.
  return shown ? letter : static_cast<char>(letter - 'A' + 'a');
}

// Keeps the window in a pointer, because the tests make it in their own body, after SetUp has set
// the program root, and one of them makes a new window for each history it tries.
class CommandStates : public shelltest::ShellTest {
 protected:
  // The state of each name of the table, as one more letter on its row.
  void Record() {
    // The first recording starts each row as an empty text and each later one appends a letter, so
    // the position of a letter tells the situation. After four recordings "dEDD" reads as hidden
    // and disabled with no model, enabled on the home page, and disabled but shown in Browse Data
    // and Edit Data.
    for (const std::string& name : home_->Commands().Names()) states_[name] += StateOf(*home_, name);
  }

  std::unique_ptr<shelltest::ProgramHome> home_;
  std::map<std::string, std::string> states_;
  testsupport::TempDir folder_;
  // Made from folder_, so it has to be declared after it: members are initialized in the order of
  // their declaration.
  const std::string demo_ = folder_.File("DemoModel.mdb");
};

TEST_F(CommandStates, AreAsTheMenuRefreshLeavesThem) {
  shelltest::CopyDemoWithImportedCase(demo_);
  home_ = std::make_unique<shelltest::ProgramHome>(prompt);
  // First letter of each row: the window as built, before a model is opened.
  Record();

  // A failed ASSERT inside the helper leaves only the helper. The wrapper is what ends the test
  // here, before it records states of a window without a model as those of the home page.
  ASSERT_NO_FATAL_FAILURE(shelltest::OpenOnHomePage(*home_, prompt, demo_));
  Record();

  home_->ChooseCommand("cmdHomeDataBrowse");
  Record();

  home_->ChooseCommand("mnuNavigateHome");
  // The helper left the first row current. Here the row is found by its text, so the step does not
  // depend on where BASE stands in the list, and the handler of the double click is then called
  // directly.
  home_->Home().lvSelectedScenarios().SetCurrentRow(home_->Home().lvSelectedScenarios().Snapshot().Find("BASE"));
  scenarios::lvSelectedScenarios_DblClick(home_->Services(), database::DatabaseOf(home_->Model()),
                                          home_->Selection());
  home_->ChooseCommand("cmdHomeDataEdit");
  // Fourth and last letter. A further recording would lengthen each row and so fail against all
  // the rows expected below.
  Record();

  // Per name: with no model, on the home page, in Browse Data, in Edit Data.
  const std::map<std::string, std::string> expected = {
      {"cmdAddAllCase", "DDDD"},
      {"cmdAddAllScen", "DEEE"},
      {"cmdAddCase", "DDDD"},
      {"cmdAddScen", "DDDD"},
      {"cmdBatchManagement", "DEee"},
      {"cmdCaseView", "DEDD"},
      {"cmdBrowse", "EEEe"},
      {"cmdClusterInfo", "EEEE"},
      {"cmdCopy", "EEDE"},
      {"cmdCreate", "EEDE"},
      {"cmdDelete", "EEDE"},
      {"cmdEdit", "EEdE"},
      {"cmdEditCase(0)", "DEDD"},
      {"cmdEditCase(1)", "DEDD"},
      {"cmdEditCase(2)", "DEDD"},
      {"cmdEditCase(3)", "DEDD"},
      {"cmdEditNamedFilter", "EDDD"},
      {"cmdEnhanceSubsetItems", "EEEE"},
      {"cmdHomeBatchRun", "DEDD"},
      {"cmdHomeCopyScen", "DDDD"},
      {"cmdHomeCreateScen", "DEEE"},
      {"cmdHomeDataBrowse", "DEEE"},
      {"cmdHomeDataEdit", "DEDD"},
      {"cmdHomeDeleteScen", "DDDD"},
      {"cmdHomeEditScen", "DEEE"},
      {"cmdHomeImportCase", "DEDD"},
      {"cmdHomeResults", "DEEE"},
      {"cmdHomeResultsData", "DEEE"},
      {"cmdHomeRunModel", "DEDD"},
      {"cmdHomeSyncScen", "DEEE"},
      {"cmdItemInfo", "EEEE"},
      {"cmdMove", "EEDD"},
      {"cmdRES", "DDEE"},
      {"cmdRegionManagement", "DEee"},
      {"cmdRegionsSubset", "eeEE"},
      {"cmdRemoveAllCase", "DEEE"},
      {"cmdRemoveAllScen", "DEEE"},
      {"cmdRemoveCase", "DDDD"},
      {"cmdRemoveScen", "DDDE"},
      {"cmdSelectAll", "DDEE"},
      {"cmdViewLst", "DEDD"},
      {"cmdViewQC", "DEDD"},
      {"keyChart", "DDEE"},
      {"keyExcel", "DDEE"},
      {"keyExcelExport", "DDEE"},
      {"keyFilter", "DDEE"},
      {"keyFilterForm", "DDEE"},
      {"keyHome", "DDEE"},
      {"keyOpenDatabase", "EEDD"},
      {"mnuBATfiles", "EEEE"},
      {"mnuBatchRun", "DEDD"},
      {"mnuCMDfiles", "EEEE"},
      {"mnuCheckIntegrityOfTimeSlices", "DEDD"},
      {"mnuDefaultModelVariants", "DEDD"},
      {"mnuEditCase(0)", "DEDD"},
      {"mnuEditCase(1)", "DEDD"},
      {"mnuEditCase(2)", "DEDD"},
      {"mnuEditCase(3)", "DEDD"},
      {"mnuEditCase(4)", "DEDD"},
      {"mnuEditGenTemplate", "DEDD"},
      {"mnuEditGlobalTSOrder", "DEDD"},
      {"mnuEditItem(0)", "DDDE"},
      {"mnuEditItem(1)", "DDDE"},
      {"mnuEditItem(2)", "DDDE"},
      {"mnuEditItem(3)", "DDDE"},
      {"mnuEditItem(4)", "DDED"},
      {"mnuEditRegionGenTemplate", "dddd"},
      {"mnuEditRegionManagement", "DEDD"},
      {"mnuEditRestoreMissingZYs", "dddd"},
      {"mnuEditScenario(0)", "DEDD"},
      {"mnuEditScenario(1)", "DDDD"},
      {"mnuEditScenario(2)", "DDDD"},
      {"mnuEditScenario(3)", "DEDD"},
      {"mnuEditSelectAllItems", "DDEE"},
      {"mnuEditUnitDefaultsForCurrentCSel", "ddEE"},
      {"mnuEditUnits", "DEEE"},
      {"mnuEmptyDeletedScenario", "DEDD"},
      {"mnuFileAddLibraryRegionFacilities", "DEEE"},
      {"mnuFileAddRememberSettingsByScenario", "DEDD"},
      {"mnuFileArray(1)", "dEDD"},
      {"mnuFileArray(2)", "dddd"},
      {"mnuFileArray(3)", "dddd"},
      {"mnuFileArray(4)", "dddd"},
      {"mnuFileCheckRefreshTimeSliceOrLibDB(0)", "dddd"},
      {"mnuFileCheckRefreshTimeSliceOrLibDB(1)", "dddd"},
      {"mnuFileCheckRefreshTimeSliceOrLibDB(2)", "dEEE"},
      {"mnuFileCheckRefreshTimeSliceOrLibDB(3)", "dEEE"},
      {"mnuFileCheckRefreshTimeSliceOrLibDB(4)", "dEEE"},
      {"mnuFileExit", "EEEE"},
      {"mnuFileExportDataXL", "DEDD"},
      {"mnuFileExportOperatorParameters", "dddd"},
      {"mnuFileExportScenario", "DEDD"},
      {"mnuFileExportTechFilters", "dEDD"},
      {"mnuFileExportTimeSliceSettings", "dddd"},
      {"mnuFileExportUnits", "DEDD"},
      {"mnuFileImportCase", "DEDD"},
      {"mnuFileImportDataXL", "DEDD"},
      {"mnuFileImportGAMSDD", "DEDD"},
      {"mnuFileImportOperatorParameters", "dddd"},
      {"mnuFileImportScenario", "DEDD"},
      {"mnuFileImportTechFilters", "dEDD"},
      {"mnuFileImportUnits", "DEDD"},
      {"mnuFileItem(0)", "EEDD"},
      {"mnuFileItem(1)", "EEDD"},
      {"mnuFileItem(2)", "DEDD"},
      {"mnuFileItem(3)", "DEDD"},
      {"mnuFileItem(4)", "DEDD"},
      {"mnuFileItem(5)", "DEDD"},
      {"mnuFilePrintItemSubsets(0)", "DDEE"},
      {"mnuFilePrintItemSubsets(1)", "DDEE"},
      {"mnuFilePrintItemSubsets(2)", "dddd"},
      {"mnuFilePrintItemSubsets(3)", "dddd"},
      {"mnuFilePrintItemSubsets(4)", "dddd"},
      {"mnuFileUpdateSysTables", "EEDD"},
      {"mnuFunctionsItem(0)", "DDDE"},
      {"mnuFunctionsItem(1)", "DDDE"},
      {"mnuFunctionsItem(2)", "DDDE"},
      {"mnuFunctionsItem(3)", "DDDE"},
      {"mnuFunctionsItem(4)", "DDDE"},
      {"mnuFunctionsItem(5)", "DDDE"},
      {"mnuFunctionsItem(6)", "DDDE"},
      {"mnuFunctionsItem(7)", "DDDE"},
      {"mnuFunctionsItem(9)", "DDDE"},
      {"mnuGenerateGlobalTimeSlices", "DEDD"},
      {"mnuHelpItem(0)", "dddd"},
      {"mnuHelpItem(1)", "EEEE"},
      {"mnuHelpItem(10)", "EEEE"},
      {"mnuHelpItem(11)", "EEEE"},
      {"mnuHelpItem(2)", "EEEE"},
      {"mnuHelpItem(3)", "EEEE"},
      {"mnuHelpItem(4)", "EEEE"},
      {"mnuHelpItem(5)", "EEEE"},
      {"mnuHelpItem(6)", "EEEE"},
      {"mnuHelpItem(7)", "EEEE"},
      {"mnuHelpItem(8)", "EEEE"},
      {"mnuHelpItem(9)", "EEEE"},
      {"mnuMappingNullsInDD", "DEDD"},
      {"mnuMoveItem", "DDDD"},
      {"mnuNavigateHome", "DDEE"},
      {"mnuNavigateItem(0)", "DEDE"},
      {"mnuNavigateItem(1)", "DEEE"},
      {"mnuNavigateItem(2)", "DEEE"},
      {"mnuNavigateItem(3)", "DEDD"},
      {"mnuNavigateItem(4)", "DEDD"},
      {"mnuParamsNotMatchingProcessTopology(0)", "DDEE"},
      {"mnuParamsNotMatchingProcessTopology(1)", "DDDE"},
      {"mnuParamsNotMatchingProcessTopology(2)", "DDEE"},
      {"mnuParamsNotMatchingProcessTopology(3)", "DDDE"},
      {"mnuPopupApplyRemoveFilter", "EEEE"},
      {"mnuPopupBrowseDerivedEmissions", "EEEE"},
      {"mnuPopupCopyItemsToScenario", "EEEE"},
      {"mnuPopupCopyLibraryItemsToRegions", "EEEE"},
      {"mnuPopupCopyLocalItemsToLibraryRegion", "EEEE"},
      {"mnuPopupCopyLocalItemsToRegions", "EEEE"},
      {"mnuPopupMoveItemsToScenario", "EEEE"},
      {"mnuPopupRefresh", "ddEE"},
      {"mnuPopupRegionsWithDataInScenario", "EEEE"},
      {"mnuPopupResolveRuleBasedConstraint", "EEEE"},
      {"mnuPopupSelectAll", "DDEE"},
      {"mnuPopupSize", "EEEE"},
      {"mnuPopupTSTIDFilterForm", "EEEE"},
      {"mnuPopupTableAdd", "EEEE"},
      {"mnuPopupTableChangeUtoLforLibParams", "EEEE"},
      {"mnuPopupTableChart", "EEEE"},
      {"mnuPopupTableChartExcel", "EEEE"},
      {"mnuPopupTableCopyLocalParamsToRegions", "EEEE"},
      {"mnuPopupTableDelete", "EEEE"},
      {"mnuPopupTableDetails", "EEEE"},
      {"mnuPopupTableEditLibTechParams", "dddd"},
      {"mnuPopupTableExport", "EEEE"},
      {"mnuPopupTableFilterParamRecordsOptions(0)", "EEEE"},
      {"mnuPopupTableFilterParamRecordsOptions(1)", "EEEE"},
      {"mnuPopupTableFilterParamRecordsOptions(2)", "EEEE"},
      {"mnuPopupTableFilterParamRecordsOptions(3)", "EEEE"},
      {"mnuPopupTableFilterParamRecordsOptions(4)", "EEEE"},
      {"mnuPopupTableFilterParamRecordsOptions(5)", "EEEE"},
      {"mnuPopupTableFunctionsItem(0)", "EEEE"},
      {"mnuPopupTableFunctionsItem(1)", "EEEE"},
      {"mnuPopupTableFunctionsItem(2)", "EEEE"},
      {"mnuPopupTableFunctionsItem(3)", "EEEE"},
      {"mnuPopupTableFunctionsItem(4)", "EEEE"},
      {"mnuPopupTableFunctionsItem(5)", "EEEE"},
      {"mnuPopupTableFunctionsItem(6)", "EEEE"},
      {"mnuPopupTableFunctionsItem(7)", "EEEE"},
      {"mnuPopupTableFunctionsItem(8)", "EEEE"},
      {"mnuPopupTableHideEmptyNumericColumns", "EEEE"},
      {"mnuPopupTableHideIEColumn", "EEEE"},
      {"mnuPopupTableHideRegionColumn", "EEEE"},
      {"mnuPopupTableResetCol", "EEEE"},
      {"mnuPopupTableSize", "EEEE"},
      {"mnuPopupTableView", "EEEE"},
      {"mnuPopupTableViewDirect", "EEEE"},
      {"mnuPopupUpdateLibraryItemsInRegions", "EEEE"},
      {"mnuPopupUpdateLocalChildItemsInRegions", "EEEE"},
      {"mnuRunDefaultMilestoneYearsBandE", "DEDD"},
      {"mnuRunModel", "DEDD"},
      {"mnuRunNameModelVariantsNew", "EEEE"},
      {"mnuRunNameModelVariantsOld", "EEEE"},
      {"mnuRunVersionNew", "EEEE"},
      {"mnuRunVersionOld", "EEEE"},
      {"mnuToolsAddRowComboMemory", "DDDE"},
      {"mnuToolsChart", "DDEE"},
      {"mnuToolsChartExcel", "DDEE"},
      {"mnuToolsDefaultFolderLocations", "EEEE"},
      {"mnuToolsExport", "DDEE"},
      {"mnuToolsFilter", "DDEE"},
      {"mnuToolsFilterByForm", "DDEE"},
      {"mnuToolsFolderLocations", "DEEE"},
      {"mnuToolsItem(0)", "dddd"},
      {"mnuToolsItem(1)", "dddd"},
      {"mnuToolsItem(2)", "DDEE"},
      {"mnuToolsItem(3)", "DDEE"},
      {"mnuToolsItem(4)", "EEDD"},
      {"mnuToolsOptions", "DEEE"},
      {"mnuToolsResetCol", "DDEE"},
      {"mnuViewCaseFile", "dddd"},
      {"mnuViewLstFile", "DEDD"},
      {"mnuViewQC", "DEDD"},
      {"mnuViewRESGraphics", "DDEE"},
      {"mnuViewRefresh", "ddEE"},
  };
  // A name that the window has and the list lacks is compared with a text that no row of letters
  // can equal, so it fails with its name in the message. Asking contains first keeps at from
  // throwing and ending the test at the first such name.
  for (const auto& [name, states] : states_)
    EXPECT_EQ(states, expected.contains(name) ? expected.at(name) : "not in the table") << name;
  // Covers the opposite direction: once each recorded name has been found in the list, equal sizes
  // mean that the list holds no name the window lacks.
  EXPECT_EQ(states_.size(), expected.size());
}

// What changes the selected cases (a run or a batch that writes its files only, a deletion, a
// move between the lists, a close and a reopen) leaves the commands that read them as their rule
// gives: enabled exactly while the selected-cases list has rows, on the home page as it stands and
// after a visit to the data page; and the selection names the list's rows.
TEST_F(CommandStates, FollowTheSelectedCasesAfterEachHistory) {
  using History = std::function<void(shelltest::ProgramHome&, testsupport::StrictPrompt&)>;
  // Each history is a function of the window and the prompt. It queues its answers and dialog
  // handlers before it chooses the command, because a modal dialog holds up the command until it
  // is closed and nothing written after the call could answer it.
  const auto generateOnly = [](shelltest::ProgramHome& home, testsupport::StrictPrompt& prompt) {
    scenarios::ListView& selected = home.Home().lvSelectedScenarios();
    selected.SetCurrentRow(selected.Snapshot().Find("POLICY"));
    scenarios::lvSelectedScenarios_ItemClick(home.Home());
    prompt.Press(ui::Answer::Yes);  // Overwrite existing case POLICY_RUN?
    testsupport::WhenModalShows<frmGAMS>([](frmGAMS& dialog) {
      // The window is built without a launcher or a run starter, so the dialog is told to write
      // the files and leave the run out.
      dialog.Controls().chkDoNotRun->setChecked(true);
      dialog.Controls().cmdOK->click();
    });
    home.ChooseCommand("cmdHomeRunModel");
  };
  const auto batch = [](shelltest::ProgramHome& home, testsupport::StrictPrompt& prompt) {
    // Puts the case straight into the window's own batch list, so that the batch form has a case
    // to work on when the command opens it.
    runs::AddCasesToBatchList(prompt, home.Model(), home.Watcher().State().BatchCases, home.ProgramSettings(),
                              {"POLICY_RUN"}, std::nullopt);
    testsupport::WhenModalShows<frmBatchRun>([](frmBatchRun& dialog) {
      dialog.Controls().chkDoNotRun->setChecked(true);
      dialog.Controls().cmdRun->click();
    });
    home.ChooseCommand("cmdHomeBatchRun");
  };
  const auto deleted = [](shelltest::ProgramHome& home, testsupport::StrictPrompt& prompt) {
    // Makes POLICY_RUN the one selected case, so that the edit command below acts on it and its
    // deletion leaves the selected list without a row.
    scenarios::SetCaseAsSingleSelectedCaseInCasesListview(prompt, home.Home(), "POLICY_RUN");
    // The dialog is taken by its base type and its controls are found by their object names, so
    // this test needs no header of the form. A renamed control would give a null pointer here.
    testsupport::WhenModalShows<QDialog>([](QDialog& dialog) {
      for (const char* box : {"chkRememberCaseDefn", "chkAutoRepairAndCompact"})
        dialog.findChild<QCheckBox*>(box)->setChecked(false);
      dialog.findChild<QPushButton*>("cmdOK")->click();
    });
    home.ChooseCommand("cmdEditCase(2)");
  };
  const auto removedAll = [](shelltest::ProgramHome& home, testsupport::StrictPrompt&) {
    home.ChooseCommand("cmdRemoveAllCase");
  };
  // Takes the list through empty and back to filled. The commands must follow both changes, so
  // states that stuck after the removal would show as D where E is expected.
  const auto movedBack = [](shelltest::ProgramHome& home, testsupport::StrictPrompt&) {
    home.ChooseCommand("cmdRemoveAllCase");
    home.ChooseCommand("cmdAddAllCase");
  };
  // Captures this because the path of the demonstration model is a member of the fixture; the
  // other histories need nothing from it.
  const auto reopened = [this](shelltest::ProgramHome& home, testsupport::StrictPrompt& prompt) {
    home.ChooseCommand("mnuFileItem(2)");
    ASSERT_NO_FATAL_FAILURE(shelltest::OpenOnHomePage(home, prompt, demo_));
    // OpenOnHomePage queues an OK for a status message that does not come at the second opening.
    // Left in the queue, that answer would fail the check for pending replies after the history.
    prompt.Clear();  // the database's status, told at its first opening only
  };
  const auto closed = [](shelltest::ProgramHome& home, testsupport::StrictPrompt&) {
    home.ChooseCommand("mnuFileItem(2)");
  };
  struct Case {
    const char* history;
    History act;
    std::string states;  // of kFollowers below, as the window shows them
  };
  // The letters follow from the rows left in the selected-cases list. The files-only run and
  // batch, the deletion and the removal end with an empty list and so with six D, while the two
  // histories that bring the case back end with six E. With the model closed there are no rows
  // either.
  const Case cases[] = {
      {"a run that writes its files only", generateOnly, "DDDDDD"},
      {"a batch that writes its files only", batch, "DDDDDD"},
      {"the selected case deleted", deleted, "DDDDDD"},
      {"the selected cases removed", removedAll, "DDDDDD"},
      {"the selected cases removed and added back", movedBack, "EEEEEE"},
      {"the model closed and opened again", reopened, "EEEEEE"},
      {"the model closed", closed, "DDDDDD"},
  };
  // The order here gives the order of the letters: a result of "EEDEEE" would mean that
  // cmdHomeSyncScen alone is disabled.
  const char* const followers[] = {"cmdHomeResults",     "cmdHomeResultsData",  "cmdHomeSyncScen",
                                   "mnuNavigateItem(2)", "mnuNavigateItem(3)", "mnuNavigateItem(4)"};
  // Reads through home_ at the time of the call, so the one function serves each new window of the
  // loop.
  const auto statesNow = [&] {
    std::string states;
    for (const char* name : followers) states += StateOf(*home_, name);
    return states;
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.history);
    // A history may change the database, so each starts from a new copy. copy_file raises when its
    // target exists, so the old file has to go first; in the first round there is none, and remove
    // then just returns false.
    std::filesystem::remove(demo_);
    shelltest::CopyDemoWithImportedCase(demo_);
    // The new window is complete before the assignment destroys the one of the previous round, so
    // for a moment both exist.
    home_ = std::make_unique<shelltest::ProgramHome>(prompt);
    ASSERT_NO_FATAL_FAILURE(shelltest::OpenOnHomePage(*home_, prompt, demo_));
    // Fixes the starting point: the helper has left one case selected, so all six are enabled. A D
    // seen later is then the work of the history and not of the setup.
    ASSERT_EQ(statesNow(), "EEEEEE");

    each.act(*home_, prompt);
    // An answer left over means that a question the history counts on was not asked, so the
    // history did not take the path it describes.
    EXPECT_EQ(prompt.PendingReplies(), 0u);
    prompt.Clear();
    EXPECT_EQ(statesNow(), each.states);
    // The selection that the commands read and the list that the user sees are compared directly,
    // since correct button states alone would not show that they name different cases.
    EXPECT_EQ(home_->Selection().SelectedCaseNames(), scenarios::RowTexts(home_->Home().lvSelectedCases().Snapshot()));
    EXPECT_EQ(home_->Selection().SelectedCasesPresent(), home_->Home().lvSelectedCases().Snapshot().Size() > 0);
    // With the model closed there is no data page to visit, so the round ends here. The checks
    // above have already been made for it.
    if (!home_->DatabaseIsOpen()) continue;
    // Leaving the home page and coming back makes the window work out its states again. A state
    // that was right only because the history itself had set it would differ now.
    home_->ChooseCommand("cmdHomeDataBrowse");
    home_->ChooseCommand("mnuNavigateHome");
    EXPECT_EQ(statesNow(), each.states) << "after a visit to the data page";
  }
}

// A rule goes to a command of its name, one to a command; the states leave out the names whose rule
// decides nothing and those without a rule.
TEST(CommandTableRules, EnableOnlyTheCommandsTheyDecide) {
  services::CommandTable table;
  // Four commands that do nothing when chosen, as only their rules matter here. The first two
  // share a rule that decides, mnuLeft gets one that decides nothing, and mnuFree stays without a
  // rule.
  for (const char* name : {"mnuOpen", "cmdOpen", "mnuLeft", "mnuFree"}) table.Add({name}, [] {});
  const auto open = [](const shell::MenuFacts& facts) { return facts.databaseOpen; };
  table.SetEnabledRule({"mnuOpen", "cmdOpen"}, open);
  // A rule may return no value, which leaves the state of the command as it is. False would be
  // different: that is a decision to disable it.
  table.SetEnabledRule({"mnuLeft"}, [](const shell::MenuFacts&) { return std::nullopt; });
  EXPECT_THROW(table.SetEnabledRule({"mnuMissing"}, open), std::logic_error);
  // mnuOpen already has its rule from above, and a second one raises instead of replacing it. The
  // comparisons below show that the first rule still decides.
  EXPECT_THROW(table.SetEnabledRule({"mnuOpen"}, open), std::logic_error);

  shell::MenuFacts facts;
  // Two of the four commands appear. A disabled command is listed with false, while mnuLeft and
  // mnuFree are absent, so a caller can tell disabled from undecided.
  EXPECT_EQ(table.Enabled(facts), (services::CommandTable::EnabledStates{{"cmdOpen", false}, {"mnuOpen", false}}));
  // The rules are worked out from the facts handed in at each call, so changing the fact is enough
  // to turn both states and no rule has to be set again.
  facts.databaseOpen = true;
  EXPECT_EQ(table.Enabled(facts), (services::CommandTable::EnabledStates{{"cmdOpen", true}, {"mnuOpen", true}}));
}

}  // namespace
