// Where a row's item counts as present, and the tests' check of rows that name a missing item,
// on a copy of the demonstration model.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/item_presence.h"
#include "support/missing_items.h"
#include "support/model_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class ItemPresence : public ::testing::Test {
 protected:
  bool Present(const std::string& item, const std::string& region) {
    return demo.Db()
        .Scalar("SELECT " + database::ItemPresentInRegionSql("?", "?"), {dao::Value(item), dao::Value(region)})
        .ToBool();
  }

  testsupport::ModelFixture demo{{.templateFile = "DemoModel.mdb", .years = {}}};
};

TEST_F(ItemPresence, ARegionHoldsItsOwnItemsAndTheTemplatesRegionFreeOnes) {
  struct Case {
    const char* item;
    const char* region;
    bool present;
  };
  for (const Case& c : {Case{"ELC", "REGION1", true}, Case{"S", "REGION2", true}, Case{"ANNUAL", "REGION1", true},
                        Case{"UP", "REGION1", true},         // a bound type of "-"
                        Case{"FOSSILUSE", "REGION2", true},  // an items filter of "-"
                        Case{"NOSUCH", "REGION1", false}}) {
    EXPECT_EQ(Present(c.item, c.region), c.present) << c.item << " " << c.region;
  }

  // Taken at a position of a component: an item of it, or a commodity where a group is taken.
  struct OfComponent {
    const char* item;
    const char* component;
    bool present;
  };
  for (const OfComponent& c : {OfComponent{"ELC", "E", true}, OfComponent{"ELC", "D", true},
                               OfComponent{"ELC", "T", false}, OfComponent{"PPCOAL", "T", true},
                               OfComponent{"PPCOAL", "E", false}, OfComponent{"UP", "B", true}}) {
    const bool present = demo.Db()
                             .Scalar("SELECT " + database::ItemOfComponentPresentInRegionSql("?1", "?2", "?3"),
                                     {dao::Value(c.item), dao::Value("REGION1"), dao::Value(c.component)})
                             .ToBool();
    EXPECT_EQ(present, c.present) << c.item << " as " << c.component;
  }

  // A stochastic item of _GLOBAL serves every region.
  demo.Db().Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('S', '_GLOBAL', 'SW1')");
  EXPECT_TRUE(Present("SW1", "REGION2"));

  // A time slice of "-" and _GLOBAL is no time slice of a region that has none of its own.
  demo.Db().Execute("DELETE FROM tblITEMS WHERE Region = 'REGION1' AND Item = 'S'");
  EXPECT_FALSE(Present("S", "REGION1"));
  EXPECT_TRUE(Present("S", "REGION2"));
  EXPECT_TRUE(Present("S", "_GLOBAL"));
}

TEST_F(ItemPresence, TheCheckFindsATimeSliceDeletedInOneRegion) {
  ASSERT_EQ(testsupport::RowsNamingMissingItems(demo.Db()), Strings{});
  demo.Db().Execute("DELETE FROM tblITEMS WHERE Region = 'REGION1' AND Item = 'S'");
  EXPECT_EQ(testsupport::RowsNamingMissingItems(demo.Db()),
            (Strings{"tblTIDDATA BASE G_YRFR REGION1 Item5 S", "tblTIDDATA BASE TS_PARENT REGION1 Item5 S"}));

  // A commodity of the second region of a trade link is looked up there.
  demo.Db().Execute("DELETE FROM tblITEMS WHERE Region = 'REGION1'");
  demo.Db().Execute("DELETE FROM tblTIDDATA WHERE Region = 'REGION1'");
  demo.Db().Execute("DELETE FROM tblTDATA WHERE Region = 'REGION1'");
  const Strings missing = testsupport::RowsNamingMissingItems(demo.Db());
  ASSERT_FALSE(missing.empty());
  for (const std::string& line : missing) EXPECT_NE(line.find("TOP_IRE REGION2"), std::string::npos) << line;
}

TEST_F(ItemPresence, TheCheckFindsStrayRowsOfTheTablesBesideTheData) {
  dao::Database& db = demo.Db();
  db.Execute(
      "INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES ('BASE_RUN', 'REGION1', 'ELC', 5)");
  db.Execute("INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) VALUES ('BASE', 'REGION1', 'ELC', 'c')");
  db.Execute("UPDATE tblTradeProcessAttributes SET MarketRegion = 'REGION2', MasterCommodity = 'ELC'");
  ASSERT_EQ(testsupport::RowsNamingMissingItems(db), Strings{});

  // Rows that the database's own relations would not let stray are planted with them off.
  db.Execute("PRAGMA foreign_keys = OFF");
  db.Execute("DELETE FROM tblSETS WHERE ScenarioName = 'BASE' AND Region = 'REGION1' AND Item = 'ELC'");
  db.Execute("PRAGMA foreign_keys = ON");
  db.Execute(
      "INSERT INTO tblTradeProcessAttributes (ScenarioName, TradeProcessItem, MarketRegion, MasterCommodity) "
      "VALUES ('POLICY', 'TRDELC', '-', NULL)");
  db.Execute("DELETE FROM tblITEMS WHERE Item = 'ELC'");  // REGION2's set rows go with it, REGION1's were gone
  db.Execute("DELETE FROM tblRegions WHERE Region = 'REGION2'");
  const Strings missing = testsupport::RowsNamingMissingItems(db);
  for (const char* line : {"tblCasesItems BASE_RUN REGION1 Item ELC", "tblItemsComments BASE REGION1 Item ELC",
                           "tblTradeProcessAttributes BASE TRDELC MarketRegion REGION2",
                           "tblTradeProcessAttributes BASE TRDELC MasterCommodity ELC",
                           "tblTradeProcessAttributes POLICY TRDELC TradeProcessItem TRDELC"})
    EXPECT_NE(std::find(missing.begin(), missing.end(), line), missing.end()) << line;
  EXPECT_EQ(std::find(missing.begin(), missing.end(), "tblTradeProcessAttributes BASE TRDELC TradeProcessItem TRDELC"),
            missing.end());
}

// The library maps name the technology or item they map to, which its scenario declares, and the
// other items of a parameter row, which its region holds.
TEST_F(ItemPresence, TheCheckFindsStrayRowsOfTheLibraryMaps) {
  dao::Database& db = demo.Db();
  const auto plant = [&db](const std::string& technology, const std::string& commodity) {
    db.Execute("INSERT INTO tblMapLibraryTechnologyToDatabase (LibraryTechnology, ScenarioName, Region, Technology) "
               "VALUES ('LIBTECH', 'BASE', 'REGION1', ?)",
               {dao::Value(technology)});
    db.Execute("INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, "
               "Item3Library, Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4) VALUES ('NCAP_ICOM', "
               "'LIBTECH', 'LIBC', '-', '-', 'BASE', 'REGION1', ?, ?, '-', '-')",
               {dao::Value(technology), dao::Value(commodity)});
    db.Execute("INSERT INTO tblMapLibraryItemsToDatabase (Component, LibraryRegion, LibraryItem, ScenarioName, Region, "
               "Item) VALUES ('E', '_LIBRARY', 'LIBC', 'BASE', 'REGION1', ?)",
               {dao::Value(commodity)});
    db.Execute("INSERT INTO tblMapLibraryItemsParametersToDatabase (Parameter, LibraryRegion, Item1Library, "
               "Item2Library, Item3Library, Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4) VALUES "
               "('COM_PROJ', '_LIBRARY', '-', 'LIBC', '-', '-', 'BASE', 'REGION1', '-', ?, '-', '-')",
               {dao::Value(commodity)});
  };
  plant("PPCOAL", "ELC");
  ASSERT_EQ(testsupport::RowsNamingMissingItems(db), Strings{});

  plant("PPGONE", "GONE");
  db.Execute("DELETE FROM tblSETS WHERE ScenarioName = 'BASE' AND Region = 'REGION1' AND Item = 'PPCOAL'");
  EXPECT_EQ(testsupport::RowsNamingMissingItems(db),
            (Strings{"tblMapLibraryItemsParametersToDatabase BASE REGION1 Item2 GONE",
                     "tblMapLibraryItemsToDatabase BASE REGION1 Item GONE",
                     "tblMapLibraryTechnologyParametersToDatabase BASE REGION1 Item1 PPCOAL",
                     "tblMapLibraryTechnologyParametersToDatabase BASE REGION1 Item1 PPGONE",
                     "tblMapLibraryTechnologyParametersToDatabase BASE REGION1 Item2 GONE",
                     "tblMapLibraryTechnologyToDatabase BASE REGION1 Technology PPCOAL",
                     "tblMapLibraryTechnologyToDatabase BASE REGION1 Technology PPGONE"}));
}

}  // namespace
