#pragma once
// Two model databases for the region transfer tests. The open one ("DBB") holds R1 with some of the
// other's items under other values, items and rows of its own, and a time-series row with I/E
// option code 3. The other file ("DBA") holds R1 and R2: processes, commodities, a time slice DBB
// lacks, comments on ANNUAL, TOTAL_COM, FEQ and TRADE, data rows with their comments, a row with
// the second region R2 and a row of another scenario.

#include <string>
#include <vector>

#include "regions_test.h"

namespace regionstest {

class RegionTransferTest : public RegionsTest {
 protected:
  void SetUp() override {
    RegionsTest::SetUp();
    BuildOther();
    BuildOpen();
    other.Close();
    Open();
    settings.MinDatabaseVersion = "6.3";  // the lowest version a file may have
  }

  // The open model's period columns, which a transfer copies.
  const std::vector<std::string>& Periods() { return Opened().Periods.PeriodColumnNames; }

  static void Comment(testsupport::ModelFixture& db, const char* region, const char* item, const char* comment) {
    db.Db().Execute("INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) VALUES ('BASE', ?, ?, ?)",
                    {region, item, comment});
  }

  void BuildOther() {
    using testsupport::DataKey;
    other.Region("R1").Region("R2").Scenario("HIGH");
    other.Db().Execute("UPDATE tblRegions SET Description = 'Second of A', Comment = 'Note of A' WHERE Region = 'R2'");
    other.Item("R1", "T", "PP1", 3, "Plant from A")
        .Item("R1", "T", "PP2", 1, "Only in A")
        .Item("R1", "E", "ELC", 5, "Electricity A")
        .Item("R1", "W", "DAY", 1, "Daytime")
        .Item("R1", "E", "FEQ", 5, "Equation A")
        .Item("R2", "T", "PP1", 1, "Plant in R2 of A")
        .Unit("R1", "PP1", "TCAP", "GW")
        .Unit("R1", "PP2", "TCAP", "GW")
        .Unit("R1", "ELC", "COMM", "PJ")
        .Unit("R1", "TRADE", "COMM", "PJ")
        .Unit("R1", "DAY", "COMM", "PJ")
        .Unit("R1", "TOTAL_COM", "COMM", "PJ")
        .Unit("R2", "PP1", "TCAP", "MW");
    other.Db().Execute("UPDATE tblITEMS SET Description = 'Trade of A' WHERE Region = 'R1' AND Item = 'TRADE'");
    other.Db().Execute("UPDATE tblSETS SET GroupFlags = 9 WHERE Region = 'R1' AND Item = 'TRADE'");
    for (auto [item, comment] : {std::pair{"PP1", "Comment A"}, {"ANNUAL", "Annual A"}, {"DAY", "Day A"},
                                 {"TOTAL_COM", "Total A"}, {"FEQ", "FEQ A"}, {"TRADE", "Trade A"}})
      Comment(other, "R1", item, comment);
    other.TimeSeries({.region = "R1", .parameter = "ACT_BND", .items = {"PP1"}}, {dao::Value::Null(), 2, 3, 4, 5, 6})
        .TimeSeries({.region = "R1", .parameter = "NCAP_COST", .items = {"PP2"}}, {dao::Value::Null(), 7})
        .TimeSeries({.region = "R1", .parameter = "IRE_FLO", .items = {"PP1"}, .region2 = "R2"}, {1})
        .TimeSeries({.region = "R1", .parameter = "ACT_BND", .items = {"PP2"}, .scenario = "HIGH"}, {1})
        .TimeSeries({.region = "R2", .parameter = "ACT_BND", .items = {"PP1"}}, {4, 4})
        .TimeIndependent({.region = "R1", .parameter = "PRC_CAPACT", .items = {"PP1"}}, 31.5)
        .TimeIndependent({.region = "R1", .parameter = "PRC_CAPACT", .items = {"PP2"}}, dao::Value::Null());
    other.Db().Execute(
        "UPDATE tblTDATA SET LibraryOperator = 'U', HasComment = True WHERE Region = 'R1' AND Parameter = 'ACT_BND' "
        "AND ScenarioName = 'BASE'");
    other.Db().Execute("UPDATE tblTDATA SET IEOptCode = 3 WHERE Region = 'R2'");
    DataComment(other, "tblTDataComments", "R1", "ACT_BND", "PP1", "Data A");
    DataComment(other, "tblTIDDataComments", "R1", "PRC_CAPACT", "PP1", "TID A");
  }

  void BuildOpen() {
    model.Region("R1")
        .Item("R1", "T", "PP1", 1, "Plant from B")
        .Item("R1", "E", "ELC", 5, "Electricity B")
        .Item("R1", "E", "FEQ", 5, "Equation B")
        .Item("R1", "T", "OWN1", 1, "Own in B")
        .Unit("R1", "PP1", "TCAP", "MW")
        .Unit("R1", "OWN1", "TCAP", "GW")
        .Unit("R1", "ELC", "COMM", "PJ");
    Comment(model, "R1", "PP1", "Comment B");
    Comment(model, "R1", "OWN1", "Own B");
    model.TimeSeries({.region = "R1", .parameter = "ACT_BND", .items = {"PP1"}}, {9, 9, 9, 9, 9, 9})
        .TimeSeries({.region = "R1", .parameter = "ACT_BND", .items = {"OWN1"}}, {5})
        .TimeIndependent({.region = "R1", .parameter = "PRC_CAPACT", .items = {"PP1"}}, 1.0);
    model.Db().Execute("UPDATE tblTDATA SET IEOptCode = 3 WHERE Region = 'R1'");
  }

  static void DataComment(testsupport::ModelFixture& db, const char* table, const char* region, const char* parameter,
                          const char* item1, const char* comment) {
    db.Db().Execute(std::string("INSERT INTO ") + table +
                        " (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, Comment) "
                        "VALUES (?, '-', ?, '-', '-', '-', '-', '-', 'BASE', ?, ?)",
                    {region, item1, parameter, comment});
  }

  testsupport::ModelFixture other;
};

}  // namespace regionstest
