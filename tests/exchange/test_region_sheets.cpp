// The region sheets read through the workbook import with the standard readers.

#include "exchange/excel_import/sheet_readers.h"
#include "regions/region_collections.h"
#include "support/query_rows.h"
#include "workbook_import_test.h"

namespace exchangetest {
namespace {

using testsupport::BookRow;
using testsupport::WorkbookBuilder;
using ui::Answer;

// Each sheet goes through ImportExcelData with the standard readers, so these tests also cover
// commit, rollback and the regions the model knows, not just the rows in tblRegions.
class RegionSheets : public WorkbookImportTest {
 protected:
  void SetUp() override {
    WorkbookImportTest::SetUp();
    options.SelectedRegions = {"REGION1", "REGION2", "_GLOBAL", "NEWR", "NEWS", "OLDR", "OLDS", "OLDT", "TOOLONGNAME"};
  }
  // The keyword becomes row 1 of the sheet, so the first of the given rows is record 2. Record
  // numbers in the log are row numbers of this sheet, even when another sheet comes before it.
  DataImport::ExcelImportResult ImportSheet(const std::string& keyword, std::vector<BookRow> rows) {
    rows.insert(rows.begin(), BookRow{keyword});
    WorkbookBuilder builder;
    // A sheet that makes the workbook the new layout's, REGIONS being in both layouts.
    if (keyword == "REGIONS") builder.Sheet("Empty", {{"TS DATA", "REGION1"}});
    builder.Sheet("Regions", std::move(rows));
    return DataImport::ImportExcelData(prompt, TheModel(), Book(builder), options, lookups,
                                       DataImport::StandardSheetReaders());
  }
  std::string Row(const std::string& region) {
    const auto rows = testsupport::QueryRows(
        Db(), "SELECT Region, Description, GroupFlags, Comment FROM tblRegions WHERE Region = ?", {dao::Value(region)});
    if (rows.empty()) return "none";
    return rows[0][0] + "|" + rows[0][1] + "|" + rows[0][2] + "|" + rows[0][3];
  }
};

TEST_F(RegionSheets, RowsOfBothLayoutsCreateOrUpdateSelectedRegions) {
  // An old group counts as 4 records plus its comment lines, whether or not it has "Comment:"
  // rows: OLDT with two rows gives 4, OldR with one comment line gives 5. A group is complete at
  // the next "Region:" row or at the end of the sheet, so OLDS is written although OTHERR, which
  // follows it, is skipped. A blank cell after the description is not taken as an extra field.
  const struct {
    const char* name;
    const char* keyword;
    std::vector<BookRow> rows;
    std::string region;
    std::string row;
    std::string inLog;
    long good;
  } cases[] = {
      {"new created", "REGIONS", {{"newr", "New", "ALL_REG,REG", "Line1{/n}Line2{/t}x"}}, "NEWR",
       "NEWR|New|3|Line1\r\nLine2\tx", "", 1},
      {"new updated", "REGIONS", {{"REGION2", "Changed", "ALL_REG,EXT_REG"}}, "REGION2", "REGION2|Changed|5|<null>",
       "", 1},
      {"new _GLOBAL unchanged", "REGIONS", {{"_GLOBAL", "Other", "NOSUCHSET"}}, "_GLOBAL",
       "_GLOBAL|Global region|1|<null>", "", 1},
      {"new nine sets", "REGIONS", {{"NEWS", "x", "A,B,C,D,E,F,G,H,I"}}, "NEWS", "none", "more than 8 sets", 0},
      {"new unselected", "REGIONS", {{"OTHERR", "x", "ALL_REG,REG"}}, "OTHERR", "none",
       "Group of records (for Region OTHERR) ending near record 2 skipped: not a selected region.", 0},
      {"new illegal name", "REGIONS", {{"TOOLONGNAME", "x", "ALL_REG,REG"}}, "TOOLONGNAME", "none",
       "has illegal Region Name", 0},
      {"old group at the end", "*** REGIONS ***",
       {{"Region:", "OldR", "Old region"}, {"Sets:", "ALL_REG", "EXT_REG"}, {"Comment:"}, {"line1"}, {"End Comment:"}},
       "OldR", "OldR|Old region|5|line1", "", 5},
      {"old group at the next Region:", "*** REGIONS ***",
       {{"Region:", "OLDS", "s"}, {"Sets:", "ALL_REG", "REG"}, {"* note"}, {"Region:", "OTHERR", "o"},
        {"Sets:", "ALL_REG", "REG"}},
       "OLDS", "OLDS|s|3|<null>", "(for Region OTHERR) ending near record 6 skipped: not a selected region.", 4},
      {"old blank cell after the description", "*** REGIONS ***",
       {{"Region:", "OLDT", "t", " "}, {"Sets:", "ALL_REG", "REG"}}, "OLDT", "OLDT|t|3|<null>", "", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = ImportSheet(c.keyword, c.rows);
    EXPECT_EQ(Row(c.region), c.row) << ImportLog();
    // An empty inLog is found in any text, so those cases rest on the row and the count.
    EXPECT_NE(ImportLog().find(c.inLog), std::string::npos) << ImportLog();
    EXPECT_EQ(result.ImportCount, c.good) << ImportLog();
    // The model's own region collection has to agree with the table: a created region is known
    // there, a refused one is not.
    EXPECT_EQ(modMultiRegion::RegionExists(TheModel(), c.region), c.row != "none");
  }
}

// With the keyword in row 1, NEWR is record 4 and NEWS record 5, where "Sets:" was due. OLDR was
// complete by then, so its absence afterwards, from the table and from the model's regions, shows
// that the rollback reaches groups that had no fault.
TEST_F(RegionSheets, AnOldRecordOutOfSequenceIsLoggedShownFatalAndRollsBackTheRegions) {
  prompt.Clear();
  prompt.Press(Answer::OK).Press(Answer::No);
  const auto result = ImportSheet("*** REGIONS ***", {{"Region:", "OLDR", "r"}, {"Sets:", "ALL_REG", "REG"},
                                                     {"Region:", "NEWR", "n"}, {"Region:", "NEWS", "s"}});
  EXPECT_EQ(result.Outcome, "fatal");
  const std::string text =
      "Fatal error: record 5 expected to start with 'Sets:'!\nRegion:\tNEWS\ts\nImport Scenario will be cancelled.";
  EXPECT_NE(ImportLog().find(text + "\n"), std::string::npos) << ImportLog();
  // The lines below read the first message, so the test has to stop here if there is none.
  ASSERT_FALSE(prompt.Messages().empty());
  EXPECT_EQ(prompt.Texts()[0], text);
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::OK);
  EXPECT_EQ(Row("OLDR"), "none");
  EXPECT_FALSE(modMultiRegion::RegionExists(TheModel(), "OLDR"));
}

// An error value in column A costs its record: the record is logged and counted, and the sheet
// goes on with the next group (the old layout's "Comment:" is optional, so nothing is out of
// sequence). An old region still waiting for its "Sets:" record is refused with it. The count is
// that of the records written.
TEST_F(RegionSheets, AnErrorValueInColumnACostsOnlyItsRow) {
  const testsupport::BookCell kNA = testsupport::BookCell::Error("#N/A");
  const BookRow oldS{"Region:", "OLDS", "s"}, sets{"Sets:", "ALL_REG", "REG"};
  const std::string oldR = "OLDR|r|3|<null>", oldRows = "OLDS|s|3|<null>";
  // With 4 records for a group plus its comment lines, two groups give 8, and the comment line
  // case gives 5 + 4 + 4 = 13, since the error row is left out of OLDR's comment. An error in
  // place of "Region:" leaves a "Sets:" row without a region, which adds no second error. An error
  // in place of "Sets:" costs 2, one for the row and one for the waiting OLDR group.
  const struct {
    const char* name;
    const char* keyword;
    std::vector<BookRow> rows;
    std::string oldr;
    long good, bad;
    std::string logged;
  } cases[] = {
      {"old, after a group", "*** REGIONS ***", {{"Region:", "OLDR", "r"}, sets, {kNA, "x"}, oldS, sets}, oldR, 8, 1,
       "Record 4 has error: Cell A4 holds the error value #N/A\n"},
      {"new", "REGIONS", {{"OLDR", "r", "ALL_REG,REG"}, {"* note"}, {kNA, "x", "ALL_REG,REG"}, {"OLDS", "s", "ALL_REG,REG"}},
       oldR, 2, 1, "Record 4 has error: Cell A4 holds the error value #N/A\n"},
      {"old, a Region: record", "*** REGIONS ***", {{kNA, "OLDR", "r"}, sets, oldS, sets}, "none", 4, 1,
       "Record 2 has error: Cell A2 holds the error value #N/A\n"},
      {"old, a Sets: record", "*** REGIONS ***", {{"Region:", "OLDR", "r"}, {kNA, "ALL_REG", "REG"}, oldS, sets}, "none",
       4, 2, "Group of records (for Region OLDR) ending near record 3 skipped over because of errors."},
      {"old, a comment line", "*** REGIONS ***",
       {{"Region:", "OLDR", "r"}, sets, {"Comment:"}, {"line"}, {kNA}, {"End Comment:"}, oldS, sets,
        {"Region:", "OLDT", "t"}, sets},
       "OLDR|r|3|line", 13, 1, "Record 6 has error: Cell A6 holds the error value #N/A\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier cases leave these regions in the table, and a case that expects none for OLDR would
    // find the old row.
    Exec("DELETE FROM tblRegions WHERE Region IN ('OLDR', 'OLDS', 'OLDT')");
    const auto result = ImportSheet(c.keyword, c.rows);
    // Bad records alone do not undo the import; the good regions around them are committed.
    EXPECT_EQ(result.Outcome, "committed") << ImportLog();
    EXPECT_EQ(result.ImportCount, c.good) << ImportLog();
    EXPECT_EQ(result.ErrorCount, c.bad) << ImportLog();
    EXPECT_NE(ImportLog().find(c.logged), std::string::npos) << ImportLog();
    EXPECT_EQ(Row("OLDR"), c.oldr);
    // OLDS comes after the error value in each case, so its row proves that reading went on.
    EXPECT_EQ(Row("OLDS"), oldRows);
  }
}

}  // namespace
}  // namespace exchangetest
