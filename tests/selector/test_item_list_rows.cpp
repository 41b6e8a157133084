/*
 * Checks the item lists of the data page by running the generated SQL against a small model
 * database and comparing the finished rows. Each test fills an ItemListInputs, changes the fields
 * it is about, and passes it to Rows, which builds the query, gathers the keys of items with data
 * where marks are wanted, and flattens each row to one string. The last column of a row is its
 * mark: "M" for data in a scenario other than BASE, "S" for an item whose first declaration is in
 * such a scenario, otherwise empty. The expected lists depend on exactly the items declared in
 * SetUp.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "selector/item_list_query.h"
#include "selector/item_list_rows.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"

namespace {

using selector::ItemListInputs;

// A single bit, 2 to the power 18. Combined as 1 | kTrade it gives 262145, which keeps the lowest
// bit set, so a trade process still appears in a list asked for with flags 1.
constexpr std::int32_t kTrade = 262144;

// Two regions; scenarios AAA (sorting before BASE), HIGH and ZZZ; processes declared in BASE, in
// a scenario only, in BASE and a scenario either side of it; A1 and A_1 with data in HIGH; a
// trade process in both regions.
class ItemLists : public ::testing::Test {
 protected:
  void SetUp() override {
    // Left in place, this process would add a row to the exact lists expected below.
    model.Db().Execute("DELETE FROM tblITEMS WHERE Item = 'TOTAL_PRC'");  // the template's own process
    model.Region("REGION2").Scenario("AAA").Scenario("HIGH").Scenario("ZZZ");
    // PAAA and PZZZ are each declared twice for the same region, yet must give one list row. Which
    // declaration sorts first decides their mark.
    model.Item("REGION1", "T", "A1", 1, "a one")
        .Item("REGION1", "T", "A_1", 1, "a underscore")
        .Item("REGION2", "T", "A1", 1, "a one")
        .Item("REGION1", "T", "PSCEN", 1, "in HIGH only", "HIGH")
        .Item("REGION1", "T", "PAAA", 1, "with AAA")
        .Item("REGION1", "T", "PAAA", 1, "with AAA", "AAA")
        .Item("REGION1", "T", "PZZZ", 1, "with ZZZ")
        .Item("REGION1", "T", "PZZZ", 1, "with ZZZ", "ZZZ")
        .Item("REGION1", "T", "TRD", 1 | kTrade, "trade")
        .Item("REGION2", "T", "TRD", 1 | kTrade, "trade", "HIGH")
        .TimeIndependent({.region = "REGION1", .parameter = "PRC_CAPACT", .items = {"A1"}, .scenario = "HIGH"}, 1)
        .TimeIndependent({.region = "REGION1", .parameter = "PRC_CAPACT", .items = {"A_1"}, .scenario = "HIGH"}, 1)
        .TimeIndependent({.region = "REGION2", .parameter = "PRC_CAPACT", .items = {"A1"}, .scenario = "BASE"}, 1);
  }

  static ItemListInputs Inputs(const std::string& component, std::int32_t flags) {
    ItemListInputs inputs;
    inputs.component = component;
    // The global tab's data carries its item in the second position, as the G_DYEAR record below
    // shows; the other tabs use the first.
    inputs.clusterItemPos = component == "G" ? "2" : "1";
    inputs.flags = flags;
    inputs.regions = {"REGION1", "REGION2"};
    inputs.scenarios = {"BASE", "AAA", "HIGH", "ZZZ"};
    inputs.cases = {};
    return inputs;
  }

  // Each row as its key, then its texts joined by "|".
  std::vector<std::string> Rows(const ItemListInputs& inputs) {
    const dao::BoundSql query = selector::ItemListQuery(inputs);
    dao::Recordset items = model.Db().OpenDynaset(query.text, query.params);
    std::optional<selector::KeySet> keys;
    // Three cases reach ReadItemListRows: a null pointer when no marks are computed, an empty set
    // when marks are wanted but there is no data query, and a filled set otherwise.
    if (selector::MarksComputed(inputs)) {
      const auto data = selector::ItemDataQuery(inputs);
      keys = data ? selector::ReadDataKeys(model.Db(), *data, selector::TabKindOf(inputs.component))
                  : selector::KeySet{};
    }
    std::vector<std::string> rows;
    for (const selector::ItemListRow& row : selector::ReadItemListRows(items, inputs, keys ? &*keys : nullptr)) {
      std::string text = row.key;
      for (const std::string& column : row.texts) text += "|" + column;
      rows.push_back(text);
    }
    return rows;
  }

  testsupport::ModelFixture model;
};

TEST_F(ItemLists, OrdinaryTabRowsAndMarksInEveryDisplayOption) {
  ItemListInputs inputs = Inputs("T", 1);
  // A1 has HIGH data in REGION1 and so gets "M", but only BASE data in REGION2 and so gets none.
  // PAAA is "S" because AAA sorts before BASE, while PZZZ is unmarked because BASE comes before
  // ZZZ.
  const std::vector<std::string> all = {
      "A1!REGION1|A1|REGION1|a one|M",          "A1!REGION2|A1|REGION2|a one|",
      "A_1!REGION1|A_1|REGION1|a underscore|M", "PAAA!REGION1|PAAA|REGION1|with AAA|S",
      "PSCEN!REGION1|PSCEN|REGION1|in HIGH only|S", "PZZZ!REGION1|PZZZ|REGION1|with ZZZ|",
      "TRD!REGION1|TRD|REGION1|trade|",         "TRD!REGION2|TRD|REGION2|trade|S"};
  EXPECT_EQ(Rows(inputs), all);

  inputs.itemsDisplayOption = 0;
  // Option 0 keeps just the rows that carry a mark, here five of the eight.
  EXPECT_EQ(Rows(inputs), (std::vector<std::string>{all[0], all[2], all[3], all[4], all[7]}));

  inputs.itemsDisplayOption = 2;
  // Option 2 lists what BASE declares: PSCEN and the REGION2 trade process drop out, and PAAA
  // loses its "S" because its AAA declaration no longer counts.
  EXPECT_EQ(Rows(inputs),
            (std::vector<std::string>{"A1!REGION1|A1|REGION1|a one|M", "A1!REGION2|A1|REGION2|a one|",
                                      "A_1!REGION1|A_1|REGION1|a underscore|M", "PAAA!REGION1|PAAA|REGION1|with AAA|",
                                      "PZZZ!REGION1|PZZZ|REGION1|with ZZZ|", "TRD!REGION1|TRD|REGION1|trade|"}));

  // Region first: A_1 beside A1 keeps its mark, whatever the database's order of "_".
  inputs.itemsDisplayOption = 1;
  inputs.sortByRegion = true;
  const std::vector<std::string> byRegion = Rows(inputs);
  ASSERT_EQ(byRegion.size(), 8u);
  EXPECT_EQ(byRegion[0].substr(0, byRegion[0].find('|')), "A1!REGION1");
  // REGION1 holds six rows, at indexes 0 to 5, so the first row of REGION2 is at index 6.
  EXPECT_EQ(byRegion[6], "A1!REGION2|A1|REGION2|a one|");
  for (const std::string& marked : {all[0], all[2]})
    EXPECT_NE(std::find(byRegion.begin(), byRegion.end(), marked), byRegion.end()) << marked;
}

TEST_F(ItemLists, ModesLibraryTablesAndRegionFilter) {
  ItemListInputs inputs = Inputs("T", 1);
  // No marks with the library-region tables under "Items: All"; under "Items: Modified" they stay.
  inputs.libraryRegionTables = true;
  // The mark is the last column, so a row ending in the separator has an empty mark.
  for (const std::string& row : Rows(inputs)) EXPECT_EQ(row.back(), '|') << row;
  inputs.itemsDisplayOption = 0;
  // The same five as without the library-region tables: marks are still worked out here, since
  // this option selects by them.
  EXPECT_EQ(Rows(inputs).size(), 5u);

  // An empty region filter matches nothing.
  inputs = Inputs("T", 1);
  inputs.regions.clear();
  EXPECT_EQ(Rows(inputs), std::vector<std::string>{});

  // Results: the selected cases' items, unmarked, every row under "Items: Modified".
  model.Case("RUN1", 0, {"BASE", "HIGH"});
  model.Db().Execute("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES "
                     "('RUN1', 'REGION1', 'A1', 1), ('RUN1', 'REGION2', 'A1', 1)");
  // Starting from fresh inputs also drops the library-region setting and the emptied region list
  // used above.
  inputs = Inputs("T", 1);
  inputs.dataMode = 3;
  inputs.itemsDisplayOption = 0;
  inputs.cases = {"RUN1"};
  EXPECT_EQ(Rows(inputs), (std::vector<std::string>{"A1!REGION1|A1|REGION1|a one|", "A1!REGION2|A1|REGION2|a one|"}));
}

// Trade rows have no region in their key, so TRD, declared in both regions, gives a single row.
TEST_F(ItemLists, TradeGlobalAndParameterTabs) {
  ItemListInputs trade = Inputs("H", 1);
  trade.clusterItemPos = "1";
  EXPECT_EQ(Rows(trade), std::vector<std::string>{"TRD|TRD|trade|"});  // BASE first: no "S", never "M"
  // Without BASE only the REGION2 declaration in HIGH is left, so the row turns to "S".
  trade.scenarios = {"HIGH"};
  EXPECT_EQ(Rows(trade), std::vector<std::string>{"TRD|TRD|trade|S"});
  trade.itemsDisplayOption = 0;
  EXPECT_EQ(Rows(trade), std::vector<std::string>{"TRD|TRD|trade|S"});
  trade.biTradeTabAware = true;
  EXPECT_EQ(Rows(trade), std::vector<std::string>{});

  model.TimeIndependent({.region = "REGION2", .parameter = "G_DYEAR", .items = {"-", "_"}, .scenario = "HIGH"}, 2005);
  ItemListInputs global = Inputs("G", 1);
  // The global tab has one row per region under the item "_". Only REGION2 has G_DYEAR data in
  // HIGH, so it alone is marked.
  EXPECT_EQ(Rows(global), (std::vector<std::string>{"_!REGION1|REGION1|Region 1|", "_!REGION2|REGION2|REGION2|M"}));

  ItemListInputs parameters = Inputs("P", 2);  // process parameters
  parameters.itemsDisplayOption = 0;
  // G_DYEAR has HIGH data too, but it is not a process parameter and must stay out of this list.
  EXPECT_EQ(Rows(parameters),
            std::vector<std::string>{"PRC_CAPACT|PRC_CAPACT|Activity produced by one unit of capacity running a whole "
                                     "year|M"});
  parameters.itemsDisplayOption = 2;
  // Parameters without data are listed as well under this option. Only a lower bound is checked,
  // not the exact number.
  EXPECT_GT(Rows(parameters).size(), 10u);
}

// Each condition is compared as text, trailing space included, and then run inside the full list
// query, since matching text alone would not show that the database accepts it.
TEST_F(ItemLists, ComponentConditionsRunOnTheDatabase) {
  struct Case {
    std::string component;
    std::int32_t flags;
    std::string condition;
  };
  // Dividing by a power of two and taking the remainder by 2 tests one bit: a word of 5 passes
  // both tests of the last case, as 5 / 1 % 2 and 5 / 4 % 2 are both 1.
  const Case cases[] = {
      {"D", 1, "(((tblITEMS.Component = 'D') OR (tblITEMS.Component = 'E')) AND ((GroupFlags / 1) % 2 = 1)) "},
      {"D", 2, "((tblITEMS.Component='D') AND ((GroupFlags / 2) % 2 = 1) ) "},
      // Energy commodities by the word divided by 8, halves to even: 1.5 and 2.5 both give 2.
      {"D", 12, "((tblITEMS.Component='E') AND ((GroupFlags / 2) % 2 = 1) ) "},
      {"D", 20, "((tblITEMS.Component='E') AND ((GroupFlags / 2) % 2 = 1) ) "},
      {"E", 5, "((tblITEMS.Component='E') AND ((GroupFlags / 1) % 2 = 1) AND ((GroupFlags / 4) % 2 = 1) ) "},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.component + " " + std::to_string(each.flags));
    EXPECT_EQ(selector::BuildComponentAndGroupWhere(each.component, each.flags, true), each.condition);
    ItemListInputs inputs = Inputs(each.component, each.flags);
    // The rows themselves are not compared; the query only has to run without an exception.
    EXPECT_NO_THROW(Rows(inputs));
  }
}

}  // namespace
