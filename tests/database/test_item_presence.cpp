// Where a row's item counts as present, and the tests' check of rows that name a missing item,
// on a copy of the demonstration model.

#include <gtest/gtest.h>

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

}  // namespace
