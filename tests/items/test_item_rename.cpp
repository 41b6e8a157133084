/*
 * Checks that renaming an item of one region reaches the rows that mean that item and leaves rows
 * with the same name elsewhere alone. The fixture plants one name, ELC, in two regions and in the
 * template region, with data, comment, result and case rows that use it. A test calls
 * RenameRegionItemInAllTables and reads the tables back as lines of text. Item rows in tblITEMS
 * are the caller's to rename, so tests do that themselves before they look for rows that name
 * missing items. Taken keys and failing updates are covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/open_model.h"
#include "items/item_rename.h"
#include "items/item_rows.h"
#include "selector/item_list_query.h"
#include "support/missing_items.h"
#include "support/query_rows.h"

namespace {

// Each row as "<owner> <Region> <Region2> <Parameter> <Item1> .. <Item6>", but the template's year fractions.
std::vector<std::string> TableRows(dao::Database& db, const std::string& table, const std::string& owner) {
  std::vector<std::string> rows;
  // Table and column names cannot be bound as parameters, so both are joined into the SQL text.
  // The sort order lets tests pick rows by index: with the fixture's data rows, 0 is ACT_BND, 1
  // and 2 are COM_PROJ of REGION1 for BASE and S1, 3 is COM_PROJ of REGION2, and 4 and 5 are
  // S_COM_PROJ.
  for (const auto& row : testsupport::QueryRows(db, "SELECT " + owner + ", Region, Region2, Parameter, Item1, Item2, "
                                                    "Item3, Item4, Item5, Item6 FROM " + table +
                                                    " WHERE Parameter <> 'G_YRFR' ORDER BY Parameter, Region, " + owner + ", Item1, Item2")) {
    std::string text;
    // The space goes in only once the line has text, so no line starts with one. Unused positions
    // hold "-" and so stay visible in the line.
    for (const std::string& field : row) text += (text.empty() ? "" : " ") + field;
    rows.push_back(text);
  }
  return rows;
}

class ItemRename : public coretest::HandedModelTest {
 protected:
  // The base class must set up the model first. OpenModel comes last, after the rows have been
  // written through model.Db().
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Region("REGION2").Scenario("S1").Case("C1", 0, {"BASE"}).Case("C2", 0, {"BASE"});
    model.Item("REGION1", "T", "TRD", 1).Item("REGION1", "T", "PP1", 1).Item("REGION1", "E", "ELC", 1, "electricity");
    // ELC now exists in both regions, so only the region tells the two items apart. GAS is a
    // control that no test renames.
    model.Item("REGION2", "E", "ELC", 1, "electricity").Item("REGION2", "E", "GAS", 1).Item("_GLOBAL", "S", "SW1", 1);
    // ACT_BND's position 6 takes a bound type: one named ELC, of the template region.
    model.Db().Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('B', '-', 'ELC')");
    // TOP_IRE ties Item1 and Item2 to Region and Item6 to Region2; ACT_BND ties Item6 to no region;
    // S_COM_PROJ holds a stochastic item in position 6.
    model.TimeIndependent({.parameter = "TOP_IRE", .items = {"TRD", "ELC", "-", "-", "-", "ELC"}, .region2 = "REGION2"},
                          1)
        .TimeSeries({.parameter = "COM_PROJ", .items = {"-", "ELC"}}, {1})
        .TimeSeries({.parameter = "COM_PROJ", .items = {"-", "ELC"}, .scenario = "S1"}, {2})
        .TimeSeries({.region = "REGION2", .parameter = "COM_PROJ", .items = {"-", "ELC"}}, {3})
        .TimeSeries({.parameter = "ACT_BND", .items = {"PP1", "-", "-", "-", "-", "ELC"}}, {4})
        .TimeSeries({.parameter = "S_COM_PROJ", .items = {"-", "ELC", "-", "-", "-", "SW1"}}, {5})
        .TimeSeries({.region = "REGION2", .parameter = "S_COM_PROJ", .items = {"-", "GAS", "-", "-", "-", "SW1"}}, {6});
    // The key of this comment matches the S1 row of COM_PROJ, so it has to change along with that
    // row. It is the only comment row, which is why tests can read it without a WHERE.
    model.Db().Execute("INSERT INTO tblTDataComments (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, "
                       "ScenarioName, Parameter, Comment) VALUES ('REGION1', '-', '-', 'ELC', '-', '-', '-', '-', 'S1', "
                       "'COM_PROJ', 'note')");
    for (const char* table : {"tblTRESULTS", "tblTIDRESULTS"})
      model.Db().Execute(std::string("INSERT INTO ") + table +
                         " (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6) "
                         "VALUES ('C1', 'VAR_FIN', 'REGION1', '-', 'PP1', 'ELC', '-', 'ANNUAL', '-', '-')");
    // Two rows belong to REGION1 and one to REGION2: a rename in REGION1 must change the first
    // two, in both cases, and leave the third.
    model.Db().Execute("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES ('C1', 'REGION1', "
                       "'ELC', 5), ('C2', 'REGION1', 'ELC', 5), ('C1', 'REGION2', 'ELC', 5)");
    OpenModel();
  }

  std::vector<std::string> Data() { return TableRows(Db(), "tblTDATA", "ScenarioName"); }
  std::vector<std::string> TidData() { return TableRows(Db(), "tblTIDDATA", "ScenarioName"); }
  std::vector<std::string> Results(const char* table) { return TableRows(Db(), table, "CaseName"); }
  std::vector<std::string> CaseItems() {
    return testsupport::QueryColumn(Db(), "SELECT CaseName || ' ' || Region || ' ' || Item FROM tblCasesItems "
                                          "ORDER BY CaseName, Region, Item");
  }
};

TEST_F(ItemRename, RenamesEveryPositionTiedToTheRegionInEveryScenarioAndCase) {
  // The arguments after the database are the component, the region, the old name and the new name.
  ASSERT_TRUE(modDatabase::RenameRegionItemInAllTables(prompt, Db(), "E", "REGION1", "ELC", "ELC2"));
  EXPECT_EQ(Data(), (std::vector<std::string>{
                        "BASE REGION1 - ACT_BND PP1 - - - - ELC",  // position 6 belongs to no region
                        "BASE REGION1 - COM_PROJ - ELC2 - - - -",
                        "S1 REGION1 - COM_PROJ - ELC2 - - - -",
                        "BASE REGION2 - COM_PROJ - ELC - - - -",
                        "BASE REGION1 - S_COM_PROJ - ELC2 - - - SW1",
                        "BASE REGION2 - S_COM_PROJ - GAS - - - SW1",
                    }));
  // One row holds ELC twice: Item2 belongs to REGION1 and changes, while Item6 belongs to REGION2
  // and stays. Replacing the name wherever it occurs in the row would break the link's other side.
  EXPECT_EQ(TidData(), (std::vector<std::string>{"BASE REGION1 REGION2 TOP_IRE TRD ELC2 - - - ELC"}));
  for (const char* table : {"tblTRESULTS", "tblTIDRESULTS"})
    EXPECT_EQ(Results(table), (std::vector<std::string>{"C1 REGION1 - VAR_FIN PP1 ELC2 - ANNUAL - -"})) << table;
  EXPECT_EQ(Scalar("SELECT Item2 FROM tblTDataComments").ToText(), "ELC2");  // the comment follows its row
  EXPECT_EQ(CaseItems(), (std::vector<std::string>{"C1 REGION1 ELC2", "C1 REGION2 ELC", "C2 REGION1 ELC2"}));

  // The import side of the trade link is a position of Region2.
  ASSERT_TRUE(modDatabase::RenameRegionItemInAllTables(prompt, Db(), "E", "REGION2", "ELC", "ELC3"));
  // The second rename works on the result of the first, so Item2 keeps ELC2 and only Item6 becomes
  // ELC3.
  EXPECT_EQ(TidData(), (std::vector<std::string>{"BASE REGION1 REGION2 TOP_IRE TRD ELC2 - - - ELC3"}));
  EXPECT_EQ(Data()[3], "BASE REGION2 - COM_PROJ - ELC3 - - - -");
  EXPECT_EQ(CaseItems(), (std::vector<std::string>{"C1 REGION1 ELC2", "C1 REGION2 ELC3", "C2 REGION1 ELC2"}));
  EXPECT_TRUE(prompt.Messages().empty());
  // The callers rename the item rows themselves; then no row names the old names.
  Exec({"UPDATE tblITEMS SET Item = 'ELC2' WHERE Region = 'REGION1' AND Item = 'ELC'",
        "UPDATE tblITEMS SET Item = 'ELC3' WHERE Region = 'REGION2' AND Item = 'ELC'"});
  // The ACT_BND row still says ELC, but that name is found as the bound type of the template
  // region, so it does not count as missing.
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

// An item dialog renames the item row and then its rows elsewhere: the case's results stay listed
// under the new name.
TEST_F(ItemRename, TheResultsListShowsTheRenamedItem) {
  // This call changes the item row itself, with the old name first and the new one after the
  // component. The next call then carries the name into the data, result and case tables.
  ASSERT_TRUE(modDatabase::EditTblItems(prompt, Db(), "ELC", "E", "ELC2", "REGION1", "electricity", false));
  ASSERT_TRUE(modDatabase::RenameRegionItemInAllTables(prompt, Db(), "E", "REGION1", "ELC", "ELC2"));
  selector::ItemListInputs inputs;
  inputs.component = "E";
  inputs.dataMode = 3;
  inputs.regions = {"REGION1"};
  inputs.cases = {"C1"};
  const dao::BoundSql list = selector::ItemListQuery(inputs);
  // The exact match also shows that ELC is no longer listed beside ELC2.
  EXPECT_EQ(testsupport::QueryColumn(Db(), list.text, list.params), std::vector<std::string>{"ELC2"});
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

// SW1 belongs to _GLOBAL, yet the rows that use it carry REGION1 and REGION2. A rename that
// matched the row's own region against _GLOBAL would find neither of them.
TEST_F(ItemRename, AStochasticItemInPositionSixIsRenamedInEveryRegion) {
  ASSERT_TRUE(modDatabase::RenameRegionItemInAllTables(prompt, Db(), "S", "_GLOBAL", "SW1", "SW2"));
  EXPECT_EQ(Data()[4], "BASE REGION1 - S_COM_PROJ - ELC - - - SW2");
  EXPECT_EQ(Data()[5], "BASE REGION2 - S_COM_PROJ - GAS - - - SW2");
  Exec({"UPDATE tblITEMS SET Item = 'SW2' WHERE Region = '_GLOBAL' AND Item = 'SW1'"});  // the caller's
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

TEST_F(ItemRename, ARowWhoseNewKeyExistsKeepsTheOldName) {
  // Both planted rows already have the key that a renamed row would get: the BASE row of COM_PROJ
  // and the C1 row of REGION1. The S1 and C2 rows have no such twin and can still be renamed.
  Exec({"INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter) "
        "VALUES ('REGION1', '-', '-', 'ELC2', '-', '-', '-', '-', 'BASE', 'COM_PROJ')",
        "INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES ('C1', 'REGION1', 'ELC2', 5)"});
  // A taken key is not an error: the call still returns true, and the other rows are renamed.
  ASSERT_TRUE(modDatabase::RenameRegionItemInAllTables(prompt, Db(), "E", "REGION1", "ELC", "ELC2"));
  const std::vector<std::string> rows = Data();
  // The extra row makes three COM_PROJ rows for REGION1, at indexes 1 to 3. ELC sorts before ELC2,
  // so the BASE row that kept its name comes first.
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 1, rows.begin() + 4),
            (std::vector<std::string>{"BASE REGION1 - COM_PROJ - ELC - - - -", "BASE REGION1 - COM_PROJ - ELC2 - - - -",
                                      "S1 REGION1 - COM_PROJ - ELC2 - - - -"}));
  EXPECT_EQ(CaseItems(), (std::vector<std::string>{"C1 REGION1 ELC", "C1 REGION1 ELC2", "C1 REGION2 ELC",
                                                   "C2 REGION1 ELC2"}));
  // Once the item row has the new name, the case row kept under the old one names a missing item
  // (the data row's ELC passes for the template region's bound type).
  Exec({"UPDATE tblITEMS SET Item = 'ELC2' WHERE Region = 'REGION1' AND Item = 'ELC'"});
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{"tblCasesItems C1 REGION1 Item ELC"});
}

TEST_F(ItemRename, AFailingTableRollsBackEveryTableAndIsNamed) {
  // Taken before any failure is planted, these copies are what the tables must equal after each
  // rollback.
  const auto data = Data();
  const auto tidData = TidData();
  const auto results = Results("tblTRESULTS");
  const auto caseItems = CaseItems();
  struct Case {
    const char* planted;  // the table whose update fails
    std::string warning;  // how the warning begins
  };
  // The two cases fail at different places: the first inside the helper that handles one table,
  // the second in the calling function's own update. Each warning names the function it came from.
  const Case cases[] = {
      {"tblTIDDATA",
       "Unexpected error in modDatabase::RenameRegionItemInTable when attempting rename for table tblTIDData: "},
      {"tblCasesItems",
       "Unexpected error in modDatabase::RenameRegionItemInAllTables when attempting rename for table "
       "tblCasesItems: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planted);
    // SQLite's ABORT undoes only the failing statement and leaves an open transaction as it was.
    // Changes already made to other tables are therefore undone only if the rename itself rolls
    // back.
    Exec({std::string("CREATE TEMP TRIGGER planted BEFORE UPDATE ON ") + c.planted +
          " BEGIN SELECT RAISE(ABORT, 'planted failure'); END"});
    // Messages of the previous case are dropped so that the count below is for this call alone.
    // The OK is the answer for the warning and has to be set before the call.
    prompt.Clear();
    prompt.Press(ui::Answer::OK);

    EXPECT_FALSE(modDatabase::RenameRegionItemInAllTables(prompt, Db(), "E", "REGION1", "ELC", "ELC2"));
    ASSERT_EQ(prompt.Messages().size(), 1u);
    const std::string& text = prompt.Messages()[0].text;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with the warning.
    EXPECT_EQ(text.rfind(c.warning, 0), 0u) << text;
    EXPECT_NE(text.find("planted failure"), std::string::npos) << text;
    EXPECT_EQ(Data(), data);
    EXPECT_EQ(TidData(), tidData);
    EXPECT_EQ(Results("tblTRESULTS"), results);
    EXPECT_EQ(CaseItems(), caseItems);
    EXPECT_EQ(Scalar("SELECT Item2 FROM tblTDataComments").ToText(), "ELC");
    // Without the drop, the next CREATE TRIGGER would fail on the same name, and the first table
    // would go on failing in the second case.
    Exec({"DROP TRIGGER planted"});
  }
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

}  // namespace
