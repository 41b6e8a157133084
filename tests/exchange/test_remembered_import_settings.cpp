/*
 * Checks that the Excel import dialog remembers its workbooks, options and date per scenario, and
 * that a database lacking the two tables for this can be upgraded. A test seeds rows with Remember
 * or through the dialog's own save, loads a dialog, picks a scenario and compares the State it
 * then shows. What must be in the database before it is opened goes through model.Db(), then
 * OpenModel() runs, and later statements use Db(). Answers to message boxes are queued with
 * prompt.Press before the call that asks.
 */
#include <gtest/gtest.h>

#include "exchange/remembered_settings_tables.h"
#include "import_dialog_test.h"
#include "support/query_rows.h"

namespace {

using exchangetest::ImportDialogTest;
using ui::Answer;

class RememberedSettings : public ImportDialogTest {
 protected:
  QDateTime Before() const { return QDateTime(QDate(2026, 3, 4), QTime(10, 20, 29)); }
  // Falls 900 ms into the second of the remembered date 10:20:30. The status test expects Later
  // for it, so sharing that second is not enough for Earlier.
  QDateTime Equal() const { return QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30, 900)); }
  QDateTime After() const { return QDateTime(QDate(2026, 3, 4), QTime(10, 20, 31)); }

  std::vector<testsupport::TextRow> SettingsRows() {
    return testsupport::QueryRows(Db(), "SELECT * FROM tblImportFromExcelSettings ORDER BY ScenarioName");
  }
};

TEST_F(RememberedSettings, ListOrderAndOptionsComeBackForTheScenario) {
  Load();
  dialog->cboScenario_Change("S1");
  // b comes ahead of a, so a list that came back sorted by name would fail the comparison of paths
  // below.
  const std::vector<std::string> paths = {Workbook(otherFolder.Path(), "b.xlsx"),
                                          Workbook(otherFolder.Path(), "a.xlsx")};
  Add(paths);
  dialog->SetMergeDeleteOption(2);
  dialog->SetErrorOption(1);
  dialog->SetOptionFlag(exchange::ImportOptionFlag::SetIBONDUPwhereRESID, true);
  dialog->SetOptionFlag(exchange::ImportOptionFlag::DeleteOnlineResultsForTargetScenario, true);
  dialog->txtDependencyXLS_Change("dep.xlsx");
  dialog->SaveLastSettingsForScenario("S1");
  const exchange::ImportDataXLOptions saved = State().Options;

  Load();  // BASE: nothing remembered, options from the settings store
  // The blank date and the option 0 prove that what appears after picking S1 comes from the
  // database and is not left over from the first dialog.
  EXPECT_EQ(State().DateText, "");
  EXPECT_EQ(State().Options.MergeDeleteOption, 0);
  dialog->cboScenario_Change("S1");
  EXPECT_EQ(State().DateText, "2026/03/04 10:20:30");
  EXPECT_EQ(dialog->WorkbookPaths(), paths);
  EXPECT_EQ(Statuses(), (std::vector<std::string>{"Earlier", "Earlier"}));
  EXPECT_EQ(State().Workbooks[0].icon, 12);
  EXPECT_EQ(State().Options.MergeDeleteOption, saved.MergeDeleteOption);
  EXPECT_EQ(State().Options.ErrorOption, saved.ErrorOption);
  EXPECT_TRUE(State().Options.SetIBONDUPwhereRESID);
  EXPECT_TRUE(State().Options.DeleteOnlineResultsForTargetScenario);
  EXPECT_EQ(State().DependencyXLS, "dep.xlsx");
  EXPECT_TRUE(State().CheckDependencyXLS);
  EXPECT_EQ(State().Focus, exchange::ImportDataXLFocus::OK);

  // The dependency workbook belongs to the database: another scenario with settings shows it too.
  Remember("BASE", {});
  dialog->cboScenario_Change("BASE");
  EXPECT_EQ(State().DependencyXLS, "dep.xlsx");
  // A scenario without settings empties the list and keeps the options.
  dialog->cboScenario_Change("S1");
  // S1 is a prefix of S1X, so a lookup by the start of the name would find rows here.
  dialog->cboScenario_Change("S1X");
  EXPECT_TRUE(State().Workbooks.empty());
  EXPECT_EQ(State().DateText, "");
  EXPECT_EQ(State().Options.ErrorOption, saved.ErrorOption);
}

TEST_F(RememberedSettings, StatusesFollowTheFileTimesToTheSecond) {
  OpenModel();
  const std::string folder = otherFolder.Path().string();
  Remember("S1", {{1, Workbook(folder, "before.xlsx", Before())},
                  {2, Workbook(folder, "equal.xlsx", Equal())},
                  {3, Workbook(folder, "after.xlsx", After())},
                  {4, otherFolder.File("missing.xlsx")}});
  Load().cboScenario_Change("S1");
  // With the remembered date 10:20:30, a file of :29 is Earlier, those of :30.9 and :31 are Later,
  // and a path without a file is ** Missing.
  EXPECT_EQ(Statuses(), (std::vector<std::string>{"Earlier", "Later", "Later", "** Missing"}));
  const std::vector<int> icons = {State().Workbooks[0].icon, State().Workbooks[1].icon, State().Workbooks[2].icon,
                                  State().Workbooks[3].icon};
  EXPECT_EQ(icons, (std::vector<int>{12, 34, 34, 13}));
  EXPECT_EQ(State().Workbooks[3].dateModified, "");
  EXPECT_EQ(State().Selected, 3u);

  Add({Workbook(folder, "added.xlsx")});
  // Three marks: equal and after are Later, and added was not in the remembered list. The Earlier
  // file and the missing one stay unmarked.
  EXPECT_EQ(dialog->MarkModifiedOrAddedFiles(), 3);
  EXPECT_EQ(State().ImportMarks, (std::vector<bool>{false, true, true, false, true}));
}

TEST_F(RememberedSettings, RowsTwiceInOtherCaseOrOfNoPositionAreNotListed) {
  OpenModel();
  // Positions below 1 are dropped, and 3 repeats the path at 2 in other case, so the first
  // spelling stays. The gap before 5 does not end the list, and the paths need not exist to be
  // listed.
  Remember("S1", {{-1, "/x/negative.xlsx"}, {0, "/x/zero.xlsx"}, {2, "/x/Book.xlsx"}, {3, "/x/BOOK.XLSX"},
                  {5, "/x/last.xlsx"}});
  Load().cboScenario_Change("S1");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"/x/Book.xlsx", "/x/last.xlsx"}));
}

TEST_F(RememberedSettings, AppliedSettingsWithoutStrongCheckingAsk) {
  OpenModel();
  Remember("S1", {});
  Db().Execute("UPDATE tblImportFromExcelSettings SET StrongChecking = 0");
  Load();
  // Answering No keeps the check on, so the second pass starts from a ticked box again and its Yes
  // can switch it off.
  for (const auto& [answer, kept] : {std::pair{Answer::No, true}, std::pair{Answer::Yes, false}}) {
    prompt.Press(answer);
    dialog->cboScenario_Change("S1");
    EXPECT_EQ(State().StrongChecking, kept);
    EXPECT_EQ(prompt.Messages().back().title, "Deactivate 'Strong Checking of TS and TID Data Parameters' ?");
    if (!kept) {
      dialog->chkStrongChecking_Click(true);
      prompt.Press(Answer::No);
      dialog->cboScenario_Change("S1");  // ticked again: applying unticks it and asks
    }
  }
}

TEST_F(RememberedSettings, AFailedSaveKeepsTheScenariosEarlierRows) {
  OpenModel();
  Remember("S1", {{1, "/x/old.xlsx"}}, "2026-01-02 03:04:05");
  Load().cboScenario_Change("S1");
  Add({Workbook(otherFolder.Path(), "new.xlsx")});
  // Pads the name so that the path is 256 characters long, one more than the 255 of ExcelFileName.
  // For a folder path of 20 characters that is 256 - 20 - 1 = 235 letters, the 1 being the
  // separator. The save is expected to fail on this row.
  Add({otherFolder.File(std::string(256 - otherFolder.Path().string().size() - 1, 'n'))});
  ASSERT_EQ(dialog->WorkbookPaths().back().size(), 256u);
  const auto before = SettingsRows();
  prompt.Press(Answer::OK);
  dialog->SaveLastSettingsForScenario("S1");
  EXPECT_TRUE(prompt.Messages().back().text.starts_with(
      "Unexpected error in frmImportDataXL::SaveLastSettingsForScenario: Error No. "));
  EXPECT_TRUE(prompt.Messages().back().text.ends_with("\nPlease contact Veltrane!"));
  EXPECT_EQ(SettingsRows(), before);
  // new.xlsx would have fitted, yet it is not stored either: the save replaces the scenario's rows
  // as a whole or not at all.
  EXPECT_EQ(RememberedFiles("S1"), std::vector<std::string>{"/x/old.xlsx"});
  dialog->ShowDateLastImported("S1");
  EXPECT_EQ(State().DateText, "2026/01/02 03:04:05");
}

TEST_F(RememberedSettings, AMovedDatabaseListsItsWorkbooksFromItsNewFolder) {
  // The database and its workbooks were in C:\Models; the setting was on there.
  model.Db().Execute("UPDATE tblUniversal SET [Value] = 'True' WHERE [Key] = 'ExcelFilesInDatabaseFolder'");
  model.Db().Execute("INSERT INTO tblUniversal ([Key], [Value]) SELECT 'ExcelFilesInDatabaseFolder', 'True' "
                     "WHERE NOT EXISTS (SELECT 1 FROM tblUniversal WHERE [Key] = 'ExcelFilesInDatabaseFolder')");
  OpenModel();
  Remember("BASE", {{1, "C:\\Models\\one.xlsx"}, {2, "C:\\Models\\two.xlsx"}});
  // Same file names as remembered, but in the folder where the database is now. Their times give
  // Later and Earlier below, which shows that these files are looked at and not the remembered
  // paths.
  Workbook(DatabaseFolder(), "one.xlsx", After());
  Workbook(DatabaseFolder(), "two.xlsx", Before());
  Load();
  EXPECT_TRUE(State().SameFolder);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"one.xlsx", "two.xlsx"}));
  EXPECT_EQ(Statuses(), (std::vector<std::string>{"Later", "Earlier"}));
  EXPECT_EQ(dialog->WorkbookPaths(),
            (std::vector<std::string>{DatabaseFolder() + "one.xlsx", DatabaseFolder() + "two.xlsx"}));
  EXPECT_EQ(State().DatabaseFolderText, DatabaseFolder());
}

class RememberedSettingsUpgrade : public ImportDialogTest {
 protected:
  // The upgrade ends in a message box on success as well as on failure, so OK is queued first.
  // Callers read the text from prompt.Messages() afterwards.
  bool Upgrade() {
    prompt.Press(Answer::OK);
    return modNewImportExcel::UpdateDatabaseForRememberSettingsByScenario(prompt, TheModel());
  }
  bool Has(const char* table) { return Db().TableExists(table); }
};

TEST_F(RememberedSettingsUpgrade, CreatesBothTablesAsTheTemplateHasThem) {
  model.Db().Execute("DROP TABLE tblImportFromExcelFiles");
  model.Db().Execute("DROP TABLE tblImportFromExcelSettings");
  OpenModel();
  ASSERT_FALSE(TheModel().Flags.ExcelImportSettings);
  // Set after opening, so the field sizes of 16 below show that the new tables take their width
  // from the model at the time of the upgrade.
  TheModel().ScenarioNameWidth = 16;
  EXPECT_TRUE(Upgrade());
  EXPECT_TRUE(TheModel().Flags.ExcelImportSettings);
  EXPECT_EQ(prompt.Messages().back().text,
            "This ZORVEL database is now aware of the 'Remember Settings by Scenario' enhancement for 'Import Model "
            "Data from Excel'.");
  EXPECT_EQ(prompt.Messages().back().title, "Database updated to have Remember Settings by Scenario enhancement");
  const auto created = Db().GetTableDef("tblImportFromExcelFiles");
  EXPECT_EQ(Db().FieldSize("tblImportFromExcelFiles", "ScenarioName"), 16);
  EXPECT_EQ(Db().FieldSize("tblImportFromExcelSettings", "ScenarioName"), 16);
  EXPECT_EQ(Db().FieldSize("tblImportFromExcelFiles", "ExcelFileName"), 255);
  EXPECT_TRUE(created.Index("ExcelFileOrder"));
  // The date of a row written without one is the time of writing.
  Db().Execute("INSERT INTO tblImportFromExcelSettings (ScenarioName) VALUES ('S1')");
  EXPECT_FALSE(Db().Scalar("SELECT DateLastImported FROM tblImportFromExcelSettings").IsNullOrEmpty());
}

TEST_F(RememberedSettingsUpgrade, CreatesOnlyTheMissingTable) {
  model.Db().Execute("DROP TABLE tblImportFromExcelSettings");
  model.Db().Execute("INSERT INTO tblImportFromExcelFiles VALUES ('S1', 1, 'kept.xlsx')");
  OpenModel();
  EXPECT_TRUE(Upgrade());
  EXPECT_TRUE(Has("tblImportFromExcelSettings"));
  EXPECT_EQ(RememberedFiles("S1"), std::vector<std::string>{"kept.xlsx"});
}

TEST_F(RememberedSettingsUpgrade, AFailedCreationLeavesNeitherTable) {
  model.Db().Execute("DROP TABLE tblImportFromExcelFiles");
  model.Db().Execute("DROP TABLE tblImportFromExcelSettings");
  // A view of the settings table's name makes its creation fail after the files table was made.
  model.Db().Execute("CREATE VIEW tblImportFromExcelSettings AS SELECT 1 AS x");
  OpenModel();
  EXPECT_FALSE(Upgrade());
  // The files table is made first and succeeds, so its absence shows that the failed second step
  // undid it.
  EXPECT_FALSE(Has("tblImportFromExcelFiles"));
  EXPECT_FALSE(TheModel().Flags.ExcelImportSettings);
  EXPECT_TRUE(prompt.Messages().back().text.starts_with(
      "Abnormal exit from modNewImportExcel::UpdateDatabaseForRememberSettingsByScenario - "
      "modNewImportExcel::CreateTblImportFromExcelSettings - unexpected error "));
  EXPECT_TRUE(prompt.Messages().back().text.ends_with(". Please contact Veltrane!"));
}

}  // namespace
