/*
 * Checks the rules that decide whether a parameter applies to an item and which status letter it
 * gets, by calling the functions directly with hand-made flags and rules, without a database or
 * window. An item's sets are bits of a 32-bit signed number, and several cases turn on bit 31, the
 * sign bit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "selector/applicability.h"

namespace {

using selector::kNegativeSetFlag;

constexpr std::int32_t kBit30 = 1 << 30;
// Bit 31 does not fit a positive int32, so it is written unsigned and cast, which gives the lowest
// negative value.
constexpr std::int32_t kBit31 = static_cast<std::int32_t>(0x80000000u);

TEST(Applicability, SetExclusionAndGlobalTests) {
  struct Case {
    const char* what;
    std::int32_t flags, mask;
    bool setTest, strictSetTest;
  };
  // The two tests part in the second row alone: sharing bit 30 is enough for both, but bit 31 in
  // the item as well fails the strict one. In the ordinary rows 5 and 4 share bit 4, while 5 and 2
  // share nothing.
  const std::vector<Case> sets = {
      {"negative mask, item with bit 30", kBit30, kNegativeSetFlag, true, true},
      {"negative mask, item with bits 30 and 31", kBit30 | kBit31, kNegativeSetFlag, true, false},
      {"negative mask, item sharing bit 31 alone", kBit31 | 4, kNegativeSetFlag, false, false},
      {"ordinary common bit", 5, 4, true, true},
      {"no common bit", 5, 2, false, false},
  };
  for (const Case& c : sets) {
    EXPECT_EQ(selector::PassesSetTest(c.flags, c.mask), c.setTest) << c.what;
    EXPECT_EQ(selector::PassesStrictSetTest(c.flags, c.mask), c.strictSetTest) << c.what;
  }
  // An exclusion below bit 31 rules the parameter out whatever its set mask says.
  const selector::ParameterRule excluded{.setMask = 1, .exclusionMask = 2};
  // Flags 3 meet the set mask 1 but share bit 2 with the exclusion mask, and the exclusion wins;
  // flags 1 share nothing with it.
  EXPECT_TRUE(selector::IsExcluded(3, 2));
  EXPECT_FALSE(selector::Applies(excluded, 3, "REGION1", false));
  EXPECT_TRUE(selector::Applies(excluded, 1, "REGION1", false));
  // Common exclusion bits that include bit 31 are negative: no exclusion.
  EXPECT_FALSE(selector::IsExcluded(kBit31 | 2, kBit31 | 2));

  // With the last argument true, a global parameter applies to _GLOBAL alone and a local one to
  // the other region alone.
  const selector::ParameterRule global{.isGlobalParam = true, .setMask = 1};
  const selector::ParameterRule local{.setMask = 1};
  EXPECT_TRUE(selector::Applies(global, 1, "_GLOBAL", true));
  EXPECT_FALSE(selector::Applies(global, 1, "REGION1", true));
  EXPECT_FALSE(selector::Applies(local, 1, "_GLOBAL", true));
  EXPECT_TRUE(selector::Applies(local, 1, "REGION1", true));
  EXPECT_TRUE(selector::Applies(global, 1, "REGION1", false)) << "test not in force";
}

TEST(Applicability, CompulsoryStatus) {
  const selector::ParameterRule optional{.compulsory = false, .compulsoryMask = 1};
  const selector::ParameterRule compulsory{.compulsory = true, .compulsoryMask = 1};
  const selector::ParameterRule timeSlices{.compulsory = true, .compulsoryMask = 1, .timeSliceParameter = true};
  const std::vector<std::string> level = {"S", "W"};
  const auto rowsFor = [](std::vector<std::string> present) {
    return [present](const std::string& slice) {
      return std::find(present.begin(), present.end(), slice) != present.end();
    };
  };
  // Fails the test when called: rules without time slices must get their status without reading
  // them.
  const auto never = [] { ADD_FAILURE() << "time slices read"; return false; };
  struct Case {
    const char* what;
    // A reference, so the rules above must outlive the table.
    const selector::ParameterRule& rule;
    std::int32_t flags;
    bool hasData;
    std::vector<std::string> levelSlices, withRows;
    char status;
  };
  // O is optional, X compulsory with data missing, C compulsory with data present. With slices S
  // and W and rows for W alone, S is missing and the status is X although hasData is true. An
  // empty level misses nothing and gives C.
  const std::vector<Case> cases = {
      {"not compulsory", optional, 1, false, {}, {}, 'O'},
      {"compulsory for other sets", compulsory, 2, false, {}, {}, 'O'},
      {"compulsory, no row", compulsory, 1, false, {}, {}, 'X'},
      {"compulsory, a row", compulsory, 1, true, {}, {}, 'C'},
      {"time slices, one missing", timeSlices, 1, true, level, {"W"}, 'X'},
      {"time slices, all there", timeSlices, 1, true, level, {"S", "W"}, 'C'},
      {"time slices, none at the level", timeSlices, 1, true, {}, {}, 'C'},
  };
  for (const Case& c : cases) {
    const auto missing = [&] { return selector::AnyTimeSliceMissing(c.levelSlices, rowsFor(c.withRows)); };
    EXPECT_EQ(selector::CompulsoryStatus(c.rule, c.flags, c.hasData,
                                         c.rule.timeSliceParameter ? std::function<bool()>(missing) : never),
              c.status)
        << c.what;
  }
}

}  // namespace
