/*
 * Checks which items count as a group of component D with flags of exactly 3, looked up by region
 * and scenario, and the wording of the refusal. One small model feeds a table of cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "selector/true_commodity_group.h"
#include "support/model_fixture.h"

namespace {

TEST(TrueCommodityGroup, OnlyComponentDWithFlagsThreeInTheScenario) {
  testsupport::ModelFixture model;
  // GRP gets two rows, flags 3 with no scenario named, which the BASE case finds, and flags 1
  // under HIGH, so its answer has to change with the scenario alone.
  model.Scenario("HIGH")
      .Item("REGION1", "D", "GRP", 3)
      .Item("REGION1", "D", "GRP", 1, "", "HIGH")
      .Item("REGION1", "D", "GRP7", 7)
      .Item("REGION1", "E", "ELC", 3);
  model.Db().Execute("INSERT INTO tblITEMS (Region, Item, Component) VALUES ('REGION1', 'UNDECLARED', 'D')");

  struct Case {
    std::string item;
    std::string scenario;
    bool trueGroup;
  };
  const Case cases[] = {
      {"GRP", "BASE", true},
      {"GRP", "HIGH", false},        // the scenario's own row decides
      {"GRP7", "BASE", false},       // more than the two bits
      {"ELC", "BASE", false},        // a commodity, not a group
      {"UNDECLARED", "BASE", false},  // no set row at all
      {"MISSING", "BASE", false},
  };
  for (const Case& each : cases)
    EXPECT_EQ(selector::IsTrueCommodityGroup(model.Db(), "REGION1", each.item, each.scenario), each.trueGroup)
        << each.item << " in " << each.scenario;

  const auto found = selector::GetItemComponentAndGroupFlags(model.Db(), "REGION1", "GRP7", "BASE");
  // Fatal, because the next two checks read through the result. Finding 7 here shows that GRP7 is
  // turned down for its value and not for want of a row.
  ASSERT_TRUE(found);
  EXPECT_EQ(found->component, "D");
  EXPECT_EQ(found->groupFlags, 7);
  EXPECT_FALSE(selector::GetItemComponentAndGroupFlags(model.Db(), "REGION2", "GRP", "BASE"));
}

TEST(TrueCommodityGroup, RefusalNamesTheItemAndRegion) {
  EXPECT_EQ(selector::BuildNotTrueCommodityGroupMessage("REGION1", "GRP"),
            "The currently selected Item GRP in region REGION1 is not a True Commodity Group.\r\n"
            "On the CommGroup tab you can only Copy/Delete/Edit/Browse a True Commodity Group.");
}

}  // namespace
