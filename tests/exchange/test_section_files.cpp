/*
 * Drives the reading side of an import: records and their section keywords, misplaced quotes, the
 * order of compulsory sections, comment blocks from a text file or a sheet, the log, and progress
 * with cancelling. The fixture writes the given bytes to a temporary file and opens a fresh run
 * over it; a test then calls the readers on that run and compares its record number, counters,
 * current record and log text. The log has to be closed before it can be read, so LogText comes
 * after the calls that write to it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "exchange/comment_blocks.h"
#include "exchange/import_log.h"
#include "exchange/import_run.h"
#include "exchange/section_file.h"
#include "platform/workbook/sheet_builder.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"

namespace {

// Keeps each caption and its fraction at the same index, and plays a user who cancels at a chosen
// query.
class RecordingDisplay : public core::Progress {
 public:
  std::vector<std::string> captions;
  std::vector<double> fractions;
  // With -1 no query cancels, since the count is raised from 0 before it is compared; with 2 the
  // first query answers no and the second yes.
  int cancelAfter = -1;  // the query that answers yes, counted from 1

  void Show(const std::string& caption, double fraction) override {
    captions.push_back(caption);
    fractions.push_back(fraction);
  }
  bool CancelRequested() override { return ++queries_ == cancelAfter; }

 private:
  int queries_ = 0;
};

class SectionFiles : public ::testing::Test {
 protected:
  // A run over a file of the given bytes, with the section keywords given (the first two
  // compulsory).
  exchange::ImportRun& Run(const std::string& bytes, std::vector<std::string> keywords = {"SCENARIO", "REGIONS",
                                                                                          "ITEMS", "TS DATA"}) {
    const std::string input = folder.File("input.imp");
    testsupport::WriteFile(input, bytes);
    // Replaces the run of an earlier call, so a reference returned before is no longer valid. The
    // new run is built before the old one is destroyed, and both use the same log path.
    run = std::make_unique<exchange::ImportRun>(
        prompt, model.Model(),
        exchange::ImportRunOptions{
            .TargetScenario = "BASE", .LogPath = LogPath(), .Progress = &display, .SelectedRegions = {}});
    run->Sections.Keywords = std::move(keywords);
    run->Sections.Compulsory.assign(run->Sections.Keywords.size(), false);
    // Entries 0 and 1 are set without a check, so a keyword list needs at least two names.
    run->Sections.Compulsory[0] = run->Sections.Compulsory[1] = true;
    std::string error;
    EXPECT_TRUE(run->OpenInput(input, error)) << error;
    return *run;
  }
  std::string LogPath() const { return folder.File("import.log"); }
  // Closes the log first, because the file gets its name only on a successful close.
  std::string LogText() {
    std::string error;
    EXPECT_TRUE(run->CloseLog(error)) << error;
    return testsupport::ReadFile(LogPath());
  }

  testsupport::HandedModel model;  // a template copy, opened as the program has it while it imports
  testsupport::TempDir folder;
  testsupport::StrictPrompt prompt;
  RecordingDisplay display;
  // Declared last so that it is destroyed first, while the prompt, model and display handed to it
  // still exist.
  std::unique_ptr<exchange::ImportRun> run;
};

TEST_F(SectionFiles, RecordsAndTheirKeywords) {
  // One field to start with plus 108 from the loop (2 to 109) makes exactly 109, the largest count
  // accepted.
  const std::string fields109 = [] {
    std::string line = "F";
    for (int k = 2; k <= 109; ++k) line += "\tF";
    return line;
  }();
  // Mixes CRLF and LF endings, and the last line has none, so it must still be read as a record.
  // It holds 110 fields, one too many.
  exchange::ImportRun& r = Run("SCENARIO\r\n  REGIONS  \tREGION1\n\"ITEMS\"\tREGION1\r\nitems\n\nTS DATA \tcaf\xe9\n" +
                               fields109 + "\n" + fields109 + "\tF");
  // The index is the keyword's place in the list, found after blanks and enclosing quotes are
  // taken off the first field; 4, the number of keywords, means no keyword matched. Text keeps the
  // line as it was read.
  const struct {
    int index;
    std::string text;
    std::string problem;
  } lines[] = {
      {0, "SCENARIO", ""},
      {1, "  REGIONS  \tREGION1", ""},
      {2, "\"ITEMS\"\tREGION1", ""},
      {4, "items", ""},  // letter case counts
      {4, "", ""},
      {3, "TS DATA \tcaf\xc3\xa9", ""},  // a Windows-1252 line arrives as UTF-8
      {4, fields109, ""},
      {4, fields109 + "\tF", "more than 109 fields"},
  };
  for (const auto& line : lines) {
    SCOPED_TRACE(line.text);
    EXPECT_EQ(ListUtils::ReadSectionFileRecord(r), line.index);
    EXPECT_EQ(r.Record.Text, line.text);
    EXPECT_EQ(r.Record.Problem(), line.problem);
  }
  EXPECT_EQ(r.RecordNumber, 8);
  // The end of the file also gives 4, like a record without a keyword. The record number and the
  // last record stay as they were, so the rejection below still reports record 8.
  EXPECT_EQ(ListUtils::ReadSectionFileRecord(r), 4);
  EXPECT_EQ(r.RecordNumber, 8);
  EXPECT_EQ(r.Record.Text, fields109 + "\tF");

  r.RejectRecord(r.Record, r.Record.Problem());
  EXPECT_EQ(r.BadRecordCount, 1);
  EXPECT_EQ(LogText(), "Record 8 has error: more than 109 fields\n" + fields109 + "\tF\n\n");
}

TEST_F(SectionFiles, QuotesOutOfPlaceRejectARecordUnlessInItsCommentField) {
  const exchange::ImportRecord comment = [] {
    exchange::ImportRecord record;
    exchange::SplitRecord("\tCOM_PROJ\t\"said \"hi\"\"", record);
    return record;
  }();
  // The argument is the number of the comment field, counted from 1. Quotes inside that field are
  // text, and only the enclosing pair is removed.
  EXPECT_EQ(comment.Problem(3), "");
  EXPECT_EQ(comment.CommentField(3), "said \"hi\"");
  // With 0 no field is exempt, so the same quotes are now an error.
  EXPECT_EQ(comment.Problem(0), "misplaced quote in field 3");

  exchange::ImportRecord both;
  exchange::SplitRecord("\tCO\"M\t\"note\"", both);
  // The exemption covers field 3 alone; the stray quote in field 2 is still reported.
  EXPECT_EQ(both.Problem(3), "misplaced quote in field 2");
  EXPECT_EQ(both.CommentField(3), "note");
}

TEST_F(SectionFiles, CompulsorySectionsComeInTheirOrder) {
  const std::vector<std::string> keywords = {"K0", "K1", "K2", "K3", "K4"};
  const struct {
    std::vector<int> sections;  // 5 stands for the end of the file
    std::string missing;        // "" when the sequence passes
  } cases[] = {
      {{0, 1, 2, 4, 5}, ""}, {{0, 2}, "K1"}, {{1}, "K0"}, {{0, 5}, "K1"}, {{0, 1, 0, 5}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    exchange::ImportRun& r = Run("", keywords);
    // Only the failing cases raise a message, so only they need an answer ready before the check
    // runs.
    if (!c.missing.empty()) prompt.Press(ui::Answer::OK);
    // Carries the progress through the compulsory sections from call to call, so it restarts at 0
    // for each run. In {0, 2}, K0 passes and K2 then fails because K1 has not come; in {0, 1, 0,
    // 5} the repeated K0 does no harm.
    int next = 0;
    bool fatal = false;
    for (size_t k = 0; k < c.sections.size() && !fatal; ++k) fatal = ListUtils::CheckCompulsorySection(r, c.sections[k], next);
    EXPECT_EQ(fatal, !c.missing.empty());
    if (fatal) {
      const std::string text = "Fatal error: compulsory section '" + c.missing + "' is missing!";
      // The exact match also shows that the log of an earlier case at the same path is replaced,
      // not extended. The log breaks lines with LF, the prompt with CRLF.
      EXPECT_EQ(LogText(), text + "\nImport Scenario will be cancelled.\n");
      EXPECT_EQ(prompt.Texts().back(), text + "\r\nImport Scenario will be cancelled.");
      EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Exclamation);
    }
  }
}

TEST_F(SectionFiles, CommentBlocksInAFile) {
  // The count covers the lines inside the block, even a leading blank one that is dropped from the
  // text; the record number adds the closing line. So "\nA\nEnd Comment:" gives the text "A",
  // count 2 and record 3. The closing line may have blanks or a full pair of quotes around it, but
  // its letter case and colon must match. The end of the file closes a block too.
  const struct {
    std::string lines;  // after the "Comment:" line
    std::string comment;
    long count;
    long recordNumber;
  } cases[] = {
      {"A\n\nB\nEnd Comment:\nNEXT\n", "A\r\n\r\nB", 3, 4},
      {"\nA\nEnd Comment:\n", "A", 2, 3},
      {"A\r\nB\r\n  End Comment:  \r\nNEXT", "A\r\nB", 2, 3},
      {"A\nend comment:\nEnd Comment\n\"End Comment:\"\n", "A\r\nend comment:\r\nEnd Comment", 3, 4},
      {"say \"hi\"\n\"End Comment:\nEnd Comment:\n", "say \"hi\"\r\n\"End Comment:", 2, 3},
      {"A\nB", "A\r\nB", 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    exchange::ImportRun& r = Run(c.lines);
    // Starts at a value no block can give, so a count left unset would show.
    long count = -1;
    EXPECT_EQ(ListUtils::ReadCommentLinesFromFile(r, count), c.comment);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(r.RecordNumber, c.recordNumber);
    EXPECT_EQ(r.GoodRecordCount, 0);
  }
}

TEST_F(SectionFiles, CommentBlocksOnASheet) {
  workbook::SheetBuilder builder(std::make_shared<workbook::StringPool>(), 100, "book.xlsx");
  const auto row = [&builder](std::uint32_t number, auto put) {
    builder.SetRow(number);
    put();
    builder.EndRow();
  };
  row(1, [&] { builder.Text(1, "Comment:"); });
  row(2, [&] { builder.Text(1, "X"); });
  row(3, [&] { builder.Error(1, "#N/A"); });
  row(4, [&] { builder.Number(1, 5); });
  row(5, [&] { builder.Text(1, " End Comment: "); });
  row(6, [&] { builder.Text(1, "Comment:"); });
  row(7, [&] { builder.Text(1, "Y"); });
  const workbook::Sheet sheet = builder.Finish();

  // The input file is empty because the lines come from the sheet; the run only supplies the
  // counters and the log.
  exchange::ImportRun& r = Run("");
  r.RecordNumber = 1;  // the "Comment:" row
  long at = 1;
  long count = 0;
  // Row 3 is rejected and left out of both text and count, the number in row 4 becomes "5", and
  // the position stops on the closing row 5.
  EXPECT_EQ(ListUtils::ReadCommentLinesFromSheet(r, sheet, at, count), "X\r\n5");
  EXPECT_EQ(count, 2);
  EXPECT_EQ(at, 5);
  EXPECT_EQ(r.RecordNumber, 5);
  EXPECT_EQ(r.BadRecordCount, 1);
  EXPECT_EQ(r.GoodRecordCount, 0);  // the failed line was never counted: its group counts the lines read

  // This block has no closing line, so reading stops past the last row: position 8 after row 7.
  at = 6;
  r.RecordNumber = 6;
  EXPECT_EQ(ListUtils::ReadCommentLinesFromSheet(r, sheet, at, count), "Y");
  EXPECT_EQ(count, 1);
  EXPECT_EQ(at, 8);
  EXPECT_EQ(LogText(), "Record 3 has error: Cell A3 holds the error value #N/A\n#N/A\n\n");
}

TEST_F(SectionFiles, TheLogStandsUnderItsNameOnlyOnceClosed) {
  {
    exchange::ImportLog log(LogPath());
    log.WriteRecordEntry("Record 3 has error: bad", "A\tB");
    log.Write("Comment near record 4 skipped over\r\nline 1\r\nline 2\r\n");
    EXPECT_FALSE(std::filesystem::exists(LogPath()));
    std::string error;
    EXPECT_TRUE(log.Close(error)) << error;
  }
  EXPECT_EQ(testsupport::ReadFile(LogPath()),
            "Record 3 has error: bad\nA\tB\n\nComment near record 4 skipped over\nline 1\nline 2\n\n");
  // A missing folder is reported when the log is constructed, not when it is closed.
  EXPECT_THROW(exchange::ImportLog(folder.File("missing/import.log")), std::runtime_error);
}

TEST_F(SectionFiles, ProgressEveryHundredRecordsUntilCancelled) {
  std::string lines;
  // Lines of equal length make the share of the file read 200/350, whether measured in bytes or in
  // records.
  for (int k = 1; k <= 350; ++k) lines += "line\n";
  exchange::ImportRun& r = Run(lines);
  // The display is queried once per progress message, so the second query falls on record 200.
  display.cancelAfter = 2;
  while (r.ReadRecord() && !r.ShowProgress("Importing TS data for region REGION1 ...")) {
  }
  EXPECT_TRUE(r.Cancelled);
  EXPECT_EQ(r.RecordNumber, 200);
  EXPECT_EQ(display.captions, (std::vector<std::string>{"Importing TS data for region REGION1 ...\nRecord count = 100",
                                                        "Importing TS data for region REGION1 ...\nRecord count = 200"}));
  // Stops the test here if the size is wrong, since the next line reads element 1.
  ASSERT_EQ(display.fractions.size(), 2u);
  EXPECT_NEAR(display.fractions[1], 200.0 / 350, 1e-9);
}

}  // namespace
