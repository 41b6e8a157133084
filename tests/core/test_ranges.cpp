/*
 * Checks adding a range to a sorted list of number ranges and naming the spreadsheet range that an
 * array fills. Each list case builds the vectors of starts and ends, adds one range and compares
 * both the list and the bounds handed back. The spreadsheet cases concentrate on the columns where
 * another letter is needed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/excel_range.h"
#include "core/range_list.h"

namespace {

using namespace modUtilities;

TEST(RangeList, TouchingRangesMergeOthersAreInserted) {
  using Ranges = std::vector<std::pair<int, int>>;
  // 10-12 begins right after 8-9 ends, so the two become 8-12; 5-6 leaves gaps on both sides and
  // stays separate.
  const struct {
    Ranges list;
    int first, last;
    Ranges expected;
  } cases[] = {
      {{{1, 3}, {8, 9}}, 4, 7, {{1, 9}}},
      {{{1, 3}, {8, 9}}, 5, 6, {{1, 3}, {5, 6}, {8, 9}}},
      {{{1, 3}, {8, 9}}, 2, 5, {{1, 3}, {2, 5}, {8, 9}}},  // overlapping: not merged
      {{{1, 3}, {8, 9}}, 4, 5, {{1, 5}, {8, 9}}},
      {{{1, 3}, {8, 9}}, 10, 12, {{1, 3}, {8, 12}}},
      {{{1, 3}}, 1, 2, {{1, 3}, {1, 2}}},  // the same start goes after
      {{}, 5, 6, {{5, 6}}},
  };
  for (const auto& c : cases) {
    std::vector<int> starts, ends;
    for (const auto& [s, e] : c.list) starts.push_back(s), ends.push_back(e);
    int first = c.first, last = c.last;
    AddRangeToRangeList(first, last, starts, ends);
    Ranges result;
    for (size_t i = 0; i < starts.size(); ++i) result.emplace_back(starts[i], ends[i]);
    EXPECT_EQ(result, c.expected) << c.first << "-" << c.last;
    // The bounds come back as those of the range that now holds the added one.
    EXPECT_TRUE(std::find(c.expected.begin(), c.expected.end(), std::pair{first, last}) != c.expected.end() &&
                first <= c.first && last >= c.last)
        << "bounds " << first << "-" << last;
  }
}

TEST(ExcelRange, ColumnLetters) {
  // XFD is 24 * 676 + 6 * 26 + 4 = 16384.
  const std::pair<int, const char*> cases[] = {{1, "A"}, {2, "B"}, {26, "Z"}, {27, "AA"}, {52, "AZ"},
                                               {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
  for (const auto& [columns, letters] : cases)
    EXPECT_EQ(modCharts::GetExcelRangeForArray(3, columns), std::string("A1:") + letters + "3") << columns;
  EXPECT_EQ(modCharts::GetExcelRangeForArray(12345, 2), "A1:B12345");
  EXPECT_EQ(modCharts::GetExcelRangeForArray(0, 2), "");
}

}  // namespace
