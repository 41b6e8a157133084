// Reading a results file into the results tables: the grammar of its lines, the rows they give,
// the reasons of rejected lines, stochastic stems, and that a failure or a cancel keeps the case's
// earlier results and status.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "runs/results_import.h"
#include "runs/stem_cases.h"
#include "support/german_locale.h"
#include "results_test_model.h"

namespace {

using runs::ImportOutcome;
using runs::ImportTarget;
using runstest::ResultsModel;
using testsupport::TextRow;

// The lines imported as C1's results file, as a complete run writes it (its closing line after them).
ImportOutcome Import(ResultsModel& model, const std::string& text,
                     const modRunModelUtils::MilestoneYearList& years = runstest::kC1Years,
                     core::Progress* progress = nullptr) {
  // The empty stem makes this an import for the single case C1. Whole adds the closing line,
  // without which the file would be refused before its rows count.
  return runs::ImportResults(model.Db(), model.Write("C1.ZOT", runstest::Whole(text)), ImportTarget{"C1", {}}, years,
                             progress);
}

TEST(ResultsImport, TheWorkedExampleGivesItsRowsAndItsTwoReasons) {
  ResultsModel model;
  const ImportOutcome outcome =
      Import(model, "GA REG1 PRC1 ACT 1.5 2.5 3 7\r\nGB - PRC2 42.5\r\nGB PRC2 42.5\r\nGC 1 2\r\n");
  // The last value of the GA line, 7, is the total of 1.5, 2.5 and 3 and is not stored. A region
  // given as "-" becomes _GLOBAL, and a column the parameter does not use holds "-".
  EXPECT_EQ(model.Rows("C1"), (std::vector<TextRow>{{"TID", "PB", "_GLOBAL", "-", "PRC2", "-", "42.5"},
                                                    {"TS", "PA", "REG1", "-", "PRC1", "ACT", "1.5", "2.5", "3.0"}}));
  EXPECT_EQ(outcome.Message(), "Records imported 2, not imported 2.");
  // The third line lacks one word and GC is no known parameter. Each rejected line gives two lines
  // of text, the reason and the line itself, and the accepted lines are stored all the same.
  EXPECT_EQ(outcome.errorText,
            "Incorrect number of arguments for GB\nLine: GB PRC2 42.5\n"
            "Could not find GAMS parameter GC\nLine: GC 1 2\n");
  EXPECT_TRUE(outcome.replaced);
  EXPECT_EQ(outcome.filledCases, std::vector<std::string>{"C1"});
  EXPECT_EQ(model.Status("C1"), 0);
}

// Words are parted by blanks alone, and the first one names the parameter. The number of words
// must fit exactly: GT takes its name, two keys and three values, six in all, while GA has one key
// more and a total, eight in all. A value of 1E39 is refused because a float ends near 3.4E38. A
// row that the database refuses counts as a rejected line and leaves the other rows alone, so of
// two duplicates the first stays.
TEST(ResultsImport, LinesAreReadByTheirGrammar) {
  struct Case {
    const char* name;
    std::string text;
    long long imported, rejected;
    std::string reason;  // the first rejected line's reason
  } cases[] = {
      {"comments and blank lines", "* a\n*** b\nTABLE c\n\n    \n", 0, 0, ""},
      {"an asterisk joined to text is a name", "*x 1 2\n", 0, 1, "Could not find GAMS parameter *x"},
      {"an unknown name twice is sought twice", "GZ 1\nGZ 2\n", 0, 2, "Could not find GAMS parameter GZ"},
      {"a TAB is part of a word", "GB\tREG1 P 1\n", 0, 1, "Could not find GAMS parameter GB\tREG1"},
      {"names ignore letter case", "gb REG1 P 1\n", 1, 0, ""},
      {"time series with its total", "GA REG1 P A 1 2 3 6\n", 1, 0, ""},
      {"time series one word short", "GA REG1 P A 1 2 3\n", 0, 1, "Incorrect number of arguments for GA"},
      {"time series one word long", "GA REG1 P A 1 2 3 6 9\n", 0, 1, "Incorrect number of arguments for GA"},
      {"time series without a total", "GT REG1 P 1 2 3\n", 1, 0, ""},
      {"time series without a total, one long", "GT REG1 P 1 2 3 6\n", 0, 1, "Incorrect number of arguments for GT"},
      {"time-independent counted as NumArgs + 3 whatever Total says", "GX REG1 5\nGX REG2 5 5\n", 1, 1,
       "Incorrect number of arguments for GX"},
      {"INF in any letter case", "GT REG1 P 1 inf 2\n", 0, 1, "Value not finite for GT"},
      {"+INF", "GB REG1 P +INF\n", 0, 1, "Value not finite for GB"},
      {"-Inf", "GB REG1 P -Inf\n", 0, 1, "Value not finite for GB"},
      {"a value beyond single precision", "GT REG1 P 1 1E39 2\n", 0, 1, "Value not finite for GT"},
      {"an unknown region", "GB NOWHERE P 1\n", 0, 1, "FOREIGN KEY constraint failed"},
      {"a duplicate row", "GB REG1 P 1\nGB REG1 P 2\n", 1, 1, "UNIQUE constraint failed"},
  };
  ResultsModel model;  // each import replaces the rows of the one before
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImportOutcome outcome = Import(model, c.text);
    EXPECT_EQ(outcome.imported, c.imported);
    EXPECT_EQ(outcome.rejected, c.rejected);
    // Only the beginning is compared, since the line itself and further reasons follow. An empty
    // reason compares nothing, so the counts carry those cases.
    EXPECT_EQ(outcome.errorText.substr(0, c.reason.size()), c.reason);
    if (c.rejected == 0 && c.imported > 0) {
      EXPECT_EQ(outcome.Message(), std::to_string(c.imported) + " records imported.");
    }
    // The model is shared by the cases, so a 1 after an earlier successful import must have been
    // written by this one: a file without an accepted line sets the case back to not imported.
    EXPECT_EQ(model.Status("C1"), c.imported > 0 ? 0 : 1) << "marked imported also with rejected lines";
    EXPECT_EQ(outcome.replaced, c.imported > 0) << "a file without an accepted line replaces nothing";
  }
}

TEST(ResultsImport, ValueWordsAndColumnsAreStoredAsTheReaderTakesThem) {
  ResultsModel model;
  // EPS, a lone dash and a word that is no number are read as 0 without a rejection. Reading stops
  // at the first character that does not fit, so 1,5 gives 1.0, while .5 gives 0.5. For GR only
  // the first dash turns into _GLOBAL; the second region keeps its dash. A row of zeros is stored
  // like any other.
  const ImportOutcome outcome = Import(model,
                                       "GT REG1 P1 EPS - 2\n"
                                       "GT REG1 P2 1.5E3 1,5 .5\n"
                                       "GT REG1 P3 0 0 0\n"
                                       "GR - - P4 4\n"
                                       "GB REG2 P5 abc\n");
  EXPECT_EQ(outcome.errorText, "");
  EXPECT_EQ(model.Rows("C1"), (std::vector<TextRow>{{"TID", "PB", "REG2", "-", "P5", "-", "0.0"},
                                                    {"TID", "PR", "_GLOBAL", "-", "P4", "-", "4.0"},
                                                    {"TS", "PT", "REG1", "-", "P1", "-", "0.0", "0.0", "2.0"},
                                                    {"TS", "PT", "REG1", "-", "P2", "-", "1500.0", "1.0", "0.5"},
                                                    {"TS", "PT", "REG1", "-", "P3", "-", "0.0", "0.0", "0.0"}}));
}

// A time-series value keeps seven significant digits and gains none: the double of the float's
// shortest text, not the float itself (134.363998413086).
TEST(ResultsImport, TimeSeriesValuesAreSinglePrecisionAndTheValueDouble) {
  ResultsModel model;
  // 1e-45 lies at the lower edge of the float range: the nearest float is about 1.4e-45, but its
  // shortest text is 1e-45, and that is what must be stored.
  Import(model, "GT REG1 P 134.364 0.123456789 1e-45\nGB REG1 P 0.123456789\n");
  EXPECT_EQ(model.Db().Scalar("SELECT T2010 FROM tblTRESULTS").ToDouble(), 134.364);
  // Guards the check above: if the float and the double were equal, that check could not tell
  // which of them was stored.
  EXPECT_NE(134.364, static_cast<double>(134.364f));
  EXPECT_EQ(model.Db().Scalar("SELECT T2020 FROM tblTRESULTS").ToDouble(), 0.12345679);
  EXPECT_EQ(model.Db().Scalar("SELECT T2030 FROM tblTRESULTS").ToDouble(), 1e-45);
  // The time-independent value keeps all nine digits; as a float it would come back as 0.12345679.
  EXPECT_EQ(model.Db().Scalar("SELECT Value FROM tblTIDRESULTS").ToDouble(), 0.123456789);
}

// The column of a period is T and the milestone year. The results table has no T2015, so both
// time-series lines fail, though their other periods exist. The GB line names no period and goes
// in.
TEST(ResultsImport, AMilestoneYearWithoutAResultsPeriodRejectsEveryTimeSeriesLine) {
  ResultsModel model;
  const ImportOutcome outcome = Import(model, "GT REG1 P 1 2 3\nGB REG1 P 1\nGA REG1 P A 1 2 3 6\n",
                                       {"201020062012", "201520132025", "203020262035", "990100000000"});
  EXPECT_EQ(outcome.imported, 1);
  EXPECT_EQ(outcome.rejected, 2);
  EXPECT_NE(outcome.errorText.find("T2015"), std::string::npos) << outcome.errorText;
}

TEST(ResultsImport, AStochasticStemFillsItsCasesOnly) {
  ResultsModel model;
  for (const char* name : {"S-001", "S-012", "S-123"}) model.Case(name, "Stochastic TIMES", "01");
  // S-OLD begins like the stem but does not end in three digits, so its rows must survive. S-001
  // gets old rows as well, which the import must replace.
  model.Case("S-OLD", "Stochastic TIMES").OldResults("S-OLD").OldResults("S-001");
  // The word after GD is the number of a state of the world, padded to three digits for the case
  // name: 1 goes to S-001 and 12 to S-012. The target names S-012 alone, yet the stem S brings in
  // the other two cases.
  const ImportOutcome outcome = runs::ImportResults(
      model.Db(), model.Write("S.ZOT", runstest::Whole("GD 1 REG1 P 4\nGD 12 REG1 P 5\nGD 123 REG2 P 6\n")),
      ImportTarget{"S-012", "S"}, runstest::kC1Years, nullptr);
  EXPECT_EQ(outcome.Message(), "3 records imported.");
  EXPECT_EQ(outcome.filledCases, (std::vector<std::string>{"S-001", "S-012", "S-123"}));
  EXPECT_EQ(model.Rows("S-001"), (std::vector<TextRow>{{"TID", "PD", "REG1", "-", "P", "-", "4.0"}}));
  EXPECT_EQ(model.Rows("S-012"), (std::vector<TextRow>{{"TID", "PD", "REG1", "-", "P", "-", "5.0"}}));
  EXPECT_EQ(model.Rows("S-123"), (std::vector<TextRow>{{"TID", "PD", "REG2", "-", "P", "-", "6.0"}}));
  for (const char* name : {"S-001", "S-012", "S-123"}) EXPECT_EQ(model.Status(name), 0) << name;
  // The two old rows and the status 1 show that the import passed this case by.
  EXPECT_EQ(model.Rows("S-OLD").size(), 2u);
  EXPECT_EQ(model.Status("S-OLD"), 1);
}

TEST(ResultsImport, TheCasesOfAStemAreItsNameADashAndThreeDigits) {
  // The stem is compared without regard to letter case, and exactly three digits must follow the
  // dash: S-01 and S-0001 both fail.
  for (const auto& [name, isCase] : std::vector<std::pair<std::string, bool>>{
           {"S-001", true}, {"s-999", true}, {"S-OLD", false}, {"S-01", false}, {"S-0001", false}, {"SS-001", false},
           {"S_001", false}})
    EXPECT_EQ(runs::IsCaseOfStem(name, "S"), isCase) << name;
  // The state is taken as a number, so leading zeros do not count: 7 becomes 007, and 0123 becomes
  // 123 rather than a name with four digits.
  EXPECT_EQ(runs::CaseOfStateOfWorld("S", "7"), "S-007");
  EXPECT_EQ(runs::CaseOfStateOfWorld("S", "0123"), "S-123");
  EXPECT_EQ(runs::StemOfCase("S-003"), "S");
}

// Answers a cancel at the first progress line that begins with the text.
class CancelAt : public core::Progress {
 public:
  explicit CancelAt(std::string prefix) : prefix_(std::move(prefix)) {}
  void Show(const std::string& text, double) override {
    shown.push_back(text);
    // Once set, the cancel stays set; a later progress line with another beginning must not take
    // it back.
    cancel_ = cancel_ || text.rfind(prefix_, 0) == 0;
  }
  bool CancelRequested() override { return cancel_; }
  std::vector<std::string> shown;

 private:
  std::string prefix_;
  bool cancel_ = false;
};

TEST(ResultsImport, AFailureOrACancelKeepsTheEarlierResultsAndStatus) {
  const std::string lines = "GB REG1 NEW 1\nGT REG1 NEW 1 2 3\n";
  struct Case {
    const char* name;
    // Each case runs its own import on a fresh model that already holds old results. The checks
    // after the call are the same for all of them.
    std::function<ImportOutcome(ResultsModel&)> run;
  } cases[] = {
      {"an unreadable file",
       [](ResultsModel& model) {
         // The suffix is put on the path after the file is written, so the path that is imported
         // does not exist.
         return runs::ImportResults(model.Db(), model.Write("C1.ZOT", "") + ".missing", ImportTarget{"C1", {}},
                                    runstest::kC1Years, nullptr);
       }},
      {"a file of no line but the closing one", [](ResultsModel& model) { return Import(model, ""); }},
      {"a file whose every line is refused", [](ResultsModel& model) { return Import(model, "GQ 1\nGT REG1 P 1\n"); }},
      {"a cancel after the deletes",
       [&](ResultsModel& model) {
         CancelAt progress("Importing Results for Case C1.");
         ImportOutcome outcome = Import(model, lines, runstest::kC1Years, &progress);
         EXPECT_TRUE(outcome.cancelled);
         // The first progress line already reports a deleted row, so the cancel comes when the old
         // rows are gone from the open transaction, and only a rollback can bring them back.
         EXPECT_NE(progress.shown.front().find("TID Records deleted = 1"), std::string::npos) << progress.shown.front();
         return outcome;
       }},
      {"a cancel during the deletes",
       [&](ResultsModel& model) {
         CancelAt progress("Deleting");
         return Import(model, lines, runstest::kC1Years, &progress);
       }},
      {"a status update that fails",
       [&](ResultsModel& model) {
         // The trigger lets the rows in and fails at the update of the status. The error leaves
         // the import as an exception, so an empty outcome is returned for the common checks.
         model.Db().Execute("CREATE TRIGGER refuse BEFORE UPDATE OF Status ON tblCases BEGIN SELECT RAISE(ABORT, 'refused'); END");
         EXPECT_THROW(Import(model, lines), dao::DbError);
         return ImportOutcome{};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultsModel model;
    model.OldResults("C1");
    const std::vector<TextRow> before = model.Rows("C1");
    const ImportOutcome outcome = c.run(model);
    EXPECT_FALSE(outcome.replaced);
    EXPECT_EQ(model.Rows("C1"), before);
    EXPECT_EQ(model.Status("C1"), 1);
    // No path may leave a transaction open, or later statements would run inside it.
    EXPECT_EQ(model.Db().TransactionDepth(), 0);
  }
}

// A file that its run did not write whole is refused whole: cut in the middle of a line, or ending
// without the closing line; so is a file that is no text (a binary file, UTF-16 text), before a line
// of it is read. The earlier results stay, and the case is marked not imported with the reason.
TEST(ResultsImport, AFileTheRunDidNotWriteWholeReplacesNothing) {
  // These lines are good by themselves and would be stored from a whole file, so a refusal below
  // is due to the shape of the file alone.
  const std::string lines = "GB REG1 NEW 1\r\nGT REG1 NEW 1 2 3\r\nGB REG2 NEW 5751.182\r\n";
  const std::string end = std::string(runs::kResultsEndLine) + "\r\n";
  const std::string cut = "ends in the middle of a line: it was cut short before the run wrote it whole.";
  const std::string unmarked = "does not end with the line \"*** END OF RESULTS\" that a complete run writes last.";
  const std::string notText = "is not text in the expected encoding, UTF-8 or Windows-1252: ";
  std::string utf16 = "\xFF\xFE";
  // A NUL after each byte gives UTF-16 with the low byte first, which matches the mark FF FE put
  // in front.
  for (const char c : lines + end) utf16 += std::string{c, '\0'};
  struct Case {
    const char* name;
    std::string text;
    // The cut in the last value turns 5751.182 into 5751.18, which still reads as a number; only
    // the missing line end betrays it. An empty file has no cut line and is refused for the
    // missing closing line. Bytes are counted from 1, so the NUL after "GB" is byte lines.size() +
    // 3, and its string is built with a length because a plain literal would end at the NUL.
    std::string reason;
  } cases[] = {
      {"cut in the last value", lines.substr(0, lines.size() - 3), cut},
      {"cut between CR and LF", lines.substr(0, lines.size() - 1), cut},
      {"cut in the closing line", lines + end.substr(0, 10), cut},
      {"the closing line without its line end", lines + runs::kResultsEndLine, cut},
      {"whole lines without the closing line", lines, unmarked},
      {"an empty file", "", unmarked},
      {"a line after the closing line", lines + end + "GB REG2 LATE 1\r\n", unmarked},
      {"UTF-16 text", utf16, notText + "it begins with the byte-order mark of UTF-16 or UTF-32 text."},
      {"a NUL byte among whole lines", lines + std::string("GB\0", 3) + " REG2 X 1\r\n" + end,
       notText + "byte " + std::to_string(lines.size() + 3) + " is the control character 0, which no text holds."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultsModel model;
    model.OldResults("C1");
    // The case starts as imported, so the 1 found at the end can only come from the refused
    // import.
    model.Db().Execute("UPDATE tblCases SET Status = 0 WHERE CaseName = 'C1'");
    const std::vector<TextRow> before = model.Rows("C1");
    const std::string file = model.Write("C1.ZOT", c.text);
    const ImportOutcome outcome =
        runs::ImportResults(model.Db(), file, ImportTarget{"C1", {}}, runstest::kC1Years, nullptr);
    const std::string reason = "The results file " + file + " " + c.reason;
    EXPECT_FALSE(outcome.replaced);
    EXPECT_EQ(outcome.refusal, reason);
    // A refused file gives a single entry without a "Line:" part, since the reason concerns the
    // file and not one of its lines.
    EXPECT_EQ(outcome.errorText, reason + "\n");
    EXPECT_EQ(outcome.Message(), reason + " The earlier results are kept.");
    EXPECT_EQ(outcome.keptCases, std::vector<std::string>{"C1"});
    EXPECT_EQ(model.Rows("C1"), before);
    EXPECT_EQ(model.Status("C1"), 1) << "marked not imported";
    EXPECT_EQ(model.Db().TransactionDepth(), 0);
  }
}

TEST(ResultsImport, TheClosingLineMayStandAmongBlanksAndBeforeEmptyLines) {
  // The closing line is known by its words, so extra blanks and either kind of line end do no
  // harm. Only blank lines may follow it; a line with words after it makes the file count as
  // incomplete.
  for (const std::string end : {"   ***   END OF  RESULTS \r\n\r\n   \r\n", "*** END OF RESULTS\n\n"}) {
    SCOPED_TRACE(end);
    ResultsModel model;
    const ImportOutcome outcome = runs::ImportResults(model.Db(), model.Write("C1.ZOT", "GB REG1 P 1\r\n" + end),
                                                      ImportTarget{"C1", {}}, runstest::kC1Years, nullptr);
    EXPECT_TRUE(outcome.replaced) << outcome.errorText;
    EXPECT_EQ(outcome.Message(), "1 records imported.");
  }
}

TEST(ResultsImport, AnUnreadableFileIsTheOneEntryOfTheErrorText) {
  ResultsModel model;
  // Write serves to get a path inside the model's folder; a directory then takes the place of the
  // file, so the path exists but cannot be read as a file.
  const std::string folder = model.Write("folder.ZOT", "");
  std::filesystem::remove(folder);
  std::filesystem::create_directory(folder);
  const ImportOutcome outcome =
      runs::ImportResults(model.Db(), folder, ImportTarget{"C1", {}}, runstest::kC1Years, nullptr);
  EXPECT_FALSE(outcome.Verdict());
  EXPECT_EQ(outcome.errorText.rfind("Could not open the results file " + folder + ": ", 0), 0u) << outcome.errorText;
  // One line feed means one entry: an unreadable file must not add a second reason, such as the
  // missing closing line.
  EXPECT_EQ(std::count(outcome.errorText.begin(), outcome.errorText.end(), '\n'), 1);
}

class ResultsImportInGermanLocale : public testsupport::GermanLocale {};

// German writes a decimal comma, and a conversion that follows the locale would stop at the point
// and read 1.5 as 1. Both the import and the VAL function in SQL must read the point: 2.25E1 gives
// 22.5 here as in any other locale.
TEST_F(ResultsImportInGermanLocale, ValuesReadWithADecimalPointAsEverywhere) {
  ResultsModel model;
  Import(model, "GT REG1 P 1.5 2.25E1 3\nGB REG1 P 0.5\n");
  EXPECT_EQ(model.Rows("C1"), (std::vector<TextRow>{{"TID", "PB", "REG1", "-", "P", "-", "0.5"},
                                                    {"TS", "PT", "REG1", "-", "P", "-", "1.5", "22.5", "3.0"}}));
  EXPECT_EQ(model.Db().Scalar("SELECT VAL('2.5')").ToDouble(), 2.5);
}

}  // namespace
