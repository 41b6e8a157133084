/*
 * Checks that the master commodity lookup finds the trade processes that name a commodity, across
 * scenarios, and lists them as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/open_model.h"
#include "trade/master_commodity.h"

namespace {

class MasterCommodity : public coretest::HandedModelTest {};

TEST_F(MasterCommodity, TheTradeProcessesOfEveryScenarioInNameOrder) {
  model.Scenario("S1");
  const char* const attributes =
      "INSERT INTO tblTradeProcessAttributes (ScenarioName, TradeProcessItem, MasterCommodity) VALUES (?, ?, ?)";
  model.Db().Execute(attributes, {"S1", "P2", "ELC"});
  model.Db().Execute(attributes, {"BASE", "P1", "ELC"});
  model.Db().Execute(attributes, {"S1", "P1", "ELC"});
  model.Db().Execute(attributes, {"BASE", "P3", "GAS"});
  OpenModel();
  std::string list = "as given";
  // Without a match the caller's list is left as it was, not emptied.
  EXPECT_FALSE(modTradeProcessTIMES::IsMasterCommodity(Db(), "COA", list));
  EXPECT_EQ(list, "as given");
  EXPECT_TRUE(modTradeProcessTIMES::IsMasterCommodity(Db(), "ELC", list));
  // P1 has a row in both scenarios but is listed once, and comes before P2, which was stored
  // first.
  EXPECT_EQ(list, "P1, P2");
}

}  // namespace
