#pragma once
// A library region of many items and their children in the local regions, for the kill tests of
// the work on children (the refresh, the relink's update).

#include <string>
#include <vector>

#include "library_children.h"
#include "support/items_filter_rows.h"

namespace librarytest {

// 200 library processes with 25 parameters each and 200 library commodities with COM_PROJ;
// copies of them in REGION1 and REGION2 (BASE and S2) whose rows are tagged "L" with other values:
// 20,800 child rows of two rows of the refresh to rewrite, then a "+" operator of every process
// in REGION1.
inline void AddManyLibraryItems(dao::Database& db) {
  const char* const parameters[] = {"ACT_COST",  "ACT_CSTUP",  "ACT_CSTSD", "ACT_CSTRMP", "ACT_TIME",
                                    "NCAP_AFA",  "NCAP_AFX",   "NCAP_AFSX", "NCAP_AFM",   "NCAP_BND",
                                    "NCAP_BPME", "NCAP_CDME",  "NCAP_CEH",  "NCAP_CHPR",  "NCAP_COST",
                                    "NCAP_CPX",  "NCAP_DRATE", "NCAP_FDR",  "NCAP_ELIFE", "NCAP_FOM",
                                    "NCAP_FOMX", "NCAP_FOMM",  "NCAP_FSUB", "NCAP_FSUBX", "NCAP_FSUBM"};
  struct Kind {
    const char* component;
    const char* name;  // printf format of the items' names
    long flags;
  };
  const Kind processes{"T", "T%04d", 1}, commodities{"E", "C%04d", 5};
  dao::TransactionGuard transaction(db);
  db.Execute(
      "CREATE TEMP TABLE Numbers AS WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
      "WHERE i + 1 < 200) SELECT i FROM n");
  db.Execute("INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('S2', 'Second')");
  std::vector<std::string> items;
  for (const Kind& kind : {processes, commodities}) {
    db.Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) "
               "SELECT ?, '_LIBRARY', printf(?, i), 'Library item' FROM Numbers",
               {kind.component, kind.name});
    db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) "
               "SELECT 'BASE', '_LIBRARY', printf(?, i), ? FROM Numbers",
               {kind.name, kind.flags});
    for (dao::Reader names = db.OpenReader("SELECT printf(?, i) FROM Numbers", {kind.name}); names.Next();)
      items.emplace_back(names.GetText(0));
  }
  const auto rows = [&](const std::string& region, const std::string& scenario) {
    const double value = region == "_LIBRARY" ? 1.0 : 2.0;
    const std::string insert =
        "INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
        "Parameter, LibraryOperator, HasComment, T2005, T2010) SELECT ?, '-', ";
    for (const char* parameter : parameters)
      db.Execute(insert + "printf('T%04d', i), '-', '-', '-', '-', '-', ?, ?, 'L', 0, i, ? FROM Numbers",
                 {region, scenario, parameter, value});
    db.Execute(insert + "'-', printf('C%04d', i), '-', '-', '-', '-', ?, 'COM_PROJ', 'L', 0, i, ? FROM Numbers",
               {region, scenario, value});
  };
  rows("_LIBRARY", "BASE");
  for (const char* region : {"REGION1", "REGION2"})
    for (const char* scenario : {"BASE", "S2"}) {
      librarytest::CopyFromLibraryRegion(db, items, region, scenario);
      rows(region, scenario);
    }
  testsupport::AddItemsFilter(db, "F1", "Every process", "Like \"T*\"");
  db.Execute("INSERT INTO tblParamOperatorParams (Parameter) VALUES ('OPA')");
  db.Execute(
      "INSERT INTO tblMapOperatorParamsToTIMESParams (OperatorParameter, Parameter, OperatorType, TID, "
      "Component, TechFilter) VALUES ('OPA', 'NCAP_COST', '+', 0, 'T', 'F1')");
  db.Execute(
      "INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
      "Parameter, LibraryOperator, HasComment, T2005, T2010) "
      "VALUES ('REGION1', '-', '-', '-', '-', '-', '-', '-', 'BASE', 'OPA', 'N', 0, 1, 1)");
  db.Execute("DROP TABLE temp.Numbers");
  transaction.Commit();
}

}  // namespace librarytest
