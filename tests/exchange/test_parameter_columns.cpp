// The header check of the data columns of "CommData" and "ProcData" sheets, through the import
// run: one sheet per table, a column per case, the verdicts as the data reader gets them.

#include "database/component_lookups.h"
#include "exchange/excel_import/parameter_columns.h"
#include "exchange/excel_import/sheet_readers.h"
#include "platform/workbook/cell.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "workbook_import_test.h"

namespace exchangetest {
namespace {

using testsupport::BookCell;
using testsupport::BookRow;
using testsupport::WorkbookBuilder;

// One data column: its row-1 cell, header rows 4 to 7, and what the check makes of it: the log
// message ("" for a good header) and the process parameter type.
struct ColumnCase {
  // A cell given as {} has Form::None, and Check leaves it out of the sheet.
  BookCell row1, header, q1, q2, year;
  std::string message;
  // Stays 0 where a case names no type; it is compared for bad columns too.
  int type = 0;
};

// Feeds header cells to an import run and compares three things per column: whether it got a
// verdict, what the verdict says, and its log line. SetUp declares parameters whose component
// slots decide which qualifiers a header needs; Check builds the sheet, runs the import and does
// the comparing.
class ParameterColumns : public WorkbookImportTest {
 protected:
  void SetUp() override {
    WorkbookImportTest::SetUp();
    options.SelectedRegions = {"REGION1"};
    // C_TS, C_TID: no qualifier; C_ONE: a process at position 1; C_TWO: a process and a time slice.
    Exec("INSERT INTO tblPARAMDATA (Parameter, TID, Component1, Component2, Component3, Component4, Component5, "
         "Component6, INOUT) VALUES ('C_TS', 0, 'X', 'E', 'X', 'X', 'X', 'X', NULL), "
         "('C_TID', 1, 'X', 'E', 'X', 'X', 'X', 'X', NULL), ('C_ONE', 0, 'T', 'E', 'X', 'X', 'X', 'X', NULL), "
         "('C_TWO', 0, 'T', 'E', 'W', 'X', 'X', 'X', NULL), ('P_TS', 0, 'T', 'X', 'X', 'X', 'X', 'X', 'I'), "
         "('P_IN', 0, 'T', 'E', 'X', 'X', 'X', 'X', 'I'), ('P_EITHER', 0, 'T', 'E', 'X', 'X', 'X', 'X', 'A')");
    // In GLOB the underscore is an ordinary character, so this reaches names that begin with C_ or
    // P_ and leaves others, such as FLO_EMIS, alone. LIKE would treat it as a wildcard.
    Exec("UPDATE tblPARAMDATA SET Component1RegionNum = 1, Component2RegionNum = 1, Component3RegionNum = 1, "
         "GroupFlags1 = -1, GroupFlags2 = -1, GroupFlags3 = -1 WHERE Parameter GLOB '[CP]_*'");
    const auto& years = TheModel().Periods.PeriodYears;
    // Stops SetUp before years[1] is read from a shorter list. The tests take y1-y2 as a valid
    // range and y2-y1 as a reversed one, so the first two years must ascend.
    ASSERT_GE(years.size(), 2u);
    y1 = std::to_string(years[0]);
    y2 = std::to_string(years[1]);
  }

  // Imports a sheet whose data columns begin at `first`, one per case, with a value in row 8;
  // checks each column's log line and verdict, and gives the log.
  std::string Check(const std::string& keyword, int first, const std::vector<ColumnCase>& columns,
                    const std::vector<int>& at = {}) {
    // Index 0 is sheet row 1 with the keyword and region, indexes 3 to 6 are the header rows, and
    // index 7 is the data row.
    std::vector<BookRow> rows(8);
    rows[0] = {keyword, "REGION1"};
    rows[7] = {"REGION1", "ITEM"};
    std::vector<int> placed;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // Columns count from 1, so 5 is E. An entry in `at` overrides the running position, which
      // allows a gap such as 14 followed by 300.
      const int column = i < at.size() ? at[i] : first + static_cast<int>(i);
      placed.push_back(column);
      // The place in this array is the row index: the two {} entries are rows 2 and 3, and the
      // closing 1 is the value in row 8.
      const BookCell cells[] = {columns[i].row1, {}, {}, columns[i].header, columns[i].q1, columns[i].q2,
                                columns[i].year, 1};
      for (int r = 0; r < 8; ++r) {
        if (cells[r].form == BookCell::Form::None) continue;
        // Rows grow here and never shrink; a plain resize to a smaller column would drop cells
        // already placed.
        if (rows[r].size() < static_cast<std::size_t>(column)) rows[r].resize(column);
        rows[r][column - 1] = cells[r];
      }
    }
    WorkbookBuilder builder;
    builder.Sheet("Data", rows);
    std::map<int, DataImport::DataColumnHeader> verdicts;
    DataImport::SheetReaders readers = DataImport::StandardSheetReaders();
    // The data reader is swapped for one that just copies the verdicts out, so the values below
    // the headers are not read and add no errors to the count.
    readers.ProcessExcelCommTechConstrData = [&](DataImport::WorkbookRun&, DataImport::SheetVisit& visit) {
      verdicts = visit.ColumnHeaders;
    };
    const auto result = DataImport::ImportExcelData(prompt, TheModel(), Book(builder), options, lookups, readers);
    const std::string log = ImportLog();
    long bad = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const ColumnCase& c = columns[i];
      const std::string line = "Error in column " + workbook::ColumnLetters(placed[i]) + ". " + c.message + "\n";
      SCOPED_TRACE(line);
      // An asterisk at the start of the row-1 cell takes the column out of the check: it gets no
      // verdict at all, not even a bad one.
      const bool passedOver = c.row1.form == BookCell::Form::Text && c.row1.text.starts_with("*");
      EXPECT_EQ(verdicts.contains(placed[i]), !passedOver);
      if (passedOver) continue;
      // For a missing column operator[] adds a default verdict; the expectation above has reported
      // that already, and the loop goes on.
      const DataImport::DataColumnHeader verdict = verdicts[placed[i]];
      EXPECT_EQ(verdict.Good, c.message.empty());
      EXPECT_EQ(verdict.TechParamType, c.type);
      if (c.message.empty()) continue;
      ++bad;
      EXPECT_NE(log.find(line), std::string::npos) << log;
    }
    // Equal counts rule out errors that no case expects, which the search for single lines would
    // miss.
    EXPECT_EQ(result.ErrorCount, bad) << log;
    return log;
  }

  std::string y1, y2;
};

TEST_F(ParameterColumns, CommodityHeaders) {
  const std::string processes = basGlob::GetComponentPlural(TheModel(), "T");
  const std::string slices = basGlob::GetComponentPlural(TheModel(), "W");
  // Begins with the quote that closes the refused year, so a case puts the opening quote and the
  // year in front.
  const std::string notYear = "' is not the IEOptcode Indicator (0) and is not a valid Year specification (blank, "
                              "single Year, or pair of Years separated by , or -).";
  // The first case lands in column E and the 21st in Y (5 + 20 = 25), hence cell Y5 in the last
  // message, row 5 being Qualifier1; a case inserted earlier shifts that address. Accepted years
  // are blank, the number 0, one model year, or two ascending years joined by a comma or hyphen.
  // Blanks around the whole text pass, blanks around the hyphen do not. TID, in either letter
  // case, is good for C_TID but not for C_TS, and C_TID refuses a blank.
  Check("CommData", 5,
        {
            {{}, "C_TS", {}, {}, {}, ""},
            {{}, "P_TS", {}, {}, {}, "'P_TS' is not a valid CommData Parameter."},
            {{}, {}, "x", {}, {}, "'' is not a valid CommData Parameter."},
            {{}, "NOPE-UP", {}, {}, {}, "'NOPE-UP' is not a valid CommData Parameter."},
            {{}, "C_TS-UP", {}, {}, y1 + "-" + y2, ""},
            {{}, "C_ONE", "PP1", "X", {}, " Qualifier2 of 'X' specified, when not needed, for Parameter C_ONE."},
            {{}, "C_ONE", {}, {}, {}, processes + " Qualifier1 is missing for Parameter C_ONE. "},
            {{}, "C_TWO", {}, {}, {},
             processes + " Qualifier1 is missing for Parameter C_TWO. " + slices +
                 " Qualifier2 is missing for Parameter C_TWO."},
            {{}, "C_TS", "Q", {}, {}, "Qualifier1 of 'Q' specified, when not needed, for Parameter C_TS. "},
            {{}, "C_TS", {}, {}, y1, ""},
            {{}, "C_TS", {}, {}, " " + y1 + "," + y2 + " ", ""},
            {{}, "C_TS", {}, {}, 0, ""},
            {{}, "C_TS", {}, {}, y2 + "-" + y1, "'" + y2 + "-" + y1 + notYear},
            {{}, "C_TS", {}, {}, "1066", "'1066" + notYear},
            {{}, "C_TS", {}, {}, y1 + " - " + y2, "'" + y1 + " - " + y2 + notYear},
            {{}, "C_TS", {}, {}, "TID", "'TID" + notYear},
            {{}, "C_TID", {}, {}, "TID", ""},
            {{}, "C_TID", {}, {}, "tid", ""},
            {{}, "C_TID", {}, {}, {}, "Parameter C_TID is a TID parameter, so '' is not a valid specification."},
            {"*note", "NOPE", {}, {}, {}, ""},
            {{}, "C_TS", BookCell::Error("#N/A"), {}, {}, "Cell Y5 holds the error value #N/A"},
        });
}

TEST_F(ParameterColumns, ProcessHeadersAndTheirCommodityTypes) {
  const std::string slices = basGlob::GetComponentPlural(TheModel(), "W");
  const std::string commodities = basGlob::GetComponentPlural(TheModel(), "E");
  // On this sheet Qualifier1 is the commodity and Qualifier2 the time slice. P_TS, with no
  // commodity slot, gives type 0; P_IN, with INOUT 'I', gives 2; P_EITHER, with 'A' and an -I or
  // -O suffix, gives 1. P_IN and P_EITHER are good without a commodity in Qualifier1, while
  // FLO_EMIS is not.
  const std::string log =
      Check("ProcData", 8,
            {
                {{}, "P_TS", {}, {}, {}, "", 0},
                {{}, "P_IN", {}, {}, {}, "", 2},
                {{}, "P_EITHER-I", {}, {}, {}, "", 1},
                {{}, "P_EITHER-UP-O", {}, {}, {}, "", 1},
                {{}, "C_TS", {}, {}, {}, "'C_TS' is not a valid ProcData Parameter."},
                {{}, "FLO_EMIS", "ELC", {}, {},
                 " " + slices + " Qualifier2 is missing for Parameter FLO_EMIS."},
                {{}, "FLO_EMIS", {}, "ANY", {},
                 commodities + " Qualifier1 is missing for Parameter FLO_EMIS. "},
                {{}, "P_TS", {}, {}, {}, "", 0},  // beyond column IV
            },
            {8, 9, 10, 11, 12, 13, 14, 300});
  // Columns 12 to 14 are L, M and N. Column 300 is good, so it is not in the list.
  EXPECT_NE(log.find("** 3 (Parameter, Qualifier1, Qualifier2, Year) headers have problems, in columns L,M,N.\n"),
            std::string::npos)
      << log;
}

TEST_F(ParameterColumns, TheSummaryNamesTheBadColumns) {
  // The cases fill E to H, with the bad ones at F and H. The good G between them shows that the
  // summary lists single columns and not a span.
  std::string log = Check("CommData", 5,
                          {{{}, "C_TS", {}, {}, {}, ""},
                           {{}, "NOPE", {}, {}, {}, "'NOPE' is not a valid CommData Parameter."},
                           {{}, "C_TS", {}, {}, {}, ""},
                           {{}, "C_TS", {}, {}, "TID", "'TID' is not the IEOptcode Indicator (0) and is not a valid "
                                                      "Year specification (blank, single Year, or pair of Years "
                                                      "separated by , or -)."}});
  EXPECT_NE(log.find("\n** Checking that (Parameter, Qualifier1, Qualifier2, Year) header info in each column is "
                     "valid.\n\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("** 2 (Parameter, Qualifier1, Qualifier2, Year) headers have problems, in columns F,H.\n\n"),
            std::string::npos)
      << log;
  // With no bad column the count and letters give way to one all-OK sentence. A year in the header
  // leaves the type of P_IN at 2.
  log = Check("ProcData", 8, {{{}, "P_IN", {}, {}, y1, "", 2}});
  EXPECT_NE(log.find("** All of the (Parameter, Qualifier1, Qualifier2, Year) headers are OK.\n\n"), std::string::npos)
      << log;
}

// Declarations of two regions and a process data sheet with one bad column, imported for one
// region: the items of that region, the bad column logged and counted, the workbook rolled back
// when only error-free workbooks are kept.
TEST_F(ParameterColumns, AWorkbookWithABadColumnImportedForOneRegion) {
  WorkbookBuilder builder;
  builder.Sheet("Comm", {{"Commodities", "REGION1,REGION2"}, {}, {}, {}, {}, {}, {},
                         {"REGION1,REGION2", "NC1", "First", "PJ", "COM,NRG"}});
  builder.Sheet("Proc", {{"Processes", "REGION1,REGION2"}, {}, {}, {}, {}, {}, {},
                         {"", "NP1", "Plant", "PJ,PJa", "PRC"}});
  // Row 4 has seven blanks, then P_TS in column H and NOPE in column I, with the values 1 and 2
  // under them in row 8.
  builder.Sheet("PD", {{"ProcData", "REGION1,REGION2"}, {}, {}, {"", "", "", "", "", "", "", "P_TS", "NOPE"}, {}, {},
                       {}, {"REGION1", "NP1", "", "", "", "NC1", "", 1, 2}});
  const std::string book = Book(builder);
  const auto items = [&] {
    return testsupport::QueryColumn(Db(), "SELECT Region || ' ' || Item FROM tblITEMS WHERE Item IN ('NC1', 'NP1') "
                                          "ORDER BY Region, Item");
  };
  const auto kept =
      DataImport::ImportExcelData(prompt, TheModel(), book, options, lookups, DataImport::StandardSheetReaders());
  const std::string log = ImportLog();
  EXPECT_EQ(kept.ErrorCount, 1) << log;
  // The sheets declare their items for two regions, but the options select REGION1, so no REGION2
  // row appears. The bad column does not keep the good declarations out.
  EXPECT_EQ(items(), (std::vector<std::string>{"REGION1 NC1", "REGION1 NP1"}));
  EXPECT_NE(log.find("Error in column I. 'NOPE' is not a valid ProcData Parameter.\n\n** 1 (Parameter, Qualifier1, "
                     "Qualifier2, Year) headers have problems, in columns I.\n"),
            std::string::npos)
      << log;

  // Removes what the first import kept, so that the second has items to add again. The digests are
  // taken after this, as they are the state a refused import has to leave.
  Exec("DELETE FROM tblITEMS WHERE Item IN ('NC1', 'NP1')");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  options.ErrorOption = DataImport::kImportErrorFreeFiles;
  const auto refused =
      DataImport::ImportExcelData(prompt, TheModel(), book, options, lookups, DataImport::StandardSheetReaders());
  EXPECT_EQ(refused.ErrorCount, 1) << ImportLog();
  EXPECT_FALSE(refused.Committed);
  // The digests would also show the items of Comm and Proc, whose sheets have no errors: one bad
  // column takes back the whole workbook.
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
}

TEST(ParameterColumnSuffixes, AreCutAsHeadersWriteThem) {
  // inOut is the expected result of StripInOutSuffix and bound that of StripBoundSuffix, both for
  // the same header. Direction suffixes are cut from the end, more than one if need be: X-IN-I
  // becomes X, but FLO_SHAR-O-LO stays whole because -LO follows the -O. For X-LO-UP the bound cut
  // takes out -LO and leaves X-UP. Letter case matters, so x-up is unchanged.
  const struct {
    std::string header, inOut, bound;
  } cases[] = {
      {"ACT_BND-UP", "ACT_BND-UP", "ACT_BND"},  {"FLO_SHAR-I", "FLO_SHAR", "FLO_SHAR-I"},
      {"FLO_SHAR-O-LO", "FLO_SHAR-O-LO", "FLO_SHAR-O"}, {"X-LO-UP", "X-LO-UP", "X-UP"},
      {"X-IN-I", "X", "X-IN-I"},  {"x-up", "x-up", "x-up"}, {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(modNewImportExcel::StripInOutSuffix(c.header), c.inOut) << c.header;
    EXPECT_EQ(modNewImportExcel::StripBoundSuffix(c.header), c.bound) << c.header;
  }
  // Positions count from 1, the first match wins and 0 means not found. The second argument limits
  // how many leading entries are searched: 5 is second in {2, 5}, so a limit of 1 misses it.
  EXPECT_EQ(modNewImportExcel::FindPositionInList(5, 2, {2, 5, 5}), 2);
  EXPECT_EQ(modNewImportExcel::FindPositionInList(5, 1, {2, 5}), 0);
}

}  // namespace
}  // namespace exchangetest
