#pragma once
// A model with trade for the trade tests. Internal regions R1, R2,
// R3 and external regions X1, X2 (beside the template's REGION1); the commodities COAL and ELC
// (NRG) and STEEL (MAT) declared in every region in BASE and in S1, and NOTYPE of no commodity
// type in R1 and R2. Trade processes:
// - TRD1 with its attribute row in BASE (market trade through X1, MAT, different names, master
//   COAL: unlike what its links say), trading COAL both ways between R1 and R2, with PRC_ACTUNT
//   rows in R1 and R2;
// - TRD2 without an attribute row, exporting ELC from R1 to R2 and to R3;
// - TRD3 declared in R1 without links or attribute row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/open_model.h"
#include "core/settings.h"
#include "database/model_family.h"
#include "regions/region_collections.h"
#include "trade/trade_dialog_state.h"
#include "trade/trade_records.h"

namespace tradetest {

inline constexpr long kIre = 262144;
inline constexpr long kNrg = 5;
inline constexpr long kMat = 17;

// A set of trade links from their keys.
inline trade::NameSet Links(const std::vector<std::string>& keys) {
  trade::NameSet links;
  for (const std::string& key : keys) links.Add(key, key);
  return links;
}

class TradeModelTest : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    model.Region("R1").Region("R2").Region("R3").Region("X1", false).Region("X2", false).Scenario("S1");
    for (const char* region : {"R1", "R2", "R3", "X1", "X2"})
      for (const char* scenario : {"BASE", "S1"})
        model.Item(region, "E", "COAL", kNrg, "Hard coal", scenario)
            .Item(region, "E", "ELC", kNrg, "Electricity", scenario)
            .Item(region, "E", "STEEL", kMat, "Steel", scenario);
    model.Item("R1", "E", "NOTYPE", 1, "No type").Item("R2", "E", "NOTYPE", 1, "No type");
    for (const char* region : {"R1", "R2", "R3"}) model.Item(region, "T", "TRD2", kIre + 1, "Electricity export");
    model.Item("R1", "T", "TRD1", kIre + 1, "Coal trade").Item("R2", "T", "TRD1", kIre + 1, "Coal trade");
    model.Item("R1", "T", "TRD3", kIre + 1, "No trade yet");
    Link("TRD1", {"R1", "R2", "COAL", "COAL"});
    Link("TRD1", {"R2", "R1", "COAL", "COAL"});
    ActivityUnit("TRD1", "R1", "COAL");
    ActivityUnit("TRD1", "R2", "COAL");
    Link("TRD2", {"R1", "R2", "ELC", "ELC"});
    Link("TRD2", {"R1", "R3", "ELC", "ELC"});
    model.Db().Execute(
        "INSERT INTO tblTradeProcessAttributes (ScenarioName, TradeProcessItem, TypeOfTrade, MarketRegion, "
        "CommodityType, SameCommodityNameInAllRegions, MasterCommodity) "
        "VALUES ('BASE', 'TRD1', 'MKT_TRADE', 'X1', 'MAT', 0, 'COAL')");
    OpenModel();
    modMultiRegion::LoadRegionCollections(TheModel(), core::IsTimesFamily(settings.Family));
  }

  // A TOP_IRE row of the process; a differing Item4 makes a second row of the same link.
  void Link(const std::string& process, const modTradeProcessTIMES::TradeLink& link, const std::string& item4 = "-") {
    model.Db().Execute(
        "INSERT INTO tblTIDData (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
        "Value) VALUES (?, ?, ?, ?, '-', ?, '-', ?, 'BASE', 'TOP_IRE', 1)",
        {link.exportRegion, link.importRegion, process, link.exportCommodity, item4, link.importCommodity});
  }
  void ActivityUnit(const std::string& process, const std::string& region, const std::string& group) {
    model.Db().Execute(
        "INSERT INTO tblTIDData (Region, Region2, Item1, Item2, Item3, ScenarioName, Parameter, Value) "
        "VALUES (?, '-', ?, '-', ?, 'BASE', 'PRC_ACTUNT', 1)",
        {region, process, group});
  }

  // The state of a dialog opened on the process in BASE.
  static trade::TradeDialogState Opened(core::ItemDialogMode mode, const std::string& process) {
    trade::TradeDialogState state;
    state.menmMode = mode;
    state.msIniScenario = "BASE";
    state.msIniItem = process;
    return state;
  }

  core::Settings settings;  // the family constants the region lists are loaded by
};

}  // namespace tradetest
