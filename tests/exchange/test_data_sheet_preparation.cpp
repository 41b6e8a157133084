// The first pass over "CommData" and "ProcData" sheets with the merge/delete option 1 or the
// compulsory parameters to create: the target scenario's data of the items on the sheet, group by
// group of rows with the same regions, deleted, and their compulsory rows added.

#include "exchange/excel_import/compulsory_parameters.h"
#include "exchange/excel_import/sheet_readers.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "workbook_import_test.h"

namespace exchangetest {
namespace {

using testsupport::BookRow;
using testsupport::WorkbookBuilder;

// Imports a one-sheet workbook over rows seeded with AddRow, then reads with Left what the
// preparation has spared.
class DataSheetPreparation : public WorkbookImportTest {
 protected:
  void SetUp() override {
    WorkbookImportTest::SetUp();
    // Deletion is the default here; the test of the create flag sets the option anew for each of
    // its cases.
    options.MergeDeleteOption = DataImport::kDeleteDataForItemsOnSheets;
  }
  DataImport::ExcelImportResult ImportSheet(const std::string& keyword, const std::string& b1,
                                            std::vector<BookRow> rows) {
    // The keyword row, five empty rows and the heading make seven rows, so the first row of a case
    // is sheet row 8 and appears in the log as record 8.
    std::vector<BookRow> sheet{{keyword, b1}, {}, {}, {}, {}, {}, {"", "Name"}};
    sheet.insert(sheet.end(), rows.begin(), rows.end());
    WorkbookBuilder builder;
    builder.Sheet("Data", std::move(sheet));
    DataImport::SheetReaders readers = DataImport::StandardSheetReaders();
    if (!readData) readers.ProcessExcelCommTechConstrData = nullptr;  // the rows name no items to read
    return DataImport::ImportExcelData(prompt, TheModel(), Book(builder), options, lookups, readers);
  }
  // A row of each data table: scenario, region, Item1, Item2, Item3.
  void AddRow(const std::string& scenario, const std::string& region, const std::string& item1,
              const std::string& item2, const std::string& item3 = "-") {
    // Both inserts bind the same key, so the two tables start out alike and one list of expected
    // rows serves for both.
    const dao::Params key{dao::Value(scenario), dao::Value(region), dao::Value(item1), dao::Value(item2),
                          dao::Value(item3)};
    Exec("INSERT INTO tblTDATA (ScenarioName, Region, Region2, Parameter, Item1, Item2, Item3, Item4, Item5, Item6, "
         "T2005) VALUES (?, ?, '-', 'P', ?, ?, ?, '-', '-', '-', 1)",
         key);
    Exec("INSERT INTO tblTIDDATA (ScenarioName, Region, Region2, Parameter, Item1, Item2, Item3, Item4, Item5, Item6, "
         "Value) VALUES (?, ?, '-', 'P', ?, ?, ?, '-', '-', '-', 1)",
         key);
  }
  // Set by a test that also needs the data pass to run on a CommData sheet. While it is false that
  // reader is null and the preparation alone touches the tables.
  bool readData = false;
  std::vector<std::string> Left(const std::string& table) {
    return testsupport::QueryColumn(Db(), "SELECT ScenarioName || ' ' || Region || ' ' || Item1 || ' ' || Item2 || ' ' || "
                                          "Item3 FROM " + table + " ORDER BY rowid");
  }
};

TEST_F(DataSheetPreparation, GroupsDeleteTheirItemsDataInTheirRegions) {
  // In "two groups" the blank column A keeps PB in REGION1's group, and REGION2 opens the next.
  // The first group deletes PA and PB, two rows in each table; the second finds PA but no PC in
  // REGION2, so one row. In the next case "region1" equals REGION1 and the repeated PA counts
  // once, which leaves a single group with one deletion of 2 records. The PA row with "_" in Item2
  // stays in every case.
  const struct {
    const char* name;
    std::string keyword;
    std::vector<BookRow> rows;
    std::vector<std::string> left;
    std::vector<std::string> logged;
  } cases[] = {
      {"two groups", "ProcData",
       {{"REGION1", "PA"}, {"", "PB"}, {"REGION2", "PA"}, {"", "PC"}},
       {"NEWS REGION1 PC - -", "NEWS REGION1 PA _ -", "NEWS REGION2 PB - -", "OTHER REGION1 PA - -"},
       {"Deleted 2 records from tblTDATA for Scenario 'NEWS' and Region(s) 'REGION1'.",
        "Deleted 2 records from tblTIDDATA for Scenario 'NEWS' and Region(s) 'REGION1'.",
        "Deleted 1 records from tblTDATA for Scenario 'NEWS' and Region(s) 'REGION2'."}},
      {"an equal column A does not end a group; a name twice", "ProcData",
       {{"REGION1", "PA"}, {"REGION1", "PA"}, {"region1", "PB"}},
       {"NEWS REGION1 PC - -", "NEWS REGION1 PA _ -", "NEWS REGION2 PA - -", "NEWS REGION2 PB - -",
        "OTHER REGION1 PA - -"},
       {"Deleted 2 records from tblTDATA for Scenario 'NEWS' and Region(s) 'REGION1'."}},
      {"commodities in Item2 or Item3 under Item1 '-'", "CommData", {{"REGION1", "CA"}},
       {"NEWS REGION1 PA - -", "NEWS REGION1 PB - -", "NEWS REGION1 PC - -", "NEWS REGION1 PA _ -",
        "NEWS REGION2 PA - -", "NEWS REGION2 PB - -", "OTHER REGION1 PA - -", "NEWS REGION1 PX CA -",
        "NEWS REGION2 - CA -", "OTHER REGION1 - CA -", "NEWS REGION1 - _ CA"},
       {"Deleted 2 records from tblTDATA for Scenario 'NEWS' and Region(s) 'REGION1'."}},
      {"a name that is no item name deletes nothing", "ProcData", {{"", "PA') OR ('1'='1"}},
       {"NEWS REGION1 PA - -", "NEWS REGION1 PB - -", "NEWS REGION1 PC - -", "NEWS REGION1 PA _ -",
        "NEWS REGION2 PA - -", "NEWS REGION2 PB - -", "OTHER REGION1 PA - -"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The import commits, so the rows left by one case would otherwise be counted in the next.
    Exec("DELETE FROM tblTDATA");
    Exec("DELETE FROM tblTIDDATA");
    AddRow("NEWS", "REGION1", "PA", "-");
    AddRow("NEWS", "REGION1", "PB", "-");
    AddRow("NEWS", "REGION1", "PC", "-");
    AddRow("NEWS", "REGION1", "PA", "_");
    AddRow("NEWS", "REGION2", "PA", "-");
    AddRow("NEWS", "REGION2", "PB", "-");
    AddRow("OTHER", "REGION1", "PA", "-");
    // Two of these six go: CA in Item2, and CA in Item3 behind a "-" in Item2, both in REGION1
    // with Item1 "-". A process in Item1, a "_" in Item2, another region or another scenario each
    // keeps its row.
    if (c.keyword == "CommData") {
      AddRow("NEWS", "REGION1", "-", "CA");
      AddRow("NEWS", "REGION1", "-", "-", "CA");
      AddRow("NEWS", "REGION1", "PX", "CA");
      AddRow("NEWS", "REGION2", "-", "CA");
      AddRow("OTHER", "REGION1", "-", "CA");
      AddRow("NEWS", "REGION1", "-", "_", "CA");
    }
    const auto result = ImportSheet(c.keyword, "REGION1,REGION2", c.rows);
    const std::string log = ImportLog();
    EXPECT_EQ(result.ErrorCount, 0) << log;
    EXPECT_EQ(Left("tblTDATA"), c.left) << log;
    EXPECT_EQ(Left("tblTIDDATA"), c.left) << log;
    for (const std::string& line : c.logged) EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // A name that matches nothing must not leave even a "Deleted 0 records" line.
    if (c.logged.empty()) {
      EXPECT_EQ(log.find("Deleted "), std::string::npos) << log;
    }
  }
}

TEST_F(DataSheetPreparation, AFailedDeleteCancelsTheWorkbook) {
  AddRow("NEWS", "REGION1", "PA", "-");
  // Only the delete from tblTIDDATA is refused. Equal digests after the import therefore also show
  // that no deletion in tblTDATA outlasts the failure.
  Exec("CREATE TEMP TRIGGER refuse BEFORE DELETE ON tblTIDDATA BEGIN SELECT RAISE(ABORT, 'refused'); END");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  options.ErrorOption = 0;
  prompt.Press(ui::Answer::No);  // the fatal error's question: go on with further imports
  const auto result = ImportSheet("ProcData", "REGION1", {{"", "PA"}});
  Exec("DROP TRIGGER refuse");
  EXPECT_EQ(testsupport::DigestTables(Db()), before) << ImportLog();
  EXPECT_NE(ImportLog().find("Record 8 has error: "), std::string::npos) << ImportLog();
  EXPECT_GE(result.ErrorCount, 1);
}

TEST_F(DataSheetPreparation, TheCreateFlagAddsCompulsoryRowsForDeclaredItemsWithMemberships) {
  // NCAP_X: one row per commodity; PRC_X one per process.
  Exec("INSERT INTO tblPARAMDATA (Parameter, TID, Component1, Component2, Component3, Component4, GroupFlags1, "
       "GroupFlagsExcl1, GroupFlags2, GroupFlagsExcl2, [Default], Compulsory) VALUES "
       "('NCAP_X', 1, 'X', 'E', 'X', 'X', 0, 0, -1, 0, 7, 1), ('PRC_X', 1, 'T', 'X', 'X', 'X', -1, 0, 0, 0, 5, 1)");
  // Looks at the two compulsory parameters alone, so other rows in the table do not disturb the
  // comparison. The cast turns the stored default into "7" or "5" without decimals.
  const auto rows = [&] {
    return testsupport::QueryColumn(Db(), "SELECT Parameter || ' ' || Region || ' ' || Item1 || ' ' || Item2 || ' ' "
                                          "|| CAST(Value AS INTEGER) FROM tblTIDDATA WHERE Parameter IN ('NCAP_X', 'PRC_X') AND "
                                          "ScenarioName = 'NEWS' ORDER BY Region, Item1, Item2");
  };
  // The logged number counts an item once for each region it gets rows in. In the first case
  // REGION1 gives ELC, written three ways, and DEMO, and REGION2 gives ELC again: 3. In the
  // second, PP1 and PP2 are listed for both regions, but each gets its row in one region, so the
  // number is 2 and not 4.
  const struct {
    const char* name;
    int mergeDelete;
    bool create;
    std::string keyword;
    std::vector<BookRow> rows;
    std::vector<std::string> created;
    std::string logged;
  } cases[] = {
      {"repeats and quotes once; undeclared and unset items passed over", DataImport::kMergeOverwrite, true,
       "CommData",
       {{"REGION1", "ELC"}, {"", "'ELC'"}, {"", "elc"}, {"", "NOSET"}, {"", "NOPE"}, {"", "DEMO"},
        {"REGION2", "ELC"}},
       {"NCAP_X REGION1 - DEMO 7", "NCAP_X REGION1 - ELC 7", "NCAP_X REGION2 - ELC 7"},
       "Created Compulsory Parameters for 3 Items."},
      {"processes, after the deletion", DataImport::kDeleteDataForItemsOnSheets, true, "ProcData",
       {{"REGION1,REGION2", "PP1"}, {"", "PP2"}},
       {"PRC_X REGION1 PP1 - 5", "PRC_X REGION2 PP2 - 5"},
       "Created Compulsory Parameters for 2 Items."},
      {"only the create flag creates", DataImport::kDeleteDataForItemsOnSheets, false, "ProcData",
       {{"REGION1", "PP1"}}, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM tblTIDDATA");
    options.MergeDeleteOption = c.mergeDelete;
    options.CreateCompulsoryParams = c.create;
    // The second pass meets the rows the first has committed. It must end with the same rows,
    // neither doubled nor lost, and log the same count, under the overwrite option as well as
    // after a deletion.
    for (int pass = 1; pass <= 2; ++pass) {
      const auto result = ImportSheet(c.keyword, "REGION1,REGION2", c.rows);
      const std::string log = ImportLog();
      EXPECT_EQ(result.ErrorCount, 0) << log;
      EXPECT_EQ(rows(), c.created) << log;
      if (c.logged.empty()) {
        EXPECT_EQ(log.find("Created Compulsory"), std::string::npos) << log;
      } else {
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
      }
    }
  }
}

// A cell holding an error value where the preparation looks for a name names nothing to delete or
// create: the preparation passes over its row, and the data pass logs it as the workbook's one error.
TEST_F(DataSheetPreparation, AnErrorValueCostsItsRowNotTheWorkbook) {
  // The error line comes from the data pass, so its reader has to stay in place here.
  readData = true;
  options.CreateCompulsoryParams = true;
  const testsupport::BookCell kNA = testsupport::BookCell::Error("#N/A");
  // ELC is on row 8, so the error value stands on row 9. In the second case the name cell is empty
  // and the error value in column C is the first thing its row holds.
  const struct {
    const char* name;
    std::vector<BookRow> rows;
    std::string logged;
  } cases[] = {
      {"in the name column", {{"REGION1", "ELC"}, {"", kNA}}, "Record 9 has error: Cell B9 holds the error value #N/A"},
      {"before any other value of its row", {{"REGION1", "ELC"}, {"", "", kNA}},
       "Record 9 has error: Cell C9 holds the error value #N/A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM tblTIDDATA");
    // A row of the good item ELC. It has to be gone at the end, which shows that the error value
    // on the next row did not stop the deletion for ELC.
    AddRow("NEWS", "REGION1", "-", "ELC");
    const auto result = ImportSheet("CommData", "REGION1", c.rows);
    const std::string log = ImportLog();
    EXPECT_EQ(result.Outcome, "committed") << log;
    EXPECT_EQ(result.ErrorCount, 1) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    // ELC alone is counted; the row with the error value adds no item.
    EXPECT_NE(log.find("Created Compulsory Parameters for 1 Items."), std::string::npos) << log;
    EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblTIDDATA WHERE Parameter = 'P'").ToLong(), 0) << log;
  }
}

}  // namespace
}  // namespace exchangetest
