/*
 * Checks which processes an items filter lists, by storing filters made of included and excluded
 * criteria cells in a model database and running the SQL built from them. A table of cases gives
 * the cells, mode and regions, and a helper builds the query and turns its rows into keys that can
 * be compared. The other tests call the builders directly, for the query of bare keys and for
 * filters that give no query. There the ok flag tells a filter with nothing to list from a
 * criterion that failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filters/items_filter_evaluation.h"
#include "filters_test.h"

namespace {

using filterstest::Cell;
namespace mif = modItemsFilterManagement;

struct ListCase {
  const char* what;
  // Mode 1 gives one row per scenario, mode 2 one per case, so the last part of a key is a name
  // like BASE or C1.
  int mode;
  std::vector<Cell> included;
  std::vector<Cell> excluded;
  std::vector<std::string> rows;  // item!region!scenario or case
  // This member comes last and has a default, so a case names its regions only where they differ
  // from R1.
  std::vector<std::string> regions = {"R1"};
};

class ItemsFilterItemLists : public filterstest::FilterModelTest {
 protected:
  std::vector<std::string> Listed(const std::string& filter, const ListCase& c) {
    const mif::ItemsFilterLists lists{c.regions, {"BASE", "S1", "S2"}, {"C1"}};
    // The flag starts as false, so the check below proves that the builder set it.
    bool ok = false;
    const dao::BoundSql query =
        mif::BuildItemsFilterListSQL(prompt, Db(), TheModel().Flags.NewGroup, c.mode, filter, lists, ok);
    EXPECT_TRUE(ok);
    std::vector<std::string> keys;
    // A key is made of the first, second and fifth columns of the row; the columns between them
    // are not compared.
    for (const testsupport::TextRow& row : Rows(query)) keys.push_back(row[0] + "!" + row[1] + "!" + row[4]);
    return keys;
  }
};

TEST_F(ItemsFilterItemLists, ListsTheIncludedProcessesLessTheExcludedPerScenarioOrCase) {
  // Exclusion works per region and scenario, not per process. P4 is included for BASE, S1 and S2,
  // but its set DMD applies in S2, so P4 stays listed for BASE and S1. In the same way P3 is
  // dropped in R2, where its description is "gone", and kept in R1.
  const std::vector<ListCase> cases = {
      {"name like",
       1,
       {{1, 1, "Like \"P?\""}},
       {},
       {"P1!R1!BASE", "P2!R1!BASE", "P3!R1!BASE", "P4!R1!BASE", "P4!R1!S1", "P4!R1!S2", "PA!R1!BASE"}},
      {"description", 1, {{1, 2, "Like \"*plant*\""}}, {}, {"P1!R1!BASE"}},
      {"process sets", 1, {{1, 3, "CHP"}}, {}, {"P2!R1!BASE"}},
      {"input commodity without a description", 1, {{1, 4, "= \"GAS\""}}, {}, {"P2!R1!BASE"}},
      {"output commodity", 1, {{1, 7, "= \"ELC\""}}, {}, {"P1!R1!BASE", "P2!R1!BASE"}},
      {"input and output commodities", 1, {{1, 4, "= \"GAS\""}, {1, 9, "ENV"}}, {}, {"P2!R1!BASE"}},
      {"excluded in one region only",
       1,
       {{1, 1, "= \"P3\""}},
       {{1, 2, "= \"gone\""}},
       {"P3!R1!BASE"},
       {"R1", "R2"}},
      {"excluded in one scenario only", 1, {{1, 1, "= \"P4\""}}, {{1, 3, "DMD"}}, {"P4!R1!BASE", "P4!R1!S1"}},
      {"an empty region filter", 1, {{1, 1, "Like \"P*\""}}, {}, {}, {}},
      {"underscore and letter names",
       1,
       {{1, 1, "Like \"P*\""}},
       {{1, 1, "In (\"PA\", \"P2\")"}},
       {"P1!R1!BASE", "P3!R1!BASE", "P4!R1!BASE", "P4!R1!S1", "P4!R1!S2", "P_1!R1!BASE"}},
      {"case memberships", 2, {{1, 3, "CHP"}}, {}, {}},
      {"case rows", 2, {{1, 1, "Like \"P*\""}}, {}, {"P1!R1!C1", "P2!R1!C1"}},
      {"excluded in a case", 2, {{1, 1, "Like \"P*\""}}, {{1, 3, "ELE"}}, {"P2!R1!C1"}},
  };
  int n = 0;
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case stores a filter under a new name, L1, L2 and so on, so the cells of one case
    // never add to those of another.
    const std::string name = "L" + std::to_string(++n);
    AddFilter(name, c.included, c.excluded);
    EXPECT_EQ(Listed(name, c), c.rows);
  }
}

TEST_F(ItemsFilterItemLists, KeyQueryListsTheIncludedProcessesOnce) {
  // P4 passes in both BASE and S1, yet the key query must give it once per region, hence two rows
  // and not four.
  AddFilter("K", {{1, 1, "= \"P4\""}}, {{1, 3, "DMD"}});
  bool ok = true;
  const dao::BoundSql keys = mif::BuildItemsFilterUnionSQL(prompt, Db(), TheModel().Flags.NewGroup, mif::kScenarioKeys,
                                                           "K", true, {{"R1", "R2"}, {"BASE", "S1", "S2"}, {}}, ok);
  ASSERT_TRUE(ok);
  // The builder leaves the rows unsorted, so the test can append its own ORDER BY; a second one in
  // the text would be a syntax error.
  EXPECT_EQ(keys.text.find("ORDER BY"), std::string::npos);
  EXPECT_EQ(testsupport::QueryRows(Db(), keys.text + " ORDER BY 2, 1", keys.params),
            (std::vector<testsupport::TextRow>{{"P4", "R1"}, {"P4", "R2"}}));
}

TEST_F(ItemsFilterItemLists, AFilterWithoutIncludedCellsListsNothingAndACriterionThatCannotRunIsReported) {
  // With excluded cells alone there is nothing to take away from. The builder returns an empty
  // text, but ok is true, since this is a valid filter and not an error.
  AddFilter("EMPTY", {}, {{1, 1, "= \"P1\""}});
  bool ok = false;
  EXPECT_TRUE(
      mif::BuildItemsFilterListSQL(prompt, Db(), TheModel().Flags.NewGroup, 1, "EMPTY", {{"R1"}, {"BASE"}, {}}, ok)
          .text.empty());
  EXPECT_TRUE(ok);

  // An In list without arguments cannot be turned into SQL. The text is empty here too, but ok is
  // false and the user gets exactly one message.
  Db().Execute("INSERT INTO tblItemsFiltersCells (Region, Item, Row, Col, Included, Text) "
               "VALUES ('-', 'BAD', 1, 1, True, 'In ()')");
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(
      mif::BuildItemsFilterListSQL(prompt, Db(), TheModel().Flags.NewGroup, 1, "BAD", {{"R1"}, {"BASE"}, {}}, ok)
          .text.empty());
  EXPECT_FALSE(ok);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0],
            "Unexpected error in modItemsFilterManagement::BuildItemsFilterUnionSQL - 3075 Error in Expression: no valid "
            "arguments found inside 'In' criteria.\nPlease contact Veltrane!");
}

}  // namespace
