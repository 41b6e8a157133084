/*
 * Checks how the rows of tblRegions are sorted into the open model's lists of all, internal and
 * external regions, and how lookups and item-region keys behave on top of that. The table-driven
 * test changes a fresh database by SQL, hands it to an open model and loads the lists from it. The
 * other fixture tests go through Open() and query the result.
 */
#include <functional>

#include "database/open_model.h"
#include "regions/item_region_key.h"
#include "regions/region_lists.h"
#include "regions_test.h"
#include "support/handed_model.h"

namespace {

using regionstest::Names;

class RegionCollections : public regionstest::RegionsTest {};

TEST_F(RegionCollections, AreSortedByKindFromTheRegionsTable) {
  struct Case {
    const char* what;
    std::function<void(dao::Database&)> change;
    bool otherFamily;
    Names regions, internal, external;
    bool library;
  };
  // The region's name doubles as its description; `kind` is stored in GroupFlags and decides the
  // list the region lands in.
  const auto addRegion = [](dao::Database& db, const char* region, int kind) {
    db.Execute("INSERT INTO tblRegions (Component, Region, Description, GroupFlags) VALUES ('@', ?, ?, ?)",
               {region, region, kind});
  };
  // Kind 3 counts as internal, kinds 5 and 1 as external. _GLOBAL spelled exactly so is in neither
  // list, but "_Global" with kind 1 is an ordinary external region, and "_Library" does not set
  // the library flag. The other family fills just the full list and the flag.
  const Case cases[] = {
      {"only the template region", [](dao::Database& db) { db.Execute("DELETE FROM tblRegions WHERE Region <> '-'"); },
       false, {}, {}, {}, false},
      {"every kind",
       [&](dao::Database& db) {
         addRegion(db, "_LIBRARY", 3);
         addRegion(db, "ABROAD", 5);
         addRegion(db, "OLDKIND", 1);
       },
       false, {"_GLOBAL", "_LIBRARY", "ABROAD", "OLDKIND", "REGION1"}, {"_LIBRARY", "REGION1"},
       {"ABROAD", "OLDKIND"}, true},
      {"pseudo-region names are spelled exactly",
       [&](dao::Database& db) {
         db.Execute("DELETE FROM tblRegions WHERE Region = '_GLOBAL'");
         addRegion(db, "_Global", 1);
         addRegion(db, "_Library", 3);
       },
       false, {"_Global", "_Library", "REGION1"}, {"_Library", "REGION1"}, {"_Global"}, false},
      {"the other family", [&](dao::Database& db) { addRegion(db, "_LIBRARY", 3); }, true,
       {"_GLOBAL", "_LIBRARY", "REGION1"}, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ModelFixture fresh;
    c.change(fresh.Db());
    // Set before loading, because the family decides whether the internal and external lists are
    // filled at all.
    modMARKAL_TIMES::SetModelFamily(settings.Family, c.otherFamily);
    testsupport::HandedModel handed(fresh);
    database::OpenModel& openModel = handed.Model();
    // STALE must vanish, since loading starts the list afresh; KEPT must stay, since loading
    // leaves the user's selection alone.
    openModel.gcolExternalRegions.Add("STALE", "STALE");
    openModel.gcolSelectedRegions.Add("KEPT", "KEPT");

    modMultiRegion::LoadRegionCollections(openModel, TimesFamily());
    EXPECT_EQ(openModel.gcolRegions.Items(), c.regions);
    EXPECT_EQ(openModel.gcolInternalRegions.Items(), c.internal);
    EXPECT_EQ(openModel.gcolExternalRegions.Items(), c.external);
    EXPECT_EQ(openModel.LibraryRegionExists, c.library);
    EXPECT_EQ(openModel.gcolSelectedRegions.Items(), Names{"KEPT"});
    // The template region "-" is in the table in these cases but never counts as a region of the
    // model.
    EXPECT_FALSE(modMultiRegion::RegionExists(openModel, "-"));
  }
}

TEST_F(RegionCollections, RegionExistsIgnoresLetterCase) {
  Open();
  EXPECT_TRUE(modMultiRegion::RegionExists(Opened(), "region1"));
  // Lookup ignores case even for the pseudo-region, unlike the sorting into kinds, which goes by
  // exact spelling.
  EXPECT_TRUE(modMultiRegion::RegionExists(Opened(), "_Global"));
  EXPECT_FALSE(modMultiRegion::RegionExists(Opened(), "REGION2"));
}

TEST_F(RegionCollections, InternalRegionsLeaveOutTheLibraryOnlyWhenAsked) {
  model.Region("_LIBRARY").Region("ABROAD", false).Region("ALPHA");
  Open();
  // ABROAD is missing from both results because it is external; the rest come sorted, not in the
  // order they were added.
  EXPECT_EQ(modMultiRegion::GetInternalRegions(Opened(), false), (Names{"_LIBRARY", "ALPHA", "REGION1"}));
  EXPECT_EQ(modMultiRegion::GetInternalRegions(Opened(), true), (Names{"ALPHA", "REGION1"}));
}

TEST(ItemRegionKey, DividesAtTheFirstBang) {
  struct Case {
    const char* key;
    const char* item;
    const char* region;
  };
  // Without a bang the whole key is the item and the region is empty. Further bangs belong to the
  // region, so "ELC!R1!R2" gives "ELC" and "R1!R2".
  const Case cases[] = {
      {"ELC", "ELC", ""}, {"!REGION1", "", "REGION1"}, {"ELC!", "ELC", ""}, {"ELC!R1!R2", "ELC", "R1!R2"},
      {"ELC!REGION1", "ELC", "REGION1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(modMultiRegion::GetItemFromItemRegionKey(c.key), c.item) << c.key;
    EXPECT_EQ(modMultiRegion::GetRegionFromItemRegionKey(c.key), c.region) << c.key;
  }
  EXPECT_EQ(modMultiRegion::MakeItemRegionKey("ELC", "REGION1"), "ELC!REGION1");
}

}  // namespace
