// A record refused for a double quote out of place, in the region and item groups of both
// layouts, read from a scenario file and from a sheet: it costs only its own group, and the reader
// goes on with the next.

#include "exchange/excel_import/sheet_readers.h"
#include "exchange/region_records.h"
#include "exchange/scenario_data_sections.h"
#include "exchange/scenario_file_format.h"
#include "exchange/section_file.h"
#include "support/files.h"
#include "support/query_rows.h"
#include "workbook_import_test.h"

namespace exchangetest {
namespace {

using RecordRow = std::vector<std::string>;  // the fields of a line, the cells of a sheet row
using RecordRows = std::vector<RecordRow>;

// Runs one table of record groups through two routes and holds both to the same expected rows and
// counts. ReadFile writes the rows as tab-separated lines and calls the section reader itself;
// ImportSheet puts them in workbook cells and runs the whole workbook import. Both return a
// ReadOutcome, and Written then asks the database which names arrived. Each case pairs a group
// with one misplaced quote with a sound group after it, OLDS or NEWC, whose arrival shows that
// reading went on.
enum class QuotedSection { Regions, Items };

// Serves both as the input line of a file and as the text expected in the log, where a refused
// sheet row is also shown with tabs between its cells. An empty first field gives a leading tab.
std::string JoinedFields(const RecordRow& row) {
  std::string text;
  for (size_t k = 0; k < row.size(); ++k) text += (k ? "\t" : "") + row[k];
  return text;
}

RecordRows ConcatRows(std::initializer_list<RecordRows> parts) {
  RecordRows all;
  for (const RecordRows& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct ReadOutcome {
  bool fatal = false;
  long good = 0, bad = 0;
  std::string log;
};

class QuotedRecords : public WorkbookImportTest {
 protected:
  void SetUp() override {
    WorkbookImportTest::SetUp();
    // The sheet route takes its regions from these options. ReadFile does not use them and sets
    // the same list on its run.
    options.SelectedRegions = kSelected;
  }

  // The rows as the lines of the section (an ITEMS section of REGION1's), which the TS DATA keyword
  // ends.
  ReadOutcome ReadFile(QuotedSection section, bool oldLayout, const RecordRows& rows) {
    exchange::ImportRun& r = NewRun(oldLayout ? exchange::kOldLayout : exchange::kNewLayout);
    // The section reader is called without the import around it, so the run's section list, record
    // count and selected regions are set here first.
    r.Sections = exchange::ScenarioFileSections(r.Format);
    r.RecordNumber = 0;
    r.SelectedRegions = kSelected;
    std::string text;
    for (const RecordRow& row : rows) text += JoinedFields(row) + "\r\n";
    const std::string end = oldLayout ? "*** TS DATA ***" : "TS DATA";
    text += end + "\tREGION1\r\n";
    const std::string path = logFolder.File("input.imp");
    testsupport::WriteFile(path, text);
    std::string error;
    EXPECT_TRUE(r.OpenInput(path, error)) << error;
    ReadOutcome outcome;
    std::string region = "REGION1";
    // Regions have a reader for each layout, while a single items reader serves both and goes by
    // the run's format.
    const int index = section == QuotedSection::Regions
                          ? (oldLayout ? ListUtils::ProcessScenarioRegionsInfo(r, "Reading", region, outcome.fatal)
                                       : ListUtils::ProcessScenarioRegionsInfoNew(r, "Reading", region, outcome.fatal))
                          : ListUtils::ProcessScenarioItemsInfo(r, "Reading", region, outcome.fatal);
    // The reader returns the index of the section whose keyword stopped it. Getting that of the
    // closing TS DATA line shows that it read past the faulty group and the sound one to the end.
    EXPECT_EQ(index, ListUtils::GetSectionIndex(r.Sections, end));
    outcome.good = r.GoodRecordCount;
    outcome.bad = r.BadRecordCount;
    outcome.log = LogText();
    return outcome;
  }

  // The rows as the records of a sheet of the section, REGION1's.
  ReadOutcome ImportSheet(QuotedSection section, bool oldLayout, const RecordRows& rows) {
    std::vector<testsupport::BookRow> cells;
    // A regions sheet has its keyword alone in the first row; an items sheet also names the region
    // its items belong to.
    if (section == QuotedSection::Regions) cells.push_back({oldLayout ? "*** REGIONS ***" : "REGIONS"});
    else cells.push_back({oldLayout ? "*** ITEMS ***" : "ITEMS", "REGION1"});
    for (const RecordRow& row : rows) {
      testsupport::BookRow& cellRow = cells.emplace_back();
      // An empty field becomes a blank cell rather than a cell holding an empty text. The new
      // layout's item lines begin with such a field.
      for (const std::string& text : row) cellRow.push_back(text.empty() ? testsupport::BookCell() : text);
    }
    testsupport::WorkbookBuilder builder;
    // A sheet that makes the workbook the new layout's, REGIONS being in both layouts.
    if (!oldLayout) builder.Sheet("Empty", {{"TS DATA", "REGION1"}});
    builder.Sheet("Records", std::move(cells));
    const DataImport::ExcelImportResult result = DataImport::ImportExcelData(
        prompt, TheModel(), Book(builder), options, lookups, DataImport::StandardSheetReaders());
    return {result.Outcome == "fatal", result.ImportCount, result.ErrorCount, ImportLog()};
  }

  // The regions OLDR and OLDS, and the items of REGION1 whose names begin with NEW, that exist.
  std::vector<std::string> Written() {
    return testsupport::QueryColumn(Db(), "SELECT Region FROM tblRegions WHERE Region IN ('OLDR', 'OLDS') UNION ALL "
                                          "SELECT Item FROM tblITEMS WHERE Region = 'REGION1' AND substr(Item, 1, 3) = "
                                          "'NEW' ORDER BY 1");
  }
  void Forget() {
    // Both routes write the same names, so a row left from the pass before would look like one
    // just written.
    Exec("DELETE FROM tblRegions WHERE Region IN ('OLDR', 'OLDS')");
    for (const char* table : {"tblSETS", "tblITEMSUNITS", "tblItemsComments", "tblITEMS"})
      Exec(std::string("DELETE FROM ") + table + " WHERE Region = 'REGION1' AND substr(Item, 1, 3) = 'NEW'");
  }

  const std::vector<std::string> kSelected = {"REGION1", "REGION2", "OLDR", "OLDS"};
};

// Each case is read from a scenario file and from a sheet, where the two layouts agree on what it
// writes and counts.
TEST_F(QuotedRecords, CostOnlyTheirOwnGroup) {
  const RecordRow sets{"Sets:", "ALL_REG", "REG"}, end{"End Comment:"}, close{"*"};
  // Of these five rows four count as good; the closing * is not counted. The sound item group
  // below counts three.
  const RecordRows oldS{{"Region:", "OLDS", "s"}, sets, {"Comment:"}, end, close};
  const RecordRow itemSets{"Sets:", "COM", "NRG"}, units{"Units:", "COMM=", "PJ"};
  const RecordRows newC{{"Item:", "E", "NEWC", "c"}, itemSets, units, {"Comment:"}, end, close};
  const struct {
    const char* name;
    QuotedSection section;
    bool oldLayout;
    RecordRows rows;
    // The row is counted from 0 but the field from 1, as the log counts it. For the Sets: record
    // of a region, row 1 and field 3 point to R"EG. In the new layout's item line the empty first
    // field counts too, which makes the description field 4.
    size_t quoted;  // the row refused, from 0
    int field;      // its field with the quote
    std::vector<std::string> written;
    // The good records are those of the sound group alone. Two errors are expected where the quote
    // spoils a group of several records already begun or its opening record's data, and one where
    // it is in the opening keyword or where a single line is the whole group.
    long good, bad;
  } cases[] = {
      {"Region: record", QuotedSection::Regions, true,
       ConcatRows({{{"Region:", "OLDR", "r\"x"}, sets, {"Comment:"}, end, close}, oldS}), 0, 3, {"OLDS"}, 4, 2},
      {"Sets: record of a region", QuotedSection::Regions, true,
       ConcatRows({{{"Region:", "OLDR", "r"}, {"Sets:", "ALL_REG", "R\"EG"}, {"Comment:"}, end, close}, oldS}), 1, 3,
       {"OLDS"}, 4, 2},
      {"Comment: record of a region", QuotedSection::Regions, true,
       ConcatRows({{{"Region:", "OLDR", "r"}, sets, {"Comment:", "x\"y"}, end, close}, oldS}), 2, 2, {"OLDS"}, 4, 2},
      {"Region: keyword", QuotedSection::Regions, true,
       ConcatRows({{{"\"Region:", "OLDR", "r"}, sets, {"Comment:"}, end, close}, oldS}), 0, 1, {"OLDS"}, 4, 1},
      {"Sets: keyword of a region", QuotedSection::Regions, true,
       ConcatRows({{{"Region:", "OLDR", "r"}, {"Se\"ts:", "ALL_REG", "REG"}, {"Comment:"}, end, close}, oldS}), 1, 1,
       {"OLDS"}, 4, 2},
      {"region line", QuotedSection::Regions, false, {{"OLDR", "r\"x", "ALL_REG,REG"}, {"OLDS", "s", "ALL_REG,REG"}}, 0, 2,
       {"OLDS"}, 1, 1},
      {"region name", QuotedSection::Regions, false, {{"OL\"DR", "r", "ALL_REG,REG"}, {"OLDS", "s", "ALL_REG,REG"}}, 0, 1,
       {"OLDS"}, 1, 1},
      {"Item: record", QuotedSection::Items, true,
       ConcatRows({{{"Item:", "E", "NEWA", "a\"x"}, itemSets, units, {"Comment:"}, end, close}, newC}), 0, 4, {"NEWC"}, 3,
       2},
      {"Sets: record of an item", QuotedSection::Items, true,
       ConcatRows({{{"Item:", "E", "NEWA", "a"}, {"Sets:", "COM", "N\"RG"}, units, {"Comment:"}, end, close}, newC}), 1, 3,
       {"NEWC"}, 3, 2},
      {"Item: keyword", QuotedSection::Items, true,
       ConcatRows({{{"It\"em:", "E", "NEWA", "a"}, itemSets, units, {"Comment:"}, end, close}, newC}), 0, 1, {"NEWC"}, 3,
       1},
      {"Units: keyword", QuotedSection::Items, true,
       ConcatRows({{{"Item:", "E", "NEWA", "a"}, itemSets, {"\"Units:", "COMM=", "PJ"}, {"Comment:"}, end, close}, newC}),
       2, 1, {"NEWC"}, 3, 2},
      {"item line", QuotedSection::Items, false,
       {{"", "E", "NEWA", "a\"x", "PJ", "COM,NRG"}, {"", "E", "NEWC", "c", "PJ", "COM,NRG"}}, 0, 4, {"NEWC"}, 3, 1},
  };
  for (const auto& c : cases) {
    for (const bool sheet : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (c.oldLayout ? ", old layout" : ", new layout") +
                   (sheet ? ", sheet" : ", scenario file"));
      // Must come before the read, so that Written reports just this pass.
      Forget();
      prompt.Clear();
      const ReadOutcome outcome = sheet ? ImportSheet(c.section, c.oldLayout, c.rows) : ReadFile(c.section, c.oldLayout, c.rows);
      EXPECT_FALSE(outcome.fatal) << outcome.log;
      EXPECT_EQ(Written(), c.written) << outcome.log;
      EXPECT_EQ(outcome.good, c.good) << outcome.log;
      EXPECT_EQ(outcome.bad, c.bad) << outcome.log;
      // The record number before this text is left out because it differs between the routes: on a
      // sheet the keyword row comes first and shifts the numbers by one.
      const std::string entry =
          " has error: misplaced quote in field " + std::to_string(c.field) + "\n" + JoinedFields(c.rows[c.quoted]) + "\n";
      EXPECT_NE(outcome.log.find(entry), std::string::npos) << outcome.log;
    }
  }
}

}  // namespace
}  // namespace exchangetest
