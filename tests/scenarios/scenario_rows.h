/*
 * Supplies one insert statement for each table in a fixed list, runs them all for a given
 * scenario, and reads the rows back without the scenario's name. A test seeds a scenario with
 * AddScenarioRows, lets the program rename or copy it, then walks ScenarioTables and compares what
 * RowsOf finds under the old and the new name. Since RowsOf leaves ScenarioName out, a full copy
 * gives equal rows under both names. A table missing from the list is neither seeded nor compared.
 */
#pragma once
// A row under a scenario in every table that carries the scenario's name, for the tests of the
// scenario dialog's rename and copy. Call Add before the model is opened.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"

namespace scenariotest {

// Pairs the table's name, as RowsOf takes it, with the statement that fills it. Both are string
// literals, so the pointers stay valid for the whole run.
struct ScenarioTable {
  const char* table;
  const char* insert;  // "?" the scenario
};

// Built on the first call and shared by reference afterwards. Everything but the scenario is a
// literal, so rows seeded for two scenarios differ only in ScenarioName.
inline const std::vector<ScenarioTable>& ScenarioTables() {
  static const std::vector<ScenarioTable> tables = {
      {"tblSETS", "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES (?, 'REGION1', 'ELC', 5)"},
      {"tblItemsComments",
       "INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) VALUES (?, 'REGION1', 'ELC', 'note')"},
      {"tblTDATA",
       "INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
       "LibraryOperator, HasComment, IEOptCode, T2005, T2030) VALUES ('REGION1', '-', '-', 'ELC', '-', '-', '-', '-', "
       "?, 'COM_PROJ', 'U', 1, 5, 1.5, 2.5)"},
      {"tblTDataComments",
       "INSERT INTO tblTDataComments (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
       "Parameter, Comment) VALUES ('REGION1', '-', '-', 'ELC', '-', '-', '-', '-', ?, 'COM_PROJ', 'series')"},
      {"tblTIDDATA",
       "INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
       "LibraryOperator, HasComment, Value) VALUES ('REGION1', '-', 'PP1', '-', '-', '-', '-', '-', ?, 'PRC_CAPACT', "
       "'L', 1, 31.5)"},
      {"tblTIDDataComments",
       "INSERT INTO tblTIDDataComments (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
       "Parameter, Comment) VALUES ('REGION1', '-', 'PP1', '-', '-', '-', '-', '-', ?, 'PRC_CAPACT', 'factor')"},
      {"tblCasesScenarios", "INSERT INTO tblCasesScenarios (CaseName, ScenarioName, ScenarioOrder) VALUES ('C1', ?, 2)"},
      {"tblMapLibraryTechnologyToDatabase",
       "INSERT INTO tblMapLibraryTechnologyToDatabase (LibraryTechnology, ScenarioName, Region, Technology) "
       "VALUES ('LIB1', ?, 'REGION1', 'PP1')"},
      {"tblMapLibraryTechnologyParametersToDatabase",
       "INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, Item4Library, "
       "ScenarioName, Region, Item1, Item2, Item4) VALUES ('NCAP_COST', 'LIB1', '-', '-', ?, 'REGION1', 'PP1', '-', "
       "'-')"},
      {"tblMapLibraryItemsToDatabase",
       "INSERT INTO tblMapLibraryItemsToDatabase (Component, LibraryRegion, LibraryItem, ScenarioName, Region, Item) "
       "VALUES ('E', '_LIBRARY', 'ELC', ?, 'REGION1', 'ELC')"},
      {"tblMapLibraryItemsParametersToDatabase",
       "INSERT INTO tblMapLibraryItemsParametersToDatabase (Parameter, LibraryRegion, Item1Library, Item2Library, "
       "Item3Library, Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4) VALUES ('COM_PROJ', '_LIBRARY', "
       "'-', 'ELC', '-', '-', ?, 'REGION1', '-', 'ELC', '-', '-')"},
      {"tblTradeProcessAttributes",
       "INSERT INTO tblTradeProcessAttributes (ScenarioName, TradeProcessItem, TypeOfTrade, MarketRegion, "
       "CommodityType, SameCommodityNameInAllRegions, MasterCommodity) VALUES (?, 'TRD', 'BI_TRADE', '-', 'NRG', 1, "
       "'-')"},
      {"tblImportFromExcelSettings",
       "INSERT INTO tblImportFromExcelSettings (ScenarioName, DateLastImported, StrongChecking, MergeOverwrite, "
       "UseLIFEtoSetRESID, ImportErrorFreeRecords) VALUES (?, '2024-05-06 07:08:09', 1, 1, 1, 1)"},
      {"tblImportFromExcelFiles",
       "INSERT INTO tblImportFromExcelFiles (ScenarioName, ExcelFileOrder, ExcelFileName) VALUES (?, 1, 'a.xlsx'), "
       "(?, 2, 'b.xlsx')"},
  };
  return tables;
}

// The scenario with a description and comment, its row in every table, and the case C1 that runs it.
inline void AddScenarioRows(testsupport::ModelFixture& model, const std::string& scenario) {
  // C1 starts with BASE alone. Its link to the scenario comes from the tblCasesScenarios
  // statement, at order 2, so naming the scenario here as well would link it twice.
  model.Scenario(scenario, scenario + " description").Case("C1", 0, {"BASE"});
  // The seeded rows refer to ELC and PP1 of REGION1, so both items are made before the inserts
  // run.
  model.Item("REGION1", "E", "ELC", 5).Item("REGION1", "T", "PP1", 1);
  model.Db().Execute("UPDATE tblScenarios SET Comment = 'Why it exists' WHERE ScenarioName = ?", {scenario});
  for (const ScenarioTable& t : ScenarioTables()) {
    const std::string sql = t.insert;
    // One parameter is bound for each "?", all with the same name. Most statements have one, but
    // tblImportFromExcelFiles inserts two rows and so needs two. The count takes in any "?" of the
    // text, so a literal in a statement must not contain one.
    model.Db().Execute(sql, dao::Params(static_cast<size_t>(std::count(sql.begin(), sql.end(), '?')),
                                        dao::Value(scenario)));
  }
}

// Every row of the table under the scenario (exact spelling), all columns but ScenarioName.
inline std::vector<testsupport::TextRow> RowsOf(dao::Database& db, const std::string& table,
                                                const std::string& scenario) {
  // Builds the select list and the sort list together. For fields ScenarioName, Region, Item the
  // result is "`Region`, `Item`" and "1, 2".
  std::string columns, order;
  int n = 0;
  for (const dao::FieldDef& field : db.GetTableDef(table).fields) {
    if (field.name == "ScenarioName") continue;
    columns += (n ? ", `" : "`") + field.name + "`";
    // Sorts by position in the select list. The counter n moves only for columns kept, so skipping
    // ScenarioName leaves no gap, and sorting on every column makes the order independent of how
    // the rows were stored.
    order += (n ? ", " : "") + std::to_string(n + 1);
    ++n;
  }
  // The binary collation tells names apart by case, so after a rename from "abc" to "ABC" the old
  // spelling finds nothing. The table name is joined into the text because SQL cannot bind an
  // identifier.
  return testsupport::QueryRows(db, "SELECT " + columns + " FROM " + table +
                                        " WHERE ScenarioName = ? COLLATE BINARY ORDER BY " + order,
                                {scenario});
}

}  // namespace scenariotest
