// The column filters of a data grid: the rows of one column per mode set, the applied flag, the
// emptiness test, the filter by the selected cell, one column's rows as a lookup condition, and
// the rows a reload shows through them.

#include <functional>

#include "database/filter_criterion.h"
#include "grid_controller_testing.h"

namespace {

using gridtest::kBrowse;
using gridtest::kEdit;
using gridtest::kP1AndP2;
using gridtest::kResults;
using gridtest::SetFilterRows;
using ColumnFilters = gridtest::GridControllerTest;

// The stored form of a criterion as the filter dialog keeps it.
std::string Stored(const std::string& criterion) { return modUtilities::FilterExpressionToSql(criterion, 0); }

std::vector<std::string> RowsOf(const DisplayFilter& filter) {
  std::vector<std::string> rows;
  for (int i = 1; i <= filter.NumberOfRows(); ++i) rows.push_back(filter.FilterRows(i));
  return rows;
}

TEST(DisplayFilter, RowsAreWrittenInPlaceAndKeptPerModeSet) {
  int mode = kEdit;
  DisplayFilter filter("Region", mode);
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> rows;
    std::string single;
  } steps[] = {
      {"row 3 of an empty list", [&] { filter.SetFilterRows(3, "X"); }, {"", "", "X"}, ""},
      {"row 1 sets the single text", [&] { filter.SetFilterRows(1, "A"); }, {"A", "", "X"}, "A"},
      {"the last row replaced in place", [&] { filter.SetFilterRows(3, "Y"); }, {"A", "", "Y"}, "A"},
      {"Browse Data shares the set", [&] { mode = kBrowse; }, {"A", "", "Y"}, "A"},
      {"Results has its own", [&] { mode = kResults; }, {}, ""},
      {"written in Results", [&] { filter.SetFilterRows(1, "R"); }, {"R"}, "R"},
      {"back in the data modes", [&] { mode = kEdit; }, {"A", "", "Y"}, "A"},
      {"cleared rows keep the single text", [&] { filter.ClearFilterRows(); }, {}, "A"},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(RowsOf(filter), step.rows) << step.what;
    EXPECT_EQ(filter.Filter(), step.single) << step.what;
  }
  filter.SetFilterRows(1, "A");
  filter.SetFilterRows(2, "B");
  EXPECT_EQ(filter.FilterRows(5), "");
  EXPECT_EQ(filter.NumberOfRows(), 2);
}

TEST_F(ColumnFilters, AppliedEmptyAndTheCaptionsFollowTheMode) {
  CTable& table = Table("T", false, 31);
  Select({{"REGION1", {"P1"}}});
  table.ChangeItem();

  table.SetFilterApplied(true);  // nothing to apply
  EXPECT_FALSE(table.FilterApplied());
  EXPECT_TRUE(table.FilterEmpty());
  Model().CurrentRowCompOption = "Hide Identical Rows";
  EXPECT_FALSE(table.FilterEmpty());
  table.SetFilterApplied(true);
  EXPECT_TRUE(table.FilterApplied());
  dataMode_ = kResults;
  EXPECT_FALSE(table.FilterApplied());
  dataMode_ = kEdit;
  EXPECT_TRUE(table.FilterApplied());
  Model().CurrentRowCompOption = "Show All Rows";
  table.Filters().Item("Item1").SetFilter("P1");
  EXPECT_FALSE(table.FilterEmpty());

  EXPECT_EQ(table.Filters().Item("CaseScenario").FilterName(), "Scenario");
  EXPECT_EQ(table.Filters().Item("Item6").FilterName(), "Bound Types");  // the caption ACT_BND gives it
  // Read in Results, the header gives the Results captions only.
  grid.SetColumnCaption(4, "Data region");
  auto& filters = table.Filters();
  dataMode_ = kResults;
  grid.SetColumnCaption(4, "Results region");
  table.Filters();
  EXPECT_EQ(filters.Item("Region").FilterName(), "Results region");
  dataMode_ = kBrowse;
  EXPECT_EQ(filters.Item("Region").FilterName(), "Data region");
}

TEST_F(ColumnFilters, FilterBySelectionTakesTheFirstSelectedCell) {
  CTable& table = Table("T", false, 31);
  Select({{"REGION1", {"P1"}}, {"REGION2", {"P1"}}});
  table.ChangeItem();
  auto& filters = table.Filters();
  struct Case {
    grid::Block block;
    bool taken;
    std::string key;  // the filter that holds the text afterwards
    std::string text;
  } cases[] = {
      {{4, 2, 6, 3}, true, "Region", "REGION2"},   // rows: S ACT_BND REGION1, S ACT_BND REGION2, BASE ...
      {{3, 1, 3, 1}, false, "Region", "REGION2"},  // Decimals: nothing changes
      {{12, 1, 12, 1}, false, "Region", "REGION2"},
      {{-1, 1, -1, 1}, false, "Region", "REGION2"},  // a whole row
      {{1, 3, 1, 3}, true, "CaseScenario", "BASE"},
      {{6, 1, 6, 1}, true, "Item1", "P1"},
  };
  for (const Case& each : cases) {
    grid.SetSelection(each.block);
    EXPECT_EQ(table.FilterBySelection(), each.taken) << each.block.col1;
    for (const auto& entry : filters)
      EXPECT_EQ(entry.item.Filter(), entry.item.ItemName() == each.key ? each.text : "") << entry.item.ItemName();
  }
}

TEST_F(ColumnFilters, OneColumnsRowsNarrowALookup) {
  CTable& table = Table("T", false, 31);
  auto regions = [&](const dao::BoundSql& where) {
    std::vector<std::string> names;
    for (dao::Reader rows = Db().OpenReader(
             "SELECT Region FROM tblRegions WHERE Component = '@'" + where.text + "ORDER BY Region", where.params);
         rows.Next();)
      names.push_back(rows.Get(0).TextOr());
    return names;
  };
  const std::vector<std::string> all = {"-", "_GLOBAL", "REGION1", "REGION2"};
  EXPECT_EQ(regions(table.BuildFilterRowsWhere("Region", "Region")), all);  // no rows

  SetFilterRows(table, {{{"Region", Stored("REGION1")}}, {{"Region", Stored("*2")}}});
  const dao::BoundSql where = table.BuildFilterRowsWhere("Region", "Region");
  EXPECT_EQ(where.text.front(), ' ');
  EXPECT_EQ(where.text.back(), ' ');
  EXPECT_EQ(regions(where), (std::vector<std::string>{"REGION1", "REGION2"}));

  // A row that leaves the column free frees it.
  SetFilterRows(table, {{{"Region", Stored("REGION1")}}, {{"Parameter", Stored("ACT_BND")}}});
  EXPECT_TRUE(table.BuildFilterRowsWhere("Region", "Region").text.empty());
}

TEST_F(ColumnFilters, FilterRowsAreAlternativesOfCriteriaThatHoldTogether) {
  CTable& table = Table("T", false, 31);
  Select(kP1AndP2);
  SetFilterRows(table, {{{"Region", Stored("REGION1")}, {"Item1", Stored("P2")}},
                        {{"Parameter", Stored("ACT_BND")}}});
  table.SetFilterApplied(true);
  table.ChangeItem();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"S ACT_BND REGION1 P1", "S ACT_BND REGION2 P1",
                                               "BASE NCAP_COST REGION1 P2"}));
  EXPECT_EQ(table.Source().CountNumberOfRowsFromSpreadRecordSource({}), 5);  // the count ignores them

  table.SetFilterApplied(false);  // the rows stay for the next time
  table.ChangeItem();
  EXPECT_EQ(Rows().size(), 5u);
  EXPECT_EQ(table.Filters().Item("Parameter").NumberOfRows(), 2);
}

// Stored criteria hold their operands in double quotes; an operand is a value, never a column,
// whatever it holds (the filter language refuses a double quote inside an operand).
TEST_F(ColumnFilters, CriteriaMatchTheirTextLiterally) {
  const std::vector<std::string> items = {"O'K", "REGION", "Region2", "Item1"};
  for (const std::string& item : items)
    Db().Execute(
        "INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter) "
        "VALUES ('REGION1', '-', ?, '-', '-', '-', '-', '-', 'BASE', 'NCAP_COST')",
        {item});
  CTable& table = Table("T", false, 31);
  Select({{"REGION1", items}});
  for (const std::string& item : items) {
    SetFilterRows(table, {{{"Item1", Stored(item)}}});
    table.SetFilterApplied(true);
    table.ChangeItem();
    EXPECT_EQ(Rows(), std::vector<std::string>{"BASE NCAP_COST REGION1 " + item}) << Stored(item);
  }
}

}  // namespace
