/*
 * Fills the region picker with PopulateLV, sets ticks through SelectRegions, the select-all and
 * select-none calls or ItemCheck, and confirms them with OK. After the steps the tests read back
 * the ticks, the button states and the confirmed names. The fixture adds three regions to the
 * model before opening it, and the expected names and indexes rest on that set.
 */
#include "regions/region_picker.h"
#include "regions_test.h"

namespace {

using regions::PickerButtons;
using regions::RegionPicker;
using regionstest::Names;

class RegionPickerModel : public regionstest::RegionsTest {
 protected:
  void SetUp() override {
    RegionsTest::SetUp();
    model.Region("ABROAD", false).Region("EAST").Region("WEST");
    Open();
  }
  static Names Ticked(const RegionPicker& picker) {
    Names ticked;
    for (const auto& entry : picker.Entries())
      if (entry.ticked) ticked.push_back(entry.name);
    return ticked;
  }
  const Names five = {"_GLOBAL", "ABROAD", "EAST", "REGION1", "WEST"};
};

TEST_F(RegionPickerModel, AnEmptyListLeavesOnlyCancel) {
  RegionPicker picker;
  picker.PopulateLV(Db(), TimesFamily(), {});
  picker.Shown();
  // With no entries, zero ticks are both all and none of them, so both queries below are true and
  // neither select button has work to do.
  EXPECT_EQ(picker.Buttons(), (PickerButtons{.selectAll = false, .selectNone = false, .ok = false, .cancel = true}));
  EXPECT_TRUE(picker.AllRegionsSelected());
  EXPECT_TRUE(picker.NoRegionsSelected());
  EXPECT_FALSE(picker.NumberRegionsSelected());
}

TEST_F(RegionPickerModel, PreTicksPassOverNamesNotListed) {
  RegionPicker picker;
  picker.PopulateLV(Db(), TimesFamily(), five);
  // Letter case is ignored, so west ticks WEST, while NOWHERE is skipped without an error. The
  // ticks read back in list order, not in the order given here.
  picker.SelectRegions({"west", "NOWHERE", "ABROAD", "_GLOBAL"});
  EXPECT_EQ(Ticked(picker), (Names{"_GLOBAL", "ABROAD", "WEST"}));
  EXPECT_EQ(picker.SelectedEntry(), 0u);
  EXPECT_TRUE(picker.NumberRegionsSelected());
  EXPECT_FALSE(picker.AllRegionsSelected());
  EXPECT_FALSE(picker.NoRegionsSelected());
  EXPECT_EQ(picker.Buttons(), (PickerButtons{.selectAll = true, .selectNone = true, .ok = true, .cancel = true}));

  picker.SelectAllRegions();
  EXPECT_TRUE(picker.AllRegionsSelected());
  EXPECT_FALSE(picker.Buttons().selectAll);
  picker.SelectNoRegions();
  EXPECT_EQ(Ticked(picker), Names{});
  EXPECT_EQ(picker.Buttons(), (PickerButtons{.selectAll = true, .selectNone = false, .ok = false, .cancel = true}));
}

TEST_F(RegionPickerModel, PicturesFollowTheRegionKind) {
  Db().Execute("UPDATE tblRegions SET GroupFlags = 3 WHERE Region = '_GLOBAL'");
  RegionPicker picker;
  picker.PopulateLV(Db(), TimesFamily(), {"_GLOBAL", "REGION1", "ABROAD", "TRADE"});
  std::vector<std::optional<std::int16_t>> images;
  for (const auto& entry : picker.Entries()) images.push_back(entry.image);
  EXPECT_EQ(images, (std::vector<std::optional<std::int16_t>>{37, 35, 36, 16}));

  modMARKAL_TIMES::SetModelFamily(settings.Family, true);
  // The second fill replaces the first: entry 0 is now REGION1, which had picture 35 before the
  // family changed and has none now.
  picker.PopulateLV(Db(), TimesFamily(), {"REGION1"});
  EXPECT_EQ(picker.Entries().at(0).image, std::nullopt);
}

TEST_F(RegionPickerModel, ANameListedTwiceRaises) {
  RegionPicker picker;
  // EAST and east count as one name, so the second is a duplicate.
  EXPECT_THROW(picker.PopulateLV(Db(), TimesFamily(), {"EAST", "east"}), dao::DbError);
}

TEST_F(RegionPickerModel, UntickingTheLastTickDisablesOK) {
  RegionPicker picker;
  picker.PopulateLV(Db(), TimesFamily(), five);
  picker.SelectRegions({"EAST"});
  // ItemCheck returns the tick that stands after the click. Index 2 is EAST, the single tick set
  // above.
  EXPECT_FALSE(picker.ItemCheck(prompt, 2, false));
  EXPECT_FALSE(picker.Buttons().ok);
  EXPECT_TRUE(picker.NoRegionsSelected());
  EXPECT_TRUE(picker.ItemCheck(prompt, 4, true));
  EXPECT_TRUE(picker.Buttons().ok);
}

TEST_F(RegionPickerModel, OKKeepsListOrderAndCancelKeepsTheLastOK) {
  RegionPicker picker;
  picker.PopulateLV(Db(), TimesFamily(), five);
  picker.Shown();
  // WEST (4) is ticked before ABROAD (1), yet the selection comes out in list order.
  picker.ItemCheck(prompt, 4, true);
  picker.ItemCheck(prompt, 1, true);
  picker.OK();
  EXPECT_TRUE(picker.OKPressed());
  EXPECT_EQ(picker.RegionsSelected().Items(), (Names{"ABROAD", "WEST"}));
  EXPECT_EQ(picker.RegionsSelected().Item("west"), "WEST");

  picker.PopulateLV(Db(), TimesFamily(), five);
  picker.Shown();
  // A new round clears the OK flag but keeps the confirmed names, which change on OK and not with
  // the ticks set below.
  EXPECT_FALSE(picker.OKPressed());
  picker.SelectAllRegions();
  // Cancel: the window closes without OK.
  EXPECT_FALSE(picker.OKPressed());
  EXPECT_EQ(picker.RegionsSelected().Items(), (Names{"ABROAD", "WEST"}));
}

TEST_F(RegionPickerModel, ReadOnlyModeUndoesEachClickWithItsMessage) {
  RegionPicker picker;
  picker.PopulateLV(Db(), TimesFamily(), five);
  picker.SelectRegions({"EAST"});
  picker.ListViewItemCheckDisabled = true;
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  // The returned tick is the old one: entry 0 stays unticked, entry 2 stays ticked, and each click
  // uses up one queued answer.
  EXPECT_FALSE(picker.ItemCheck(prompt, 0, true));
  EXPECT_TRUE(picker.ItemCheck(prompt, 2, false));
  EXPECT_EQ(prompt.Texts(), (Names{regions::kReadOnlyPickerMessage, regions::kReadOnlyPickerMessage}));
  EXPECT_EQ(Ticked(picker), Names{"EAST"});
  EXPECT_TRUE(picker.NumberRegionsSelected());
}

}  // namespace
