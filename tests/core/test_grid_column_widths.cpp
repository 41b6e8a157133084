#include <gtest/gtest.h>

#include <array>

#include "database/grid_column_widths.h"
#include "database/open_model.h"
#include "platform/settings/user_settings.h"
#include "support/temp_settings.h"

namespace {

class GridColumnWidths : public ::testing::Test {
 protected:
  testsupport::TempSettings store;
  std::array<double, 18> widths{};  // as the settings hold them
  database::OpenModel model;  // only its scenario name width and its I/E flag are read
};

TEST_F(GridColumnWidths, StandardWidthsWhenNothingIsStored) {
  ListUtils::LoadGridColumnWidths(widths, nullptr, 1);
  EXPECT_EQ(widths[0], 4);
  EXPECT_EQ(widths[1], 0);  // the scenario column follows the open model's names: none is open
  EXPECT_EQ(widths[2], 15);
  EXPECT_EQ(widths[3], 2);
  EXPECT_EQ(widths[6], 10);
  EXPECT_EQ(widths[11], 10);
  EXPECT_EQ(widths[12], 9);
  EXPECT_EQ(widths[14], 6);

  model.ScenarioNameWidth = 16;
  ListUtils::LoadGridColumnWidths(widths, &model, 1);
  EXPECT_EQ(widths[1], 18);
}

TEST_F(GridColumnWidths, StoredWidthsAreReadByTheirLeadingNumberAndSavedAsDecimalText) {
  settings::SaveSetting("Columns", "PARAMETER_COL", "21.5 wide");
  settings::SaveSetting("Columns", "FIRST_ITEM_COL+2", "14");
  ListUtils::LoadGridColumnWidths(widths, nullptr, 1);
  EXPECT_EQ(widths[2], 21.5);
  EXPECT_EQ(widths[8], 14);
  widths[4] = 12.25;
  ListUtils::SaveGridColumnWidths(widths, nullptr);
  EXPECT_EQ(settings::GetSetting("Columns", "PARAMETER_COL"), "21.5");
  EXPECT_EQ(settings::GetSetting("Columns", "REGION_COL"), "12.25");
  EXPECT_EQ(settings::GetSetting("Columns", "STATUS_COL"), "4");
  EXPECT_EQ(settings::GetSetting("Columns", "IEOPTCODE", "absent"), "absent");  // no I/E column
}

TEST_F(GridColumnWidths, AWidthOfZeroNeverReplacesAGoodStoredWidth) {
  settings::SaveSetting("Columns", "PARAMETER_COL", "18");
  // Saved before any width was loaded: every kind is 0.
  ListUtils::SaveGridColumnWidths(widths, nullptr);
  EXPECT_EQ(settings::GetSetting("Columns", "PARAMETER_COL"), "18");
  // A 0 left in the store by an earlier run reads as the standard width.
  settings::SaveSetting("Columns", "REGION_COL", "0");
  ListUtils::LoadGridColumnWidths(widths, nullptr, 1);
  EXPECT_EQ(widths[4], 9);
  EXPECT_EQ(widths[2], 18);
  // The scenario column saved as 0 by a run that ended without a database: the standard width of
  // 12-character names.
  settings::SaveSetting("Columns", "SCENARIO_COL", "0");
  model.ScenarioNameWidth = 12;
  ListUtils::LoadGridColumnWidths(widths, &model, 1);
  EXPECT_EQ(widths[1], 13.5);
  model.Flags.IEColumn = true;
  ListUtils::SaveGridColumnWidths(widths, &model);
  EXPECT_EQ(settings::GetSetting("Columns", "SCENARIO_COL"), "13.5");
  EXPECT_EQ(settings::GetSetting("Columns", "IEOPTCODE"), "6");
}

TEST_F(GridColumnWidths, StandardWidthsLeaveTheIEColumnAloneWhenThereIsNone) {
  widths[14] = 7.5;
  ListUtils::LoadGridColumnWidths(widths, nullptr, 0);
  EXPECT_EQ(widths[14], 7.5);
  EXPECT_EQ(widths[13], 9);
  model.Flags.IEColumn = true;
  ListUtils::LoadGridColumnWidths(widths, &model, 0);
  EXPECT_EQ(widths[14], 6);
}

}  // namespace
