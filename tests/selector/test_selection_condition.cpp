/*
 * The tests run the selector's SQL conditions, its item buttons and its column sorting against
 * expected results. For the conditions, Select fills a SelectorState, BuildSelectedItemsInList
 * turns it into text with ? markers plus the values to bind, and the result is either compared as
 * text through WriteValuesIn or run in a query. The buttons and the column clicks are plain
 * functions of their inputs, so each is checked by a table of cases and needs no database.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "platform/dao/sql_text.h"
#include "selector/item_buttons.h"
#include "selector/item_list_query.h"
#include "selector/selector_state.h"
#include "support/model_fixture.h"

namespace {

using selector::SelectorState;

// The conditions read no data mode.
int NoDataMode() { return 0; }

// Sets the model family before each test, ahead of the SelectorState objects that are built with
// the same family from settings.
class SelectionConditions : public ::testing::Test {
 protected:
  void SetUp() override { modMARKAL_TIMES::SetModelFamily(settings.Family, false); }

  // The selection of item-regions in list order.
  static void Select(SelectorState& selector, const std::vector<std::pair<std::string, std::string>>& itemRegions) {
    // A region's collection is made when the region is first met, so the order of first appearance
    // becomes the order of the OR branches. The push_back does not touch the selection count,
    // which is therefore raised here for every item. Tabs without regions pass an empty region,
    // and all their items land in one collection.
    for (const auto& [item, region] : itemRegions) {
      selector.GetOrAddRegionCollection(region).push_back(item);
      ++selector.miNumItemsSelected;
    }
  }

  core::Settings settings;  // of the TIMES family
};

TEST_F(SelectionConditions, ReadLikeTheOldTextsWithTheirValuesWrittenIn) {
  SelectorState processes("T", settings.Family, true, 2, NoDataMode);
  Select(processes, {{"A", "R1"}, {"B", "R1"}, {"C", "R2"}});
  // The argument is added to the column name: "1" gives Item1 and "" gives Item. The three items
  // in two regions need five markers, to be bound in the order R1, A, B, R2, C.
  const dao::BoundSql withPosition = processes.BuildSelectedItemsInList("1");
  EXPECT_EQ(withPosition.text, "((Region=?AND (Item1 IN (?,?)))OR(Region=?AND (Item1 IN (?))))");
  EXPECT_EQ(dao::WriteValuesIn(withPosition), "((Region='R1'AND (Item1 IN ('A','B')))OR(Region='R2'AND (Item1 IN ('C'))))");
  EXPECT_EQ(dao::WriteValuesIn(processes.BuildSelectedItemsInList("")),
            "((Region='R1'AND (Item IN ('A','B')))OR(Region='R2'AND (Item IN ('C'))))");
  // Regions are listed once each, although R1 holds two items.
  EXPECT_EQ(processes.BuildCommaStringFromRegionsInCollections(), "'R1','R2'");
  // The collection at 0 is that of R1, the first region selected. A collection that has its region
  // but no items, as R3 below, gives an empty string.
  EXPECT_EQ(SelectorState::BuildCommaStringFromItemsInOneRegionsCollection(processes.mcolRegionItemsSelected.At(0)),
            "'A','B'");
  EXPECT_EQ(SelectorState::BuildCommaStringFromItemsInOneRegionsCollection({"R3"}), "");

  // On this tab the names are matched against the Parameter column and no region enters the
  // condition.
  SelectorState parameters("P", settings.Family, false, 8, NoDataMode);
  Select(parameters, {{"P1", ""}, {"P2", ""}});
  EXPECT_EQ(dao::WriteValuesIn(parameters.BuildSelectedItemsInList("")), "Parameter IN ('P1','P2')");

  // The trade tab names Item1 even though the suffix passed is empty.
  SelectorState trade("H", settings.Family, false, 3, NoDataMode);
  Select(trade, {{"TRD1", ""}, {"TRD2", ""}});
  EXPECT_EQ(dao::WriteValuesIn(trade.BuildSelectedItemsInList("")), "Item1 IN ('TRD1','TRD2')");

  // Nothing selected.
  EXPECT_EQ(SelectorState("P", settings.Family, false, 8, NoDataMode).BuildSelectedItemsInList("").text,
            "TID = False AND False");
  // An empty selection must still give text that can stand after WHERE and matches no row; an
  // empty string would break the statement.
  EXPECT_EQ(SelectorState("T", settings.Family, true, 2, NoDataMode).BuildSelectedItemsInList("1").text, "False");
}

TEST_F(SelectionConditions, RunInAWhereAndALargeSelectionComesOutWhole) {
  testsupport::ModelFixture model;
  model.Region("REGION2");
  dao::Database& db = model.Db();
  // Read from the table itself, so that the padded names fill the column exactly.
  const int width = db.FieldSize("tblITEMS", "Item");
  // 5000 item-regions whose text form would pass 65,000 characters: 2500 full-width names in each
  // of two regions, each with a data row.
  SelectorState processes("T", settings.Family, true, 2, NoDataMode);
  // Keeps the pairs in the order of insertion, so the same list can feed both the data rows and
  // the selection.
  std::vector<std::pair<std::string, std::string>> selection;
  // One transaction spans all 5001 inserts and is committed before the counting starts.
  dao::TransactionGuard transaction(db);
  for (const char* region : {"REGION1", "REGION2"})
    for (int i = 0; i < 2500; ++i) {
      std::string item = "P" + std::to_string(i);
      // X is not a digit, so P1 and P10 stay distinct after padding. The subtraction is unsigned,
      // so the column must be at least as wide as the longest name, the five characters of P2499.
      item += std::string(static_cast<size_t>(width) - item.size(), 'X');
      selection.emplace_back(item, region);
      db.Execute("INSERT INTO tblTIDDATA (Region, Item1, ScenarioName, Parameter, Value) VALUES (?, ?, 'BASE', "
                 "'PRC_CAPACT', 1)",
                 {dao::Value(region), dao::Value(item)});
    }
  // A row outside the selection: a condition that let everything through would count 5001 instead
  // of 5000.
  db.Execute("INSERT INTO tblTIDDATA (Region, Item1, ScenarioName, Parameter, Value) VALUES ('REGION1', 'OTHER', "
             "'BASE', 'PRC_CAPACT', 1)");
  transaction.Commit();
  Select(processes, selection);
  const dao::BoundSql condition = processes.BuildSelectedItemsInList("1");
  // Guards the test's own premise: with shorter names the text form could drop below the size that
  // the test is about.
  EXPECT_GT(dao::WriteValuesIn(condition).size(), 65000u);
  // 5000 items plus one value for each of the two regions.
  EXPECT_EQ(condition.params.size(), 5002u);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblTIDDATA WHERE " + condition.text, condition.params).ToLong(), 5000);

  SelectorState parameters("P", settings.Family, false, 8, NoDataMode);
  Select(parameters, {{"PRC_CAPACT", ""}, {"COM_PROJ", ""}});
  const dao::BoundSql chosen = parameters.BuildSelectedItemsInList("");
  // A count of 2 means that each chosen name matches one row of the parameter table.
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblPARAMDATA WHERE " + chosen.text, chosen.params).ToLong(), 2);
  const dao::BoundSql none =
      SelectorState("P", settings.Family, false, 8, NoDataMode).BuildSelectedItemsInList("");
  // The text for an empty selection has no markers, so it runs without bound values; the point is
  // that the engine accepts it and finds nothing.
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblPARAMDATA WHERE " + none.text).ToLong(), 0);
  const dao::BoundSql noItems =
      SelectorState("T", settings.Family, true, 2, NoDataMode).BuildSelectedItemsInList("1");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblTIDDATA WHERE " + noItems.text).ToLong(), 0);
}

// Each case pairs the facts about the list with the nine button states expected from them. Facts
// left out of a case keep their defaults, so a row names just what sets it apart.
TEST(ItemButtons, FollowTheTabTheModeTheEntryAndTheCurrentItem) {
  using selector::ItemButtonFacts;
  using selector::ItemButtonStates;
  // Equal to 1 << 30. The parameter tab cases expect New with this value but not with 1 or 2,
  // while its negative on an ordinary tab turns off Sets?, New and Copy.
  constexpr std::int32_t kReserved = 1073741824;
  // Sets?, New, Edit, Browse, Delete, Copy, Move, Edit shown, Browse shown.
  struct Case {
    const char* name;
    ItemButtonFacts facts;
    // Filled by position, so the order of the members in ItemButtonStates has to match the list
    // above.
    ItemButtonStates buttons;
  };
  // Every row shows exactly one of Edit and Browse. In Edit Data with a single item, being in the
  // edited scenario is what turns on Edit and Delete and swaps Browse for Edit; with several items
  // selected, just New and Delete stay on.
  const Case cases[] = {
      {"parameter tab with rows", {.hasRows = true, .parameterTab = true, .dataMode = 1, .entryFlags = 1},
       {true, false, true, true, false, false, false, true, false}},
      {"parameter tab, the reserved entry", {.hasRows = true, .parameterTab = true, .dataMode = 2, .entryFlags = kReserved},
       {true, true, true, true, true, false, false, true, false}},
      {"Edit Data, the item in the edited scenario",
       {.hasRows = true, .dataMode = 1, .entryFlags = 1, .currentRowInEditScenario = true},
       {true, true, true, true, true, true, false, true, false}},
      {"Edit Data, the item declared elsewhere", {.hasRows = true, .dataMode = 1, .entryFlags = 1},
       {true, true, false, true, false, true, false, false, true}},
      {"Edit Data, several items", {.hasRows = true, .dataMode = 1, .entryFlags = 1, .multipleSelected = true},
       {false, true, false, false, true, false, false, false, true}},
      {"Edit Data, a reserved entry elsewhere", {.hasRows = true, .dataMode = 1, .entryFlags = -kReserved},
       {false, false, false, true, false, false, false, false, true}},
      {"Edit Data on the Global tab", {.hasRows = true, .globalTab = true, .dataMode = 1, .entryFlags = 1},
       {false, false, false, true, false, false, false, false, true}},
      {"Browse Data", {.hasRows = true, .dataMode = 2, .entryFlags = 1}, {true, false, false, true, false, false, false, false, true}},
      {"Browse Data without an entry", {.hasRows = true, .dataMode = 2}, {true, false, false, true, false, false, false, false, true}},
      {"Results", {.hasRows = true, .dataMode = 3, .entryFlags = 1}, {false, false, false, false, false, false, false, false, true}},
      {"empty parameter tab, reserved entry", {.parameterTab = true, .dataMode = 2, .entryFlags = kReserved},
       {false, true, false, false, false, false, false, false, true}},
      {"empty parameter tab", {.parameterTab = true, .dataMode = 1, .entryFlags = 2},
       {false, false, false, false, false, false, false, false, true}},
      {"empty list in Edit Data", {.dataMode = 1, .entryFlags = 1}, {false, true, false, false, false, false, false, false, true}},
      {"empty list in Browse Data", {.dataMode = 2, .entryFlags = 1}, {false, false, false, false, false, false, false, false, true}},
  };
  for (const Case& each : cases) {
    // Puts the case name into any failure message below, since the loop shares its line numbers
    // among all cases.
    SCOPED_TRACE(each.name);
    const ItemButtonStates got = selector::ItemButtonsFor(each.facts);
    // Compared button by button, so a failure tells which one is wrong.
    EXPECT_EQ(got.itemInfo, each.buttons.itemInfo);
    EXPECT_EQ(got.create, each.buttons.create);
    EXPECT_EQ(got.edit, each.buttons.edit);
    EXPECT_EQ(got.browse, each.buttons.browse);
    EXPECT_EQ(got.deleteItems, each.buttons.deleteItems);
    EXPECT_EQ(got.copy, each.buttons.copy);
    EXPECT_EQ(got.move, each.buttons.move);
    EXPECT_EQ(got.editVisible, each.buttons.editVisible);
    EXPECT_EQ(got.browseVisible, each.buttons.browseVisible);
  }
}

// The answer has three values: false sorts by item, true sorts by region, and an empty optional
// means that a click on the column does not sort.
TEST(ColumnClicks, SortOnlyWhereTheTabAllowsIt) {
  using selector::TabKind;
  struct Case {
    TabKind kind;
    bool biTradeTabAware;
    int column;
    std::optional<bool> byRegion;
  };
  // Ordinary tabs have the region in column 2. A trade tab sorts by region in column 3 and by item
  // in column 1, and does so only when it is trade aware; the Global and Parameter tabs do not
  // sort even with that flag set.
  const Case cases[] = {
      {TabKind::Ordinary, false, 1, false}, {TabKind::Ordinary, false, 2, true},  {TabKind::Ordinary, false, 3, {}},
      {TabKind::Global, true, 1, {}},       {TabKind::Parameter, true, 2, {}},    {TabKind::Trade, false, 1, {}},
      {TabKind::Trade, true, 1, false},     {TabKind::Trade, true, 2, {}},        {TabKind::Trade, true, 3, true},
  };
  for (const Case& each : cases)
    EXPECT_EQ(selector::SortByRegionForColumn(each.kind, each.biTradeTabAware, each.column), each.byRegion)
        << static_cast<int>(each.kind) << " " << each.column;
}

}  // namespace
