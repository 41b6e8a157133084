// The values of "CommData" and "ProcData" sheets: cells merged into records, conflicts, names and
// regions carried down, and on process sheets the topology and PCG rows.

#include "database/component_lookups.h"
#include "exchange/excel_import/data_cell_keys.h"
#include "exchange/excel_import/sheet_readers.h"
#include "support/missing_items.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "workbook_import_test.h"

namespace exchangetest {
namespace {

using testsupport::BookCell;
using testsupport::BookRow;
using testsupport::WorkbookBuilder;

// A data column: row-1 region, parameter header, qualifiers and Year header.
struct Column {
  // Import places these in worksheet rows 1, 4, 5, 6 and 7 of the column. A member left as {}
  // gives an empty cell there, so a case spells out just the headers it depends on.
  BookCell Region, Header, Q1, Q2, Year;
};

// Each test describes a sheet as columns and rows, imports it through the standard readers into
// the target NEWS unless it sets another, and compares the rows found in the two data tables and
// the text of the log with what it expects.
class DataSheetValues : public WorkbookImportTest {
 protected:
  // The parameters and items below are added on top of what the base fixture sets up, so its SetUp
  // has to run first. Tests that need other options change them after this, before their import.
  void SetUp() override {
    WorkbookImportTest::SetUp();
    // Commodity parameters: C_TS, C_TID without qualifiers, C_BND with a bound at position 3, C_QB
    // with a process qualifier and a bound behind the commodity. Process parameters: P_TS of no commodity, P_IN of the
    // input, P_OUT of the output, P_EITHER of either side.
    Exec("INSERT INTO tblPARAMDATA (Parameter, TID, Component1, Component2, Component3, Component4, Component5, "
         "Component6, INOUT) VALUES ('C_TS', 0, 'X', 'E', 'X', 'X', 'X', 'X', NULL), "
         "('C_TID', 1, 'X', 'E', 'X', 'X', 'X', 'X', NULL), ('C_BND', 0, 'X', 'E', 'B', 'X', 'X', 'X', NULL), "
         "('C_QB', 0, 'X', 'E', 'T', 'B', 'X', 'X', NULL), ('P_TS', 0, 'T', 'X', 'X', 'X', 'X', 'X', NULL), "
         "('P_IN', 0, 'T', 'E', 'X', 'X', 'X', 'X', 'I'), ('P_OUT', 1, 'T', 'E', 'X', 'X', 'X', 'X', 'O'), "
         "('P_EITHER', 0, 'T', 'E', 'X', 'X', 'X', 'X', 'A')");
    // In GLOB the underscore is a literal character, so the pattern meets C_TS or P_IN but not
    // COM_PROJ, whose second letter is O. The value -1 has all bits set, so it overlaps any
    // nonzero GroupFlags of an item, such as the 5 and 9 given below.
    Exec("UPDATE tblPARAMDATA SET Component1RegionNum = 1, Component2RegionNum = 1, Component3RegionNum = 1, "
         "GroupFlags1 = -1, GroupFlags2 = -1, GroupFlags3 = -1 WHERE Parameter GLOB '[CP]_*'");
    // These two commodities are added for REGION1 alone, so a case that uses them has to name that
    // region in its rows.
    for (const char* item : {"NRG2", "ENV1"})
      Exec("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('E', 'REGION1', ?)", {dao::Value(item)});
    // The memberships stand in BASE while the imports write to NEWS, so the commodity flags are
    // found in a scenario other than the target.
    Exec("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', 'NRG2', 5), "
         "('BASE', 'REGION1', 'ENV1', 9)");
    Exec("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'REGION1', 'PP3'), ('T', 'REGION1', 'TRD')");
    // 262145 is 2^18 + 1: TRD has the low bit that PP3 has and one high bit besides. ProcessRows
    // expects PP3 to get topology rows and TRD to get none.
    Exec("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', 'PP3', 1), "
         "('NEWS', 'REGION1', 'TRD', 262145)");
    // Both regions of cell B1 are selected by default, so nothing is filtered out by region until
    // a test narrows this list.
    options.SelectedRegions = {"REGION1", "REGION2"};
  }

  // Imports one data sheet: B1 "REGION1,REGION2", the columns from the first data column on, the
  // rows from row 8 on (their leading cells, then one cell per column).
  DataImport::ExcelImportResult Import(const std::string& keyword, const std::vector<Column>& columns,
                                       const std::vector<BookRow>& rows, int firstColumn = 0) {
    // A commodity sheet has four leading cells, A to D, so its data columns start at E; a process
    // sheet has seven, A to G, and starts at H. The column letters in the expected log lines
    // follow from this.
    const std::size_t lead = keyword == "CommData" ? 4 : 7;
    // firstColumn counts from 1 as worksheets do, and 0 means directly after the leading cells. It
    // must not fall inside them, or data would overwrite names: 300 becomes index 299, which is
    // column KN.
    const std::size_t first = firstColumn ? static_cast<std::size_t>(firstColumn - 1) : lead;
    // The seven header rows are made at full width first, so the loop below can assign by index.
    // Rows 2 and 3 stay empty.
    std::vector<BookRow> sheet(7, BookRow(first + columns.size()));
    sheet[0][0] = keyword;
    sheet[0][1] = "REGION1,REGION2";
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // The index is one less than the worksheet row: sheet[3] is row 4 with the parameter,
      // sheet[6] is row 7 with the year.
      sheet[0][first + i] = columns[i].Region;
      sheet[3][first + i] = columns[i].Header;
      sheet[4][first + i] = columns[i].Q1;
      sheet[5][first + i] = columns[i].Q2;
      sheet[6][first + i] = columns[i].Year;
    }
    for (BookRow row : rows) {
      BookRow full(first + columns.size());
      // Leading cells keep their place and the rest move to the first data column: with lead 4 and
      // first 299, cell 4 goes to index 299. A short row leaves its last cells empty, but a row
      // may not hold more than lead plus columns.size() cells, as the index is not checked.
      for (std::size_t c = 0; c < row.size(); ++c) full[c < lead ? c : first + c - lead] = row[c];
      sheet.push_back(full);
    }
    WorkbookBuilder builder;
    builder.Sheet("Data", sheet);
    // The options and lookups come from the fixture, so whatever a test sets in options before
    // calling Import, such as a single selected region, applies to this run.
    return DataImport::ImportExcelData(prompt, TheModel(), Book(builder), options, lookups,
                                       DataImport::StandardSheetReaders());
  }

  // NEWS's data rows: parameter, region, Item1 to Item3, then the I/E code and years (tblTDATA) or
  // "=" and the value (tblTIDDATA); "." for Null.
  std::vector<std::string> Written() {
    // Null is printed as a point to keep it apart from a stored 0, and %g drops needless decimals,
    // so 4.0 reads "4" and 2.5 stays "2.5".
    const auto value = [](const std::string& column) {
      return "CASE WHEN " + column + " IS NULL THEN '.' ELSE printf('%g', " + column + ") END";
    };
    std::string years;
    // Each period column adds a space and its value. In "0 . 1 . 2 . ." the leading 0 is the I/E
    // code and the six texts after it are the years 2005 to 2030 in steps of five, so 1 stands in
    // 2010 and 2 in 2020.
    for (const std::string& column : TheModel().Periods.PeriodColumnNames) years += " || ' ' || " + value(column);
    // Region2 and Item4 to Item6 are not part of the text, so a qualifier stored there does not
    // show in the expected rows.
    const std::string key = "Parameter || ' ' || Region || ' ' || Item1 || ' ' || Item2 || ' ' || Item3";
    // Joining a Null with || would make the whole text Null, hence the coalesce for the I/E code.
    // Ordering by rowid means the expected lists also check the order of writing.
    auto rows = testsupport::QueryColumn(Db(), "SELECT " + key + " || ' ' || coalesce(IEOptCode, '.')" + years +
                                                   " FROM tblTDATA WHERE ScenarioName = 'NEWS' ORDER BY rowid");
    // Time-independent rows are appended after all the yearly ones, whatever their order on the
    // sheet. That is why the case with trimmed cells lists C_QB before C_TID although the C_TID
    // column comes first.
    for (const std::string& row : testsupport::QueryColumn(Db(), "SELECT " + key + " || ' = ' || " + value("Value") +
                                                                     " FROM tblTIDDATA WHERE ScenarioName = 'NEWS' "
                                                                     "ORDER BY rowid"))
      rows.push_back(row);
    return rows;
  }
};

// The log puts the offending text before this ending, as in "column F: abc is neither numeric nor
// ...". The line break is part of the message.
const std::string kNotNumeric = " is neither numeric nor the string 'null'.\nThis invalid numeric entry will be ignored.";

// A row without a region, with none above it, is written for both regions of B1. Columns that
// differ just in the year share one record: 2010 and 2020 give "0 . 1 . 2 . .". The pair 2015-2025
// fills 2015, 2020 and 2025, year 0 gives the I/E code, and a blank year fills the first period. A
// "null" cell still writes a record, with all its years Null. In a conflict neither value is
// written and one error is counted, even when both are 4.
TEST_F(DataSheetValues, CommodityRows) {
  // The plural name of the component is asked of the model, so the expected log line holds
  // whatever name the database gives it.
  const std::string commodities = basGlob::GetComponentPlural(TheModel(), "E");
  // The rows of a case start at worksheet row 8, which is the number the log lines show. The
  // written rows must match in full and in order, while each logged text need only occur somewhere
  // in the log.
  const struct {
    const char* name;
    std::vector<Column> columns;
    std::vector<BookRow> rows;
    std::vector<std::string> written, logged;
    long errors;
  } cases[] = {
      {"years merged; a row without its name refused",
       {{{}, "C_TS", {}, {}, 2010}, {{}, "C_TS", {}, {}, "2020"}},
       {{"", "ELC", "", "", 1, 2}, {"", "", "", "", 3}},
       {"C_TS REGION1 - ELC - 0 . 1 . 2 . .", "C_TS REGION2 - ELC - 0 . 1 . 2 . ."},
       {"Row 9 has error: Value in column E is illegal for parameter C_TS because there is no row entry in the "
        "CommName column.\n\n"},
       1},
      {"the same year twice is a conflict",
       {{{}, "C_QB-UP", "PP1", {}, 2010}, {{}, "C_QB-UP", "PP1", {}, 2010}},
       {{"REGION1", "ELC", "", "", 1, 2}},
       {},
       {"Two or more columns in row 8 specify conflicting numeric entries for combination (C_QB-UP, PP1).\nAll "
        "entries in row 8 for this combination will be ignored.\n\n"},
       1},
      {"I/E code, a pair, a blank year, a bound",
       {{{}, "C_TS", {}, {}, 0}, {{}, "C_TS", {}, {}, "2015-2025"}, {{}, "C_BND-UP", {}, {}, {}}},
       {{"REGION1", "ELC", "", "", 5, 7, 9}},
       {"C_TS REGION1 - ELC - 5 . . 7 7 7 .", "C_BND REGION1 - ELC UP 0 9 . . . . ."},
       {},
       0},
      {"two time-independent columns conflict even when equal",
       {{{}, "C_TID", {}, {}, "TID"}, {{}, "C_TID", {}, {}, "tid"}},
       {{"REGION1", "ELC", "", "", 4, 4}},
       {},
       {"conflicting numeric entries for combination (C_TID)."},
       1},
      {"a row-1 region; a comment column and row",
       {{"REGION2", "C_TID", {}, {}, "TID"}, {"*note", "C_TS", {}, {}, {}}},
       {{"", "ELC", "", "", 6, "abc"}, {"*", "DEMA", "", "", 8}},
       {"C_TID REGION2 - ELC - = 6"},
       {},
       0},
      {"null, a text, an error value",
       {{{}, "C_TS", {}, {}, 2005}, {{}, "C_TS", {}, {}, 2010}, {{}, "C_TS", {}, {}, 2015}},
       {{"REGION1", "ELC", "", "", "null", "abc", BookCell::Error("#DIV/0!")}},
       {"C_TS REGION1 - ELC - 0 . . . . . ."},
       {"Value specification error in row 8 and column F: abc" + kNotNumeric,
        "Cell error in row 8 and column G: Perhaps error such as '#DIV/0!'. This invalid numeric entry will be "
        "ignored.\n"},
       2},
      {"a name that is no commodity skips rows until the next name",
       {{{}, "C_TID", {}, {}, "TID"}},
       {{"REGION1", "PP1", "", "", 1}, {"", "", "", "", 2}, {"", "DEMA", "", "", 3}},
       {"C_TID REGION1 - DEMA - = 3"},
       {"Error in row 8. PP1 is not a valid " + commodities +
        " Item Name for Region REGION1. \nWill skip rows until a valid Commodity name is encountered.\n"},
       1},
      {"qualifier and Year cells trimmed",
       {{{}, "C_TID", {}, {}, " tid"}, {{}, "C_QB-LO", " PP1 ", {}, " 2030"}},
       {{"REGION1", "ELC", "", "", 1, 2}},
       {"C_QB REGION1 - ELC PP1 0 . . . . . 2", "C_TID REGION1 - ELC - = 1"},
       {},
       0},
  };
  // The cases share one database, so both data tables are emptied before each import; otherwise
  // rows of an earlier case would appear in Written.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM tblTDATA");
    Exec("DELETE FROM tblTIDDATA");
    const auto result = Import("CommData", c.columns, c.rows);
    const std::string log = ImportLog();
    // The exact count complements the search for log texts below: an unexpected extra error fails
    // here even when all the expected lines are found.
    EXPECT_EQ(result.ErrorCount, c.errors) << log;
    EXPECT_EQ(Written(), c.written) << log;
    for (const std::string& line : c.logged) EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // This list must be empty after the cases with refused names too, so a refusal is checked both
    // by its log line and by what reached the tables.
    EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
  }
}

// IV is column 256, the last one of the old xls format. The single data column here stands at 300,
// far behind the four leading cells, with empty columns between.
TEST_F(DataSheetValues, AColumnBeyondIVIsReadLikeAnyOther) {
  const auto result = Import("CommData", {{{}, "C_TID", {}, {}, "TID"}}, {{"REGION1", "ELC", "", "", 2.5}}, 300);
  EXPECT_EQ(result.ErrorCount, 0) << ImportLog();
  EXPECT_EQ(Written(), std::vector<std::string>{"C_TID REGION1 - ELC - = 2.5"});
}

// One row of 300 distinct combinations, its last columns beyond IV: every one a record.
TEST_F(DataSheetValues, ThreeHundredCombinationsInOneRow) {
  // The recursive query counts from 0 to 299 and makes the parameters C_N0 to C_N299. They are
  // inserted after SetUp's UPDATE has run, so they must bring their own region number and group
  // flags.
  Exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
       "INSERT INTO tblPARAMDATA (Parameter, TID, Component1, Component2, Component3, Component4, Component5, "
       "Component6, Component2RegionNum, GroupFlags2) SELECT 'C_N' || i, 1, 'X', 'E', 'X', 'X', 'X', 'X', 1, -1 FROM n");
  std::vector<Column> columns;
  BookRow row{"REGION1", "ELC", "", ""};
  for (int i = 0; i < 300; ++i) {
    columns.push_back({{}, "C_N" + std::to_string(i), {}, {}, "TID"});
    // Each value equals the number of its column, so a value written under the wrong parameter
    // would show. The columns run from E to KR: C_N251 stands in IV and the 48 after it lie
    // beyond. The first value also checks that 0 counts as an entry, not as a blank.
    row.push_back(i);
  }

  const auto result = Import("CommData", columns, {row});

  EXPECT_EQ(result.ErrorCount, 0) << ImportLog();
  const std::vector<std::string> written = Written();
  // An ASSERT ends the test here on a wrong count, because front() and back() below may not be
  // called on an empty vector.
  ASSERT_EQ(written.size(), 300u) << ImportLog();
  EXPECT_EQ(written.front(), "C_N0 REGION1 - ELC - = 0");
  EXPECT_EQ(written.back(), "C_N299 REGION1 - ELC - = 299");
}

// A single commodity on the process's side becomes the PCG itself, as ELC does for PP3. Two inputs
// of PP1 become the group PP1-G with one COM_GMAP row each. In the case with ELC and NOSUCH in two
// rows each, the group is still made, with ELC as its one member. When several rows give the same
// process parameter the last one stays: 1 and then 2 leave 2.
TEST_F(DataSheetValues, ProcessRows) {
  const std::string processes = basGlob::GetComponentPlural(TheModel(), "T");
  // Cells under this header hold a mark such as "x" instead of a number. A mark on NRG2 alone
  // makes NRG2 the PCG, although ELC is an input of the same process.
  const Column actunt{{}, "PRC_ACTUNT", "PJ", {}, "TID"};
  // The PCG is settled when the next process name or the end of the sheet is reached, so its
  // errors show that later row: marks in rows 8 and 9 are reported at row 10. The data columns
  // start at H, so the third one is J in the log lines.
  const struct {
    const char* name;
    std::vector<Column> columns;
    std::vector<BookRow> rows;  // A, B (process), C, D, E (CommIN), F (CommOUT), G (side), then the columns
    std::vector<std::string> written, logged;
    long errors;
  } cases[] = {
      {"inputs: topology, then the default PCG as a group at the next process",
       {{{}, "P_TS", {}, {}, 2005}},
       {{"REGION1", "PP1", "", "", "ELC", "", "I", 1},
        {"", "", "", "", "NRG2", "", "", 2},
        {"", "PP3", "", "", "", "ELC", "", {}}},
       {"P_TS REGION1 PP1 - - 0 2 . . . . .", "TOP-IN REGION1 PP1 ELC - = 1",
        "TOP-IN REGION1 PP1 NRG2 - = 1", "COM_GMAP REGION1 - ELC PP1-G = 1", "COM_GMAP REGION1 - NRG2 PP1-G = 1",
        "PRC_ACTUNT REGION1 PP1 - PP1-G = 1", "TOP-OUT REGION1 PP3 ELC - = 1", "PRC_ACTUNT REGION1 PP3 - ELC = 1"},
       {},
       0},
      {"a PRC_ACTUNT mark chooses the PCG; the side and commodity types of the columns",
       {actunt, {{}, "P_IN", {}, {}, {}}, {{}, "P_OUT", {}, {}, "TID"}, {{}, "P_EITHER-O", {}, {}, {}}},
       {{"REGION1", "PP1", "", "", "ELC", "DEMA", "I", {}, 1, 2, 3}, {"", "", "", "", "NRG2", "", "", "x"}},
       {"P_IN REGION1 PP1 ELC - 0 1 . . . . .", "P_EITHER REGION1 PP1 DEMA - 0 3 . . . . .",
        "TOP-IN REGION1 PP1 ELC - = 1", "TOP-OUT REGION1 PP1 DEMA - = 1", "P_OUT REGION1 PP1 DEMA - = 2",
        "TOP-IN REGION1 PP1 NRG2 - = 1", "PRC_ACTUNT REGION1 PP1 - NRG2 = 1"},
       {},
       0},
      {"marks on commodities the region lacks: no group of them, no PCG",
       {actunt},
       {{"REGION1", "PP1", "", "", "NOSUCH1", "", "I", "x"}, {"", "", "", "", "NOSUCH2", "", "", "x"}},
       {},
       {"Error in row 8 when auto-generating TOP-IN. NOSUCH1 is not a valid Item Name for Region REGION1.",
        "Error in row 9 when auto-generating TOP-IN. NOSUCH2 is not a valid Item Name for Region REGION1.",
        "Error in row 10 when carrying out generation of PCG specified in PRC_ACTUNT column. No valid CommIN "
        "Commodities have been specified for Input-Based Process PP1 for Region REGION1.  Unable to determine PCG."},
       3},
      {"a mark on a commodity the region lacks leaves the PCG to the others",
       {actunt},
       {{"REGION1", "PP1", "", "", "ELC", "", "I", "x"}, {"", "", "", "", "NOSUCH", "", "", "x"}},
       {"TOP-IN REGION1 PP1 ELC - = 1", "PRC_ACTUNT REGION1 PP1 - ELC = 1"},
       {"Error in row 9 when auto-generating TOP-IN. NOSUCH is not a valid Item Name for Region REGION1."},
       1},
      {"a mark without CommOUT: no PCG, the fixed entry; one process ending the sheet",
       {actunt},
       {{"REGION1", "PP1", "", "", "ELC", "", "Input", "x"}},
       {"TOP-IN REGION1 PP1 ELC - = 1"},
       {"Error in row 8 and column H: must have CommOUT in row when using PRC_ACTUNT to specify PCG for output-based "
        "process.\n\n",
        "Error near row 9 when when using PRC_ACTUNT column to specify PCG and PRC_ACTUNT for process PP1. No PCG "
        "generated because a PRC_ACTUNT mark stands in a row without CommOUT.\n\n"},
       2},
      {"cells without the names their parameter needs",
       {{{}, "P_IN", {}, {}, {}}, {{}, "P_EITHER", {}, {}, {}}, {{}, "P_EITHER-I-I", {}, {}, {}}},
       {{"REGION1", "PP1", "", "", "", "ELC", "", 1, 2, 3}},
       {"TOP-OUT REGION1 PP1 ELC - = 1", "PRC_ACTUNT REGION1 PP1 - ELC = 1"},
       {"Row 8 has error: Value in column H is illegal for parameter P_IN because there is no row entry in the CommIN "
        "column.\n\n",
        "Parameter P_EITHER must have '-I' or '-O' appended to show whether CommIN or CommOUT.\n\n",
        "Row 8 has error: Value in column J is illegal because header P_EITHER-I-I has an unexpected '-I' or "
        "'-O'.\n\n"},
       3},
      {"a trade process: no topology, no entries",
       {},
       {{"REGION1", "TRD", "", "", "ELC", "", "I"}, {"", "PP3", "", "", "", "ELC"}},
       {"PRC_ACTUNT REGION1 TRD - ELC = 1", "TOP-OUT REGION1 PP3 ELC - = 1", "PRC_ACTUNT REGION1 PP3 - ELC = 1"},
       {},
       0},
      {"a commodity in several rows of a process: its topology once, an unknown one logged in every row",
       {{{}, "P_TS", {}, {}, 2005}},
       {{"REGION1", "PP1", "", "", "ELC", "", "I", 1},
        {"", "", "", "", "ELC", "", "", 2},
        {"", "", "", "", "NOSUCH", "", "", 3},
        {"", "", "", "", "NOSUCH", "", "", 4}},
       {"P_TS REGION1 PP1 - - 0 4 . . . . .", "TOP-IN REGION1 PP1 ELC - = 1", "COM_GMAP REGION1 - ELC PP1-G = 1",
        "PRC_ACTUNT REGION1 PP1 - PP1-G = 1"},
       {"Error in row 10 when auto-generating TOP-IN. NOSUCH is not a valid Item Name for Region REGION1.",
        "Error in row 11 when auto-generating TOP-IN. NOSUCH is not a valid Item Name for Region REGION1."},
       2},
      {"a name that is no process still reaches its PCG",
       {},
       {{"REGION1", "ELC", "", "", "ELC"}, {"", "PP3", "", "", "", "ELC"}},
       {"TOP-OUT REGION1 PP3 ELC - = 1", "PRC_ACTUNT REGION1 PP3 - ELC = 1"},
       {"Error in row 8. ELC is not a valid " + processes +
            " Item Name for Region REGION1. \nWill skip rows until a valid Process name is encountered.\n",
        "Error in row 9 when carrying out default auto-generation of PCG and PRC_ACTUNT. ELC is not a valid Process "
        "Item Name for Region REGION1. No valid CommOUT Commodities have been specified for Output-Based Process ELC "
        "for Region REGION1.  Unable to determine PCG.\n"},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM tblTDATA");
    Exec("DELETE FROM tblTIDDATA");
    // Besides the parameter cells, this import writes topology, group and PRC_ACTUNT rows that no
    // cell states as numbers. A case without data columns therefore still expects rows.
    const auto result = Import("ProcData", c.columns, c.rows);
    const std::string log = ImportLog();
    EXPECT_EQ(result.ErrorCount, c.errors) << log;
    EXPECT_EQ(Written(), c.written) << log;
    for (const std::string& line : c.logged) EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
  }
}

// ENV1 appears just as the qualifier of the FLO_EMIS-I column, not under CommIN or CommOUT, yet
// PP1 must end up with it as an output.
TEST_F(DataSheetValues, AnEmissionColumnAddsTheEmittedCommoditysTopologyFirst) {
  const auto result = Import("ProcData", {{{}, "FLO_EMIS-I", "ENV1", "ANNUAL", {}}},
                             {{"REGION1", "PP1", "", "", "ELC", "", "I", 0.5}});
  const std::vector<std::string> written = Written();
  // A row that was not written gets the index written.size(), so the comparisons below can also
  // tell a missing row.
  const auto at = [&](const std::string& row) {
    return std::find(written.begin(), written.end(), row) - written.begin();
  };
  // This shows that the row exists at all. Without it the order check that follows would pass on a
  // missing TOP-OUT, whose index would be the largest.
  EXPECT_LT(at("TOP-OUT REGION1 PP1 ENV1 - = 1"), static_cast<long>(written.size())) << ImportLog();
  // The input named in the row itself has to come before the output added for the emission. A
  // missing TOP-IN fails here as well, since its index would not be below the other.
  EXPECT_LT(at("TOP-IN REGION1 PP1 ELC - = 1"), at("TOP-OUT REGION1 PP1 ENV1 - = 1"));
  EXPECT_EQ(ImportLog().find("when auto-generating TOP-OUT for FLO_EMIS-I"), std::string::npos) << ImportLog();
}

TEST_F(DataSheetValues, ProgressEveryHundredRowsAndACancelRollsBackTheWorkbook) {
  CancelAt250 progress;
  options.Progress = &progress;
  // The first row names the region and the commodity, and the 299 after it leave both blank, so
  // they rely on the names being carried down.
  std::vector<BookRow> rows{{"REGION1", "ELC", "", "", 0}};
  for (int i = 1; i < 300; ++i) rows.push_back({"", "", "", "", i});
  // The digests are taken before the import so that the tables can be compared as a whole
  // afterwards, not just the rows of one parameter.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Clear();
  // The answer must be scripted beforehand, as the import runs from start to end within the single
  // call below.
  prompt.Press(ui::Answer::OK);
  auto readers = DataImport::StandardSheetReaders();
  // The capture copies the standard reader before the assignment replaces it. Calling
  // readers.ProcessExcelCommTechConstrData inside the lambda instead would call the lambda itself
  // without end.
  readers.ProcessExcelCommTechConstrData = [&, reader = readers.ProcessExcelCommTechConstrData](
                                               DataImport::WorkbookRun& shared, DataImport::SheetVisit& visit) {
    // The run's record counter is reachable only while a sheet is being read, so the display gets
    // its pointer here, before the real reader starts counting.
    progress.record = &shared.Run.RecordNumber;
    reader(shared, visit);
  };
  // The seven header rows are written out by hand because Import offers no way to pass other
  // readers. The parameter is in E4 and its year mark in E7; the data follow from row 8.
  std::vector<BookRow> sheet{{"CommData", "REGION1"}, {}, {}, {"", "", "", "", "C_TID"}, {}, {}, {"", "", "", "", "TID"}};
  sheet.insert(sheet.end(), rows.begin(), rows.end());
  WorkbookBuilder builder;
  builder.Sheet("Data", sheet);

  const auto result = DataImport::ImportExcelData(prompt, TheModel(), Book(builder), options, lookups, readers);

  EXPECT_EQ(result.Outcome, "cancelled");
  // Equal digests show that the records read before the cancel were taken back too, not just the
  // ones after it.
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
  const std::string caption = "Importing Comm/Tech/Constraint Data from worksheet Data\nRecord count = ";
  for (const char* shown : {"100", "200"})
    EXPECT_NE(std::find(progress.captions.begin(), progress.captions.end(), caption + shown), progress.captions.end());
  // A caption at 150 would mean that progress is shown more often than at each hundred, which the
  // two searches above would not notice.
  EXPECT_EQ(std::find(progress.captions.begin(), progress.captions.end(), caption + "150"), progress.captions.end());
}

// A sheet of two regions imported for one: the other region's rows are no errors, so the
// workbook commits when only error-free workbooks are kept.
TEST_F(DataSheetValues, ASheetOfTwoRegionsImportedForOne) {
  options.SelectedRegions = {"REGION1"};
  // With this option the commit depends on an error count of zero, so one error logged for a
  // REGION2 row would also lose the REGION1 row.
  options.ErrorOption = DataImport::kImportErrorFreeFiles;
  const auto result = Import("CommData", {{{}, "C_TID", {}, {}, "TID"}},
                             {{"REGION2", "ELC", "", "", 1}, {"REGION1", "ELC", "", "", 2}, {"REGION2", "", "", "", 3}});
  EXPECT_EQ(result.ErrorCount, 0) << ImportLog();
  EXPECT_TRUE(result.Committed);
  // Of the values 1, 2 and 3 just the 2 stands in a REGION1 row. The last row has no name of its
  // own and still must not be counted as an error.
  EXPECT_EQ(Written(), std::vector<std::string>{"C_TID REGION1 - ELC - = 2"});
}

// A column whose row-1 region is not selected for the import writes nothing into that region, nor
// replaces its rows under merge option 1; its cells are named in the log, and they are no errors.
TEST_F(DataSheetValues, AColumnOfAnUnselectedRegionWritesNothing) {
  options.SelectedRegions = {"REGION1"};
  options.MergeDeleteOption = DataImport::kDeleteDataForItemsOnSheets;
  // This row has the same parameter, region and commodity as the entry in column F. If the import
  // touched REGION2, the 9 would be gone or replaced by 2.
  Exec("INSERT INTO tblTIDDATA (ScenarioName, Region, Region2, Parameter, Item1, Item2, Item3, Item4, Item5, Item6, "
       "Value) VALUES ('NEWS', 'REGION2', '-', 'C_TID', '-', 'ELC', '-', '-', '-', '-', 9)");
  const auto result = Import("CommData", {{{}, "C_TID", {}, {}, "TID"}, {"REGION2", "C_TID", {}, {}, "TID"}},
                             {{"REGION1,REGION2", "ELC", "", "", 1, 2}});
  EXPECT_EQ(result.ErrorCount, 0) << ImportLog();
  // The row with 9 comes first because it was inserted before the import and the list follows the
  // rowid.
  EXPECT_EQ(Written(), (std::vector<std::string>{"C_TID REGION2 - ELC - = 9", "C_TID REGION1 - ELC - = 1"}))
      << ImportLog();
  EXPECT_NE(ImportLog().find("Entry in row 8 and column F ignored: region REGION2 of its column is not selected for "
                             "the import."),
            std::string::npos)
      << ImportLog();
}

// A name cell holding an error value costs its row, which counted no record: the import count is
// that of the rows written, never below it.
TEST_F(DataSheetValues, AnErrorValueAsTheNameCostsItsRowAndNoRecordOfTheCount) {
  const BookCell kNA = BookCell::Error("#N/A");
  // The process case has no other row, so nothing is written. The commodity case loses row 8 and
  // still writes row 9, which shows that the reader goes on after the error value.
  const struct {
    const char* keyword;
    std::vector<Column> columns;
    std::vector<BookRow> rows;
    std::vector<std::string> written;
  } cases[] = {
      {"ProcData", {{{}, "P_TS", {}, {}, "2010"}}, {{"REGION1", kNA, "", "", "", "", "", 1}}, {}},
      {"CommData", {{{}, "C_TID", {}, {}, "TID"}}, {{"REGION1", kNA, "", "", 1}, {"REGION1", "ELC", "", "", 2}},
       {"C_TID REGION1 - ELC - = 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keyword);
    Exec("DELETE FROM tblTIDDATA WHERE ScenarioName = 'NEWS'");
    Exec("DELETE FROM tblTDATA WHERE ScenarioName = 'NEWS'");
    const auto result = Import(c.keyword, c.columns, c.rows);
    // Here one error does not stop the commit, unlike a run that keeps error-free workbooks alone.
    EXPECT_TRUE(result.Committed) << ImportLog();
    // The count of 1 also means that the unreadable process name causes no second error about its
    // PCG, as an unknown process name does in ProcessRows.
    EXPECT_EQ(result.ErrorCount, 1) << ImportLog();
    EXPECT_NE(ImportLog().find("Record 8 has error: Cell B8 holds the error value #N/A"), std::string::npos)
        << ImportLog();
    EXPECT_EQ(Written(), c.written);
    // The expected counts are 0 and 1, so the refused row neither adds to the import count nor is
    // subtracted from it.
    EXPECT_EQ(result.ImportCount, static_cast<long>(c.written.size())) << ImportLog();
  }
}

// With strong checking, BASE data takes the memberships of BASE alone (a run of BASE declares its
// items from there); another target falls back on its own and then on the other scenarios'.
TEST_F(DataSheetValues, StrongCheckingOfBaseDataReadsTheMembershipsOfBaseAlone) {
  options.StrongChecking = true;
  // The same three rows are imported twice. For NEWS all are accepted; for BASE the memberships of
  // DEMT and DEMO lie in other scenarios, which makes the two errors.
  const struct {
    std::string target;
    std::vector<std::string> written;
    long bad;
  } cases[] = {{kTarget, {"DEMA", "DEMT", "DEMO"}, 0}, {"BASE", {"DEMA"}, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    options.TargetScenario = c.target;
    // DEMA has its memberships in BASE, DEMT in NEWS, DEMO in OTHER.
    const auto result = Import("CommData", {{{}, "COM_PROJ", {}, {}, "2010"}},
                               {{"REGION1", "DEMA", "", "", 1}, {"REGION1", "DEMT", "", "", 2}, {"REGION1", "DEMO", "", "", 3}});
    EXPECT_EQ(result.ErrorCount, c.bad) << ImportLog();
    // Written reads NEWS alone, so this test asks for the rows of its own target. Filtering by
    // scenario also keeps the rows of the first case out of the second.
    EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Item2 FROM tblTDATA WHERE ScenarioName = ? AND Parameter = 'COM_PROJ' "
                                             "ORDER BY rowid", {dao::Value(c.target)}),
              c.written);
    // The text is looked up for DEMT; the refusal of DEMO is covered by the error count and by its
    // absence from the written rows.
    if (c.bad)
      EXPECT_NE(ImportLog().find("Commodities Item DEMT in Item2 position does not have any Set Memberships associated "
                                 "with it."),
                std::string::npos)
          << ImportLog();
  }
}

TEST(DataCellTexts, NumbersBoundsAndYears) {
  const struct {
    const char* text;
    bool numeric;
  } numbers[] = {{"null", true}, {" -1.5e+3 ", true}, {"+.5", true}, {"7.", true}, {"1E3", true},
                 {"NULL", false}, {"1,5", false}, {"0x10", false}, {"inf", false}, {"1e", false},
                 {".", false}, {"1.2.3", false}, {"", false}, {"- 1", false}};
  // The word null counts in lower case only. Blanks around a number are allowed but not after its
  // sign, digits may be missing on one side of the point but not on both, and an exponent needs
  // digits. A decimal comma, hex and "inf" are refused.
  for (const auto& n : numbers) EXPECT_EQ(modNewImportExcel::IsNumericOrNull(n.text), n.numeric) << n.text;
  EXPECT_EQ(modNewImportExcel::GetBoundTypeFromSuffix("ACT_BND-UP"), "UP");
  // The suffix has to be in capitals, and as the next line shows, a bound name without a hyphen
  // before it does not count. Both give an empty text.
  EXPECT_EQ(modNewImportExcel::GetBoundTypeFromSuffix("ACT_BND-up"), "");
  EXPECT_EQ(modNewImportExcel::GetBoundTypeFromSuffix("FX"), "");
}

}  // namespace
}  // namespace exchangetest
