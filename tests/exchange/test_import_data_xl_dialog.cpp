/*
 * Drives the import dialog without a window: the tests call its event handlers as a user's clicks
 * would and read the outcome from its state. Load opens the dialog on a test model, and Add
 * chooses files through the same fixture. Answers, file choices and typed paths are queued on the
 * prompt before the handler that asks for them, and the prompt keeps the messages and file dialogs
 * shown for checking afterwards. Settings live in two places, the database and the user's settings
 * store, and both are checked where the dialog writes them.
 */
#include <gtest/gtest.h>

#include "import_dialog_test.h"
#include "platform/settings/user_settings.h"

namespace {

using exchange::ImportDataXLButtons;
using exchange::ImportDetails;
using exchangetest::ImportDialogTest;
using ui::Answer;

// Section of the settings store under which the dialog reads and writes its import options.
constexpr const char* kSection = "Import DataXL Option";

class ImportDialog : public ImportDialogTest {
 protected:
  // Three workbooks of another folder listed in S1's dialog (S1 has nothing remembered).
  std::vector<std::string> ListThree() {
    Load();
    // The dialog opens on BASE, so the scenario is changed before the files are added.
    dialog->cboScenario_Change("S1");
    // The files lie outside the database folder, and with the same-folder setting off the list
    // shows them by full path. That is why tests can compare the list with these paths directly.
    const std::vector<std::string> paths = {Workbook(otherFolder.Path(), "a.xlsx"),
                                            Workbook(otherFolder.Path(), "b.xlsx"),
                                            Workbook(otherFolder.Path(), "c.xls")};
    Add(paths);
    return paths;
  }
};

// Compares all seven buttons. A button added to the struct has to be added to both ties, or the
// table below would not notice its state.
bool operator==(const ImportDataXLButtons& a, const ImportDataXLButtons& b) {
  return std::tie(a.MoreFiles, a.Remove, a.RemoveAll, a.MoveUp, a.MoveDown, a.Regions, a.OK) ==
         std::tie(b.MoreFiles, b.Remove, b.RemoveAll, b.MoveUp, b.MoveDown, b.Regions, b.OK);
}

TEST_F(ImportDialog, TheEnablingRule) {
  // Remove needs a selected entry. Up and Dn need a selected entry and a second one to change
  // places with. Remove All and Regions need a list that is not empty, and Import needs a scenario
  // name as well.
  struct Case {
    const char* name;
    std::string scenario;
    int workbooks;
    bool selected;
    ImportDataXLButtons buttons;  // Add..., Remove, Remove All, Up, Dn, Regions..., Import
  } cases[] = {
      {"empty list", "S1", 0, false, {true, false, false, false, false, false, false}},
      {"one entry", "S1", 1, true, {true, true, true, false, false, true, true}},
      {"two, one selected", "S1", 2, true, {true, true, true, true, true, true, true}},
      {"two, none selected", "S1", 2, false, {true, false, true, false, false, true, true}},
      {"empty scenario text", "", 1, true, {true, true, true, false, false, true, false}},
  };
  Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog->cboScenario_Change(c.scenario);
    // Empties what the scenario change or the case before has put in the list, so the number of
    // entries is the case's own.
    dialog->cmdRemoveAll_Click();
    // Adding selects the last file added, so a case with a selection needs no click.
    for (int i = 0; i < c.workbooks; ++i) Add({Workbook(otherFolder.Path(), "w" + std::to_string(i) + ".xlsx")});
    // A click on no entry clears the selection.
    if (!c.selected) dialog->lvExcelFiles_Click(std::nullopt);
    // Written with == inside EXPECT_TRUE because the operator is in this unnamed namespace:
    // EXPECT_EQ would compare from within the test library, where it is not found.
    EXPECT_TRUE(State().Buttons == c.buttons);
  }
}

TEST_F(ImportDialog, AddAppendsTheChosenFilesInOrderAndSkipsListedOnesSilently) {
  const std::vector<std::string> paths = ListThree();
  EXPECT_EQ(Texts(), paths);
  // Positions count from 0, so the last of the three files is selected.
  EXPECT_EQ(State().Selected, 2u);
  EXPECT_EQ(Statuses(), std::vector<std::string>(3, "Added"));
  EXPECT_EQ(State().Workbooks[0].icon, 40);
  EXPECT_EQ(State().Workbooks[0].dateModified, "2026/01/01 12:00:00");
  EXPECT_EQ(State().Focus, exchange::ImportDataXLFocus::OK);
  const ui::FileDialog& shown = prompt.FileDialogs().back();
  EXPECT_EQ(shown.title, "Import Model Data from Excel - Select Excel Files to be Imported");
  EXPECT_EQ(shown.filters, (std::vector<std::string>{"Excel Files (*.xls*)|*.xls*", "All Files (*.*)|*.*"}));
  // The folder of the chosen files is remembered in the database, with a slash at its end.
  EXPECT_EQ(basGlob::GetTblUniversalValue(TheModel(), "ImportDataFromExcelPath").TextOr(""), otherFolder.Path().string() + "/");

  std::string upper = paths[1];
  // The last six characters are the name b.xlsx, so just the name changes case and the folder
  // stays as it is.
  upper.replace(upper.size() - 6, 6, "B.XLSX");
  Add({upper, Workbook(otherFolder.Path(), "d.xlsx")});
  // The upper-case path counts as listed already, which leaves d.xlsx as the one addition: 3 + 1 =
  // 4.
  EXPECT_EQ(State().Workbooks.size(), 4u);
  EXPECT_EQ(Texts().back(), otherFolder.File("d.xlsx"));
  EXPECT_TRUE(prompt.Messages().empty());

  // No files stands for a cancelled file dialog. The list stays, and the focus goes to Add instead
  // of Import.
  prompt.Files(std::nullopt);
  dialog->cmdMoreFiles_Click();
  EXPECT_EQ(State().Workbooks.size(), 4u);
  EXPECT_EQ(State().Focus, exchange::ImportDataXLFocus::MoreFiles);
}

TEST_F(ImportDialog, RemoveSelectsTheNextOrTheNewLastEntry) {
  const std::vector<std::string> paths = ListThree();
  // Removing entry 1 of three moves the third file into its place, and position 1 stays selected.
  // Removing that one leaves no position 1, so the selection falls back to 0, and after the last
  // removal there is none.
  dialog->lvExcelFiles_Click(1);
  dialog->cmdRemove_Click();
  EXPECT_EQ(Texts(), (std::vector<std::string>{paths[0], paths[2]}));
  EXPECT_EQ(State().Selected, 1u);
  dialog->cmdRemove_Click();
  EXPECT_EQ(Texts(), std::vector<std::string>{paths[0]});
  EXPECT_EQ(State().Selected, 0u);
  dialog->cmdRemove_Click();
  EXPECT_TRUE(State().Workbooks.empty());
  EXPECT_FALSE(State().Selected);
  EXPECT_FALSE(State().Buttons.OK);
  // The removed paths can be added again.
  Add({paths[1]});
  EXPECT_EQ(Texts(), std::vector<std::string>{paths[1]});
}

TEST_F(ImportDialog, UpAndDnMoveTheSelectedEntryAndRefuseAtTheEnds) {
  const std::vector<std::string> paths = ListThree();
  dialog->lvExcelFiles_Click(0);
  // The refusal is a message box, so its OK is queued first. Moves that succeed show nothing and
  // need no press.
  prompt.Press(Answer::OK);
  dialog->cmdMoveUp_Click();
  EXPECT_EQ(prompt.Messages().back().text, "You cannot move this row any higher in the order.");
  EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Information);
  dialog->cmdMoveDown_Click();
  // The selection follows the moved file: from order 0, 1, 2 the first move gives 1, 0, 2 with
  // position 1 selected, the second 1, 2, 0. The third finds the file at the end and is refused.
  EXPECT_EQ(Texts(), (std::vector<std::string>{paths[1], paths[0], paths[2]}));
  EXPECT_EQ(State().Selected, 1u);
  dialog->cmdMoveDown_Click();
  prompt.Press(Answer::OK);
  dialog->cmdMoveDown_Click();
  EXPECT_EQ(prompt.Messages().back().text, "You cannot move this row any lower in the order.");
  EXPECT_EQ(Texts(), (std::vector<std::string>{paths[1], paths[2], paths[0]}));
}

TEST_F(ImportDialog, RemoveAllEmptiesTheListAndDoesNothingOnAnEmptyOne) {
  ListThree();
  dialog->cmdRemoveAll_Click();
  EXPECT_TRUE(State().Workbooks.empty());
  EXPECT_FALSE(State().Buttons.RemoveAll);
  // A second click finds nothing to remove and neither asks nor complains.
  dialog->cmdRemoveAll_Click();
  EXPECT_TRUE(State().Workbooks.empty());
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(ImportDialog, RegionsIsTurnedOffWhileTheWorkbooksCannotBeExamined) {
  ListThree();
  int picked = 0;
  // Counts its calls and picks nothing; the count must stay 0 because a failed examination ends
  // before the picker opens.
  pickRegions = [&](const exchange::ImportRegionChoice&) {
    ++picked;
    return std::optional<std::vector<std::string>>{};
  };
  prompt.Press(ui::Answer::OK);  // the listed files are no workbooks
  dialog->cmdRegions_Click();
  EXPECT_EQ(prompt.Messages().back().title, "Unexpected Error while examining XLS File");
  EXPECT_FALSE(State().Buttons.Regions);
  EXPECT_EQ(State().Focus, exchange::ImportDataXLFocus::List);
  EXPECT_EQ(picked, 0);
  // A click in the list turns the button on again, so the user can retry after replacing a file.
  dialog->lvExcelFiles_Click(0);
  EXPECT_TRUE(State().Buttons.Regions);
}

TEST_F(ImportDialog, DependencyWorkbookByBrowseOrTyping) {
  Load();
  // The chosen file lies in the database folder and is therefore shown by its name alone.
  prompt.Text(Workbook(DatabaseFolder(), "dep.xlsx"));
  dialog->cmdBrowse_Click();
  EXPECT_EQ(State().DependencyXLS, "dep.xlsx");
  EXPECT_TRUE(State().CheckDependencyXLS);
  EXPECT_EQ(prompt.FileDialogs().back().title, "Select XLS Dependency Workbook");
  // Cancelling the browse dialog is not neutral: it clears the dependency workbook and unticks its
  // check box.
  prompt.Text(std::nullopt);
  dialog->cmdBrowse_Click();
  EXPECT_EQ(State().DependencyXLS, "");
  EXPECT_FALSE(State().CheckDependencyXLS);
  // Typed text loses the spaces around it.
  dialog->txtDependencyXLS_Change(" dep.xlsx ");
  EXPECT_EQ(State().DependencyXLS, "dep.xlsx");
}

TEST_F(ImportDialog, UntickingStrongCheckingAsksAndNoKeepsItTicked) {
  Load();
  ASSERT_TRUE(State().StrongChecking);
  // No comes first because it leaves the box ticked; after Yes there would be nothing left to
  // untick for a second question.
  for (const auto& [answer, kept] : {std::pair{Answer::No, true}, std::pair{Answer::Yes, false}}) {
    prompt.Press(answer);
    dialog->chkStrongChecking_Click(false);
    EXPECT_EQ(State().StrongChecking, kept);
    const ui::Message& asked = prompt.Messages().back();
    EXPECT_EQ(asked.title, "Deactivate 'Strong Checking of TS and TID Data Parameters' ?");
    EXPECT_EQ(asked.text,
              "It is strongly recommended that you leave the 'Strong Checking ...' checkbox checked. 'Strong Checking "
              "...' now runs very quickly and ensures that each component Item of the Parameter has correct Set "
              "Memberships.\r\n\r\nAre you sure that you want to deactivate 'Strong Checking ...'?");
    EXPECT_EQ(asked.defaultButton, 2);
  }
  // Ticking the box again asks nothing, so the number of messages stays the same.
  const size_t asked = prompt.Messages().size();
  dialog->chkStrongChecking_Click(true);
  EXPECT_TRUE(State().StrongChecking);
  EXPECT_EQ(prompt.Messages().size(), asked);
}

// What opening shows with the remembered-settings tables or without them.
void ExpectOpening(const exchange::ImportDataXLState& state, bool tables) {
  EXPECT_EQ(state.RememberSettingsAware, tables);
  EXPECT_EQ(state.DateLastImportedCaption,
            tables ? "Date of Last Import:" : "'Remember Settings by Scenario' is not activated.");
  // Everything that depends on remembered files follows the same flag: the dependency row, the
  // modified-only option and the same-folder box. Strong checking and the scenario list do not.
  EXPECT_EQ(state.DependencyRowVisible, tables);
  EXPECT_EQ(state.ImportOnlyModifiedXLS, tables);
  EXPECT_EQ(state.ImportOnlyModifiedEnabled, tables);
  EXPECT_EQ(state.SameFolderEnabled, tables);
  EXPECT_TRUE(state.StrongChecking);
  EXPECT_EQ(state.ScenarioText, "BASE");
  EXPECT_EQ(state.ScenarioNames, (std::vector<std::string>{"BASE", "S1"}));
}

TEST_F(ImportDialog, OpensWithTheRememberedSettingsTables) {
  ExpectOpening(Load().State(), true);
  // The same-folder setting is written False when the database has none.
  EXPECT_EQ(Setting("ExcelFilesInDatabaseFolder").TextOr(""), "False");
}

TEST_F(ImportDialog, OpensWithoutTheRememberedSettingsTables) {
  // Dropped before the dialog loads, as it finds out at opening whether the table is there.
  model.Db().Execute("DROP TABLE tblImportFromExcelFiles");
  ExpectOpening(Load().State(), false);
}

TEST_F(ImportDialog, OptionsComeFromTheSettingsStoreAndCloseWritesThemBack) {
  // These are the values used when the store holds nothing yet.
  EXPECT_EQ(Load().State().Options.ErrorOption, 2);
  EXPECT_EQ(State().Options.MergeDeleteOption, 0);
  EXPECT_FALSE(State().Options.DeleteOnlineResultsForTargetScenario);

  // A fraction is rounded to the nearest option, 1.6 to 2, and is written back below as "2". The 7
  // for the error option is kept as it stands.
  settings::SaveSetting(kSection, "ImportFromExcelMergeDeleteOption", "1.6");
  settings::SaveSetting(kSection, "ImportFromExcelUserOption", "7");
  settings::SaveSetting(kSection, "UseLifeToSetResid", "True");
  // The store is read at opening, so the dialog has to be loaded again to see the saved values.
  Load();
  EXPECT_EQ(State().Options.MergeDeleteOption, 2);
  EXPECT_EQ(State().Options.ErrorOption, 7);
  EXPECT_TRUE(State().Options.UseLifeToSetResid);

  dialog->SetOptionFlag(exchange::ImportOptionFlag::CreateCompulsoryParams, true);
  dialog->SetErrorOption(0);
  // Compared as an ordered list with OptionSettings, so the pairs must stay in the order that
  // function returns. The check against the store afterwards goes by key.
  const std::vector<std::pair<std::string, std::string>> written = {
      {"DeleteOnlineResultsForTargetScenario", "False"}, {"ImportFromExcelMergeDeleteOption", "2"},
      {"UseLifeToSetResid", "True"},  {"SetIBONDUPwhereRESID", "False"},
      {"IgnoreTechnologyWhereFPRESID0", "False"},        {"CreateCompulsoryParams", "True"},
      {"ImportFromExcelUserOption", "0"}};
  EXPECT_EQ(exchange::ImportDataXLDialog::OptionSettings(State().Options), written);
  // Leaving by Cancel also saves the options, including the two changed just before.
  dialog->cmdCancel_Click();
  for (const auto& [key, value] : written) EXPECT_EQ(settings::GetSetting(kSection, key), value) << key;
}

TEST_F(ImportDialog, DetailsTexts) {
  // The texts are compared in full, line ends as \r\n included, so any change of wording in the
  // dialog has to be made here too.
  struct Case {
    ImportDetails button;
    std::string title;
    std::string text;
  } cases[] = {
      {ImportDetails::MergeOverwrite,
       "Details re 'Merge/Overwrite information in the Target Scenario with that on Sheets being Imported'",
       "An Item declaration on a sheet being imported is:\r\n"
       "    Added to the target scenario if this Item declaration is not in the target scenario.\r\n"
       "    Or used to overwrite if this Item declaration is in the target scenario.\r\n\r\n"
       "A TS or TID data instance on a sheet being imported is:\r\n"
       "    Added to the target scenario if this instance is not in the target scenario.\r\n"
       "    Or used to overwrite if this instance is in the target scenario.\r\n\r\n"
       "Where overwriting an Item declaration changes its Set Memberships, ZORVEL checks that all TS and TID data "
       "parameters remain appropriate for the changed Set Memberships. If any are inappropriate, the user is advised "
       "and asked whether or not Import should proceed. If Import proceeds, all inappropriate parameters are deleted."},
      {ImportDetails::DeleteAllScenarioData,
       "Details re 'Before Import, Delete All Information in the Target Scenario for Region(s) being Imported'",
       "Before importing information from the Excel file, we delete all target scenario information (declarations "
       "and TS, TID data) for region(s) being imported, except as follows:\r\n\r\n"
       "1. If the target scenario is the BASE scenario, we do not delete Timeslice Items (nor a few other Items such "
       "as LO/FX/UP) that are needed for ZORVEL to function.\r\n"
       "2. We do not delete Global TS and TID data parameters."},
      {ImportDetails::ImportOnlyModified, "Details re 'Import only Modified or Added Excel Files'",
       "When the 'Import only Modified or Added Excel Files' checkbox is checked, only files in the Excel Files to be "
       "Imported list that have been Modified (or that have been Added) since the last Import into this Scenario will "
       "be imported.\r\n\r\nWhen this checkbox is unchecked, all files in the Excel Files to be Imported list will be "
       "imported."},
      {ImportDetails::StrongChecking, "Details re 'Strong Checking of TS and TID Data Parameters'",
       "When the 'Strong Checking ...' checkbox is checked, ZORVEL checks that the Set Memberships of each component "
       "Item of the Parameter are appropriate for that Parameter. When this checkbox is unchecked, the Set "
       "Memberships checking of component Items is not carried out.\r\n\r\n'Strong Checking ...' has been recoded "
       "and now runs much faster than in earlier versions of ZORVEL.\r\n\r\nIt is strongly recommended that you leave "
       "the 'Strong Checking ...' checkbox checked."},
  };
  Load();
  for (const Case& c : cases) {
    // Each text is shown in a message box that waits for OK.
    prompt.Press(Answer::OK);
    dialog->ShowDetails(c.button);
    EXPECT_EQ(prompt.Messages().back().title, c.title);
    EXPECT_EQ(prompt.Messages().back().text, c.text);
    EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Information);
  }
}

// Each case gives the state to start from, the answer and the state expected afterwards: Yes
// switches in either direction and No keeps what was there.
TEST_F(ImportDialog, SameFolderSwitchAsksBothWays) {
  struct Case {
    bool from;
    Answer answer;
    bool setting;
    bool folderShown;
  } cases[] = {
      {false, Answer::No, false, false},
      {false, Answer::Yes, true, true},
      {true, Answer::No, true, true},
      {true, Answer::Yes, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + (c.answer == Answer::Yes ? " Yes" : " No"));
    Load();
    // Brings the dialog to the starting state of the case, which takes a Yes of its own, so a case
    // does not rely on the one before it.
    if (State().SameFolder != c.from) {
      prompt.Press(Answer::Yes);
      dialog->chkExcelFilesInDatabaseFolder_Click(c.from);
    }
    prompt.Press(c.answer);
    dialog->chkExcelFilesInDatabaseFolder_Click(!c.from);
    EXPECT_EQ(State().SameFolder, c.setting);
    EXPECT_EQ(basGlob::IsTrueText(Setting("ExcelFilesInDatabaseFolder")), c.setting);
    // The folder is shown only while the setting is on; otherwise the text is empty.
    EXPECT_EQ(State().DatabaseFolderText, c.folderShown ? DatabaseFolder() : "");
  }
  // The first message is from a switch-on and the last from a switch-off, which have different
  // titles.
  EXPECT_EQ(prompt.Messages().front().title, "Update folders for Excel Files to be same as folder for current Database?");
  EXPECT_EQ(prompt.Messages().back().title,
            "Change so that folders for Excel Files need not be same as folder for current Database?");
}

TEST_F(ImportDialog, SwitchingOnRewritesEveryRememberedPathToTheDatabaseFolder) {
  OpenModel();
  // The paths cover three forms: a Windows path with backslashes, a path of this platform, and a
  // drive letter without a separator. In "D:Base.xls" the file name begins after the colon. Just
  // the name is kept, and the database folder is put before it.
  Remember("S1", {{1, "C:\\Models\\Book.xlsx"}, {2, otherFolder.File("two.xlsx")}});
  Remember("BASE", {{1, "D:Base.xls"}});
  Load();
  prompt.Press(Answer::Yes);
  dialog->chkExcelFilesInDatabaseFolder_Click(true);
  EXPECT_EQ(RememberedFiles("S1"),
            (std::vector<std::string>{DatabaseFolder() + "Book.xlsx", DatabaseFolder() + "two.xlsx"}));
  EXPECT_EQ(RememberedFiles("BASE"), std::vector<std::string>{DatabaseFolder() + "Base.xls"});
  // The dialog shows BASE, the scenario it opens on, and lists its file by name because the
  // setting is now on.
  EXPECT_EQ(Texts(), std::vector<std::string>{"Base.xls"});
  // The starting folder for choosing files moves to the database folder as well.
  EXPECT_EQ(Setting("ImportDataFromExcelPath").TextOr(""), DatabaseFolder());
}

TEST_F(ImportDialog, WithTheSettingOnAWorkbookOfAnotherFolderIsRefused) {
  Load();
  prompt.Press(Answer::Yes);
  dialog->chkExcelFilesInDatabaseFolder_Click(true);
  const std::string here = Workbook(DatabaseFolder(), "here.xlsx");
  // Both files have the same name, so the refusal must go by folder. The refused one is chosen
  // first to show that the files after it are still added.
  const std::string there = Workbook(otherFolder.Path(), "here.xlsx");
  prompt.Files(std::vector<std::string>{there, here});
  prompt.Press(Answer::OK);
  dialog->cmdMoreFiles_Click();
  EXPECT_EQ(prompt.Messages().back().text,
            "'" + there + "' is not in the folder of the current database (" + DatabaseFolder() +
                "), and 'Excel Files in Same Folder as Current Database' is checked.");
  EXPECT_EQ(prompt.Messages().back().title, "Import Model Data from Excel");
  EXPECT_EQ(Texts(), std::vector<std::string>{"here.xlsx"});
  // The list shows the bare name, but the full path is kept for the import.
  EXPECT_EQ(dialog->WorkbookPaths(), std::vector<std::string>{here});

  // Switched off, the entry keeps its name and its path: Remove finds it, and it can come back.
  prompt.Press(Answer::Yes);
  dialog->chkExcelFilesInDatabaseFolder_Click(false);
  dialog->cmdRemove_Click();
  EXPECT_TRUE(State().Workbooks.empty());
  // With the setting off, the same file is added under its full path.
  Add({here});
  EXPECT_EQ(Texts(), std::vector<std::string>{here});
}

}  // namespace
