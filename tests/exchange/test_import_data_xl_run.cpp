// The Excel import run over its workbooks: the logs, the result texts and the final summary, the
// layout code handed to the engine, and the one transaction of the run, which keeps everything
// when a workbook committed and nothing otherwise.

#include "core/text_helpers.h"
#include "database/model_family.h"
#include "import_run_test.h"
#include "platform/launcher/scripted_launcher.h"
#include "regions/region_collections.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/table_digests.h"

namespace exchangetest {
namespace {

using Strings = std::vector<std::string>;
using ui::Answer;

// A data row of S1 that a workbook writes, named by its Item1.
std::string Row(const std::string& item, const std::string& scenario = "S1") {
  // Region R1 and parameter COM_PROJ are what ClearRows and Rows below select on, so a change here
  // must be made there too. The item and the scenario are pasted into the SQL text as they are, so
  // neither may hold a single quote.
  return "INSERT INTO tblTDATA (ScenarioName, Region, Region2, Parameter, Item1, Item2, Item3, Item4, Item5, Item6, "
         "T2005) VALUES ('" + scenario + "', 'R1', '-', 'COM_PROJ', '" + item + "', '-', '-', '-', '-', '-', 1)";
}

// A test sets the effects, keyed by bare file name, queues the answers in the order in which the
// run will ask for them, calls Import, and then reads calls, Shown, WorkFiles and Rows. An effect
// that a test replaces as a whole loses the SQL that Prepare gave it.
class Run : public ImportRunTest {
 protected:
  // The dialog on S1 (editable BASE) with the data workbooks listed, each writing its row.
  Strings Prepare(const Strings& names, const std::string& target = "S1") {
    home.selection.SetEditScenarioName("BASE");
    LoadWithWork();
    dialog->cboScenario_Change(target);
    Strings paths;
    for (const std::string& name : names) {
      paths.push_back(DataBook(name));
      // The row is written for the target of the test, so a run into a scenario other than S1 also
      // has data for a rollback to remove. The SQL alone is assigned; the counts and flags of the
      // effect are left to the test.
      effects[name].sql = Row(name, target);
    }
    List(paths);
    return paths;
  }
  // The rows the workbooks write, gone (the cases of a table share the database).
  void ClearRows() { Db().Execute("DELETE FROM tblTDATA WHERE Region = 'R1' AND Parameter = 'COM_PROJ'"); }
  // The scenario is not selected on, so an OLD row that survived a deletion would show up beside
  // the workbooks' rows. The order is that of the text and not of the list: three.xlsx comes
  // before two.xlsx.
  Strings Rows() {
    Strings items;
    for (auto row = Db().OpenReader("SELECT Item1 FROM tblTDATA WHERE Region = 'R1' AND Parameter = 'COM_PROJ' "
                                    "ORDER BY Item1");
         row.Next();)
      items.push_back(row.Get(0).ToText());
    return items;
  }
  // The path of the workbooks' folder depends on where the tests run, so it gives way to a fixed
  // word before a log is compared with an expected text.
  std::string Text(const std::string& path) const {
    return modUtilities::ReplaceAll(testsupport::ReadFile(path), otherFolder.Path().string(), "<folder>");
  }
};

TEST_F(Run, TheOtherFamilyRefusesADatabaseWithoutTimeSlices) {
  OpenModel();
  Prepare({"one.xlsx"});
  // W is the TimeSlice component. Moving its items of Region '-' to another component is enough
  // for the run to find no TimeSlices.
  Db().Execute("UPDATE tblITEMS SET Component = 'C' WHERE Component = 'W' AND Region = '-'");
  modMARKAL_TIMES::SetModelFamily(home.settings.Family, true);
  prompt.Press(Answer::OK);
  Import();
  // Put back straight after the run, so nothing from here on depends on the other family.
  modMARKAL_TIMES::SetModelFamily(home.settings.Family, false);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Shown().text, "This ZORVEL database does not have any TimeSlices. Before attempting Import from Excel, go "
                          "to the TimeSlice tab and define TimeSlices.");
}

TEST_F(Run, AnImportedWorkbookIsListedWithTheDateOfItsImport) {
  OpenModel();
  const Strings paths = Prepare({"one.xlsx"});
  // Qt sets a file time on an open file, hence the open before it and the close after it. The
  // workbook is dated 2026-01-01 12:00, before the import's date of 2026/03/04 10:20:30, and that
  // order is what makes its status Earlier.
  QFile book(QString::fromStdString(paths[0]));
  ASSERT_TRUE(book.open(QIODevice::ReadWrite));
  book.setFileTime(QDateTime(QDate(2026, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime);
  book.close();
  // A precondition and not a result: the test ends here if the dialog no longer starts with the
  // remembering of settings switched on.
  ASSERT_TRUE(State().RememberSettingsAware);
  effects["one.xlsx"].good = 1;
  prompt.Press(Answer::OK);  // the result
  Import();
  EXPECT_EQ(State().DateText, "2026/03/04 10:20:30");
  EXPECT_EQ(Statuses(), Strings{"Earlier"}) << "imported after its last change";
}

TEST_F(Run, OneWorkbookHasOneLogAndTheEngineDeletesTheTargetData) {
  OpenModel();
  Db().Execute(Row("OLD"));
  Prepare({"one.xlsx"});
  effects["one.xlsx"].good = 4;
  dialog->SetMergeDeleteOption(DataImport::kDeleteAllScenarioDataBeforeImport);
  // Leftovers of earlier runs: a numbered log, a summary and the single log, two of them in other
  // letter case. The run has to remove them all, since WorkFiles is expected to list just the new
  // log.
  for (const char* old : {"importdataexcel-7.log", "ImportDataExcelSummary.log", "ImportDataExcel.LOG"})
    Workbook(WorkFolder(), old);
  prompt.Press(Answer::OK).Press(Answer::OK);  // the deletion; the result

  Import();

  ASSERT_EQ(calls.size(), 1u);
  // With a single workbook the deletion of the target data is handed to the engine through this
  // option; ThreeWorkbooksHaveTheirLogsAndASummary shows it switched off.
  EXPECT_TRUE(calls[0].options.DeleteAllTargetScenarioDataForSingleWorkbook);
  EXPECT_EQ(calls[0].options.LogPath, WorkFile("ImportDataExcel.log"));
  EXPECT_EQ(WorkFiles(), Strings{"ImportDataExcel.log"});
  EXPECT_NE(testsupport::ReadFile(WorkFile("ImportDataExcel.log"))
                .find("** Deleting All Information in Target Scenario S1 and Region(s) 'R1'."),
            std::string::npos);
  // OLD is gone while the workbook's own row is there, so the deletion came before the insertion.
  EXPECT_EQ(Rows(), Strings{"one.xlsx"});
  const std::string result = "one.xlsx: 4 records were imported. There were no skipped ZORVEL sheets and no errors.";
  EXPECT_EQ(Shown().text, result);
  EXPECT_EQ(Shown().icon, ui::Icon::Information);
  EXPECT_EQ(State().Progress, result);
  EXPECT_EQ(close.texts.back(), result);
}

TEST_F(Run, ThreeWorkbooksHaveTheirLogsAndASummary) {
  OpenModel();
  Db().Execute(Row("OLD"));
  const Strings paths = Prepare({"one.xlsx", "two.xlsx", "three.xlsx"});
  dialog->SetMergeDeleteOption(DataImport::kDeleteAllScenarioDataBeforeImport);
  dialog->SetErrorOption(DataImport::kImportErrorFreeRecords);
  // The first effect gets a count and keeps the SQL from Prepare. The second is replaced as a
  // whole, so its SQL is given again. The third is replaced without SQL and writes no row.
  effects["one.xlsx"].good = 5;
  effects["two.xlsx"] = {.good = 3, .bad = 2, .sql = Row("two.xlsx")};
  effects["three.xlsx"] = {.good = 1, .fatal = true};
  // the deletion; no to aborting after the fatal third; yes to the summary log
  prompt.Press(Answer::OK).Press(Answer::No).Press(Answer::Yes);

  Import();

  ASSERT_EQ(launcher.Requests().size(), 1u);
  EXPECT_EQ(launcher.Requests()[0].target, WorkFile("ImportDataExcelSummary.log"));

  EXPECT_EQ(WorkFiles(),
            (Strings{"ImportDataExcel-1.log", "ImportDataExcel-2.log", "ImportDataExcel-3.log",
                     "ImportDataExcelSummary.log"}));
  // Were the option set here, a deletion before the second workbook would take the first one's row
  // with it. Rows shows that OLD is gone all the same and that both imported workbooks kept their
  // rows.
  EXPECT_FALSE(calls[0].options.DeleteAllTargetScenarioDataForSingleWorkbook);
  EXPECT_EQ(Rows(), (Strings{"one.xlsx", "two.xlsx"}));
  const std::string golden = testsupport::SourceFolder() + "/tests/exchange/golden/ImportDataExcelSummary.log";
  const std::string summary = Text(WorkFile("ImportDataExcelSummary.log"));
  // With the variable set, the golden file is first rewritten from this run, so the comparison
  // below then holds by construction and the changed file has to be read by eye.
  if (std::getenv("ZORVEL_UPDATE_GOLDEN")) testsupport::WriteFile(golden, summary);
  EXPECT_EQ(summary, testsupport::ReadFile(golden));
  // one.xlsx and two.xlsx make the 2 imported; the two bad records of two.xlsx count as 1 workbook
  // with errors; the fatal three.xlsx is the 1 cancelled.
  EXPECT_EQ(Shown().text,
            "2 of the Excel Files selected for Import were imported; of these 1 had errors.\r\n1 of the Excel Files "
            "selected for Import were processed but their import was cancelled.\r\n\r\nDo you wish to see the summary "
            "logfile?");
  // Button 1 is Yes: the log is offered by default when a workbook had errors or was cancelled,
  // while an error-free run defaults to button 2, as TheFinalSummary shows.
  EXPECT_EQ(Shown().defaultButton, 1);
}

TEST_F(Run, OnlyTheModifiedWorkbookIsImported) {
  OpenModel();
  const Strings paths = Prepare({"one.xlsx", "two.xlsx", "three.xlsx"});
  exchange::ImportDataXLState state = State();
  state.Workbooks[0].status = exchange::kWorkbookEarlier.text;
  state.Workbooks[2].status = exchange::kWorkbookEarlier.text;
  dialog->SetState(state);
  prompt.Press(Answer::No);

  Import();

  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].path, paths[1]);
  // The number in a log's name is the workbook's place in the list, here 2, and not a count of the
  // imports. The summary is written although one workbook was imported, since three are listed.
  EXPECT_EQ(WorkFiles(), (Strings{"ImportDataExcel-2.log", "ImportDataExcelSummary.log"}));
  const std::string summary = Text(WorkFile("ImportDataExcelSummary.log"));
  EXPECT_NE(summary.find("No. of Excel files to be imported = 1:\n"
                         "    1: <folder>/one.xlsx import not attempted (Import only Modified)\n"
                         "    2: <folder>/two.xlsx\n"
                         "    3: <folder>/three.xlsx import not attempted (Import only Modified)\n"),
            std::string::npos)
      << summary;
  EXPECT_EQ(Shown().text, "All Excel Files selected for Import were imported and were error-free.\r\n\r\nDo you wish "
                          "to see the summary logfile?");
}

TEST_F(Run, TheFinalSummary) {
  // The text leaves out the closing question, which is the same in each case. The engine's answers
  // reply to a fatal workbook: No goes on with the next one, Yes aborts. Aborting at a.xlsx gives
  // 0 imported, 1 cancelled and 2 not processed, which add up to the 3 listed.
  const struct {
    const char* name;
    std::map<std::string, SheetEffect> effects;
    std::vector<Answer> engineAnswers;
    std::string text;
    int defaultButton;
  } cases[] = {
      {"all error-free", {}, {}, "All Excel Files selected for Import were imported and were error-free.", 2},
      {"all imported, one with errors", {{"b.xlsx", {.bad = 1}}}, {},
       "All Excel Files selected for Import were imported; of these 1 had errors.", 1},
      {"one cancelled", {{"c.xlsx", {.fatal = true}}}, {Answer::No},
       "2 of the Excel Files selected for Import were imported; of these 0 had errors.\r\n1 of the Excel Files "
       "selected for Import were processed but their import was cancelled.",
       1},
      {"aborted at the first", {{"a.xlsx", {.fatal = true}}}, {Answer::Yes},
       "0 of the Excel Files selected for Import were imported; of these 0 had errors.\r\n1 of the Excel Files "
       "selected for Import were processed but their import was cancelled.\r\n2 of the Excel Files selected for "
       "Import were not processed because further Imports were aborted.\r\nNothing was imported: only the import "
       "settings remembered for the scenario S1 were saved.",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenModel();
    ClearRows();
    Prepare({"a.xlsx", "b.xlsx", "c.xlsx"});
    dialog->SetErrorOption(DataImport::kImportErrorFreeRecords);
    // The two fields are copied one by one because assigning the whole effect would wipe the SQL
    // that Prepare set.
    for (const auto& [sheet, effect] : c.effects) {
      effects[sheet].bad = effect.bad;
      effects[sheet].fatal = effect.fatal;
    }
    for (Answer answer : c.engineAnswers) prompt.Press(answer);
    prompt.Press(Answer::No);

    Import();

    EXPECT_EQ(Shown().text, c.text + "\r\n\r\nDo you wish to see the summary logfile?");
    EXPECT_EQ(Shown().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(Shown().defaultButton, c.defaultButton);
    // The log closes with the text of the message, but with plain line feeds where the message has
    // carriage returns too.
    const std::string summary = testsupport::ReadFile(WorkFile("ImportDataExcelSummary.log"));
    EXPECT_TRUE(summary.ends_with("\n" + modUtilities::ReplaceAll(c.text, "\r\n", "\n") + "\n")) << summary;
    // These are members of the fixture and outlive a pass of the loop: a bad or fatal flag left
    // behind would change the next case. The dialog goes before the model is closed.
    effects.clear();
    calls.clear();
    prompt.Clear();
    dialog.reset();
    CloseModel();
  }
}

TEST_F(Run, RegionsThenImportHandsTheEngineTheLayoutCode) {
  for (const bool regionsSheet : {false, true}) {
    SCOPED_TRACE(regionsSheet);
    OpenModel();
    LoadWithWork();
    dialog->cboScenario_Change("S1");
    testsupport::WorkbookBuilder book;
    if (regionsSheet) book.Sheet("Reg", {{"REGIONS", "R2"}});
    List({Book("book.xlsx", book.Sheet("Data", {{"TS DATA", "R1"}}))});
    // Stands for a picker closed with OK and nothing changed: the regions it was opened with come
    // back as the choice.
    pickRegions = [](const exchange::ImportRegionChoice& choice) { return std::optional(choice.ticked); };
    dialog->cmdRegions_Click();
    prompt.Press(Answer::OK);

    Import();

    ASSERT_EQ(calls.size(), 1u);
    // The code follows the sheets of the workbook: the TS DATA sheet alone gives 2, and a REGIONS
    // sheet beside it gives 3.
    EXPECT_EQ(calls[0].options.Format, regionsSheet ? 3 : 2);
    calls.clear();
    prompt.Clear();
    dialog.reset();
    CloseModel();
  }
}

TEST_F(Run, OneCommittedWorkbookKeepsEverythingTheRunDid) {
  model.Case("RUN1", 0, {"BASE", "S1"});
  OpenModel();
  Prepare({"one.xlsx", "two.xlsx", "three.xlsx"});
  // The same three workbooks again, the first now naming R3 as well. Their effects still apply,
  // being found by file name.
  List({DataBook("one.xlsx", "R1,R3"), DataBook("two.xlsx"), DataBook("three.xlsx")});
  dialog->SetOptionFlag(exchange::ImportOptionFlag::DeleteOnlineResultsForTargetScenario, true);
  // Under this option one bad record rolls back its whole workbook, so one.xlsx and three.xlsx
  // lose their rows. With kImportErrorFreeRecords a workbook with bad records keeps its row, as
  // two.xlsx does in the test of three workbooks.
  dialog->SetErrorOption(DataImport::kImportErrorFreeFiles);
  effects["one.xlsx"].bad = 1;
  effects["three.xlsx"].bad = 1;
  prompt.Press(Answer::OK).Press(Answer::Yes).Press(Answer::No);  // R3; delete the cases; the summary log

  Import();

  EXPECT_EQ(Rows(), Strings{"two.xlsx"});
  // R3 is named by one.xlsx alone, which was rolled back. The region stays because it belongs to
  // the run, and the run was committed for the sake of two.xlsx; the same goes for the deleted
  // case, whose status went from 0 to 5.
  EXPECT_TRUE(modMultiRegion::RegionExists(TheModel(), "R3"));
  EXPECT_EQ(Db().Scalar("SELECT Status FROM tblCases WHERE CaseName = 'RUN1'").ToText(), "5");
  EXPECT_EQ(Db().TransactionDepth(), 0);
}

// Only the settings remembered for an existing target stay: they are saved for a run that is rolled
// back, as for any other, and the closing message says so; a target that the run created goes with
// the run, and then nothing was changed.
TEST_F(Run, WhenEveryWorkbookRollsBackNothingIsChanged) {
  const struct {
    const char* name;
    std::string target;
    int option;
    std::vector<Answer> answers;  // before the summary question
    std::string changed;
    long remembered;  // workbooks
    std::string told;
  } cases[] = {
      {"the target's data deleted first", "S1", DataImport::kDeleteAllScenarioDataBeforeImport, {Answer::OK},
       "tblImportFromExcelFiles, tblImportFromExcelSettings", 3,
       "Nothing was imported: only the import settings remembered for the scenario S1 were saved."},
      {"a new scenario and region", "NEWS", DataImport::kMergeOverwrite, {Answer::OK}, "", 0,
       "Nothing was changed in the database."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenModel();
    ClearRows();
    Db().Execute(Row("OLD"));
    Prepare({"one.xlsx", "two.xlsx", "three.xlsx"}, c.target);
    List({DataBook("one.xlsx", "R1,R4"), DataBook("two.xlsx"), DataBook("three.xlsx")});
    // Taken after OLD is inserted and the dialog is prepared, so the comparison sees just what the
    // run changes.
    const testsupport::TableDigests before = testsupport::DigestTables(Db());
    dialog->SetMergeDeleteOption(c.option);
    dialog->SetErrorOption(DataImport::kImportErrorFreeFiles);
    for (const std::string name : {"one.xlsx", "two.xlsx", "three.xlsx"}) effects[name].bad = 1;
    prompt.Press(Answer::OK);  // create R4
    for (Answer answer : c.answers) prompt.Press(answer);
    prompt.Press(Answer::No);

    Import();

    EXPECT_EQ(calls.size(), 3u);
    // For S1 the deletion of OLD had to be undone as well: tblTDATA is not among the changed
    // tables.
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), c.changed);
    EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblImportFromExcelFiles WHERE ScenarioName = ?", {c.target}).ToLong(),
              c.remembered);
    EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblImportFromExcelSettings WHERE ScenarioName = ? AND "
                          "DeleteAllInfoInTargetScenario = 1",
                          {c.target})
                  .ToLong(),
              c.remembered ? 1 : 0);
    EXPECT_FALSE(modMultiRegion::RegionExists(TheModel(), "R4"));
    EXPECT_TRUE(Shown().text.find("\r\n" + c.told + "\r\n\r\n") != std::string::npos) << Shown().text;
    EXPECT_NE(testsupport::ReadFile(WorkFile("ImportDataExcelSummary.log")).find(c.told), std::string::npos);
    effects.clear();
    calls.clear();
    prompt.Clear();
    dialog.reset();
    CloseModel();
  }
}

TEST_F(Run, CloseDuringTheSecondWorkbookRollsItBackAndKeepsTheFirst) {
  OpenModel();
  Prepare({"one.xlsx", "two.xlsx", "three.xlsx"});
  effects["two.xlsx"].close = true;
  prompt.Press(Answer::OK).Press(Answer::No);  // the engine's cancel message; the summary log

  Import();

  // Shown counts back from the last message, so 1 is the one before the summary question.
  EXPECT_EQ(Shown(1).text, "Import Model Data from Excel for two.xlsx cancelled.");
  // The third workbook never reached the engine; it is the 1 not processed in the text below.
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(Rows(), Strings{"one.xlsx"});
  EXPECT_EQ(Shown().text,
            "1 of the Excel Files selected for Import were imported; of these 0 had errors.\r\n1 of the Excel Files "
            "selected for Import were processed but their import was cancelled.\r\n1 of the Excel Files selected for "
            "Import were not processed because further Imports were aborted.\r\n\r\nDo you wish to see the summary "
            "logfile?");
}

TEST_F(Run, AnUnexpectedErrorRollsBackTheWholeRun) {
  OpenModel();
  Prepare({"one.xlsx", "two.xlsx"});
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // Calls count from 1: one.xlsx has already been imported when the second call fails. Its row
  // must go too, so tblTDATA is not among the changed tables below.
  failingCall = 2;
  prompt.Press(Answer::OK);

  Import();

  EXPECT_EQ(Shown().text,
            "Unexpected error in frmImportDataXL::cmdOK_Click: Error No. 3035 - System resource exceeded.");
  EXPECT_EQ(Shown().icon, ui::Icon::Exclamation);
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())),
            "tblImportFromExcelFiles, tblImportFromExcelSettings");
  EXPECT_EQ(Db().TransactionDepth(), 0);
}

}  // namespace
}  // namespace exchangetest
