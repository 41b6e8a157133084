// The "Commodities" and "Processes" sheets read through the workbook import with the standard
// readers: rows from 8 on (rows 2 to 7 are headings), units and sets carried down.

#include "exchange/excel_import/sheet_readers.h"
#include "support/table_digests.h"
#include "workbook_import_test.h"
#include "support/query_rows.h"

namespace exchangetest {
namespace {

using testsupport::BookCell;
using testsupport::BookRow;
using testsupport::WorkbookBuilder;

// Drives whole imports on workbooks built in the test and judges them by what reaches the
// database. ImportSheet wraps the rows of a case in one "Decl" sheet and runs the import with the
// fixture's options, so a test sets its options before calling it. Written then reads the items
// back as text, while the counts and commit flag come from the import result and the messages from
// ImportLog. The tests go from single rows to a workbook of two sheets that must be rolled back as
// one.
class DeclarationSheets : public WorkbookImportTest {
 protected:
  DataImport::ExcelImportResult ImportSheet(const std::string& keyword, const std::string& b1,
                                            std::vector<BookRow> rows) {
    // One row for the keyword and region list, five empty rows and one of headings make seven, so
    // the first row a case supplies is sheet row 8. The row numbers in the expected messages, and
    // cell C9 in the last case, depend on this padding.
    std::vector<BookRow> sheet{{keyword, b1}, {}, {}, {}, {}, {}, {"", "Name", "Description"}};
    sheet.insert(sheet.end(), rows.begin(), rows.end());
    WorkbookBuilder builder;
    builder.Sheet("Decl", std::move(sheet));
    return DataImport::ImportExcelData(prompt, TheModel(), Book(builder), options, lookups,
                                       DataImport::StandardSheetReaders());
  }
  // The items written by the import: region, component, name, description and units.
  std::vector<std::string> Written() {
    // In SQL, joining text with NULL gives NULL, so coalesce keeps an item without a description
    // or units from losing its whole line; without units it ends in "[]". The GLOB pattern leaves
    // out items whose names don't fit the NC1 or NP1 form, such as any the template holds, and
    // rowid puts the lines in the order of writing.
    return testsupport::QueryColumn(
        Db(),
        "SELECT i.Region || ' ' || i.Component || ' ' || i.Item || ' ' || coalesce(i.Description, '') || ' [' || "
        "coalesce((SELECT group_concat(u.UnitComponent || '=' || u.UnitID, ',') FROM tblITEMSUNITS u "
        "WHERE u.Region = i.Region AND u.Item = i.Item), '') || ']' FROM tblITEMS i "
        "WHERE i.Item GLOB 'N[CP][0-9]*' ORDER BY i.rowid");
  }
};

// The items written and the good count go together: an accepted item counts 3 in each region it is
// written for. Three commodities in two regions therefore give 3 x 2 x 3 = 18.
TEST_F(DeclarationSheets, RowsToLogLinesCountsAndItems) {
  const struct {
    const char* name;
    std::string keyword;
    std::vector<BookRow> rows;
    std::vector<std::string> written;
    // The bad count follows errors, not rows: the single row with 'PJ,PJ' gives 2, and the row
    // with a bad name, bad sets and bad units gives 4, its closing "Further processing not
    // attempted" included.
    long good, bad;
    // Pieces of text that must occur somewhere in the log. An empty list checks nothing, so it
    // doesn't prove that the log is silent.
    std::vector<std::string> logged;
  } cases[] = {
      {"no row after the headings", "Commodities", {}, {}, 0, 0, {}},
      {"a description without a name", "Commodities", {{"", "", "Lonely", "PJ", "COM,NRG"}}, {}, 0, 1,
       {"Error in row 8: Description is specified but Name is missing.", "\t\tLonely\tPJ\tCOM,NRG\t"}},
      {"a comment-only row", "Commodities", {{"", "", "", "", "", "just a note"}}, {}, 0, 0, {}},
      {"units and sets carried down across a comment row", "Commodities",
       {{"", "NC1", "First", "PJ", "COM,NRG"}, {"* note"}, {"", "NC2", "Second"}, {"", "NC3", "Third"}},
       {"REGION1 E NC1 First [COMM=PJ]", "REGION2 E NC1 First [COMM=PJ]", "REGION1 E NC2 Second [COMM=PJ]",
        "REGION2 E NC2 Second [COMM=PJ]", "REGION1 E NC3 Third [COMM=PJ]", "REGION2 E NC3 Third [COMM=PJ]"},
       18, 0, {}},
      {"an empty second unit", "Processes", {{"REGION1", "NP1", "Plant", "PJ,", "PRC"}}, {}, 0, 1,
       {"Error in row 8: Name is specified but RegionList or Description or Unit(s) or Set Memberships are missing."}},
      {"no units on the first row take the defaults", "Commodities", {{"REGION1", "NC1", "First", "", "COM,NRG"}},
       {"REGION1 E NC1 First [COMM=PJ]"}, 3, 0, {}},
      {"two units of a process, and the commodity unit of a PRC process", "Processes",
       {{"REGION1", "NP1", "Plant", "PJ, PJa", "PRC"}}, {"REGION1 T NP1 Plant [COMM=PJ,TACT=PJ,TCAP=PJa]"}, 3, 0, {}},
      {"a second unit of a commodity", "Commodities", {{"REGION1", "NC1", "First", "PJ,PJ", "COM,NRG"}}, {}, 0, 2,
       {"Record 8 does not have a valid Units specification.", "  'PJ,PJ' holds more than 1 unit(s).",
        "Error in row 8: Further processing not attempted because Item/Sets/Units error(s)."}},
      {"a third unit of a process", "Processes", {{"REGION1", "NP1", "Plant", "PJ,PJa,GW", "PRC"}}, {}, 0, 2,
       {"  'PJ,PJa,GW' holds more than 2 unit(s).", "Error in row 8: Further processing not attempted"}},
      {"a bad name is still checked for sets and units", "Commodities", {{"REGION1", "1NC", "Bad", "XX", "FOO"}}, {},
       0, 4,
       {"Record 8 has an Item Name that does not obey", "Record 8 does not have a valid ZORVEL Set Memberships",
        "Record 8 does not have a valid Units specification.",
        "Error in row 8: Further processing not attempted because Item/Sets/Units error(s)."}},
      {"two regions written twice, a repeated one once", "Commodities",
       {{"REGION2,REGION1, region2", "NC1", "First", "PJ", "COM,NRG"}},
       {"REGION2 E NC1 First [COMM=PJ]", "REGION1 E NC1 First [COMM=PJ]"}, 6, 0, {}},
      {"a row of an unselected region is passed over, and the rows below", "Commodities",
       {{"REGION3", "NC1", "First", "PJ", "COM,NRG"}, {"", "NC2", "Second"}, {"REGION1", "NC3", "Third"}},
       {"REGION1 E NC3 Third [COMM=PJ]"}, 3, 0, {}},
      {"an error cell refuses the row whole, carried values unchanged", "Commodities",
       {{"REGION1", "NC1", "First", "PJ", "COM,NRG"},
        {"REGION2", "NC2", BookCell::Error("#N/A"), "PJa", "FOO"},
        {"", "NC3", "Third"}},
       {"REGION1 E NC1 First [COMM=PJ]", "REGION1 E NC3 Third [COMM=PJ]"}, 6, 1,
       {"Record 9 has error: Cell C9 holds the error value #N/A", "REGION2\tNC2\t#N/A\tPJa\tFOO\t"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one database and reuse the names NC1 and NP1, so the items, units and sets
    // of the case before are removed first.
    Exec("DELETE FROM tblITEMS WHERE Item GLOB 'N[CP][0-9]*'");
    Exec("DELETE FROM tblITEMSUNITS WHERE Item GLOB 'N[CP][0-9]*'");
    Exec("DELETE FROM tblSETS WHERE Item GLOB 'N[CP][0-9]*'");
    // REGION3 is in the sheet's region list but isn't selected. That is why a blank region cell in
    // the first row yields lines for REGION1 and REGION2 alone, and why NC2, which carries REGION3
    // down, is passed over without an error.
    options.SelectedRegions = {"REGION1", "REGION2"};
    const auto result = ImportSheet(c.keyword, "REGION1,REGION2,REGION3", c.rows);
    const std::string log = ImportLog();
    // Holds for the refused rows too: under the fixture's own error option, a bad row doesn't stop
    // the commit.
    EXPECT_TRUE(result.Committed) << log;
    EXPECT_EQ(Written(), c.written) << log;
    EXPECT_EQ(result.ImportCount, c.good) << log;
    EXPECT_EQ(result.ErrorCount, c.bad) << log;
    for (const std::string& line : c.logged) EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  }
}

// New electricity and heat carriers take their activity and capacity units from the template's
// defaults: a workbook of one of each commits whole when only error-free workbooks are imported.
TEST_F(DeclarationSheets, ElectricityAndHeatCarriersGetTheirUnitsWithoutErrors) {
  // Under this option one error would undo the import, so Committed also shows that the defaults
  // raised none.
  options.ErrorOption = DataImport::kImportErrorFreeFiles;
  const auto result = ImportSheet("Commodities", "REGION1",
                                  {{"REGION1", "NC1", "New electricity", "PJ", "COM,NRG,ELC"},
                                   {"", "NC2", "New heat", "PJ", "COM,NRG,LTH"}});
  EXPECT_EQ(result.ErrorCount, 0) << ImportLog();
  EXPECT_TRUE(result.Committed) << ImportLog();
  // Still 3 for each item, although each now has three unit entries: the count doesn't grow with
  // the units.
  EXPECT_EQ(result.ImportCount, 6);
  EXPECT_EQ(Written(), (std::vector<std::string>{"REGION1 E NC1 New electricity [COMM=PJ,TACT=PJ,TCAP=GW]",
                                                 "REGION1 E NC2 New heat [COMM=PJ,TACT=PJ,TCAP=GW]"}));
}

// A workbook declaring items of two regions, imported for one: the other region's rows are no
// errors, so that rolling back on errors does not undo the selected region's items.
TEST_F(DeclarationSheets, AWorkbookImportedForOneOfItsTwoRegions) {
  // The two workbooks differ only in the capacity unit of NP1: "PJa" is accepted and "XX" is not,
  // so the parameter's name fits just the second call. The blank region cell of NP1 stands for
  // both regions of B1.
  const auto book = [this](const std::string& badUnit) {
    WorkbookBuilder builder;
    builder.Sheet("Comm", {{"Commodities", "REGION1,REGION2"}, {}, {}, {}, {}, {}, {},
                           {"REGION1,REGION2", "NC1", "First", "PJ", "COM,NRG"},
                           {"REGION2", "NC2", "Second"}});
    builder.Sheet("Proc", {{"Processes", "REGION1,REGION2"}, {}, {}, {}, {}, {}, {},
                           {"", "NP1", "Plant", "PJ," + badUnit, "PRC"}});
    return Book(builder);
  };
  options.SelectedRegions = {"REGION1"};
  options.ErrorOption = DataImport::kImportErrorFreeFiles;
  const auto good = DataImport::ImportExcelData(prompt, TheModel(), book("PJa"), options, lookups,
                                                DataImport::StandardSheetReaders());
  EXPECT_EQ(good.ErrorCount, 0) << ImportLog();
  EXPECT_TRUE(good.Committed);
  // NC2 belongs to REGION2 alone and is absent, yet the error count above stayed 0.
  EXPECT_EQ(Written(), (std::vector<std::string>{"REGION1 E NC1 First [COMM=PJ]", "REGION1 T NP1 Plant [COMM=PJ,TACT=PJ,TCAP=PJa]"}));

  Exec("DELETE FROM tblITEMS WHERE Item GLOB 'N[CP][0-9]*'");
  // Taken after the first import and the delete, so that it describes the state the failed import
  // has to return to.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  const auto bad =
      DataImport::ImportExcelData(prompt, TheModel(), book("XX"), options, lookups, DataImport::StandardSheetReaders());
  // One refused row counts twice, as with the refused units in the table of cases.
  EXPECT_EQ(bad.ErrorCount, 2) << ImportLog();
  EXPECT_FALSE(bad.Committed);
  // The "Comm" sheet is the same valid one as before, so equal digests show that its items were
  // undone together with the faulty "Proc" sheet.
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
}

}  // namespace
}  // namespace exchangetest
