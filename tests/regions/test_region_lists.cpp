/*
 * Checks the functions that read or derive lists of regions: all regions with an SQL-ready list,
 * the regions offered and preselected for copying, the scenario of a selected item, and whether a
 * model variant is multi-region. Each test first puts its regions and items into the fixture and
 * then opens it, since the copy lists come from the open model while the other queries read the
 * database. Expected lists include their order.
 */
#include "regions/region_lists.h"
#include "regions_test.h"

namespace {

using modMultiRegion::GetDefaultCopyDestinationRegions;
using modMultiRegion::GetRegionsForCopy;
using regionstest::Names;

class RegionLists : public regionstest::RegionsTest {};

TEST_F(RegionLists, QuotedListKeepsTheTableOrderWithTheTemplateRegion) {
  model.Region("ZETA").Region("ALPHA");
  Open();
  std::string quoted;
  // ZETA stays ahead of ALPHA because it was added first; nothing is sorted here, and the template
  // region "-" is included.
  EXPECT_EQ(modMultiRegion::GetAllRegionsWithQuotedList(Db(), quoted), (Names{"-", "_GLOBAL", "REGION1", "ZETA", "ALPHA"}));
  EXPECT_EQ(quoted, "'-','_GLOBAL','REGION1','ZETA','ALPHA'");

  Db().Execute("DELETE FROM tblRegions");
  // `quoted` still holds the earlier list, so this also shows that an empty table clears it.
  EXPECT_EQ(modMultiRegion::GetAllRegionsWithQuotedList(Db(), quoted), Names{});
  EXPECT_EQ(quoted, "");
}

TEST_F(RegionLists, CopyListsOfferLocalRegionsOrTheLibrary) {
  model.Region("_LIBRARY").Region("ABROAD", false);
  Open();
  EXPECT_EQ(GetRegionsForCopy(Opened(), true), (Names{"ABROAD", "REGION1"}));
  // The second flag adds _GLOBAL to the local regions; when copying into the library, below, it
  // makes no difference.
  EXPECT_EQ(GetRegionsForCopy(Opened(), true, true), (Names{"_GLOBAL", "ABROAD", "REGION1"}));
  EXPECT_EQ(GetRegionsForCopy(Opened(), false), Names{"_LIBRARY"});
  EXPECT_EQ(GetRegionsForCopy(Opened(), false, true), Names{"_LIBRARY"});
}

TEST_F(RegionLists, DefaultCopyDestinationsLeaveOutTheOriginAndTheLibrary) {
  model.Region("_LIBRARY").Region("ABROAD", false);
  Open();
  struct Case {
    const char* what;
    std::optional<Names> remembered;
    const char* origin;
    bool local;
    Names expected;
  };
  // A remembered list keeps its order and loses just the origin and _LIBRARY, so the unknown GONE
  // stays. The origin is matched by exact spelling: "region1" does not remove REGION1. Into the
  // library, the answer is _LIBRARY whatever was remembered or chosen as origin.
  const Case cases[] = {
      {"nothing remembered", std::nullopt, "REGION1", true, {"_GLOBAL", "ABROAD"}},
      {"origin spelled otherwise", std::nullopt, "region1", true, {"_GLOBAL", "ABROAD", "REGION1"}},
      {"remembered, unknown names kept", Names{"REGION1", "GONE", "_LIBRARY", "_GLOBAL"}, "ABROAD", true,
       {"REGION1", "GONE", "_GLOBAL"}},
      {"remembered, origin removed", Names{"REGION1", "ABROAD"}, "ABROAD", true, {"REGION1"}},
      {"into the library", Names{"REGION1"}, "REGION1", false, {"_LIBRARY"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetDefaultCopyDestinationRegions(Opened(), c.remembered, c.origin, c.local), c.expected) << c.what;
  }
  EXPECT_EQ(modMultiRegion::MakeSingleItemCollection("REGION1"), Names{"REGION1"});
}

TEST_F(RegionLists, ScenarioOfTheFirstSelectedItemOfItsKind) {
  model.Region("_LIBRARY")
      .Scenario("HIGH")
      .Item("REGION1", "E", "ELC", 5, "", "_DELETED")
      .Item("REGION1", "E", "ELC", 5, "", "HIGH")
      .Item("REGION1", "E", "GAS", 5, "", "_DELETED")
      .Item("REGION1", "E", "OIL", 5, "", "HIGH")
      .Item("_LIBRARY", "P", "LIBPP", 1, "", "BASE");
  Open();
  struct Case {
    const char* what;
    Names keys;
    bool library;
    bool found;
    const char* region;
    const char* scenario;
  };
  // Keys read item!region, and the first key of the wanted kind decides. A _DELETED entry counts
  // only if the item has no other scenario: ELC gives HIGH, GAS gives _DELETED. An undeclared item
  // is still found, with an empty scenario. A lone library item returns false but still sets the
  // region.
  const Case cases[] = {
      {"_DELETED first, a second scenario", {"ELC!REGION1"}, false, true, "REGION1", "HIGH"},
      {"_DELETED alone", {"GAS!REGION1"}, false, true, "REGION1", "_DELETED"},
      {"not declared anywhere", {"NOTHING!REGION1"}, false, true, "REGION1", ""},
      {"library item passed over", {"LIBPP!_LIBRARY", "OIL!REGION1"}, false, true, "REGION1", "HIGH"},
      {"lone library item, local asked", {"LIBPP!_LIBRARY"}, false, false, "_LIBRARY", "unchanged"},
      {"library item asked", {"OIL!REGION1", "LIBPP!_LIBRARY"}, true, true, "_LIBRARY", "BASE"},
      {"nothing selected", {}, true, false, "unchanged", "unchanged"},
  };
  for (const Case& c : cases) {
    // Marker values, to tell an output left alone from one set to empty.
    std::string region = "unchanged", scenario = "unchanged";
    EXPECT_EQ(modMultiRegion::FindScenarioOfSelectedItem(Db(), c.keys, c.library, region, scenario), c.found) << c.what;
    EXPECT_EQ(region, c.region) << c.what;
    EXPECT_EQ(scenario, c.scenario) << c.what;
  }
}

TEST_F(RegionLists, MultiRegionModelVariantIsFalseWithoutItsTable) {
  Open();
  // A database without tblModelVariants gives a plain false, not an error.
  EXPECT_FALSE(modMultiRegion::IsMultiRegionModelVariant(Db(), "TIMES-MR"));
  Db().Execute("CREATE TABLE tblModelVariants (ModelName VARCHAR(20) COLLATE NOCASE, MultiRegion INTEGER)");
  Db().Execute("INSERT INTO tblModelVariants VALUES ('TIMES-MR', 1), ('TIMES', 0), ('ODD', NULL)");
  EXPECT_TRUE(modMultiRegion::IsMultiRegionModelVariant(Db(), "TIMES-MR"));
  EXPECT_FALSE(modMultiRegion::IsMultiRegionModelVariant(Db(), "TIMES"));
  // A Null flag counts as false, as does a name the table does not hold.
  EXPECT_FALSE(modMultiRegion::IsMultiRegionModelVariant(Db(), "ODD"));
  EXPECT_FALSE(modMultiRegion::IsMultiRegionModelVariant(Db(), "MISSING"));
}

}  // namespace
