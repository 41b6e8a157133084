/*
 * Runs the two forms of the parameter data query on a small set of rows and checks which rows come
 * back and in what order. The fixture fills the tables and holds a regional and a trade condition;
 * a test puts one of them into a query builder and reads the result through Rows. The second form
 * differs from the first in leaving out the rows of rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runs/dd_ordered_rows.h"
#include "runs/dd_queries.h"
#include "support/model_fixture.h"

namespace {

using runs::BoundSql;

// Parameters with GAMSArgs, without, and without a set word; items in sets of REGION1, a
// rule-based constraint, and rows that each query keeps or leaves out.
class DataQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    dao::Database& db = model.Db();
    // Clears the rows the model comes with, so that the expected lists hold only rows added here.
    db.Execute("DELETE FROM tblTIDDATA");
    // PNULL has no GAMSArgs and PZERO has flags of 0, so neither is ever returned. PZ has the
    // argument text "AAA" to show that the order follows GAMSArgs and not the parameter's name.
    for (const auto& [parameter, args, flags] :
         std::vector<std::tuple<std::string, dao::Value, int>>{{"PA", "PA(R,1)", 1},
                                                               {"PZ", "AAA", 1},
                                                               {"PNULL", dao::Value::Null(), 1},
                                                               {"PZERO", "PZERO", 0},
                                                               {"UCRULE_X", "UCRULE_X", 1},
                                                               {"PB_IRE", "PB_IRE", 1}})
      db.Execute("INSERT INTO tblPARAMDATA (Parameter, GAMSArgs, GroupFlags, RegionInDD) VALUES (?, ?, ?, 1)",
                 {parameter, args, flags});
    model.Region("R2").Region("R3").Scenario("S1");
    // 8193 is 8192 + 1, so RULEC carries the bit that the second form is given to leave out; UC1,
    // with 1, does not.
    model.Item("REGION1", "T", "A1", 1).Item("REGION1", "T", "B1", 1).Item("REGION1", "C", "RULEC", 8193);
    model.Item("REGION1", "C", "UC1", 1).Item("R2", "T", "A1", 1);
    // Inserted directly, without any sets, since a query that looks up an item's sets could easily
    // lose such a row.
    model.Db().Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'REGION1', 'NOSET')");
    // B1 goes in before A1, so sorted output cannot come from the order of insertion. The R2 and
    // S1 rows of PA must fall to the region and scenario conditions, the "-none-" row falls in
    // both forms, and the PB_IRE row to R3 falls to the trade condition.
    for (const DataRow& row : std::vector<DataRow>{{"PA", {"B1"}},
                                                   {"PA", {"A1"}},
                                                   {"PA", {"A1"}, "R2"},
                                                   {"PNULL", {"A1"}},
                                                   {"PZERO", {"A1"}},
                                                   {"PA", {"A1", "-none-"}},
                                                   {"UCRULE_X", {"A1"}},
                                                   {"PA", {"RULEC"}},
                                                   {"PA", {"UC1"}},
                                                   {"PA", {"NOSET"}},
                                                   {"PZ", {"A1"}},
                                                   {"PA", {"B1"}, "REGION1", "S1"},
                                                   {"PB_IRE", {"A1"}, "REGION1", "BASE", "R2"},
                                                   {"PB_IRE", {"A1"}, "REGION1", "BASE", "R3"},
                                                   {"PB_IRE", {"A1"}, "R2", "BASE", "REGION1"}})
      model.TimeIndependent({.region = row.region,
                             .parameter = row.parameter,
                             .items = row.items,
                             .scenario = row.scenario,
                             .region2 = row.region2},
                            1.0);
  }

  struct DataRow {
    std::string parameter;
    std::vector<std::string> items;
    std::string region = "REGION1";
    std::string scenario = "BASE";
    std::string region2 = "-";
  };

  // Each row, in the order a file lists them, as parameter:region:region2:item1:item2.
  std::vector<std::string> Rows(const BoundSql& query) {
    std::vector<std::string> rows;
    runs::ForEachRowInFileOrder(model.Db(), query, runs::DdContext{}, false, [&](const runs::ParamDataRow& row) {
      // An item position that was not filled reads back as "-", hence the ":-" at the end of the
      // expected rows.
      rows.push_back(row.parameter + ":" + row.region + ":" + row.region2 + ":" + row.items[0] + ":" + row.items[1]);
      return true;
    });
    return rows;
  }

  testsupport::ModelFixture model;
  // The star works as the wildcard in these patterns: the regional condition shuts PB_IRE out and
  // the trade condition lets it in.
  const BoundSql regional{"AND (Region = ?) AND (tblParamData.Parameter NOT LIKE '*IRE*') ", {"REGION1"}};
  // The four parameters fill the placeholders in the order of the text: two for Region, then two
  // for Region2.
  const BoundSql trade{
      "AND ((Region IN (?, ?) AND Region2 IN ('-', ?, ?)) OR (Region = '_GLOBAL')) "
      "AND (tblParamData.Parameter LIKE '*IRE*') ",
      {"REGION1", "R2", "REGION1", "R2"}};
};

TEST_F(DataQueries, TheFirstFormKeepsWrittenParametersInOrder) {
  const BoundSql query =
      modRunModelUtils::BuildParamDataSQL("tblTIDData", " tblPARAMDATA.RegionInDD, ", regional, "BASE");
  // "AAA" sorts before "PA(R,1)", so PZ leads although its name comes after PA; within PA the rows
  // follow Item1.
  EXPECT_EQ(Rows(query), (std::vector<std::string>{"PZ:REGION1:-:A1:-", "PA:REGION1:-:A1:-", "PA:REGION1:-:B1:-",
                                                   "PA:REGION1:-:NOSET:-", "PA:REGION1:-:RULEC:-", "PA:REGION1:-:UC1:-",
                                                   "UCRULE_X:REGION1:-:A1:-"}));
}

// Only the rule rows and the rule-based constraints' rows are left out: a row whose Item1 is no
// item with sets stays.
TEST_F(DataQueries, TheSecondFormLeavesOutRuleRowsAndRuleBasedConstraints) {
  const BoundSql query = modRunModelUtils::BuildParamDataSQLExcludingRules("tblTIDData", " tblPARAMDATA.RegionInDD, ",
                                                                           regional, "BASE", 8192);
  // Two rows fewer than the first form gives: the UCRULE_X row and the PA row on RULEC.
  EXPECT_EQ(Rows(query), (std::vector<std::string>{"PZ:REGION1:-:A1:-", "PA:REGION1:-:A1:-", "PA:REGION1:-:B1:-",
                                                   "PA:REGION1:-:NOSET:-", "PA:REGION1:-:UC1:-"}));
}

TEST_F(DataQueries, BothFormsRunTheTradeConditionOnRegionAndRegion2) {
  // Both rows have item A1, so the region decides: "R2" comes before "REGION1" because "2" sorts
  // before "E".
  const std::vector<std::string> tradeRows{"PB_IRE:R2:REGION1:A1:-", "PB_IRE:REGION1:R2:A1:-"};
  EXPECT_EQ(Rows(modRunModelUtils::BuildParamDataSQL("tblTIDData", "", trade, "BASE")), tradeRows);
  const BoundSql second = modRunModelUtils::BuildParamDataSQLExcludingRules("tblTIDData", "", trade, "BASE", 8192);
  // The builder puts the data table's name before Region and Region2, which the condition gives
  // bare; tblITEMS has a Region column too, so a bare name could be ambiguous.
  EXPECT_NE(second.text.find("(tblTIDData.Region IN (?, ?) AND tblTIDData.Region2 IN ('-', ?, ?))"), std::string::npos);
  EXPECT_EQ(Rows(second), tradeRows);
}

// Parameters that share a GAMSArgs give one block: their rows are merged by key, names compared as
// the database compares them ("A_1" before "ab", since the letters fold to lower case); of one key
// the parameter first in name order comes first.
TEST_F(DataQueries, RowsOfParametersSharingAGamsArgsAreMergedByKey) {
  dao::Database& db = model.Db();
  // PM2 is added before PM1, so PM1 coming first for a shared key cannot be due to the order of
  // insertion.
  for (const char* parameter : {"PM2", "PM1"})
    db.Execute("INSERT INTO tblPARAMDATA (Parameter, GAMSArgs, GroupFlags) VALUES (?, 'PM(R,1)', 1)", {parameter});
  model.Item("REGION1", "T", "A_1", 1).Item("REGION1", "T", "ab", 1).Item("REGION1", "T", "C1", 1);
  for (const auto& [parameter, item] : std::vector<std::pair<std::string, std::string>>{
           {"PM1", "C1"}, {"PM2", "ab"}, {"PM1", "A_1"}, {"PM2", "C1"}, {"PM2", "A1"}})
    model.TimeIndependent({.region = "REGION1", .parameter = parameter, .items = {item}}, 1.0);
  const BoundSql query =
      modRunModelUtils::BuildParamDataSQL("tblTIDData", " tblPARAMDATA.RegionInDD, ", regional, "BASE");
  std::vector<std::string> merged;
  // The result also holds the fixture's PA, PZ and UCRULE_X rows, which are no concern of this
  // test.
  for (const std::string& row : Rows(query))
    if (row.starts_with("PM")) merged.push_back(row);
  // In lower case "_" (95) comes before "b" (98), so A_1 precedes ab; with upper-case folding "B"
  // (66) would turn them round. C1 occurs under both parameters, and there PM1 comes first.
  EXPECT_EQ(merged, (std::vector<std::string>{"PM2:REGION1:-:A1:-", "PM1:REGION1:-:A_1:-", "PM2:REGION1:-:ab:-",
                                              "PM1:REGION1:-:C1:-", "PM2:REGION1:-:C1:-"}));
}

}  // namespace
