/*
 * Checks which commodities ReadCommodityChoices lists for a region, a set of names to leave out
 * and a type filter. The fixture declares the same commodities in several scenarios and regions
 * with conflicting flags, and one table-driven test compares the rows, cut down to three texts,
 * with the expected ones in order.
 */
#include "items/commodity_choices.h"

#include "items_test.h"

namespace {

using itemstest::Names;

struct Listed {
  std::string name;
  std::string description;
  std::string type;
  bool operator==(const Listed&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints readable rows
// instead of raw bytes.
void PrintTo(const Listed& row, std::ostream* out) { *out << row.name << "|" << row.description << "|" << row.type; }

std::vector<Listed> ListedRows(const std::vector<items::CommodityChoice>& choices) {
  std::vector<Listed> rows;
  for (const auto& choice : choices) rows.push_back({choice.name, choice.description, choice.type});
  return rows;
}

// Flags: 1 every commodity, 2 DEM, 4 NRG, 16 MAT (the template's commodity-type sets).
class CommodityChoices : public itemstest::ItemsTest {
 protected:
  // Flags add up: 5 is 1 + 4 (NRG), 17 is 1 + 16 (MAT). STEEL has no BASE row; its type comes from
  // ALT (17, MAT), first by name though added after HIGH, while its description comes from HIGH
  // because ALT's is empty.
  void SetUp() override {
    ItemsTest::SetUp();
    model.Region("REGION2")
        .Scenario("ALT")
        .Scenario("HIGH")
        .Scenario("BASEBKUP")
        .Item("REGION1", "E", "ELC", 5, "Electricity")
        .Item("REGION1", "E", "ELC", 17, "", "HIGH")
        .Item("REGION1", "E", "ELC", 17, "", "ALT")
        .Item("REGION2", "E", "ELC", 5, "Power")
        .Item("REGION1", "E", "STEEL", 5, "Steel", "HIGH")
        .Item("REGION1", "E", "STEEL", 17, "", "ALT")
        .Item("REGION1", "E", "NOSET", 1, "")
        .Item("REGION1", "E", "GAS", 5, "Natural gas")
        .Item("REGION1", "E", "OLD", 5, "Only in the backup", "BASEBKUP")
        .Item("REGION1", "D", "DEMGRP", 3, "A commodity group");
    OpenFixture();
  }
};

TEST_F(CommodityChoices, OneRowPerCommodityWithTheTypeOfBaseOrOfTheFirstScenario) {
  struct Case {
    std::string region;
    Names leaveOut;
    std::string type;
    std::vector<Listed> expected;
  };
  // Names to leave out match without regard to case ("gas" drops GAS), but the type must match
  // exactly ("mat" finds nothing). With no region given, ELC still appears once, with REGION1's
  // description rather than REGION2's "Power".
  const std::vector<Case> cases = {
      {"REGION1", {}, "",
       {{"ELC", "Electricity", "NRG"}, {"GAS", "Natural gas", "NRG"}, {"NOSET", "", ""}, {"STEEL", "Steel", "MAT"}}},
      {"REGION1", {"gas", "NOSET"}, "", {{"ELC", "Electricity", "NRG"}, {"STEEL", "Steel", "MAT"}}},
      {"REGION1", {}, "MAT", {{"STEEL", "Steel", "MAT"}}},
      {"REGION1", {}, "mat", {}},
      {"REGION2", {}, "", {{"ELC", "Power", "NRG"}}},
      {"", {"GAS", "STEEL", "NOSET"}, "", {{"ELC", "Electricity", "NRG"}}},
      {"", {}, "MAT", {{"STEEL", "Steel", "MAT"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("region '" + c.region + "', type '" + c.type + "'");
    EXPECT_EQ(ListedRows(items::ReadCommodityChoices(Db(), c.region, c.leaveOut, c.type)), c.expected);
  }
}

}  // namespace
