/*
 * Checks the rules by which worksheet cells are interpreted: which rows and columns hold data, how
 * region lists are read and matched, and how row and column lists are written for the log. Most
 * tests walk a table of small inputs with the expected results beside them. The data checks run on
 * sheets made from rows in memory, while the region cells are read from a workbook that is saved
 * and opened again. Error values get special attention, because some callers must fail on them and
 * others must not.
 */
#include <gtest/gtest.h>

#include "exchange/excel_import/worksheet_conventions.h"
#include "platform/dao/db_error.h"
#include "sheet_table.h"
#include "support/temp_dir.h"

namespace {

using namespace modNewImportExcel;
using excel_import_testing::BookCell;
using excel_import_testing::BookRow;
using excel_import_testing::SheetOf;
using testsupport::CellName;

// The description of the failure f raises, "" when it raises none.
std::string FailureOf(auto&& f) {
  try {
    // The result of f is dropped. Only a DbError is turned into text; another exception passes
    // through and fails the test.
    f();
  } catch (const dao::DbError& e) {
    return e.Description();
  }
  return {};
}

// Each line is tried as row i of one sheet and as column i of its transpose. `failsAt` is the
// place in the line of the cell whose error value the readers' test raises on (0: none).
TEST(WorksheetConventions, RowsAndColumnsWithDataAsTheReadersAndTheChecksTakeThem) {
  const struct {
    const char* what;
    BookRow line;
    bool hasData;  // for the readers, when they raise nothing
    int failsAt;
    // Expected with ErrorValue::CountsAsData, where an error value is data instead of a failure. A
    // comment mark in the first cell still rules the line out, whatever follows it.
    bool hasDataInChecks;
  } cases[] = {
      {"comment mark", {"*comment", "x", 5}, false, 0, false},
      {"blanks only", {"", "   ", BookCell(), " "}, false, 0, false},
      {"0 in the third cell", {BookCell(), BookCell(), 0}, true, 0, true},
      {"False", {false}, true, 0, true},
      {"a region alone", {"R1"}, true, 0, true},
      {"a blank before the mark", {" *x"}, true, 0, true},
      {"an error value as the mark", {BookCell::Error("#N/A"), "x"}, false, 1, true},
      {"an error value after blanks", {"", BookCell::Error("#DIV/0!")}, false, 2, true},
      {"an error value after data", {"x", BookCell::Error("#REF!")}, true, 0, true},
      {"an error value in a comment line", {"*c", BookCell::Error("#N/A")}, false, 0, false},
  };
  std::vector<BookRow> rows;
  std::size_t width = 0;
  for (const auto& c : cases) {
    rows.push_back(c.line);
    width = std::max(width, c.line.size());
  }
  // The transpose has one row per place in the longest line, here 4, and one column per case, here
  // 10. Places a shorter line doesn't reach stay blank cells.
  std::vector<BookRow> columns(width, BookRow(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    for (std::size_t k = 0; k < cases[i].line.size(); ++k) columns[k][i] = cases[i].line[k];
  const workbook::Sheet byRows = SheetOf(rows);
  const workbook::Sheet byColumns = SheetOf(columns);

  for (int i = 1; i <= static_cast<int>(std::size(cases)); ++i) {
    const auto& c = cases[i - 1];
    // Rows and columns count from 1, the line vector from 0. Case 8 fails at place 2, so the
    // message names row 8, column 2 here and row 2, column 8 in the transpose, both with the text
    // of line[1].
    const std::string rowFailure = c.failsAt ? "Cell " + CellName(i, c.failsAt) + " holds the error value " +
                                                   c.line[c.failsAt - 1].text
                                             : "";
    const std::string columnFailure = c.failsAt ? "Cell " + CellName(c.failsAt, i) + " holds the error value " +
                                                      c.line[c.failsAt - 1].text
                                                : "";
    EXPECT_EQ(FailureOf([&] { RowHasData(byRows, i, byRows.Columns()); }), rowFailure) << c.what;
    EXPECT_EQ(FailureOf([&] { ColumnHasData(byColumns, i, byColumns.Rows()); }), columnFailure) << c.what;
    // Asked only where no failure is expected, since these calls are outside FailureOf and a
    // raised error would end the test.
    if (!c.failsAt) {
      EXPECT_EQ(RowHasData(byRows, i, byRows.Columns()), c.hasData) << c.what;
      EXPECT_EQ(ColumnHasData(byColumns, i, byColumns.Rows()), c.hasData) << c.what;
    }
    EXPECT_EQ(RowHasData(byRows, i, byRows.Columns(), ErrorValue::CountsAsData), c.hasDataInChecks) << c.what;
    EXPECT_EQ(ColumnHasData(byColumns, i, byColumns.Rows(), ErrorValue::CountsAsData), c.hasDataInChecks) << c.what;
  }
}

TEST(WorksheetConventions, RowAndColumnListsForLogLines) {
  int count = 0;
  std::string rows;
  // Both the count and the list are updated in place, with a comma put in only between entries.
  AddRowNumberToList(count, rows, 12);
  AddRowNumberToList(count, rows, 15);
  EXPECT_EQ(rows, "12,15");
  EXPECT_EQ(count, 2);

  count = 0;
  std::string columns;
  // The numbers cover one, two and three letters: 300 is 11 * 26 + 14, so KN, and 16384 is 24 *
  // 676 + 6 * 26 + 4, so XFD.
  for (long column : {1, 27, 300, 16384}) AddColumnLetterToList(count, columns, column);
  EXPECT_EQ(columns, "A,AA,KN,XFD");
  EXPECT_EQ(count, 4);
}

// Items match without regard to case or surrounding blanks, and the result keeps the order and the
// duplicates of the list. The empty item in "R1,,R2" is left out of the selected regions but makes
// AllInCollection false; an empty list or a null collection gives "" and false.
TEST(WorksheetConventions, RegionListsAgainstTheSelection) {
  const std::vector<std::string> r1r3 = {"R1", "R3"};
  const std::vector<std::string> r1r2 = {"R1", "R2"};
  const struct {
    const char* list;
    const std::vector<std::string>* collection;
    const char* selected;
    bool all;
  } cases[] = {
      {"r1, R2,R3", &r1r3, "R1,R3", false},
      {"R1, r2", &r1r2, "R1,R2", true},
      {"R1,R3", &r1r2, "R1", false},
      {"r1,R1", &r1r2, "R1,R1", true},
      {"R1,,R2", &r1r2, "R1,R2", false},
      {"", &r1r2, "", false},
      {"R1", nullptr, "", false},
      {"R9", &r1r2, "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SelectedRegionsInList(c.list, c.collection), c.selected) << c.list;
    EXPECT_EQ(AllInCollection(c.list, c.collection), c.all) << c.list;
  }
}

// The whole name must match, with its case and without blanks around it; the common beginning
// BI_TRD is not enough.
TEST(WorksheetConventions, BilateralTradeParameterNamesExactly) {
  for (const char* name : {"BI_TRD(ELC)", "BI_TRD(MAT)", "BI_TRD(ENT)"}) EXPECT_TRUE(IsBiTradeParameterName(name)) << name;
  for (const char* name : {"bi_trd(elc)", " BI_TRD(ELC)", "BI_TRD(ELC) ", "BI_TRD", "BI_TRDCSTE"})
    EXPECT_FALSE(IsBiTradeParameterName(name)) << name;
}

TEST(WorksheetConventions, RegionCellsOfRowOneAndCellB1) {
  const struct {
    BookRow row1;
    // Regions are gathered from column B up to the first blank or error cell, so R4 after the
    // empty cell is not reached. An error value ends the list without raising anything.
    const char* row1Regions;
    // Trimmed at the ends and put in capitals, but blanks inside stay: " r1 , r2 " gives "R1 ,
    // R2".
    const char* b1;
  } cases[] = {
      {{"*** TS DATA ***", "r1", " R2 ", BookCell(), "R4"}, "R1,R2", "R1"},
      {{"*** TS DATA ***", "r1", "  ", "R3"}, "R1", "R1"},
      {{"*** TS DATA ***", "r1", BookCell::Error("#N/A"), "R3"}, "R1", "R1"},
      {{"TS DATA", " r1 , r2 "}, "R1 , R2", "R1 , R2"},
      {{"TS DATA", BookCell::Error("#N/A"), "R2"}, "", ""},
      {{"TS DATA", 5}, "5", "5"},
      {{"TS DATA"}, "", ""},
  };
  testsupport::TempDir dir;
  testsupport::WorkbookBuilder builder;
  // The second row fills column B, so the used range reaches B1 even in the last case, whose first
  // row has only one cell.
  for (std::size_t i = 0; i < std::size(cases); ++i) builder.Sheet("S" + std::to_string(i), {cases[i].row1, {"*", "x"}});
  builder.Save(dir.File("regions.xlsx"));
  const auto book = workbook::Open(dir.File("regions.xlsx"));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    exchange::Worksheet sheet(*book, static_cast<int>(i));
    EXPECT_EQ(ReadRegionsFromRow1(sheet), cases[i].row1Regions) << i;
    // The two ways to B1, through the sheet and through its used range, must agree.
    EXPECT_EQ(SheetCellB1(sheet), cases[i].b1) << i;
    EXPECT_EQ(ArrayCellB1(sheet.UsedRange()), cases[i].b1) << i;
  }
}

}  // namespace
