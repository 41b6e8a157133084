// What the relations of a model database carry: a scenario's or a region's new name or its
// deletion reaches every table that holds the name, and units in use cannot be deleted.

#include <gtest/gtest.h>

#include <set>

#include "platform/dao/db_error.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"

namespace {

using testsupport::ModelFixture;
using testsupport::QueryColumn;

// Table and field names cannot be bound as parameters, so they are quoted into the statement; only
// the value is bound.
long long CountRows(dao::Database& db, const std::string& table, const std::string& field, const std::string& value) {
  return db.Scalar("SELECT count(*) FROM \"" + table + "\" WHERE \"" + field + "\" = ?", {value}).ToLong();
}

// The tables that have a field of this name, work tables (named ...Temp...) left out.
std::set<std::string> TablesWithField(dao::Database& db, const std::string& field) {
  // Joins each table to its own column list, so the answer comes from the schema of the open
  // database and not from a list kept here. The field name must match in letter case, and so must
  // "Temp".
  const auto tables = QueryColumn(db,
                                  "SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) f "
                                  "WHERE m.type = 'table' AND f.name = ? AND instr(m.name, 'Temp') = 0",
                                  {field});
  return {tables.begin(), tables.end()};
}

// One row in each of the four library map tables. Only the scenario and region vary; the library's
// own names, LIBPP and _LIBRARY, stay fixed, so a rename in the model must leave them alone. The
// inserts without a column list depend on the order of the table's columns.
void AddMapRows(dao::Database& db, const std::string& scenario, const std::string& region) {
  db.Execute("INSERT INTO tblMapLibraryTechnologyToDatabase VALUES ('LIBPP', ?, ?, 'PP')", {scenario, region});
  db.Execute(
      "INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, Item4Library, "
      "ScenarioName, Region, Item1, Item2, Item4, Operation) VALUES ('NCAP_COST', 'LIBPP', '-', '-', ?, ?, 'PP', '-', "
      "'-', 'L')",
      {scenario, region});
  db.Execute("INSERT INTO tblMapLibraryItemsToDatabase VALUES ('T', '_LIBRARY', 'PP', ?, ?, 'PP')", {scenario, region});
  db.Execute(
      "INSERT INTO tblMapLibraryItemsParametersToDatabase (Parameter, LibraryRegion, Item1Library, Item2Library, "
      "Item3Library, Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation) "
      "VALUES ('NCAP_COST', '_LIBRARY', 'PP', '-', '-', '-', ?, ?, 'PP', '-', '-', '-', 'L')",
      {scenario, region});
}

// A model with process PP and commodity ELC of `region` declared in `scenario`, with data rows,
// comments, a case, library map rows and the rows kept by name only.
void FillModel(ModelFixture& model, const std::string& scenario, const std::string& region) {
  // The tests below demand at least one row in nearly every table with a scenario or region field.
  // A new table of that kind needs a row here too, or their counts above zero fail.
  dao::Database& db = model.Db();
  model.Item(region, "T", "PP", 1, "Power plant", scenario).Item(region, "E", "ELC", 5, "Electricity", scenario);
  model.Unit(region, "ELC", "COMM", "PJ");
  db.Execute("INSERT INTO tblItemsComments VALUES (?, ?, 'PP', 'a comment')", {scenario, region});
  model.TimeSeries({.region = region, .parameter = "NCAP_COST", .items = {"PP"}, .scenario = scenario}, {1, 2});
  model.TimeIndependent({.region = region, .parameter = "TOP-OUT", .items = {"PP", "ELC"}, .scenario = scenario}, 1);
  // These rows belong to REGION1 and name `region` only as their second region, which brings
  // Region2 under test. When `region` is REGION1 itself, both fields hold the same name.
  model.TimeSeries(
      {.region = "REGION1", .parameter = "IRE_PRICE", .items = {"PP", "ELC"}, .scenario = scenario, .region2 = region},
      {3});
  model.TimeIndependent({.region = "REGION1",
                         .parameter = "TOP_IRE",
                         .items = {"PP", "ELC", "-", "-", "-", "ELC"},
                         .scenario = scenario,
                         .region2 = region},
                        1);
  // Shared by both comment tables. The second value is the other item: "-" for NCAP_COST, which
  // has only PP, and ELC for TOP-OUT, matching the data rows above.
  const char* comment = "VALUES (?, '-', 'PP', ?, '-', '-', '-', '-', ?, ?, 'text')";
  db.Execute(std::string("INSERT INTO tblTDataComments ") + comment, {region, "-", scenario, "NCAP_COST"});
  db.Execute(std::string("INSERT INTO tblTIDDataComments ") + comment, {region, "ELC", scenario, "TOP-OUT"});
  db.Execute("INSERT INTO tblCases (CaseName, ModelDesc, Status) VALUES ('RUN', 'Standard TIMES', 5)");
  db.Execute("INSERT INTO tblCasesScenarios VALUES ('RUN', ?, 1)", {scenario});
  db.Execute("INSERT INTO tblCasesRegions VALUES ('RUN', ?)", {region});
  db.Execute("INSERT INTO tblCasesItems VALUES ('RUN', ?, 'PP', 1)", {region});
  // The two result tables share these key columns and differ in the last one: a year column,
  // T2005, in the first and a plain Value in the second.
  const char* result = " (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ";
  db.Execute(std::string("INSERT INTO tblTRESULTS") + result +
                 "T2005) VALUES ('RUN', 'VAR_ACT', ?, '-', 'PP', '-', '-', '-', '-', '-', 1.5)",
             {region});
  db.Execute(std::string("INSERT INTO tblTIDRESULTS") + result +
                 "Value) VALUES ('RUN', 'VAR_CAP', ?, '-', 'PP', '-', '-', '-', '-', '-', 2.5)",
             {region});
  AddMapRows(db, scenario, region);
  // These three tables hold the scenario's name without a relation to tblScenarios, so a rename
  // there does not reach them.
  db.Execute("INSERT INTO tblTradeProcessAttributes (ScenarioName, TradeProcessItem) VALUES (?, 'PP')", {scenario});
  db.Execute("INSERT INTO tblImportFromExcelSettings (ScenarioName) VALUES (?)", {scenario});
  db.Execute("INSERT INTO tblImportFromExcelFiles VALUES (?, 1, 'book.xlsx')", {scenario});
}

// Only tblScenarios is written to; the changes in the other tables have to come from the
// relations. S1 is used rather than BASE so that the counted rows are the ones FillModel made.
TEST(Relations, AScenarioRenameAndDeletionReachEveryTableThatHoldsItsRows) {
  ModelFixture model;
  model.Scenario("S1");
  FillModel(model, "S1", "REGION1");
  dao::Database& db = model.Db();

  // Rows kept by name only: the scenario commands rename and delete them themselves.
  const std::set<std::string> byNameOnly = {"tblTradeProcessAttributes", "tblImportFromExcelSettings",
                                            "tblImportFromExcelFiles"};
  const std::set<std::string> related = {"tblSETS",
                                         "tblItemsComments",
                                         "tblTDATA",
                                         "tblTIDDATA",
                                         "tblTDataComments",
                                         "tblTIDDataComments",
                                         "tblCasesScenarios",
                                         "tblMapLibraryTechnologyToDatabase",
                                         "tblMapLibraryTechnologyParametersToDatabase",
                                         "tblMapLibraryItemsToDatabase",
                                         "tblMapLibraryItemsParametersToDatabase"};
  std::set<std::string> covered = related;
  covered.insert(byNameOnly.begin(), byNameOnly.end());
  covered.insert("tblScenarios");
  // Compares the lists with the schema itself. A table that gains a ScenarioName field fails here
  // until it is entered as related or as kept by name only.
  EXPECT_EQ(TablesWithField(db, "ScenarioName"), covered);

  // Counted before the rename, so that the check afterwards can demand the same number of rows
  // under the new name: none lost and none added.
  std::map<std::string, long long> before;
  for (const auto& table : related) before[table] = CountRows(db, table, "ScenarioName", "S1");
  db.Execute("UPDATE tblScenarios SET ScenarioName = 'RENAMED' WHERE ScenarioName = 'S1'");
  for (const auto& table : related) {
    // Without this, a table with no rows would pass the other two checks and prove nothing.
    EXPECT_GT(before[table], 0) << table;
    EXPECT_EQ(CountRows(db, table, "ScenarioName", "S1"), 0) << table;
    EXPECT_EQ(CountRows(db, table, "ScenarioName", "RENAMED"), before[table]) << table;
  }
  // The single row FillModel put in each table still has the old name, which confirms that no
  // relation covers these tables.
  for (const auto& table : byNameOnly) EXPECT_EQ(CountRows(db, table, "ScenarioName", "S1"), 1) << table;

  // The rows to look for now bear the new name, since the rename has already taken place.
  db.Execute("DELETE FROM tblScenarios WHERE ScenarioName = 'RENAMED'");
  for (const auto& table : related) EXPECT_EQ(CountRows(db, table, "ScenarioName", "RENAMED"), 0) << table;
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblCases").ToLong(), 1) << "the case itself stays";
}

// REG2 is made for this test and holds the model's items, while REGION1 stands by as the region
// that must come through unchanged.
TEST(Relations, ARegionRenameAndDeletionReachEveryTableThatHoldsItsRows) {
  ModelFixture model;
  model.Region("REG2");
  FillModel(model, "BASE", "REG2");
  dao::Database& db = model.Db();
  // Taken before the rename and the deletion, and compared at the end to show that removing one
  // region takes no items from another.
  const long long region1Items = CountRows(db, "tblITEMS", "Region", "REGION1");

  // Read from the schema, so a new table with either field is covered without a change here. A
  // table with both fields gives two entries, each checked by itself. tblRegions is left out
  // because it is the table being changed.
  std::vector<std::pair<std::string, std::string>> fields;  // (table, field) holding region names
  for (const char* field : {"Region", "Region2"})
    for (const auto& table : TablesWithField(db, field))
      if (table != "tblRegions") fields.emplace_back(table, field);

  // Items filters belong to the template region "-" alone.
  const std::set<std::string> notHoldingREG2 = {"tblItemsFilters", "tblItemsFiltersCells"};
  db.Execute("UPDATE tblRegions SET Region = 'REG3' WHERE Region = 'REG2'");
  for (const auto& [table, field] : fields) {
    EXPECT_EQ(CountRows(db, table, field, "REG2"), 0) << table << "." << field;
    // Region2 is checked only for the absence of the old name: several tables, such as the
    // results, hold just "-" there, so a row with REG3 cannot be demanded.
    if (!notHoldingREG2.count(table) && field == "Region") {
      EXPECT_GT(CountRows(db, table, field, "REG3"), 0) << table << "." << field;
    }
  }
  EXPECT_EQ(CountRows(db, "tblItemsComments", "Region", "REG3"), 1);

  // Deleting the region must also remove the trade rows of REGION1 that name it as their second
  // region; the Region2 entries of the loop below check this.
  db.Execute("DELETE FROM tblRegions WHERE Region = 'REG3'");
  for (const auto& [table, field] : fields) EXPECT_EQ(CountRows(db, table, field, "REG3"), 0) << table << "." << field;
  EXPECT_EQ(CountRows(db, "tblITEMS", "Region", "REGION1"), region1Items);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblCases").ToLong(), 1);
}

// Covers the other direction of the relations: a row cannot be added before the rows it refers to,
// nor a unit taken away while something refers to it.
TEST(Relations, RowsNeedTheirRelatedRowsAndUnitsInUseStay) {
  ModelFixture model;
  // Gives ELC the unit PJ, which puts the unit in use at two levels: in its group, and in the
  // item's registration.
  model.Item("REGION1", "E", "ELC", 5).Unit("REGION1", "ELC", "COMM", "PJ");
  dao::Database& db = model.Db();
  struct Case {
    const char* statement;
    const char* why;
  } refused[] = {
      {"INSERT INTO tblSETS VALUES ('NOSCEN', 'REGION1', 'ELC', 5)", "unknown scenario"},
      {"INSERT INTO tblSETS VALUES ('BASE', 'REGION1', 'NOITEM', 5)", "undeclared item"},
      {"INSERT INTO tblTIDDATA (Region, Item1, ScenarioName, Parameter) VALUES ('NOREG', 'ELC', 'BASE', 'X')",
       "unknown region"},
      {"INSERT INTO tblTIDDATA (Region, Region2, Item1, ScenarioName, Parameter) "
       "VALUES ('REGION1', 'NOREG', 'ELC', 'BASE', 'X')",
       "unknown second region"},
      {"DELETE FROM tblUNITGROUPS WHERE UnitID = 'PJ'", "a unit group row in use"},
      {"DELETE FROM tblUNITS WHERE UnitID = 'PJ'", "a unit listed by a group"},
  };
  // Each statement has a single thing wrong with it, named in `why`, so a case that stops throwing
  // points to one relation.
  for (const auto& c : refused) {
    EXPECT_THROW(db.Execute(c.statement), dao::DbError) << c.why;
  }
  // The refused deletions must also leave the data as they were: ELC still has its unit.
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblITEMSUNITS WHERE UnitID = 'PJ'").ToLong(), 1);

  // Renaming is allowed where deleting is not. Only tblUNITS is written, yet the item's
  // registration has to show the new name.
  db.Execute("UPDATE tblUNITS SET UnitID = 'PETAJOULE' WHERE UnitID = 'PJ'");
  EXPECT_EQ(db.Scalar("SELECT UnitID FROM tblITEMSUNITS WHERE Item = 'ELC'").TextOr(), "PETAJOULE");
  // Names compare without letter case, relations included.
  EXPECT_THROW(db.Execute("INSERT INTO tblScenarios (ScenarioName) VALUES ('base')"), dao::DbError);
  // The item elc2 is not declared yet. With NoFail the refusal raises no exception, so the count
  // that follows is what shows that no row went in.
  db.Execute("INSERT INTO tblSETS VALUES ('base', 'region1', 'elc2', 1)", {}, dao::ExecOption::NoFail);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblSETS WHERE Item = 'ELC2'").ToLong(), 0);
  db.Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('E', 'region1', 'elc2')");
  // The same insert succeeds once the item exists, although scenario, region and item are each
  // spelled in another letter case than where they were declared. The count uses a third spelling,
  // Elc2.
  db.Execute("INSERT INTO tblSETS VALUES ('base', 'Region1', 'ELC2', 1)");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblSETS WHERE Item = 'Elc2'").ToLong(), 1);
}

}  // namespace
