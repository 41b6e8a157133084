/*
 * Checks how the criterion cells of a filter become four SQL condition texts, and which processes
 * those texts then select. The main test stores each case's cells under a new filter name, builds
 * the texts from the store, compares them as strings, and then runs the union query for the same
 * filter. The commodity tables have to be filled before that, which the fixture does in SetUp. A
 * second test covers the row count and a cell that lies outside the grid.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "filters/items_filter_cells.h"
#include "filters/items_filter_evaluation.h"
#include "filters_test.h"

namespace {

using filterstest::Cell;
namespace mif = modItemsFilterManagement;

struct PartsCase {
  const char* what;
  std::vector<Cell> cells;
  // The slot depends on which side a row mentions: neither commodity side gives the first, INPCOM
  // the second, OUTCOM the third and both together the fourth. A slot without conditions stays an
  // empty string.
  std::array<std::string, 4> stored;
  std::vector<std::string> selected;  // processes of R1 in BASE
  bool newGroup = true;
};

class FilterCellsToParts : public filterstest::FilterModelTest {
 protected:
  void SetUp() override {
    FilterModelTest::SetUp();
    // Runs once for the input side and once for the output side, with the same lists that Selected
    // passes to the query, so that conditions on INPCOM and OUTCOM have rows to match.
    for (bool input : {true, false})
      mif::BuildTblInputOrOutputCommoditiesTemp(prompt, Db(), mif::kRulesMode, input, lists);
  }
  // Returns the first column of each row in query order. The caller compares whole vectors, so a
  // changed order fails as surely as a missing process.
  std::vector<std::string> Selected(const std::string& filter) {
    bool ok = true;
    const dao::BoundSql query = mif::BuildItemsFilterUnionSQL(prompt, Db(), TheModel().Flags.NewGroup, mif::kRulesMode,
                                                              filter, true, lists, ok);
    EXPECT_TRUE(ok);
    std::vector<std::string> items;
    for (const testsupport::TextRow& row : Rows(query)) items.push_back(row[0]);
    return items;
  }
  const mif::ItemsFilterLists lists{{"R1"}, {"BASE"}, {}};
};

TEST_F(FilterCellsToParts, EachGridGivesItsStoredTextsAndSelectsWhatTheyMean) {
  // A set name becomes a test of one bit: integer division by the bit's value, then Mod 2. With
  // GroupFlags 6 and the divisor 4, 6\4 is 1 and 1 Mod 2 is 1, so the bit is set. A name that
  // cannot be resolved leaves "(())", which selects nothing.
  const std::vector<PartsCase> cases = {
      {"one row on the process", {{1, 1, "= \"P1\""}}, {"((tblITEMS.Item = \"P1\"))", "", "", ""}, {"P1"}},
      {"three rows wrapped",
       {{1, 1, "= \"P1\""}, {2, 1, "= \"P2\""}, {3, 1, "= \"P4\""}},
       {"(((tblITEMS.Item = \"P1\")) OR ((tblITEMS.Item = \"P2\")) OR ((tblITEMS.Item = \"P4\")))", "", "", ""},
       {"P1", "P2", "P4"}},
      {"input commodity alone", {{1, 4, "= \"COA\""}}, {"", "((INPCOM.Item2 = \"COA\"))", "", ""}, {"P1"}},
      {"columns 1 and 9",
       {{1, 1, "Like \"P*\""}, {1, 9, "ENV"}},
       {"", "", "((tblITEMS.Item Like \"P*\") AND (((([OUTCOM.GroupFlags2]\\8) Mod 2) = 1)))", ""},
       {"P2"}},
      {"both commodity groups",
       {{1, 5, "= \"Coal\""}, {1, 7, "= \"ELC\""}},
       {"", "", "", "((INPCOM.Description2 = \"Coal\") AND (OUTCOM.Item2 = \"ELC\"))"},
       {"P1"}},
      {"rows 1 and 3",
       {{1, 1, "= \"P1\""}, {3, 1, "= \"PA\""}},
       {"(((tblITEMS.Item = \"P1\")) OR ((tblITEMS.Item = \"PA\")))", "", "", ""},
       {"P1", "PA"}},
      {"not A+B",
       {{1, 3, "not PRC+ELE"}},
       {"((NOT (((([GroupFlags]\\1) Mod 2) = 1) AND ((([GroupFlags]\\2) Mod 2) = 1))))", "", "", ""},
       {"P2", "P3", "P4", "P_1", "PA"}},
      {"+A", {{1, 3, "+ELE"}}, {"((((([GroupFlags]\\2) Mod 2) = 1)))", "", "", ""}, {"P1"}},
      {"A++B",
       {{1, 3, "PRC++CHP"}},
       {"((((([GroupFlags]\\1) Mod 2) = 1) AND ((([GroupFlags]\\4) Mod 2) = 1)))", "", "", ""},
       {"P2"}},
      {"the Group column without the new-group field",
       {{1, 3, "PRC_TSL_ANNUAL"}},
       {"((((([GroupFlags]\\2097152) Mod 2) = 1)))", "", "", ""},
       {"P4"},
       false},
      {"a Group name with the new-group field", {{1, 3, "PRC_TSL_ANNUAL"}}, {"(())", "", "", ""}, {}},
      {"an unknown set", {{1, 3, "NOSUCH"}}, {"(())", "", "", ""}, {}},
      {"an apostrophe inside the quotes",
       {{1, 2, "= \"Heat O'Neil\""}},
       {"((Description = \"Heat O'Neil\"))", "", "", ""},
       {"P2"}},
  };
  int n = 0;
  for (const PartsCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Both the builder and Selected read this flag from the model, so it must be set before either
    // runs.
    TheModel().Flags.NewGroup = c.newGroup;
    // A name of its own keeps the cells of earlier cases, which stay in the store, out of this
    // one.
    const std::string name = "F" + std::to_string(++n);
    AddFilter(name, c.cells);
    std::array<std::string, 4> parts;
    ASSERT_TRUE(modRatRule::BuildFilter1_To_Filter4(prompt, Db(), TheModel().Flags.NewGroup, "-", name, true, parts));
    EXPECT_EQ(parts, c.stored);
    EXPECT_EQ(Selected(name), c.selected);
  }
}

TEST_F(FilterCellsToParts, GridReaderCountsToTheHighestRowAndRefusesCellsOutsideTheGrid) {
  // Row 2 is empty, yet the count is 3, because the highest used row decides and not the number of
  // cells. The excluded side has no cells and gives 0.
  AddFilter("GAP", {{1, 1, "= \"P1\""}, {3, 2, "= \"x\""}});
  EXPECT_EQ(modRatRule::ReadFilterCellGrid(Db(), "-", "GAP", true).rowCount, 3);
  EXPECT_EQ(modRatRule::ReadFilterCellGrid(Db(), "-", "GAP", false).rowCount, 0);

  // The grid ends at column 9, so column 10 makes the builder report an error and return false.
  // The answer to that message has to be queued before the call.
  AddFilter("WIDE", {{1, 10, "= \"P1\""}});
  prompt.Press(ui::Answer::OK);
  std::array<std::string, 4> parts;
  EXPECT_FALSE(modRatRule::BuildFilter1_To_Filter4(prompt, Db(), TheModel().Flags.NewGroup, "-", "WIDE", true, parts));
  EXPECT_EQ(prompt.Texts().back(),
            "Unexpected error in modRatRule::BuildFilter1_To_Filter4 9 Subscript out of range.\nPlease contact Veltrane!");
}

}  // namespace
