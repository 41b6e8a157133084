/*
 * Checks that a caption's region part drops trailing blanks and is empty for region "-" or when
 * hidden.
 */
#include <gtest/gtest.h>

#include "itemdialogs/mode_captions.h"

namespace {

TEST(ModeCaptionRegionPart, NamesTheRegionUnlessItIsHiddenOrTheItemHasNone) {
  EXPECT_EQ(processes::RegionPart("REGION1", "REGION1   ", false), " in Region REGION1");
  EXPECT_EQ(processes::RegionPart("-", "-", false), "");
  EXPECT_EQ(processes::RegionPart("REGION1", "REGION1", true), "");
}

}  // namespace
