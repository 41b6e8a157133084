/*
 * Runs whole workbook imports against a test database with fake sheet readers and checks what an
 * import keeps, asks and reports. The fixture builds a small workbook for each kind of run and
 * sets in the effects map what the readers do; a marker one of them writes to tblScenarios then
 * tells a commit from a rollback. Answers are queued on prompt before the import, and the messages
 * it collected are compared afterwards. Since effects, options, prompt and the database outlast a
 * single import, the looped tests reset what they depend on before each case. Two tests wrap a
 * reader to look into a run in progress.
 */
#include <algorithm>
#include <fstream>

#include "platform/launcher/scripted_launcher.h"
#include "workbook_import_test.h"

namespace exchangetest {
namespace {

using testsupport::BookRow;
using testsupport::WorkbookBuilder;

// A fake reader executes this during the import, so 'imported' in the NEWS row afterwards means
// that the transaction was committed.
const std::string kMarker = "UPDATE tblScenarios SET Description = 'imported' WHERE ScenarioName = 'NEWS'";

// The kinds from FatalFirst on end in a fatal error: the first two inside the ITEMS or the TS DATA
// reader, Refused and Unreadable because of the workbook itself.
enum class RunKind { Clean, Errors, Skipped, FatalFirst, FatalSecond, Refused, Unreadable };

class WorkbookImportRun : public WorkbookImportTest {
 protected:
  // ITEMS and TS DATA for REGION1, a TS DATA sheet of an unselected region for Skipped, one
  // unrecognised sheet for Refused, and no workbook at all for Unreadable.
  std::string BookOf(RunKind kind) {
    if (kind == RunKind::Unreadable) {
      const std::string path = logFolder.File("random.xlsx");
      // The stream is a temporary that closes at the end of the statement, so the bytes are
      // written out before the path is handed back.
      std::ofstream(path, std::ios::binary) << "\x13\x07 not a workbook at all";
      return path;
    }
    WorkbookBuilder builder;
    if (kind == RunKind::Refused) return Book(builder.Sheet("Notes", {{"Nothing to see"}}));
    builder.Sheet("Items", {{"ITEMS", "REGION1"}}).Sheet("TS", {{"TS DATA", "REGION1"}});
    if (kind == RunKind::Skipped) builder.Sheet("Other", {{"TS DATA", "REGION9"}});
    return Book(builder);
  }
  // Expects an empty effects map, since it sets fatal flags but takes none back. The marker hangs
  // on the ITEMS reader, which runs before the TS DATA one, so FatalSecond fails after a
  // successful reader and its write has to be undone.
  void Prepare(RunKind kind) {
    effects["ItemDataRegionLists"].sql = kMarker;
    if (kind == RunKind::Errors) effects["TSDataNew"] = {.good = 5, .bad = 2};
    if (kind == RunKind::FatalFirst) effects["ItemDataRegionLists"].fatal = true;
    if (kind == RunKind::FatalSecond) effects["TSDataNew"].fatal = true;
  }
  bool MarkerWritten() { return Db().Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = 'NEWS'").TextOr() == "imported"; }

  std::string FatalQuestion(const std::string& book) {
    return "Fatal error while processing Excel File " + book + " . See file " + options.LogPath +
           " for details.\nImport of this Excel File will be cancelled and no records will be imported.\n"
           "Do you wish to abort further Imports?";
  }
  // Each count gets its line only when it is not zero: a Skipped run expects just the sheet line,
  // an Errors run just the one beginning "There are 2 errors".
  std::string Summary(const std::string& book, int skipped, long errors, long good) {
    std::string text = "Processing of Excel File " + book + " shows that: \n\n";
    if (skipped) text += "  " + std::to_string(skipped) + " ZORVEL sheet(s) were skipped for region-related reasons.\n";
    if (errors)
      text += "  There are " + std::to_string(errors) + " errors and " + std::to_string(good) +
              " data record(s) can be imported.\n";
    return text + "\nDo you wish to see the logfile before deciding whether or not to proceed with the Import?";
  }
  // No and Cancel both give up this import; the table expects AbortFurtherImports only after
  // Cancel.
  std::string ImportQuestion(const std::string& book) {
    return "Do you wish to Import Excel File " + book +
           " ?\n\nClick 'Yes' to do the Import.\nClick 'No' to cancel the Import.\nClick 'Cancel' to cancel the "
           "Import, and to abort further Imports.";
  }
};

// Option 0 commits in spite of errors and skipped sheets, 1 rolls back on either without asking,
// and 2 asks, first with the summary and then with the import question. A clean run commits
// unasked under all three, and a fatal error brings its own question whatever the option.
TEST_F(WorkbookImportRun, TheErrorOptionAndTheAnswersDecideTheOutcome) {
  using ui::Answer;
  enum Question { QFatal, QSummary, QImport };
  const struct {
    int option;
    RunKind kind;
    // Pressed in this order, one for each entry of questions.
    std::vector<Answer> answers;
    const char* outcome;
    bool abort;
    std::vector<Question> questions;
  } cases[] = {
      {0, RunKind::Clean, {}, "committed", false, {}},
      {0, RunKind::Errors, {}, "committed", false, {}},
      {0, RunKind::Skipped, {}, "committed", false, {}},
      {0, RunKind::FatalFirst, {Answer::No}, "fatal", false, {QFatal}},
      {0, RunKind::FatalSecond, {Answer::Yes}, "fatal", true, {QFatal}},
      {0, RunKind::Refused, {Answer::No}, "fatal", false, {QFatal}},
      {0, RunKind::Unreadable, {Answer::Yes}, "fatal", true, {QFatal}},
      {1, RunKind::Clean, {}, "committed", false, {}},
      {1, RunKind::Errors, {}, "rolled back", false, {}},
      {1, RunKind::Skipped, {}, "rolled back", false, {}},
      {1, RunKind::FatalSecond, {Answer::No}, "fatal", false, {QFatal}},
      {2, RunKind::Clean, {}, "committed", false, {}},
      {2, RunKind::Errors, {Answer::No, Answer::Yes}, "committed", false, {QSummary, QImport}},
      {2, RunKind::Errors, {Answer::No, Answer::No}, "rolled back", false, {QSummary, QImport}},
      {2, RunKind::Skipped, {Answer::No, Answer::No}, "rolled back", false, {QSummary, QImport}},
      {2, RunKind::Skipped, {Answer::No, Answer::Cancel}, "rolled back", true, {QSummary, QImport}},
      {2, RunKind::FatalFirst, {Answer::Yes}, "fatal", true, {QFatal}},
      {2, RunKind::Refused, {Answer::No}, "fatal", false, {QFatal}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + " " + std::to_string(static_cast<int>(c.kind)) + " " + c.outcome);
    // A committed case leaves 'imported' behind, which would make a later rollback look like a
    // commit.
    Exec("UPDATE tblScenarios SET Description = '' WHERE ScenarioName = 'NEWS'");
    // Without this the fatal flag set for FatalFirst would still be there in the cases after it.
    effects.clear();
    Prepare(c.kind);
    options.ErrorOption = c.option;
    const std::string book = BookOf(c.kind);
    prompt.Clear();
    for (const Answer answer : c.answers) prompt.Press(answer);

    const DataImport::ExcelImportResult result = Import(book);

    EXPECT_EQ(result.Outcome, c.outcome);
    EXPECT_EQ(result.Committed, result.Outcome == "committed");
    EXPECT_EQ(MarkerWritten(), result.Committed);
    EXPECT_EQ(result.AbortFurtherImports, c.abort);
    EXPECT_EQ(result.SkippedSheets, c.kind == RunKind::Skipped ? 1 : 0);
    EXPECT_EQ(result.ErrorCount, c.kind == RunKind::Errors ? 2 : 0);
    // Reason must be empty exactly when the run committed, so a rollback that gives no reason
    // fails as well.
    EXPECT_EQ(result.Committed, result.Reason.empty()) << result.Reason;
    std::vector<std::string> expected;
    // Built only after the import because the summary quotes counts from the result. Errors under
    // option 2 expects the summary with 2 errors, then the import question.
    for (const Question question : c.questions)
      expected.push_back(question == QFatal     ? FatalQuestion(book)
                         : question == QSummary ? this->Summary(book, result.SkippedSheets, result.ErrorCount,
                                                               result.ImportCount)
                                               : ImportQuestion(book));
    // Comparing the whole list also catches an extra question or a wrong order.
    EXPECT_EQ(prompt.Texts(), expected);
    for (const ui::Message& message : prompt.Messages()) EXPECT_EQ(message.icon, ui::Icon::Question);
    // Where two questions are asked the second is the import question, and it must come up with
    // button 2 as its default.
    if (c.questions.size() == 2) {
      EXPECT_EQ(prompt.Messages()[1].defaultButton, 2);
    }
    // An outcome that left its transaction open would make the next case start inside it.
    EXPECT_EQ(Db().TransactionDepth(), 0);
  }
}

TEST_F(WorkbookImportRun, YesToTheLogOpensItInTheEditorBeforeTheLastQuestion) {
  Prepare(RunKind::Errors);
  options.ErrorOption = DataImport::kPromptUserToDecide;
  prompt.Clear();
  // The first Yes answers the summary question and opens the log, the second lets the import go
  // ahead despite the 2 bad records.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::Yes);

  const auto result = Import(BookOf(RunKind::Errors));

  EXPECT_TRUE(result.Committed);
  ASSERT_EQ(launcher.Requests().size(), 1u);
  // The path is searched for within the target, so other text around it is accepted.
  EXPECT_NE(launcher.Requests()[0].target.find(options.LogPath), std::string::npos);
}

TEST_F(WorkbookImportRun, ACancelRollsBackAndSaysWhere) {
  CancelAt250 progress;
  exchange::ImportRun* seen = nullptr;
  options.Progress = &progress;
  // Here the marker belongs to the TS DATA reader, the one to be cancelled among its 1000 records.
  effects["TSDataNew"] = {.records = 1000, .sql = kMarker};
  auto readers = FakeReaders();
  // Copied before the member is replaced; calling the member from inside the wrapper would make it
  // call itself.
  const auto reader = readers.ProcessExcelTSDataNew;
  readers.ProcessExcelTSDataNew = [&](DataImport::WorkbookRun& shared, DataImport::SheetVisit& visit) {
    seen = &shared.Run;
    // From here progress follows the run's own record number. Until this reader starts it points
    // to the local variable one, so the pointer is already set during the Items sheet.
    progress.record = &shared.Run.RecordNumber;
    reader(shared, visit);
  };
  long one = 1;
  progress.record = &one;
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  const std::string book = BookOf(RunKind::Clean);

  // Called directly, not through Import, because the wrapped readers have to be passed in.
  const auto result = DataImport::ImportExcelData(prompt, TheModel(), book, options, lookups, readers);

  // Set only when the TS DATA reader was entered, which shows that the cancel did not come
  // earlier.
  ASSERT_TRUE(seen);
  EXPECT_EQ(result.Outcome, "cancelled");
  EXPECT_FALSE(result.Committed);
  EXPECT_TRUE(result.AbortFurtherImports);
  EXPECT_FALSE(MarkerWritten());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "Import Model Data from Excel for book1.xlsx cancelled.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  EXPECT_NE(ImportLog().find("Import Model Data from Excel cancelled by the user near record 300 of worksheet TS.\n\n"
                             "Time taken for Import Model Data from Excel = 0.00 secs\n"),
            std::string::npos)
      << ImportLog();
  EXPECT_EQ(progress.captions[0], "Checking column A regionlists for worksheet Items");
  EXPECT_EQ(progress.captions[1], "Importing ITEMS info from worksheet Items\nRecord count = 1");
}

TEST_F(WorkbookImportRun, EachSheetIsVisitedOnceAndCommDataIsPreparedBeforeItIsRead) {
  const struct {
    const char* what;
    bool compulsory;
    int mergeOption;
    // The calls for the sheets of both books in one sequence, regrouped by book before the
    // comparison.
    std::vector<std::string> calls;
  } cases[] = {
      {"one pass", false, 0,
       {"ItemDataRegionLists Items", "CommTechConstrInfo Comm", "TSDataNew TS", "CommTechConstrDataParam CD",
        "CommTechConstrData CD"}},
      {"compulsory parameters", true, 0,
       {"ItemDataRegionLists Items", "CommTechConstrInfo Comm", "DeleteAndOrCreate CD", "TSDataNew TS",
        "CommTechConstrDataParam CD", "CommTechConstrData CD"}},
      {"delete data first", false, 1,
       {"ItemDataRegionLists Items", "CommTechConstrInfo Comm", "DeleteAndOrCreate CD", "TSDataNew TS",
        "CommTechConstrDataParam CD", "CommTechConstrData CD"}},
  };
  // Not one family (the run would refuse it), but each sweep's dispatch is what is tested here.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    calls.clear();
    options.CreateCompulsoryParams = c.compulsory;
    options.MergeDeleteOption = c.mergeOption;
    std::vector<std::string> deleteFlags;
    auto readers = FakeReaders();
    const auto prepare = readers.DeleteAndOrCreateCompulsoryExcelCommTechConstrInfo;
    // Notes the delete flag, then passes the visit on so that the wrapped reader still does its
    // part.
    readers.DeleteAndOrCreateCompulsoryExcelCommTechConstrInfo = [&](auto& shared, auto& visit) {
      deleteFlags.push_back(visit.DeleteData ? "delete" : "keep");
      prepare(shared, visit);
    };
    const std::string v2 = Book(WorkbookBuilder()
                                    .Sheet("Comm", {{"Commodities", "REGION1"}})
                                    .Sheet("CD", {{"CommData", "REGION1"}}));
    const std::string newFormat =
        Book(WorkbookBuilder().Sheet("Items", {{"ITEMS", "REGION1"}}).Sheet("TS", {{"TS DATA", "REGION1"}}));
    for (const std::string& book : {newFormat, v2})
      DataImport::ImportExcelData(prompt, TheModel(), book, options, lookups, readers);

    // For "compulsory parameters" the regrouped order is Items, TS, Comm, then CD three times:
    // prepared first, then read by the Param and the Data reader.
    std::vector<std::string> expected = c.calls;
    // The new-format book's calls come first.
    std::stable_partition(expected.begin(), expected.end(),
                          [](const std::string& call) { return call.ends_with(" Items") || call.ends_with(" TS"); });
    EXPECT_EQ(calls, expected);
    // The preparing reader runs once, for CD, when either option asks for it: no flag in the first
    // case, "keep" in the second, "delete" in the third.
    EXPECT_EQ(deleteFlags, c.compulsory || c.mergeOption == 1
                               ? std::vector<std::string>{c.mergeOption == 1 ? "delete" : "keep"}
                               : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace exchangetest
