// The new-layout data sheets read through the workbook import with the standard readers, on the
// engine's model (years 2005 to 2030, so a time-series row has its values in I to N and its comment
// in O; a time-independent row its value in I and its comment in J).

#include <algorithm>

#include "exchange/excel_import/sheet_readers.h"
#include "regions/region_collections.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/table_digests.h"
#include "support/xlsb_builder.h"
#include "workbook_import_test.h"

namespace exchangetest {
namespace {

using testsupport::BookCell;
using testsupport::BookRow;
using testsupport::WorkbookBuilder;

// A COM_PROJ row of ELC (in both regions) with the region list, the first value and the comment.
BookRow ComProj(std::string regions, BookCell value, BookCell comment = {}) {
  // Eight key fields fill A to H, the value goes to I, five empty cells stand for J to N, and the
  // comment lands in O. Both the record's field numbers and the cell names in the log depend on
  // these positions.
  return {std::move(regions), "COM_PROJ", "-", "ELC", "-", "-", "-", "-", value, {}, {}, {}, {}, {}, comment};
}
// A NCAP_TLIFE row of PP1 (in REGION1 only).
BookRow TLife(std::string regions, BookCell value) {
  // The row ends at column I, so the later periods are missing rather than empty, and it brings no
  // comment column.
  return {std::move(regions), "NCAP_TLIFE", "PP1", "-", "-", "-", "-", "-", value};
}

class DataSheets : public WorkbookImportTest {
 protected:
  // The sheet alone, or behind a home sheet, or behind an empty "TS DATA" sheet that makes a
  // workbook of a mixed sheet the new layout's.
  enum class Before { Nothing, HomeSheet, NewLayoutSheet };
  DataImport::ExcelImportResult ImportSheet(const std::string& keyword, const std::string& b1,
                                            std::vector<BookRow> rows, Before before = Before::Nothing) {
    // The keyword row becomes row 1, so the first row passed in is sheet row 2 and record 2.
    // Behind a home sheet a new-layout sheet is read from row 8 on.
    rows.insert(rows.begin(), BookRow{keyword, b1});
    WorkbookBuilder builder;
    if (before == Before::HomeSheet) builder.Sheet("Home", {{"ZORv6-Home"}});
    if (before == Before::NewLayoutSheet) builder.Sheet("Empty", {{"TS DATA", "REGION1"}});
    builder.Sheet("Data", std::move(rows));
    return DataImport::ImportExcelData(prompt, TheModel(), Book(builder), options, lookups,
                                       DataImport::StandardSheetReaders());
  }
  // The time-series rows: region, parameter, Item1, Item2, the first two values.
  std::vector<std::string> TSRows() {
    // Joining a Null with || makes the whole text Null, so each value that may be Null is turned
    // into the word first.
    return Texts("SELECT Region || ' ' || Parameter || ' ' || Item1 || ' ' || Item2 || ' ' || "
                 "coalesce(T2005, 'null') || ' ' || coalesce(T2010, 'null') FROM tblTDATA WHERE ScenarioName = 'NEWS' "
                 "ORDER BY rowid");
  }
  std::vector<std::string> TIDRows() {
    return Texts("SELECT Region || ' ' || Parameter || ' ' || Item1 || ' ' || coalesce(Value, 'null') FROM tblTIDDATA "
                 "WHERE ScenarioName = 'NEWS' ORDER BY rowid");
  }
  std::vector<std::string> TSComments() {
    return Texts("SELECT Region || ' ' || Item2 || ': ' || Comment FROM tblTDataComments WHERE ScenarioName = 'NEWS' "
                 "ORDER BY rowid");
  }
  std::vector<std::string> Texts(const std::string& sql) {
    std::vector<std::string> texts;
    for (auto row = Db().OpenReader(sql); row.Next();) texts.push_back(row.Get(0).ToText());
    return texts;
  }
};

TEST_F(DataSheets, EachRowIsWrittenForTheRegionsOfItsCurrentRegionList) {
  // In the first case REGION3 is listed in B1 but gets no row. In the second, "region2" with its
  // leading blank repeats REGION2 and is dropped. In the fourth, the row with an empty column A
  // inherits the unselected REGION3, so it writes nothing and counts neither as good nor as bad.
  // In the last, the lone REGION1 counts as the one bad record, yet it narrows the list from two
  // regions to one for the row below.
  const struct {
    const char* name;
    std::string b1;
    std::vector<BookRow> rows;
    std::vector<std::string> written;
    long good, bad;
  } cases[] = {
      {"no column A: B1's selected regions", "REGION1,REGION2,REGION3", {ComProj("", 1)},
       {"REGION1 COM_PROJ - ELC 1.0 null", "REGION2 COM_PROJ - ELC 1.0 null"}, 2, 0},
      {"each region once, in list order", "REGION1,REGION2", {ComProj("REGION2, region2,REGION1", 1)},
       {"REGION2 COM_PROJ - ELC 1.0 null", "REGION1 COM_PROJ - ELC 1.0 null"}, 2, 0},
      {"kept across comment and empty rows", "REGION1,REGION2",
       {ComProj("REGION1", 1), {"* note"}, {}, TLife("", 2)},
       {"REGION1 COM_PROJ - ELC 1.0 null", "REGION1 NCAP_TLIFE PP1 - 2.0 null"}, 2, 0},
      {"unselected regions write nothing, nor the rows below", "REGION1,REGION3",
       {ComProj("REGION3", 1), ComProj("", 2)}, {}, 0, 0},
      {"a row of its column A alone changes the list and is refused", "REGION1,REGION2",
       {{"REGION1"}, TLife("", 3)}, {"REGION1 NCAP_TLIFE PP1 - 3.0 null"}, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM tblTDATA");
    const auto result = ImportSheet("TS DATA", c.b1, c.rows);
    EXPECT_EQ(result.Outcome, "committed");
    EXPECT_EQ(TSRows(), c.written);
    // The count goes by rows written, not by sheet rows: one COM_PROJ row for two regions counts
    // 2.
    EXPECT_EQ(result.ImportCount, c.good);
    EXPECT_EQ(result.ErrorCount, c.bad);
    if (!c.bad) {
      EXPECT_EQ(ImportLog().find("has error"), std::string::npos) << ImportLog();
    }
  }
}

TEST_F(DataSheets, RowsAreReadFromTheFirstDataRowByPosition) {
  // With a home sheet the rows 2 to 7 are header rows, never read; row 8 is record 8.
  std::vector<BookRow> rows(6, ComProj("REGION1", 9));
  // Six good rows fill sheet rows 2 to 7 and this one is row 8. Were reading to start too early,
  // value 9 would show up in the table; were it to start too late, the error would be missing.
  rows.push_back({"REGION1", "UNKNOWN"});
  const auto result = ImportSheet("TS DATA", "REGION1", rows, Before::HomeSheet);
  EXPECT_EQ(TSRows(), std::vector<std::string>{});
  EXPECT_EQ(result.ErrorCount, 1);
  EXPECT_NE(ImportLog().find("Record 8 has error: "), std::string::npos) << ImportLog();

  // A row shorter than the record: the missing values are Null; blanks are an empty field, never
  // "null" or the value of the row above; a value holding an error value is Null, the rest written.
  Exec("DELETE FROM tblTDATA");
  const auto second = ImportSheet("TS DATA", "REGION1,REGION2",
                                  {{"REGION1", "COM_PROJ", "-", "ELC", "-", "-", "-", "-", 4, 5},
                                   {"", "NCAP_TLIFE", "PP1", "-", "-", "-", "-", "-", 7, "   "},
                                   {"REGION2", "COM_PROJ", "-", "ELC", "-", "-", "-", "-",
                                    BookCell::Error("#N/A"), 8}});
  EXPECT_EQ(TSRows(), (std::vector<std::string>{"REGION1 COM_PROJ - ELC 4.0 5.0", "REGION1 NCAP_TLIFE PP1 - 7.0 null",
                                                "REGION2 COM_PROJ - ELC null 8.0"}));
  // The row with the error value counts on both sides: as written, since its other value is
  // stored, and as one error for the cell.
  EXPECT_EQ(second.ImportCount, 3);
  EXPECT_EQ(second.ErrorCount, 1);
  EXPECT_NE(ImportLog().find("Record 4 has error: Cell I4 holds the error value #N/A\n"), std::string::npos)
      << ImportLog();
}

// A model of as many periods as a database holds (100): its rows, with the comment, have more
// fields than a record of a scenario file may.
TEST_F(DataSheets, AModelOfManyPeriodsReadsAValueForEach) {
  testsupport::FixtureOptions many;
  // The fixture's own years have to go first, or they would be added to the hundred set here.
  many.years.clear();
  for (int year = 2001; year <= 2100; ++year) many.years.push_back(year);
  testsupport::ModelFixture big(many);
  big.Region("REGION2").Scenario(kTarget).Item("REGION1", "T", "PP1", 1 | 2);
  big.Close();
  // The lookups still read from the model opened before. They are closed before the other database
  // is opened and opened again on it, so that the import looks up this model's items and
  // parameters.
  lookups.CloseImportLookupRecordsets();
  prompt.Press(ui::Answer::OK);
  Open(big.Path());
  lookups.OpenImportLookupRecordsets(Db());
  BookRow row{"", "NCAP_TLIFE", "PP1", "-", "-", "-", "-", "-"};
  // Period k holds the value k, so T2001 = 1 and T2100 = 100 show that neither end of the row has
  // shifted. With the eight key fields and the comment the row has 109 fields.
  for (int k = 1; k <= 100; ++k) row.push_back(k);
  row.push_back("note");

  const auto result = ImportSheet("TS DATA", "REGION1", {row});

  EXPECT_EQ(result.ErrorCount, 0) << ImportLog();
  EXPECT_EQ(Texts("SELECT T2001 || ' ' || T2100 FROM tblTDATA"), std::vector<std::string>{"1.0 100.0"});
  EXPECT_EQ(Texts("SELECT Comment FROM tblTDataComments"), std::vector<std::string>{"note"});
}

TEST_F(DataSheets, TheIECodeColumnStandsBeforeTheValuesWhenTheWorkbookHasOne) {
  options.IEOptCodeSpecified = true;
  ImportSheet("TS DATA", "REGION1", {{"", "NCAP_TLIFE", "PP1", "-", "-", "-", "-", "-", 2, 10, 20}});
  EXPECT_EQ(TSRows(), std::vector<std::string>{"REGION1 NCAP_TLIFE PP1 - 10.0 20.0"});
  EXPECT_EQ(Db().Scalar("SELECT IEOptCode FROM tblTDATA").ToLong(), 2);
}

// An exported workbook holds the I/E column; read without the option, each value would land one
// period late and the last one in the comment column. Its sheet is skipped instead, and named.
TEST_F(DataSheets, ASheetWhoseRowsHoldAnIEColumnTheOptionDeniesIsSkipped) {
  const BookRow exported{"", "NCAP_TLIFE", "PP1", "-", "-", "-", "-", "-", 2, 4.5, 4.8, 5.0, 5.3, 5.8, 6.2};
  // The word "null" in a cell holds its place as a Null value. With the option ticked it is the
  // second value after the code, so T2010 is Null and the 2 behind it belongs to 2015.
  const BookRow withNull{"", "COM_PROJ", "-", "ELC", "-", "-", "-", "-", 2, 1, "null", 2, 3, 4, "null"};
  for (const bool option : {false, true}) {
    SCOPED_TRACE(option ? "the option ticked" : "the option unticked");
    Exec("DELETE FROM tblTDATA");
    options.IEOptCodeSpecified = option;
    const auto result = ImportSheet("TS DATA", "REGION1", {exported, withNull});
    if (option) {
      EXPECT_EQ(TSRows(), (std::vector<std::string>{"REGION1 NCAP_TLIFE PP1 - 4.5 4.8",
                                                    "REGION1 COM_PROJ - ELC 1.0 null"}));
      EXPECT_EQ(result.SkippedSheets, 0);
    } else {
      EXPECT_EQ(TSRows(), std::vector<std::string>{});
      EXPECT_EQ(result.SkippedSheets, 1);
      EXPECT_NE(ImportLog().find("**** Skipped processing of sheet: TS DATA  REGION1    (Data)\n     (Its rows hold 7 "
                                 "value columns where the model has 6 periods: the sheet has an I/E column"),
                std::string::npos)
          << ImportLog();
    }
  }
}

// A heading row that names years places each value under its year, whatever the order or number
// of the year columns; one that names no year leaves the columns in their places. A year the model
// lacks, a year named twice, or an I/E column named against the option keeps the sheet from being
// read, named in the log.
TEST_F(DataSheets, ValuesAreTakenByTheYearTheirHeadingNames) {
  // Fills A to H with the key headings, so the first value heading stands in column I, above the
  // first value given to tlife.
  const auto heading = [](std::vector<BookCell> valueHeadings) {
    BookRow row{"*", "Parameter", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6"};
    row.insert(row.end(), valueHeadings.begin(), valueHeadings.end());
    return row;
  };
  const auto tlife = [](std::vector<BookCell> values) {
    BookRow row{"", "NCAP_TLIFE", "PP1", "-", "-", "-", "-", "-"};
    row.insert(row.end(), values.begin(), values.end());
    return row;
  };
  const struct {
    const char* name;
    std::string keyword;
    bool ieOption;
    std::vector<BookRow> rows;
    std::string written;  // IEOptCode, T2005 .. T2030 and the comment of the one row
    std::string skipLine;  // the log's reason when the sheet is skipped
  } cases[] = {
      {"years in another order, 2015 missing, then the comment", "TS DATA", false,
       {heading({2010, 2005, "2020", 2030, 2025, "Comment"}), tlife({10, 5, 20, 30, 25, "note"})},
       "0 5.0 10.0 null 20.0 25.0 30.0 note", ""},
      {"the I/E column named where the option says there is one", "TS DATA", true,
       {heading({"IEOptCode", 2030, 2005}), tlife({3, 30, 5})}, "3 5.0 null null null null 30.0 -", ""},
      {"\"0\" names the I/E column too", "TS DATA", true,
       {heading({"0", 2005, 2010}), tlife({2, 5, 10})}, "2 5.0 10.0 null null null null -", ""},
      {"a heading row without years: by position", "TS DATA", false,
       {heading({"Values"}), tlife({5, 10, 15, 20, 25, 30})}, "0 5.0 10.0 15.0 20.0 25.0 30.0 -", ""},
      {"below a home sheet, among the header rows", "TS DATA", false,
       {{}, heading({2030, 2005}), {}, {}, {}, {}, tlife({30, 5})}, "0 5.0 null null null null 30.0 -", ""},
      {"old layout", "*** TS DATA ***", false,
       {{"*Parameter", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", 2010, 2005},
        {"NCAP_TLIFE", "PP1", "-", "-", "-", "-", "-", 10, 5}},
       "0 5.0 10.0 null null null null -", ""},
      {"a year the model lacks", "TS DATA", false,
       {heading({2005, 2012, 2010, 2013}), tlife({5, 12, 10, 13})}, "",
       "     (Its heading row, row 2, names years that are not periods of the model: 2012 (column J), 2013 (column "
       "L). Their values cannot be placed.)"},
      {"a year named twice", "TS DATA", false, {heading({2005, 2010, 2005}), tlife({5, 10, 6})}, "",
       "     (Its heading row, row 2, names a year twice: 2005 (columns I and K).)"},
      {"the option ticked, no I/E column named", "TS DATA", true, {heading({2005, 2010}), tlife({5, 10})}, "",
       "     (Its heading row, row 2, names no I/E column, but 'Excel Files contain I/E Opt Column' says the "
       "workbooks have one. Import it again with that option unticked.)"},
      {"an I/E column named, the option unticked", "TS DATA", false,
       {heading({"IEOptCode", 2005}), tlife({3, 5})}, "",
       "     (Its heading row, row 2, names an I/E column (column I), but 'Excel Files contain I/E Opt Column' "
       "says the workbooks have none. Import it again with that option ticked.)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM tblTDATA");
    // The query below picks the comment with a subselect that is not tied to the data row, so a
    // comment left by an earlier case would be reported for this one.
    Exec("DELETE FROM tblTDataComments");
    options.IEOptCodeSpecified = c.ieOption;
    // The case's name decides whether a home sheet goes in front, so a new name for that case must
    // still start with "below". Its heading is then on row 3 and its data on row 8.
    const bool home = std::string(c.name).starts_with("below");
    const auto result = ImportSheet(c.keyword, "REGION1", c.rows, home ? Before::HomeSheet : Before::Nothing);
    const std::vector<std::string> written = Texts(
        "SELECT IEOptCode || ' ' || coalesce(T2005, 'null') || ' ' || coalesce(T2010, 'null') || ' ' || "
        "coalesce(T2015, 'null') || ' ' || coalesce(T2020, 'null') || ' ' || coalesce(T2025, 'null') || ' ' || "
        "coalesce(T2030, 'null') || ' ' || coalesce((SELECT Comment FROM tblTDataComments), '-') FROM tblTDATA");
    EXPECT_EQ(written, c.written.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.written});
    // A skipped sheet is counted in SkippedSheets and not as an error.
    EXPECT_EQ(result.ErrorCount, 0) << ImportLog();
    EXPECT_EQ(result.SkippedSheets, c.skipLine.empty() ? 0 : 1);
    if (!c.skipLine.empty()) {
      // The reason has to follow directly on the line that names the sheet, hence one search for
      // both lines together.
      EXPECT_NE(ImportLog().find("**** Skipped processing of sheet: " + c.keyword + "  REGION1    (Data)\n" +
                                 c.skipLine + "\n"),
                std::string::npos)
          << ImportLog();
    }
  }
}

// Trade sheets and the time-series rows of a mixed sheet are read by their years as well; a
// time-independent row of a mixed sheet keeps its value in column I.
TEST_F(DataSheets, TradeAndMixedSheetsTakeTheirTimeSeriesValuesByYear) {
  // Region2 shifts the trade columns by one, so the values start in J. J is headed 2010 and holds
  // 0.2, K is headed 2005 and holds 0.1.
  const auto result = ImportSheet("TS TRADE", "REGION1,REGION2",
                                  {{"*Region", "Region2", "Parameter", "Item1", "Item2", "Item3", "Item4", "Item5",
                                    "Item6", 2010, 2005, "Comment"},
                                   {"REGION1", "REGION2", "IRE_FLO", "PP1", "ELC", "-", "ANNUAL", "-", "ELC", 0.2, 0.1,
                                    "trade note"}});
  EXPECT_EQ(Texts("SELECT T2005 || ' ' || T2010 FROM tblTDATA"), std::vector<std::string>{"0.1 0.2"});
  EXPECT_EQ(Texts("SELECT Comment FROM tblTDataComments"), std::vector<std::string>{"trade note"});
  EXPECT_EQ(result.ErrorCount, 0) << ImportLog();

  Exec("DELETE FROM tblTDATA");
  Exec("DELETE FROM tblTDataComments");
  const auto mixed = ImportSheet("TS&TID DATA", "REGION1",
                                 {{"*", "Parameter", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", 2030, 2005,
                                   "Comment"},
                                  {"", "PRC_CAPACT", "PP1", "-", "-", "-", "-", "-", 2, "tid note"},
                                  {"", "NCAP_TLIFE", "PP1", "-", "-", "-", "-", "-", 30, 5, "ts note"}});
  EXPECT_EQ(TIDRows(), std::vector<std::string>{"REGION1 PRC_CAPACT PP1 2.0"});
  EXPECT_EQ(Texts("SELECT Comment FROM tblTIDDataComments"), std::vector<std::string>{"tid note"});
  EXPECT_EQ(Texts("SELECT T2005 || ' ' || T2030 FROM tblTDATA"), std::vector<std::string>{"5.0 30.0"});
  EXPECT_EQ(Texts("SELECT Comment FROM tblTDataComments"), std::vector<std::string>{"ts note"});
  EXPECT_EQ(mixed.ErrorCount, 0) << ImportLog();
}

// An .xls as LibreOffice saves it (tests/workbook/fixtures): a formula's stored result is its
// value, an error result one logged error, a text of 30,000 characters on another sheet hides no
// sheet, and a comment's LF reads as CR LF. A cell that cannot be read is named with its reason.
TEST_F(DataSheets, AnXlsWorkbookGivesEveryValueOrNamesTheCellItCannotRead) {
  const std::string saved = testsupport::ReadFile(testsupport::SourceFolder() + "/tests/workbook/fixtures/import_values.xls");
  // The STRING record that holds the text result of J2's formula, given another record number.
  const std::string stringRecord("\x07\x02\x04\x00\x01\x00\x00" "7", 8);
  std::string withoutText = saved;
  const auto at = withoutText.find(stringRecord);
  // Without this stop a changed fixture file would make the replace below throw, as the position
  // would lie outside the text.
  ASSERT_NE(at, std::string::npos);
  // Two bytes replace two bytes, so the records behind keep their places and the rest of the file
  // reads as before.
  withoutText.replace(at, 2, "\x34\x12");
  const struct {
    const char* name;
    std::string bytes;
    std::string firstRow;
    long bad;
    std::string logged;
  } cases[] = {
      {"as saved", saved, "REGION1 COM_PROJ - ELC 4.5 7.0", 1, "Record 3 has error: Cell I3 holds the error value #DIV/0!"},
      {"a formula without its text result", withoutText, "REGION1 COM_PROJ - ELC 4.5 null", 2,
       "Error: cell J2 of sheet Data cannot be read: the text result of its formula is missing. Its value is not "
       "imported."},
  };
  // Both files share the error value in I3, which gives the first error. The changed one adds the
  // unreadable J2 as a second and loses that value alone: 4.5 in front of it, the comment and the
  // row below are still stored.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM tblTDATA");
    Exec("DELETE FROM tblTDataComments");
    const std::string path = logFolder.File("values.xls");
    testsupport::WriteFile(path, c.bytes);
    const auto result =
        DataImport::ImportExcelData(prompt, TheModel(), path, options, lookups, DataImport::StandardSheetReaders());
    EXPECT_EQ(result.Outcome, "committed");
    EXPECT_EQ(TSRows(), (std::vector<std::string>{c.firstRow, "REGION1 NCAP_TLIFE PP1 - null 8.0"}));
    EXPECT_EQ(TSComments(), std::vector<std::string>{"REGION1 ELC: first\r\nsecond"});
    EXPECT_EQ(result.ErrorCount, c.bad);
    EXPECT_NE(ImportLog().find(c.logged), std::string::npos) << ImportLog();
  }
}

// An .xlsb gives every kind of cell record: texts inline and shared, RK and real numbers, the
// results of formulas, Booleans and error values.
TEST_F(DataSheets, AnXlsbWorkbookGivesEveryKindOfCell) {
  namespace bin = testsupport::xlsb;
  // Shared "-" in the columns given, the first with its column, the others in the records without one.
  const auto dashes = [](unsigned from, unsigned to) {
    // Index 0 is the "-" in the string list saved with the workbook. The first cell states its
    // column and each later one stands one column further, so dashes(5, 8) fills E to H and
    // dashes(3, 3) is a single cell.
    std::string cells = bin::Shared(from, 0);
    for (unsigned c = from + 1; c <= to; ++c) cells += bin::NextCell(7, bin::U32(0));
    return cells;
  };
  const std::string data =
      bin::Row(1) + bin::Text(1, "TS DATA") + bin::Shared(2, 1) +  //
      bin::Row(2) + bin::Text(1, "REGION1") + bin::Shared(2, 2) + dashes(3, 3) + bin::Text(4, "ELC") + dashes(5, 8) +
      bin::Rk(9, 450 << 2 | 3) + bin::FormulaText(10, "7") + bin::Real(11, 2.5) + bin::Blank(12) +
      bin::Text(15, "first\nsecond") +  //
      bin::Row(3) + bin::Text(1, "REGION1") + bin::Shared(2, 3) + bin::Text(3, "PP1") + dashes(4, 8) + bin::FormulaError(9, 0x07) +
      bin::FormulaNumber(10, 8) + bin::Error(11, 0x2A) + bin::Bool(15, true) +  //
      bin::Row(4) + bin::Text(1, "REGION2") + bin::Shared(2, 2) + dashes(3, 3) + bin::Text(4, "ELC") + dashes(5, 8) +
      bin::Rk(9, 12 << 2 | 2) + bin::FormulaBool(15, false);
  const std::string path = logFolder.File("values.xlsb");
  // The order of the strings is their index: the Shared cells above refer to 1 for the regions, 2
  // for COM_PROJ and 3 for NCAP_TLIFE.
  testsupport::XlsbBuilder()
      .Strings({"-", "REGION1,REGION2", "COM_PROJ", "NCAP_TLIFE"})
      .Sheet("Data", data)
      .Save(path);
  const auto result =
      DataImport::ImportExcelData(prompt, TheModel(), path, options, lookups, DataImport::StandardSheetReaders());
  EXPECT_EQ(result.Outcome, "committed");
  EXPECT_EQ(Texts("SELECT Region || ' ' || Parameter || ' ' || Item1 || ' ' || Item2 || ' ' || coalesce(T2005, "
                  "'null') || ' ' || coalesce(T2010, 'null') || ' ' || coalesce(T2015, 'null') FROM tblTDATA "
                  "WHERE ScenarioName = 'NEWS' ORDER BY Region, Parameter"),
            (std::vector<std::string>{"REGION1 COM_PROJ - ELC 4.5 7.0 2.5", "REGION1 NCAP_TLIFE PP1 - null 8.0 null",
                                      "REGION2 COM_PROJ - ELC 12.0 null null"}));
  std::vector<std::string> comments = TSComments();
  // Sorted so that the check does not depend on the order in which the comments were stored.
  std::sort(comments.begin(), comments.end());
  EXPECT_EQ(comments,
            (std::vector<std::string>{"REGION1 -: True", "REGION1 ELC: first\r\nsecond", "REGION2 ELC: False"}));
  // The two error values of row 3 cost one error each, while the row itself is written with its
  // remaining value 8 and its comment.
  EXPECT_EQ(result.ErrorCount, 2);
  for (const char* logged :
       {"Record 3 has error: Cell I3 holds the error value #DIV/0!", "Record 3 has error: Cell K3 holds the error value #N/A"})
    EXPECT_NE(ImportLog().find(logged), std::string::npos) << ImportLog();
}

TEST_F(DataSheets, TheCommentColumnWritesEditsAndRemovesButASheetWithoutOneKeepsComments) {
  // The first row has no region list and so writes "first" for both regions. The second then
  // replaces REGION2's comment within the same sheet, and its quotes are stored as typed.
  ImportSheet("TS DATA", "REGION1,REGION2", {ComProj("", 1, "first"), ComProj("REGION2", 1, "\"quoted\" x")});
  EXPECT_EQ(TSComments(), (std::vector<std::string>{"REGION1 ELC: first", "REGION2 ELC: \"quoted\" x"}));

  // REGION2 is not selected this time, so its comment has to survive the edit of REGION1's.
  ImportSheet("TS DATA", "REGION1", {ComProj("", 2, "second")});
  EXPECT_EQ(TSComments(), (std::vector<std::string>{"REGION1 ELC: second", "REGION2 ELC: \"quoted\" x"}));

  // The used range ends before the comment column: the stored comment stays.
  ImportSheet("TS DATA", "REGION1", {{"", "COM_PROJ", "-", "ELC", "-", "-", "-", "-", 3}});
  EXPECT_EQ(TSComments().size(), 2u);

  // The column is there and the row's cell is empty: the comment goes.
  const auto result = ImportSheet("TS DATA", "REGION1,REGION2", {ComProj("", 4), ComProj("REGION2", 4, "kept")});
  // The first row empties the comment of both regions and the second gives REGION2 a new one. It
  // is that second row's text that makes the sheet reach the comment column at all.
  EXPECT_EQ(TSComments(), (std::vector<std::string>{"REGION2 ELC: kept"}));
  EXPECT_EQ(Db().Scalar("SELECT HasComment FROM tblTDATA WHERE Region = 'REGION1'").ToLong(), 0);
  EXPECT_EQ(result.ErrorCount, 0);
}

TEST_F(DataSheets, AMisplacedQuoteRefusesTheRowOutsideItsComment) {
  const auto result = ImportSheet("TS DATA", "REGION1", {ComProj("", "1\"2"), ComProj("", 5, "say \"hi\" there")});
  EXPECT_EQ(result.ErrorCount, 1);
  EXPECT_NE(ImportLog().find("Record 2 has error: misplaced quote in field 9\n"), std::string::npos) << ImportLog();
  EXPECT_EQ(TSRows(), std::vector<std::string>{"REGION1 COM_PROJ - ELC 5.0 null"});
  EXPECT_EQ(TSComments(), std::vector<std::string>{"REGION1 ELC: say \"hi\" there"});
}

TEST_F(DataSheets, ATabInsideACellKeepsTheLaterFieldsInPlace) {
  // The tab must stay part of the comment and not split it into two fields.
  const auto result = ImportSheet("TS DATA", "REGION1", {ComProj("", 6, "a\tb")});
  EXPECT_EQ(result.ErrorCount, 0);
  EXPECT_EQ(TSRows(), std::vector<std::string>{"REGION1 COM_PROJ - ELC 6.0 null"});
  EXPECT_EQ(TSComments(), std::vector<std::string>{"REGION1 ELC: a\tb"});
}

TEST_F(DataSheets, TimeIndependentRowsAndMixedRowsByTheirParameter) {
  // For a time-independent sheet the comment follows straight on the value, in column J.
  ImportSheet("TID DATA", "REGION1", {{"", "PRC_CAPACT", "PP1", "-", "-", "-", "-", "-", 31.5, "tid note"}});
  EXPECT_EQ(TIDRows(), std::vector<std::string>{"REGION1 PRC_CAPACT PP1 31.5"});
  EXPECT_EQ(Texts("SELECT Comment FROM tblTIDDataComments"), std::vector<std::string>{"tid note"});

  // "TS&TID DATA" reads every row to the time-series width; a time-independent row still takes
  // its value from I and its comment from J. An unknown parameter is one error, never counted good.
  Exec("DELETE FROM tblTIDDATA");
  Exec("DELETE FROM tblTIDDataComments");
  // The 7 and 8 in K and L lie beyond the comment of a time-independent row and are ignored. The
  // COM_PROJ row has no region list and keeps REGION1. The last row sets a region list and nothing
  // else, so its parameter is empty and it is refused as record 5.
  const auto result = ImportSheet("TS&TID DATA", "REGION1,REGION2",
                                  {{"REGION1", "PRC_CAPACT", "PP1", "-", "-", "-", "-", "-", 2, "mixed", 7, 8},
                                   ComProj("", 3, "ts note"),
                                   {"", "NO_SUCH", "PP1", "-", "-", "-", "-", "-", 4},
                                   {"REGION2"}});
  EXPECT_EQ(TIDRows(), std::vector<std::string>{"REGION1 PRC_CAPACT PP1 2.0"});
  EXPECT_EQ(Texts("SELECT Comment FROM tblTIDDataComments"), std::vector<std::string>{"mixed"});
  EXPECT_EQ(TSRows(), std::vector<std::string>{"REGION1 COM_PROJ - ELC 3.0 null"});
  EXPECT_EQ(result.ImportCount, 2);
  EXPECT_EQ(result.ErrorCount, 2);
  const std::string log = ImportLog();
  EXPECT_NE(log.find("Record 4 has error: 'NO_SUCH' is not a valid TS or TID Data Parameter.\n"), std::string::npos)
      << log;
  EXPECT_NE(log.find("Record 5 has error: '' is not a valid TS or TID Data Parameter.\n"), std::string::npos) << log;
}

TEST_F(DataSheets, OldSheetsPassOverHeadingsAndEmptyRowsAndTakeCommentBlocks) {
  // In spite of the home sheet this old sheet is read from row 2, unlike a new-layout one: the
  // COM_PROJ record on row 3 is written. The heading "Parameter" is passed over, but "parameter"
  // in lower case on row 9 is taken for a record and refused. Its comment block has no end line
  // and runs to the last row, 11.
  const auto result = ImportSheet("*** TS DATA ***", "region1",
                                  {{"Parameter", "Item1"},
                                   {"COM_PROJ", "-", "ELC", "-", "-", "-", "-", 1, 2},
                                   {"Comment:"},
                                   {"line one"},
                                   {"  line two"},
                                   {"End Comment:"},
                                   {},
                                   {"parameter", "-", "ELC", "-", "-", "-", "-", 3},
                                   {"Comment:"},
                                   {"to the end"}},
                                  Before::HomeSheet);
  EXPECT_EQ(TSRows(), std::vector<std::string>{"REGION1 COM_PROJ - ELC 1.0 2.0"});
  // The blanks in front of the second line are kept, and the lines are joined with CR LF.
  EXPECT_EQ(TSComments(), std::vector<std::string>{"REGION1 ELC: line one\r\n  line two"});
  EXPECT_EQ(result.ImportCount, 3);  // the record and its two comment lines
  EXPECT_EQ(result.ErrorCount, 2);   // "parameter" and the comment line of the refused record
  const std::string log = ImportLog();
  EXPECT_NE(log.find("Record 9 has error: "), std::string::npos) << log;
  EXPECT_NE(log.find("Comment near record 11 skipped over"), std::string::npos) << log;
}

TEST_F(DataSheets, AnOldCommentBlockBeforeAnyRecordIsRefusedAndTheLastBlockOfARecordWins) {
  // The early block has no data row to go to, so its one line is the one error. The record and the
  // single lines of the two later blocks make three good ones, although "second" replaces "first".
  // The quoted end line closes its block too, or it would be part of the comment.
  const auto result = ImportSheet("*** TID DATA ***", "REGION1",
                                  {{"Comment:"},
                                   {"early"},
                                   {"End Comment:"},
                                   {"PRC_CAPACT", "PP1", "-", "-", "-", "-", "-", 5},
                                   {"Comment:"},
                                   {"first"},
                                   {"End Comment:"},
                                   {"Comment:"},
                                   {"second"},
                                   {"\"End Comment:\""}});
  EXPECT_EQ(TIDRows(), std::vector<std::string>{"REGION1 PRC_CAPACT PP1 5.0"});
  EXPECT_EQ(Texts("SELECT Comment FROM tblTIDDataComments"), std::vector<std::string>{"second"});
  EXPECT_EQ(result.ImportCount, 3);
  EXPECT_EQ(result.ErrorCount, 1);
}

// A new-layout trade row of REGION1's items, its comment in K for PRC_CAPACT (time-independent),
// else in P (behind the six values).
BookRow Trade(std::string region, BookCell region2, std::string parameter, BookCell value, BookCell comment = {}) {
  const bool flow = parameter == "IRE_FLO";
  // Every parameter other than PRC_CAPACT is laid out as time series here, so a test with another
  // time-independent parameter has to extend this condition.
  const bool timeSeries = parameter != "PRC_CAPACT";
  BookRow row{std::move(region), region2, std::move(parameter)};
  for (const char* item : flow ? std::vector<const char*>{"PP1", "ELC", "-", "ANNUAL", "-", "ELC"}
                               : std::vector<const char*>{"PP1", "-", "-", "-", "-", "-"})
    row.push_back(item);
  row.push_back(value);
  // Nine key fields and the first value fill A to J. Padding to 15 cells covers the other five
  // periods, so the comment added next lands in P.
  if (timeSeries) row.resize(15);
  row.push_back(comment);
  return row;
}

TEST_F(DataSheets, TradeRowsNameTheirRegionsWhichMustExist) {
  // REGION3 is known to the model but not listed in B1. That separates a region that is not
  // selected, which is merely skipped, from one that is not valid, which is an error.
  Exec("INSERT INTO tblRegions (Component, Region, Description, GroupFlags) "
       "VALUES ('@', 'REGION3', 'not selected', 2)");
  // The region was inserted by plain SQL, so the collections have to be loaded again for the
  // import to know it.
  modMultiRegion::LoadRegionCollections(TheModel(), core::IsTimesFamily(home.settings.Family));
  // The rows are records 2 to 5. The region names in lower case are accepted and stored in the
  // model's spelling. "-" is a valid Region2, while the empty cell in record 4 is not.
  const auto result = ImportSheet("TS TRADE", "REGION1,REGION2",
                                  {Trade("region1", "region2", "IRE_FLO", 0.9, "trade note"),
                                   Trade("REGION1", "-", "NCAP_TLIFE", 10),
                                   Trade("REGION1", {}, "NCAP_TLIFE", 11),
                                   Trade("REGION3", "-", "NCAP_TLIFE", 12, "never stored")});
  EXPECT_EQ(Texts("SELECT Region || ' ' || Region2 || ' ' || Parameter || ' ' || T2005 FROM tblTDATA ORDER BY rowid"),
            (std::vector<std::string>{"REGION1 REGION2 IRE_FLO 0.9", "REGION1 - NCAP_TLIFE 10.0"}));
  EXPECT_EQ(Texts("SELECT Region || ' ' || Region2 || ': ' || Comment FROM tblTDataComments"),
            std::vector<std::string>{"REGION1 REGION2: trade note"});
  EXPECT_EQ(result.ImportCount, 2);
  EXPECT_EQ(result.ErrorCount, 1);  // the empty Region2; the unselected region counts nothing
  const std::string log = ImportLog();
  EXPECT_NE(log.find("Record 4 contains an invalid Region or Region2\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Record 5 skipped because not both Region and Region2 are selected regions"), std::string::npos)
      << log;
  EXPECT_NE(log.find("Comment near record 5 skipped over\nnever stored"), std::string::npos) << log;
}

TEST_F(DataSheets, ACommentBlockReplacesTheCommentColumnOfItsTradeRecord) {
  const auto result = ImportSheet("TID TRADE", "REGION1,REGION2",
                                  {Trade("REGION1", "REGION2", "PRC_CAPACT", 2, "column"),
                                   {"Comment:"},
                                   {"block one"},
                                   {"block two"},
                                   {"End Comment:"}});
  EXPECT_EQ(TIDRows(), std::vector<std::string>{"REGION1 PRC_CAPACT PP1 2.0"});
  EXPECT_EQ(Texts("SELECT Comment FROM tblTIDDataComments"), std::vector<std::string>{"block one\r\nblock two"});
  // The record and the two lines of the block. The comment from the column was stored first and
  // adds nothing to the count.
  EXPECT_EQ(result.ImportCount, 3);
  EXPECT_EQ(result.ErrorCount, 0);
}

TEST_F(DataSheets, MixedTradeRowsGoByTheirParameterWithoutCommentBlocks) {
  // On a mixed trade sheet "Comment:" in column A opens no block: the row is read as a record, so
  // the two rows below it are still imported.
  const auto result = ImportSheet("TS&TID TRADE", "REGION1,REGION2",
                                  {Trade("Comment:", "-", "NO_SUCH", 1),
                                   Trade("REGION1", "REGION2", "PRC_CAPACT", 3, "tid comment"),
                                   Trade("REGION1", "REGION2", "IRE_FLO", 0.5, "ts comment")},
                                  Before::NewLayoutSheet);
  EXPECT_EQ(TIDRows(), std::vector<std::string>{"REGION1 PRC_CAPACT PP1 3.0"});
  EXPECT_EQ(Texts("SELECT Comment FROM tblTIDDataComments"), std::vector<std::string>{"tid comment"});
  EXPECT_EQ(Texts("SELECT Comment FROM tblTDataComments"), std::vector<std::string>{"ts comment"});
  EXPECT_EQ(result.ImportCount, 2);
  EXPECT_EQ(result.ErrorCount, 1);
  const std::string log = ImportLog();
  EXPECT_NE(log.find("Record 2 has error: 'NO_SUCH' is not a valid TS or TID Data Parameter.\n"), std::string::npos)
      << log;
  // "Comment:" is no region either, yet the unknown parameter is the one thing reported for that
  // row.
  EXPECT_EQ(log.find("invalid Region"), std::string::npos) << log;
}

TEST_F(DataSheets, SecondNewLayoutMixedTradeRowsCarryTheirIECodeAndNoComment) {
  // The CommData sheet in front gives the workbook its second new layout, as the format check
  // below confirms. The I/E code is then read from column J without the option being set: 2 is the
  // code, and the six values take K to P.
  WorkbookBuilder builder;
  builder.Sheet("Comm", {{"CommData", "REGION1"}})
      .Sheet("Trade", {{"TS&TID TRADE", "REGION1,REGION2"},
                       {"REGION1", "REGION2", "IRE_FLO", "PP1", "ELC", "-", "ANNUAL", "-", "ELC", 2, 0.25, 0.5, {}, {},
                        {}, {}, "not a comment"}});
  const auto result = DataImport::ImportExcelData(prompt, TheModel(), Book(builder), options, lookups,
                                                  DataImport::StandardSheetReaders());
  EXPECT_EQ(result.Format, exchange::kWorkbookLayoutV2);
  EXPECT_EQ(Texts("SELECT IEOptCode || ' ' || T2005 || ' ' || T2010 FROM tblTDATA"),
            std::vector<std::string>{"2 0.25 0.5"});
  // The text in Q, right behind the six values, is not stored as a comment.
  EXPECT_EQ(Texts("SELECT Comment FROM tblTDataComments"), std::vector<std::string>{});
  EXPECT_EQ(result.ErrorCount, 0) << ImportLog();
}

TEST_F(DataSheets, OldTradeSheetsFollowTheHomeSheetRule) {
  // Six rows with the value 9 fill sheet rows 2 to 7, and the row with the value 4 is row 8.
  // Behind a home sheet an old trade sheet thus starts at row 8, whereas the old data sheet tested
  // above starts at row 2.
  std::vector<BookRow> rows(6, {"PRC_CAPACT", "REGION1", "REGION2", "PP1", "-", "-", "-", "-", "-", 9});
  rows.push_back({"PRC_CAPACT", "REGION1", "REGION2", "PP1", "-", "-", "-", "-", "-", 4});
  rows.insert(rows.begin(), BookRow{"*** TID TRADE ***", "REGION1", "REGION2"});
  WorkbookBuilder builder;
  builder.Sheet("Home", {{"ZORv6-Home"}}).Sheet("Trade", rows);
  const auto result = DataImport::ImportExcelData(prompt, TheModel(), Book(builder), options, lookups,
                                                  DataImport::StandardSheetReaders());
  EXPECT_EQ(TIDRows(), std::vector<std::string>{"REGION1 PRC_CAPACT PP1 4.0"});
  EXPECT_EQ(result.ImportCount, 1);
}

TEST_F(DataSheets, ProgressEveryHundredRowsAndACancelRollsBackTheWorkbook) {
  CancelAt250 progress;
  options.Progress = &progress;
  std::vector<BookRow> rows;
  for (int i = 0; i < 300; ++i) rows.push_back(ComProj("", i));
  // Taken before the import, so that the rows written up to the cancel would show as a difference.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  auto readers = DataImport::StandardSheetReaders();
  // The standard reader is copied before its place is taken by the lambda; calling it through
  // readers would make the lambda call itself.
  const auto reader = readers.ProcessExcelTSDataNew;
  readers.ProcessExcelTSDataNew = [&](DataImport::WorkbookRun& shared, DataImport::SheetVisit& visit) {
    // The run exists only while the import is under way, so the progress object gets its view of
    // the record number here, before the first row is read.
    progress.record = &shared.Run.RecordNumber;
    reader(shared, visit);
  };
  WorkbookBuilder builder;
  rows.insert(rows.begin(), BookRow{"TS DATA", "REGION1"});
  builder.Sheet("Data", rows);

  const auto result = DataImport::ImportExcelData(prompt, TheModel(), Book(builder), options, lookups, readers);

  EXPECT_EQ(result.Outcome, "cancelled");
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
  const std::string sheet = "Importing TS data from worksheet Data\nRecord count = ";
  EXPECT_NE(std::find(progress.captions.begin(), progress.captions.end(), sheet + "100"), progress.captions.end());
  EXPECT_NE(std::find(progress.captions.begin(), progress.captions.end(), sheet + "200"), progress.captions.end());
  // The record number passes 150 before the cancel, so a missing caption means that none is shown
  // between the hundreds.
  EXPECT_EQ(std::find(progress.captions.begin(), progress.captions.end(), sheet + "150"), progress.captions.end());
}

}  // namespace
}  // namespace exchangetest
