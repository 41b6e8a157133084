// The same faulty records through every reader of outside records, in each layout: scenario-file
// sections, workbook sheets and the units file. For each case the rows written are the records
// counted good, every refused record is named once in the log, no record after it is lost and no
// value turns into another field.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "exchange/excel_import/sheet_readers.h"
#include "exchange/region_records.h"
#include "exchange/scenario_data_sections.h"
#include "exchange/scenario_file_format.h"
#include "exchange/units_file.h"
#include "support/files.h"
#include "support/query_rows.h"
#include "workbook_import_test.h"

namespace exchangetest {
namespace record_conformance {

using testsupport::BookCell;
using testsupport::BookRow;

enum class Reader {
  FileRegions,  // an old-layout REGIONS section
  FileItems,    // an ITEMS section of REGION1
  FileTSData,   // a TS DATA section of REGION1
  Sheet,        // a sheet whose first row holds its keyword (and REGION1 where the sheet has a region)
  UnitsFile,    // the units file's CAPUNIT DEFAULTS section, the others empty
};

using CellLines = std::vector<BookRow>;

const BookCell kNA = BookCell::Error("#N/A");

std::string LineOf(const BookRow& row) {
  std::string text;
  for (size_t k = 0; k < row.size(); ++k) {
    if (k) text += "\t";
    if (row[k].form == BookCell::Form::Text) text += row[k].text;
    else if (row[k].form == BookCell::Form::Number) text += std::to_string(static_cast<long>(row[k].number));
  }
  return text;
}

CellLines Joined(std::initializer_list<CellLines> parts) {
  CellLines all;
  for (const CellLines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct Outcome {
  long good = 0, bad = 0, skippedSheets = 0;
  std::string log;
};

class RecordConformance : public WorkbookImportTest {
 protected:
  void SetUp() override {
    WorkbookImportTest::SetUp();
    options.SelectedRegions = {"REGION1", "REGION2", "OLDR", "OLDS", "REG9"};
  }

  // `where` is a sheet's keyword, or the region of a file's section (REGION1 when empty).
  Outcome Read(Reader reader, bool oldLayout, const std::string& where, const CellLines& rows) {
    switch (reader) {
      case Reader::Sheet: return ReadSheet(oldLayout, where, rows);
      case Reader::UnitsFile: return ReadUnits(rows);
      default: return ReadSection(reader, oldLayout, where.empty() ? "REGION1" : where, rows);
    }
  }

  // The written rows a case looks at: regions OLDR and OLDS, items of REGION1 named NEW..., the
  // scenario's data rows and comments, and the capacity-unit defaults.
  std::vector<std::string> Written() {
    return testsupport::QueryColumn(
        Db(),
        "SELECT 'region ' || Region || ' ' || Description || ' [' || coalesce(Comment, '') || ']' FROM tblRegions "
        "WHERE Region IN ('OLDR', 'OLDS') "
        "UNION ALL SELECT 'item ' || i.Item || ' [' || coalesce(c.Comment, '') || ']' FROM tblITEMS i LEFT JOIN "
        "tblItemsComments c ON c.Region = i.Region AND c.Item = i.Item "
        "WHERE i.Region = 'REGION1' AND substr(i.Item, 1, 3) = 'NEW' "
        "UNION ALL SELECT 'ts ' || Item1 || ' ' || coalesce(T2005, 'null') || ' ' || coalesce(T2010, 'null') "
        "FROM tblTDATA WHERE ScenarioName = 'NEWS' "
        "UNION ALL SELECT 'ts comment ' || Item1 || ' [' || Comment || ']' FROM tblTDataComments WHERE ScenarioName = "
        "'NEWS' "
        "UNION ALL SELECT 'capunit ' || coalesce(CapUnitDefault, 'null') FROM tblCAPUNITDEFAULTS ORDER BY 1");
  }

  void Forget() {
    Exec("DELETE FROM tblRegions WHERE Region IN ('OLDR', 'OLDS')");
    for (const char* table : {"tblSETS", "tblITEMSUNITS", "tblItemsComments", "tblITEMS"})
      Exec(std::string("DELETE FROM ") + table + " WHERE Region = 'REGION1' AND substr(Item, 1, 3) = 'NEW'");
    Exec("DELETE FROM tblTDATA WHERE ScenarioName = 'NEWS'");
    Exec("DELETE FROM tblTDataComments WHERE ScenarioName = 'NEWS'");
    Exec("DELETE FROM tblCAPUNITDEFAULTS");
  }

 private:
  Outcome ReadSection(Reader reader, bool oldLayout, std::string region, const CellLines& rows) {
    exchange::ImportRun& r = NewRun(oldLayout ? exchange::kOldLayout : exchange::kNewLayout);
    r.Sections = exchange::ScenarioFileSections(r.Format);
    r.RecordNumber = 0;
    r.SelectedRegions = options.SelectedRegions;
    r.FileHasIEOptCodes = TheModel().Flags.IEColumn;
    r.FilePeriodCount = static_cast<int>(TheModel().Periods.PeriodYears.size());
    std::string text;
    for (const BookRow& row : rows) text += LineOf(row) + "\r\n";
    const std::string path = logFolder.File("input.imp");
    testsupport::WriteFile(path, text);
    std::string error;
    EXPECT_TRUE(r.OpenInput(path, error)) << error;
    bool fatal = false;
    if (reader == Reader::FileRegions) ListUtils::ProcessScenarioRegionsInfo(r, "Reading", region, fatal);
    else if (reader == Reader::FileItems) ListUtils::ProcessScenarioItemsInfo(r, "Reading", region, fatal);
    else ListUtils::ProcessScenarioTSDataInfo(r, "Reading", region, fatal);
    EXPECT_FALSE(fatal);
    return {r.GoodRecordCount, r.BadRecordCount, 0, LogText()};
  }

  Outcome ReadSheet(bool oldLayout, const std::string& keyword, CellLines rows) {
    const bool regions = keyword.find("REGIONS") != std::string::npos;
    rows.insert(rows.begin(), regions ? BookRow{keyword} : BookRow{keyword, "REGION1"});
    testsupport::WorkbookBuilder builder;
    // A sheet that makes the workbook the new layout's, REGIONS being in both layouts.
    if (!oldLayout) builder.Sheet("Empty", {{"TS DATA", "REGION1"}});
    builder.Sheet("Records", std::move(rows));
    const DataImport::ExcelImportResult result = DataImport::ImportExcelData(
        prompt, TheModel(), Book(builder), options, lookups, DataImport::StandardSheetReaders());
    EXPECT_NE(result.Outcome, "fatal") << ImportLog();
    return {result.ImportCount, result.ErrorCount, result.SkippedSheets, ImportLog()};
  }

  Outcome ReadUnits(const CellLines& rows) {
    std::string text;
    for (const char* header : {"*** UNIT COMPONENTS ***", "*** UNITS ***", "*** UNIT GROUPS ***",
                               "*** UNIT DEFAULTS ***", "*** CAPUNIT DEFAULTS ***"})
      text += std::string(header) + "\n";
    for (const BookRow& row : rows) text += LineOf(row) + "\n";
    const std::string path = logFolder.File("units.unt");
    testsupport::WriteFile(path, text);
    const std::string log = logFolder.File("ImportUnits.log");
    // The log not shown; the import goes on and says so.
    prompt.Press(ui::Answer::No).Press(ui::Answer::Yes).Press(ui::Answer::OK);
    ListUtils::UnitsImportCounts counts;
    ListUtils::ImportUnits(prompt, TheModel(), {3, path, log, "", false, &counts, ""});
    prompt.Clear();
    return {counts.good, counts.bad, 0, testsupport::ReadFile(log)};
  }
};

// A data row of PP1 in REGION1 with the first two values of the model's six: its fields as a file's
// TS DATA line (new layout: an empty first field; I/E code 0 where the model has the column) or a
// sheet's row.
BookRow DataRow(bool oldLayout, bool ie, const std::vector<std::string>& parameterAndItems, BookCell first,
               BookCell second) {
  BookRow row;
  if (!oldLayout) row.push_back("");
  for (const std::string& field : parameterAndItems) row.push_back(field);
  if (ie) row.push_back("0");
  row.push_back(first);
  row.push_back(second);
  row.insert(row.end(), 4, "null");
  return row;
}

BookRow TLife(bool oldLayout, bool ie, BookCell first, BookCell second) {
  return DataRow(oldLayout, ie, {"NCAP_TLIFE", "PP1", "-", "-", "-", "-", "-"}, first, second);
}

TEST_F(RecordConformance, FaultyRecordsCostOnlyThemselves) {
  const bool ie = TheModel().Flags.IEColumn;
  const BookRow regionSets{"Sets:", "ALL_REG", "REG"}, itemSets{"Sets:", "COM", "NRG"}, units{"Units:", "COMM=", "PJ"};
  const CellLines oldS{{"Region:", "OLDS", "s"}, regionSets, {"Comment:"}, {"End Comment:"}};
  const CellLines newC{{"Item:", "E", "NEWC", "c"}, itemSets, units, {"Comment:"}, {"End Comment:"}};
  const auto regionR = [&](BookCell end) {
    return CellLines{{"Region:", "OLDR", "r"}, regionSets, {"Comment:"}, {"line"}, {end}};
  };
  const auto itemA = [&](BookCell end) {
    return CellLines{{"Item:", "E", "NEWA", "a"}, itemSets, units, {"Comment:"}, {"line"}, {end}};
  };
  const std::string tsOld = "*** TS DATA ***";
  const auto tlife = [](bool oldLayout, BookCell first, BookCell second, bool ieColumn) {
    return TLife(oldLayout, ieColumn, first, second);
  };
  const auto yearHeading = [&](BookCell second) {
    BookRow row{"*", "Parameter", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6"};
    row.insert(row.end(), {2005, second, 2015, 2020, 2025, 2030, "Comment"});
    return row;
  };
  // A bound of PP1 and a side of UC1 in the set TIMES fixes there, each after one outside it.
  const auto bounds = [](bool file, bool ieColumn) {
    return CellLines{DataRow(false, file && ieColumn, {"ACT_BND", "PP1", "-", "-", "ANNUAL", "-", "N"}, 5, 10),
                     DataRow(false, file && ieColumn, {"ACT_BND", "PP1", "-", "-", "ANNUAL", "-", "UP"}, 6, 11)};
  };
  const auto sides = [](bool file, bool ieColumn) {
    return CellLines{DataRow(false, file && ieColumn, {"UC_ACT", "UC1", "-", "PP1", "ANNUAL", "-", "EXP"}, 5, 10),
                     DataRow(false, file && ieColumn, {"UC_ACT", "UC1", "-", "PP1", "ANNUAL", "-", "LHS"}, 6, 11)};
  };
  const std::string boundN =
      "Bound Types Item N in Item6 position does not have appropriate Set Memberships for Parameter 'ACT_BND'.";
  const std::string sideEXP =
      "Labels Item EXP in Item6 position does not have appropriate Set Memberships for Parameter 'UC_ACT'.";
  const auto tlifeRow = [](BookCell first, BookCell second, BookCell third) {
    return BookRow{"", "NCAP_TLIFE", "PP1", "-", "-", "-", "-", "-", first, second, third};
  };
  const auto itemLine = [](const char* component, const char* item) {
    return BookRow{"", component, item, "d", "PJ", "COM,NRG"};
  };
  const CellLines newItems{itemLine("X", "NEWA"), itemLine("E", "NEWB"), itemLine("X", "NEWC"), itemLine("X", "NEWD"),
                           itemLine("E", "NEWE"), itemLine("X", "NEWF")};
  // The refused lines of newItems, NEWA, NEWC, NEWD and NEWF, named at their record numbers.
  const auto skipped = [](std::vector<int> records) {
    std::vector<std::string> named;
    const char* items[] = {"NEWA", "NEWC", "NEWD", "NEWF"};
    for (size_t k = 0; k < records.size(); ++k)
      named.push_back(std::string("Group of records (for Item ") + items[k] + " in Region REGION1) ending near record " +
                      std::to_string(records[k]) + " skipped over because of errors.");
    return named;
  };
  const struct {
    const char* name;
    Reader reader;
    bool oldLayout;
    std::string where;  // a sheet's keyword, or a file section's region
    CellLines rows;
    std::vector<std::string> written;
    long good, bad, skipped;
    std::vector<std::string> named;  // log texts, each once
  } cases[] = {
      // An "End Comment:" with a TAB after it closes its block.
      {"End Comment: and a TAB, regions", Reader::FileRegions, true, "", Joined({regionR("End Comment:\t"), oldS}),
       {"region OLDR r [line]", "region OLDS s []"}, 9, 0, 0, {}},
      {"End Comment: and a TAB, items", Reader::FileItems, true, "", Joined({itemA("End Comment:\t"), newC}),
       {"item NEWA [line]", "item NEWC []"}, 7, 0, 0, {}},
      {"End Comment: and a TAB, region sheet", Reader::Sheet, true, "*** REGIONS ***",
       Joined({regionR("End Comment:\t"), oldS}),
       {"region OLDR r [line]", "region OLDS s []"}, 9, 0, 0, {}},
      // A block whose closing record is lost ends at the next group's keyword.
      {"no End Comment:, regions", Reader::FileRegions, true, "", Joined({regionR("* note"), oldS}),
       {"region OLDR r [line\r\n* note]", "region OLDS s []"}, 10, 0, 0, {}},
      {"no End Comment:, items", Reader::FileItems, true, "", Joined({itemA("* note"), newC}),
       {"item NEWA [line\r\n* note]", "item NEWC []"}, 8, 0, 0, {}},
      // An error value in the closing cell is refused and named; the next group is read.
      {"error value closing a region's comment", Reader::Sheet, true, "*** REGIONS ***", Joined({regionR(kNA), oldS}),
       {"region OLDR r [line]", "region OLDS s []"}, 9, 1, 0, {"Record 6 has error: Cell A6 holds the error value #N/A"}},
      {"error value closing an item's comment", Reader::Sheet, true, "*** ITEMS ***", Joined({itemA(kNA), newC}),
       {"item NEWA [line]", "item NEWC []"}, 7, 1, 0, {"Record 7 has error: Cell A7 holds the error value #N/A"}},
      {"error value closing a data row's comment", Reader::Sheet, true, tsOld,
       {tlife(true, 5, 10, false), {"Comment:"}, {"line"}, {kNA}, tlife(true, 6, 11, false)},
       {"ts PP1 6.0 11.0", "ts comment PP1 [line]"}, 3, 1, 0, {"Record 5 has error: Cell A5 holds the error value #N/A"}},
      // Items of a region the model does not hold are refused, naming it; the section is read on.
      {"items of an unknown region", Reader::FileItems, true, "REG9", Joined({itemA("End Comment:"), newC}), {}, 0, 2, 0,
       {"(for Item NEWA in Region REG9) ending near record 6 skipped over: the model has no region REG9.",
        "(for Item NEWC in Region REG9) ending near record 11 skipped over: the model has no region REG9."}},
      // Numbers: a number beyond a double's range refuses its record; a text that is no number as
      // a whole is read as its leading number with a warning, and counts as written.
      {"1e309 in a data line", Reader::FileTSData, false, "", {tlife(false, "1e309", 1, ie), tlife(false, 2, 3, ie)},
       {"ts PP1 2.0 3.0"}, 1, 1, 0, {"value '1e309' is out of range"}},
      {"1,5 and NaN in a data line", Reader::FileTSData, false, "", {tlife(false, "1,5", "NaN", ie)},
       {"ts PP1 1.0 0.0"}, 1, 0, 0, {"value '1,5' read as 1", "value 'NaN' read as 0"}},
      {"-0 and a blank in a data line", Reader::FileTSData, true, "", {tlife(true, "-0", "", ie)},
       {"ts PP1 0.0 null"}, 1, 0, 0, {}},
      {"1e309 on a sheet", Reader::Sheet, false, "TS DATA",
       {TLife(false, false, "1e309", 1), TLife(false, false, 2, 3)}, {"ts PP1 2.0 3.0"}, 1, 1, 0,
       {"value '1e309' is out of range"}},
      // A capacity-unit default must be a number as a whole.
      {"units: NaN, inf, -inf, 0x10, 1e309", Reader::UnitsFile, false, "",
       {{"T", "CHP", "NaN"}, {"T", "CHP", "inf"}, {"T", "CHP", "-inf"}, {"T", "CHP", "0x10"}, {"T", "CHP", "1e309"},
        {"T", "HPL", "-0"}},
       {"capunit 0.0"}, 1, 5, 0, {}},
      // Refused lines first, last and two in a row cost only themselves.
      // (An item line counts as its three records of the old layout; each problem found with a refused
      // line counts one error: its sets and its group, and on a sheet its component too.)
      {"bad first, last and two in a row, item lines", Reader::FileItems, false, "", newItems,
       {"item NEWB []", "item NEWE []"}, 6, 8, 0, skipped({1, 3, 4, 6})},
      {"bad first, last and two in a row, item sheet", Reader::Sheet, false, "ITEMS", newItems,
       {"item NEWB []", "item NEWE []"}, 6, 12, 0, skipped({2, 4, 5, 7})},
      // A TAB or line break inside a cell stays in its field.
      {"TAB in a description cell", Reader::Sheet, false, "ITEMS",
       {{"", "E", "NEWA", "a\tb", "PJ", "COM,NRG"}, {"", "E", "NEWB", "b", "PJ", "COM,NRG"}},
       {"item NEWA []", "item NEWB []"}, 6, 0, 0, {}},
      {"TAB and CR LF in a comment cell", Reader::Sheet, false, "TS DATA",
       {{"", "NCAP_TLIFE", "PP1", "-", "-", "-", "-", "-", 5, 10, "null", "null", "null", "null", "x\ty\r\nz"}},
       {"ts PP1 5.0 10.0", "ts comment PP1 [x\ty\r\nz]"}, 1, 0, 0, {}},
      // A heading over values that names no year refuses the sheet.
      {"blank year heading", Reader::Sheet, false, "TS DATA", {yearHeading({}), tlifeRow(5, 10, 15)}, {}, 0, 0, 1,
       {"heads columns that hold values with no year: (blank) (column J)"}},
      {"#N/A year heading", Reader::Sheet, false, "TS DATA", {yearHeading(kNA), tlifeRow(5, 10, 15)}, {}, 0, 0, 1,
       {"heads columns that hold values with no year: #N/A (column J)"}},
      {"y2010 year heading", Reader::Sheet, false, "TS DATA", {yearHeading("y2010"), tlifeRow(5, 10, 15)}, {}, 0, 0, 1,
       {"heads columns that hold values with no year: y2010 (column J)"}},
      {"2010.0 year heading", Reader::Sheet, false, "TS&TID DATA", {yearHeading("2010.0"), tlifeRow(5, 10, 15)}, {},
       0, 0, 1, {"heads columns that hold values with no year: 2010.0 (column J)"}},
      // A label where TIMES fixes the set's members must be one the parameter takes there, also
      // without strong checking.
      {"bound N of ACT_BND in a data line", Reader::FileTSData, false, "", bounds(true, ie), {"ts PP1 6.0 11.0"}, 1, 1,
       0, {boundN}},
      {"bound N of ACT_BND on a sheet", Reader::Sheet, false, "TS DATA", bounds(false, false), {"ts PP1 6.0 11.0"}, 1,
       1, 0, {boundN}},
      {"side EXP of UC_ACT in a data line", Reader::FileTSData, false, "", sides(true, ie), {"ts UC1 6.0 11.0"}, 1, 1,
       0, {sideEXP}},
      {"side EXP of UC_ACT on a sheet", Reader::Sheet, false, "TS DATA", sides(false, false), {"ts UC1 6.0 11.0"}, 1,
       1, 0, {sideEXP}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.oldLayout ? ", old layout" : ", new layout"));
    Forget();
    prompt.Clear();
    const Outcome outcome = Read(c.reader, c.oldLayout, c.where, c.rows);
    EXPECT_EQ(Written(), c.written) << outcome.log;
    EXPECT_EQ(outcome.good, c.good) << outcome.log;
    EXPECT_EQ(outcome.bad, c.bad) << outcome.log;
    EXPECT_EQ(outcome.skippedSheets, c.skipped) << outcome.log;
    for (const std::string& text : c.named) {
      const size_t at = outcome.log.find(text);
      EXPECT_NE(at, std::string::npos) << text << "\n" << outcome.log;
      if (at != std::string::npos) EXPECT_EQ(outcome.log.find(text, at + 1), std::string::npos) << text;
    }
  }
}

}  // namespace record_conformance
}  // namespace exchangetest
