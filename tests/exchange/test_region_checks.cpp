/*
 * Exercises the region checks that an Excel sheet goes through before its data is read. The first
 * tests call the single checks on arrays built in memory: column A against the sheet's region
 * list, the row 1 regions of data columns against that list, and column A against row 1. Their
 * findings come back through output parameters, as a count with a list of rows or columns, or as a
 * message. The last test runs SheetRegionChecksOK on a saved workbook, where the findings become
 * one text and a failed stage keeps the later ones from running.
 */
#include <gtest/gtest.h>

#include "core/progress.h"
#include "exchange/excel_import/region_checks.h"
#include "exchange/excel_import/worksheet_conventions.h"
#include "sheet_table.h"
#include "support/files.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"

namespace {

using namespace modNewImportExcel;
using excel_import_testing::BookCell;
using excel_import_testing::DenseRows;
using excel_import_testing::RowWith;
using excel_import_testing::SheetOf;
using excel_import_testing::SparseRows;

const BookCell kNA = BookCell::Error("#N/A");

// An entry passes when the given list holds all its regions, whatever their case: R1,r2 in row 2
// passes, while R1,R3 in row 3 fails because of R3. Blank cells and entries starting with an
// asterisk are skipped. Row 6 has nothing beside its region and is still reported when the flag is
// off. An error value counts as a bad entry.
TEST(RegionChecks, ColumnAListsWithinTheSheetsRegionList) {
  const auto array = SheetOf(SparseRows{
      {1, {"ITEMS", "R1,R2"}},
      {2, {"R1,r2", "x"}},
      {3, {"R1,R3", "x"}},
      {4, {"*R9", "x"}},
      {5, {"", "x"}},
      {6, {"R9"}},
      {7, {"  ", "x"}},
      {9, {"R9", "x"}},
      {10, {kNA, "x"}},
  });
  // Setting the flag drops rows 3 and 6 and keeps 9 and 10, so the count goes from 4 to 2.
  const struct {
    bool home;
    int count;
    const char* rows;
  } cases[] = {{false, 4, "3,6,9,10"}, {true, 2, "9,10"}};
  for (const auto& c : cases) {
    // Both outputs start with stale values, so a check that added to them instead of setting them
    // would fail here.
    int count = -1;
    std::string rows = "old";
    EXPECT_FALSE(RegionListsInColACheckOK(array, "R1,R2", c.home, count, rows));
    EXPECT_EQ(count, c.count) << c.home;
    EXPECT_EQ(rows, c.rows) << c.home;
  }
  int count = 0;
  std::string rows;
  EXPECT_FALSE(RegionListsInColACheckOK(array, "R1,R2,R3,R9", true, count, rows));  // only the error value
  EXPECT_EQ(rows, "10");
}

TEST(RegionChecks, RowOneRegionsOfDataColumnsWithinTheSheetsRegionList) {
  auto row1 = RowWith({{1, "CommData"}, {2, "R1,R2"}, {4, "R9"}, {5, "R1"}, {6, "r2"}, {7, "R3"},
                       {9, "*R9"}, {10, BookCell::Error("#REF!")}, {300, "R9"}});
  auto row8 = RowWith({{1, "R1"}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {300, 1}});
  const auto array = SheetOf(SparseRows{{1, row1}, {8, row8}});
  testsupport::StrictPrompt prompt;
  int count = 0;
  std::string columns;
  EXPECT_FALSE(RegionInRow1ChecksOK(prompt, array, "R1,R2", count, columns));
  EXPECT_EQ(columns, "G,J,KN");
  EXPECT_EQ(count, 3);
}

TEST(RegionChecks, ColumnAAgainstRowOneConflictsEachColumnOnceAtItsFirstRow) {
  const auto array = SheetOf(SparseRows{
      {1, RowWith({{1, "ProcData"}, {2, "R1,R2"}, {8, "R1"}, {9, "R2"}, {10, "R2"}, {11, "R1"}, {12, "R1"}})},
      {4, RowWith({{8, "PRC_CAPACT"}, {10, " BI_TRD(ELC) "}})},
      {8, RowWith({{1, ""}, {9, 1}})},                             // above the first list: not tested
      {9, RowWith({{1, "R1"}, {8, 1}, {9, 1}, {10, 1}})},          // I conflicts; J (bilateral R2) does not
      {10, RowWith({{1, "*R2"}, {8, 1}})},                         // a comment row keeps the list
      {11, RowWith({{1, "R2"}, {8, 1}, {9, 1}, {10, 1}, {12, 1}})},  // H and L plain, J bilateral
      {12, RowWith({{1, ""}, {11, 1}})},                           // inherits R2: K conflicts
      {13, RowWith({{1, "R1"}, {9, 1}})},                          // I again: already named
  });
  testsupport::StrictPrompt prompt;
  std::string message = "old";
  EXPECT_FALSE(RegionListsInColA_RegionInRow1CheckOK(prompt, array, message));
  EXPECT_EQ(message,
            "\n     Non-BiTrade ColA vs Row1 Region Conflict for Row 9 for columns: I."
            "\n     Non-BiTrade ColA vs Row1 Region Conflict for Row 11 for columns: H,L."
            "\n     BiTrade ColA vs Row1 Region Conflict for Row 11 for columns: J."
            "\n     Non-BiTrade ColA vs Row1 Region Conflict for Row 12 for columns: K.");

  // Column H has data but no region in row 1, so R9 in column A has nothing to conflict with. The
  // message left from the call above must be cleared.
  const auto withoutRegions = SheetOf(SparseRows{{1, {"ProcData", "R1"}}, {8, RowWith({{1, "R9"}, {8, 1}})}});
  EXPECT_TRUE(RegionListsInColA_RegionInRow1CheckOK(prompt, withoutRegions, message));
  EXPECT_EQ(message, "");
}

TEST(RegionChecks, ErrorValuesFailTheirRowOrColumnAndNeverStopTheChecks) {
  const auto array = SheetOf(SparseRows{
      {1, RowWith({{1, "ProcData"}, {2, "R1"}, {8, "R1"}, {9, BookCell::Error("#REF!")}})},
      {4, RowWith({{8, kNA}})},                                        // no bilateral parameter
      {8, RowWith({{1, "R1"}, {8, BookCell::Error("#DIV/0!")}, {9, 1}})},  // H holds data, agrees with R1
      {9, RowWith({{1, kNA}, {8, 1}})},
  });
  testsupport::StrictPrompt prompt;
  int count = 0;
  std::string list;
  EXPECT_FALSE(RegionInRow1ChecksOK(prompt, array, "R1", count, list));
  EXPECT_EQ(list, "I");
  EXPECT_FALSE(RegionListsInColACheckOK(array, "R1", false, count, list));
  EXPECT_EQ(list, "9");
  std::string message;
  EXPECT_FALSE(RegionListsInColA_RegionInRow1CheckOK(prompt, array, message));
  EXPECT_EQ(message,
            "\n     Non-BiTrade ColA vs Row1 Region Conflict for Row 8 for columns: I."
            "\n     Non-BiTrade ColA vs Row1 Region Conflict for Row 9 for columns: H.");
}

// Here true means that nothing was checked, and only the message box tells the two apart. Each
// check shows one box, hence the two queued answers.
TEST(RegionChecks, ASheetOfAnotherKindIsALogicErrorAndPasses) {
  const auto array = SheetOf(SparseRows{{1, {"Processes", "R1", "", "", "", "", "", "R9"}}, {8, {"R9", 1}}});
  testsupport::StrictPrompt prompt;
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  int count = 0;
  std::string columns, message;
  EXPECT_TRUE(RegionInRow1ChecksOK(prompt, array, "R1", count, columns));
  EXPECT_TRUE(RegionListsInColA_RegionInRow1CheckOK(prompt, array, message));
  EXPECT_EQ(prompt.Texts(),
            (std::vector<std::string>{
                "Logic error in modNewImportExcel::RegionInRow1ChecksOK. Please contact Veltrane!!",
                "Logic error in modNewImportExcel::RegionListsInColA_RegionInRow1CheckOK. Please contact Veltrane!!"}));
}

// Keeps the captions in the order they were shown, so a test can tell how far the checks got.
class Captions : public core::Progress {
 public:
  void Show(const std::string& caption, double) override { shown.push_back(caption); }
  bool CancelRequested() override { return false; }
  std::vector<std::string> shown;
};

TEST(RegionChecks, TheChecksOfADataSheetBeforeItIsRead) {
  const std::string checking = "Checking column A regionlists and region in row 1 for worksheet ";
  const std::string conflicts = "Checking no conflict between regionlists in column A and region in row 1 for worksheet ";
  // The captions number says how many stages began: 0 when no region in B1 is selected, 1 when the
  // list checks fail, 2 when the conflict check was reached. The column A and row 1 checks share
  // the first stage and both run, as "Both" shows. The row 1 text brings its own leading line
  // break, so it starts with one even when column A had no fault.
  const struct {
    const char* name;
    SparseRows rows;
    std::string result;
    int captions;
  } cases[] = {
      {"Unselected", {{1, {"CommData", "R9"}}, {8, {"R9", "", "", "", 1}}},
       "     (None of the regions listed in cell B1 (R9) is among the regions selected for import.)", 0},
      {"ErrorInB1", {{1, {"CommData", kNA}}, {8, {"R1", "", "", "", 1}}},
       "     (None of the regions listed in cell B1 () is among the regions selected for import.)", 0},
      {"ColumnA",
       {{1, {"CommData", "R1,R2", "", "", "R1"}}, {8, {"R3", "", "", "", 1}}},
       "     (In column A, 1 region/regionlists are not among the regions R1,R2 listed in cell B1.\n"
       "     The rows in which these invalid column A region/regionlists occur are: 8.)",
       1},
      {"RowOne",
       {{1, RowWith({{1, "CommData"}, {2, "R1,R2"}, {300, "R9"}})}, {8, RowWith({{1, "R1"}, {300, 1}})}},
       "\n     (In row 1, 1 regions are not among the regions R1,R2 listed in cell B1.\n"
       "     The columns in which these invalid row 1 regions occur are: KN.)",
       1},
      {"Both",
       {{1, RowWith({{1, "ProcData"}, {2, "R1"}, {8, "R9"}})}, {8, RowWith({{1, "R1"}, {8, 1}})}, {9, {"R3", 1}}},
       "     (In column A, 1 region/regionlists are not among the regions R1 listed in cell B1.\n"
       "     The rows in which these invalid column A region/regionlists occur are: 9.)\n"
       "     (In row 1, 1 regions are not among the regions R1 listed in cell B1.\n"
       "     The columns in which these invalid row 1 regions occur are: H.)",
       1},
      {"Conflict",
       {{1, RowWith({{1, "ProcData"}, {2, "R1,R2"}, {300, "R1"}})}, {8, RowWith({{1, "R2"}, {300, 1}})}},
       "\n     Non-BiTrade ColA vs Row1 Region Conflict for Row 8 for columns: KN.", 2},
      {"Passes", {{1, {"CommData", "R1,R2", "", "", "R1"}}, {8, {"R1", "", "", "", 1}}}, "", 2},
  };
  testsupport::TempDir dir;
  testsupport::WorkbookBuilder builder;
  for (const auto& c : cases) builder.Sheet(c.name, DenseRows(c.rows));
  const std::string path = dir.File("data.xlsx");
  builder.Save(path);
  const std::string before = testsupport::ReadFile(path);
  const auto book = workbook::Open(path);
  const std::vector<std::string> selected = {"R1", "R2"};
  testsupport::StrictPrompt prompt;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    // Sheets were added in the order of the cases, so the case's index is also its sheet's index.
    exchange::Worksheet sheet(*book, static_cast<int>(i));
    Captions progress;
    const auto showCaption = [&](const std::string& caption) { progress.Show(caption, -1); };
    EXPECT_EQ(SheetRegionChecksOK(prompt, sheet, SheetCellB1(sheet), &selected, false, showCaption), c.result)
        << c.name;
    const std::vector<std::string> all = {checking + c.name, conflicts + c.name};
    EXPECT_EQ(progress.shown, std::vector<std::string>(all.begin(), all.begin() + c.captions)) << c.name;
  }
  // Checking must leave the workbook file as it was, byte for byte.
  EXPECT_EQ(testsupport::ReadFile(path), before);
}

}  // namespace
