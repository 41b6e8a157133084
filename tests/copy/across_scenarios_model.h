#pragma once
// The model of the across-scenarios tests, as the tests build it: REGION1 and REGION2,
// BASE and S1; a process P (in both regions), a commodity C, a true commodity group G3 and two
// groups that are not (G5 of other sets, GE of another component); data rows of the process tab's
// first cluster and of its second, with row comments. kAcrossScenariosState lists what the routines touch.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "copy/copy_tables.h"
#include "platform/dao/sql_text.h"
#include "support/model_fixture.h"

namespace copytest {

// The selection filter of the data page's selector: per region "(Region=?AND (Item<n> IN (?)))",
// joined by "OR" and enclosed.
inline dao::BoundSql SelectionOf(const std::vector<std::pair<std::string, std::vector<std::string>>>& regions,
                                 const std::string& itemPos) {
  dao::BoundSql selection{"(", {}};
  for (const auto& [region, items] : regions) {
    if (selection.text.size() > 1) selection.text += "OR";
    selection.params.emplace_back(region);
    selection.text += "(Region=?AND (Item" + itemPos + " IN (" + dao::BindInList(items, selection.params) + ")))";
  }
  selection.text += ")";
  return selection;
}

inline void BuildAcrossScenariosModel(testsupport::ModelFixture& model) {
  model.Region("REGION2").Scenario("S1");
  model.Item("REGION1", "T", "P", 1, "Plant").Item("REGION2", "T", "P", 1, "Plant");
  model.Item("REGION1", "E", "C", 5, "Coal").Item("REGION1", "D", "G3", 3, "True group");
  model.Item("REGION1", "D", "G5", 5, "Other sets").Item("REGION1", "E", "GE", 3, "Other component");
  model.Item("REGION1", "T", "P", 9, "", "S1");
  const dao::Value none = dao::Value::Null();
  model.TimeSeries({.parameter = "NCAP_COST", .items = {"P"}}, {1.0, none})
      .TimeSeries({.region = "REGION2", .parameter = "NCAP_COST", .items = {"P"}}, {3.0, 4.0})
      .TimeSeries({.parameter = "NCAP_COST", .items = {"P"}, .scenario = "S1"}, {7.0, 8.0})
      .TimeSeries({.parameter = "FLO_SHAR", .items = {"P", "C", "G3", "ANNUAL", "-", "UP"}}, {0.5})
      .TimeSeries({.parameter = "FLO_SHAR", .items = {"P", "C", "G5", "ANNUAL", "-", "UP"}}, {0.5})
      .TimeIndependent({.parameter = "PRC_CAPACT", .items = {"P"}}, 31.5)
      .TimeIndependent({.parameter = "TOP-IN", .items = {"P", "C"}}, 1.0);
  dao::Database& db = model.Db();
  db.Execute("UPDATE tblTDATA SET IEOptCode = 5");
  db.Execute("UPDATE tblTDATA SET LibraryOperator = 'L', HasComment = 1 WHERE ScenarioName = 'BASE' AND "
             "Region = 'REGION1' AND Parameter = 'NCAP_COST'");
  db.Execute("UPDATE tblTDATA SET LibraryOperator = 'U', HasComment = 1 WHERE ScenarioName = 'S1'");
  for (const char* scenario : {"BASE", "S1"})
    db.Execute("INSERT INTO tblTDataComments (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, "
               "ScenarioName, Parameter, Comment) VALUES ('REGION1', '-', 'P', '-', '-', '-', '-', '-', ?, "
               "'NCAP_COST', 'note')",
               {dao::Value(scenario)});
}

// Memberships (S), time-series rows (T), time-independent rows (D) and row comments (C) of the
// model's items in both scenarios.
inline constexpr const char* kAcrossScenariosState =
    "SELECT 'S', ScenarioName, Region, Item, GroupFlags FROM tblSETS WHERE Item IN ('P', 'C', 'G3', 'G5', 'GE') "
    "UNION ALL SELECT 'T', ScenarioName, Region, Parameter, Item1 || '/' || Item3 || ' ' || LibraryOperator || ' ' || "
    "HasComment || ' ' || IEOptCode || ' ' || T2005 || ',' || ifnull(T2010, 'null') FROM tblTDATA WHERE Item1 = 'P' "
    "UNION ALL SELECT 'D', ScenarioName, Region, Parameter, Item1 || '/' || Item3 || ' ' || LibraryOperator || ' ' || "
    "HasComment || ' ' || Value FROM tblTIDDATA WHERE Item1 = 'P' "
    "UNION ALL SELECT 'C', ScenarioName, Region, Parameter, Item1 FROM tblTDataComments "
    "ORDER BY 1, 2, 3, 4, 5";

inline const copyitems::CopyTables kAcrossScenariosTables{{"T2005", "T2010"}, true};

}  // namespace copytest
