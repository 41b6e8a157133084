// The parameter grid's controller: the rows and order a reload gives for each kind of tab,
// selection, mode and option, the count beside it, its failures, its cluster and its place.

#include <sqlite3.h>

#include <functional>

#include "grid_controller_testing.h"
#include "selector/paramgrid/record_source_builder.h"
#include "support/error_of.h"

namespace {

using gridtest::kBrowse;
using gridtest::kEdit;
using gridtest::kP1AndP2;
using gridtest::Selection;
using GridController = gridtest::GridControllerTest;

// Each row is written as scenario, parameter, region and items, and the order matters as much as
// the content. Every case is reloaded in Browse and in Edit mode and must give the same data rows
// in both.
TEST_F(GridController, AReloadShowsTheRowsOfTheSelectionInTheirOrder) {
  struct Case {
    const char* name;
    std::string component;
    bool tid;
    int cluster;
    Selection selection;
    std::function<void(CTable&)> options;  // display option, sort, operator filter, mode
    std::vector<std::string> rows;
  } cases[] = {
      {"process tab, parameter order",
       "T",
       false,
       31,
       kP1AndP2,
       {},
       {"S ACT_BND REGION1 P1", "S ACT_BND REGION2 P1", "BASE NCAP_COST REGION1 P1", "BASE NCAP_COST REGION1 P2",
        "BASE NCAP_COST REGION2 P1"}},
      {"non-BASE scenarios",
       "T",
       false,
       31,
       kP1AndP2,
       [this](CTable&) { selection_.SetParamsDisplayMode(0); },
       {"S ACT_BND REGION1 P1", "S ACT_BND REGION2 P1"}},
      {"BASE only, whatever is selected",
       "T",
       false,
       31,
       kP1AndP2,
       [this](CTable&) {
         selection_.SetParamsDisplayMode(2);
         selection_.SetSelectedScenarioNames({"S"});
       },
       {"BASE NCAP_COST REGION1 P1", "BASE NCAP_COST REGION1 P2", "BASE NCAP_COST REGION2 P1"}},
      {"no scenario selected",
       "T",
       false,
       31,
       kP1AndP2,
       [this](CTable&) { selection_.SetSelectedScenarioNames({}); },
       {}},
      {"operator filter",
       "T",
       false,
       31,
       kP1AndP2,
       [](CTable& t) { t.Source().SetOperatorFilter("L"); },
       {"BASE NCAP_COST REGION2 P1"}},
      {"sort by scenario",
       "T",
       false,
       31,
       kP1AndP2,
       [](CTable& t) { t.Source().SetSortColumn(1); },
       {"BASE NCAP_COST REGION1 P1", "BASE NCAP_COST REGION1 P2", "BASE NCAP_COST REGION2 P1", "S ACT_BND REGION1 P1",
        "S ACT_BND REGION2 P1"}},
      {"sort by region",
       "T",
       false,
       31,
       kP1AndP2,
       [](CTable& t) { t.Source().SetSortColumn(4); },
       {"S ACT_BND REGION1 P1", "BASE NCAP_COST REGION1 P1", "BASE NCAP_COST REGION1 P2", "S ACT_BND REGION2 P1",
        "BASE NCAP_COST REGION2 P1"}},
      {"sort by Item1",
       "T",
       false,
       31,
       kP1AndP2,
       [](CTable& t) { t.Source().SetSortColumn(6); },
       {"S ACT_BND REGION1 P1", "S ACT_BND REGION2 P1", "BASE NCAP_COST REGION1 P1", "BASE NCAP_COST REGION2 P1",
        "BASE NCAP_COST REGION1 P2"}},
      {"cluster at position 3 on a tab whose items stand at 1",
       "T",
       false,
       33,
       {{"REGION1", {"P1"}}},
       {},
       {"BASE UC_ACT REGION1 UC1 P1"}},
      {"process tab, time independent", "T", true, 31, kP1AndP2, {}, {"BASE PRC_CAPACT REGION1 P1"}},
      {"parameter tab, regions filtered",
       "P",
       false,
       0,
       {{"", {"NCAP_COST"}}},
       [this](CTable&) { Model().gcolSelectedRegions.Remove("REGION2"); },
       {"BASE NCAP_COST REGION1 P1", "BASE NCAP_COST REGION1 P2"}},
      {"parameter tab, the other grid's kind", "P", true, 0, {{"", {"NCAP_COST"}}}, {}, {}},
      {"stochastic tab: every region", "S", true, 81, {{"_GLOBAL", {"SOW1"}}}, {}, {"BASE SW_SPROB REGION1 SOW1"}},
      {"global tab", "G", true, 1, {{"_GLOBAL", {"_"}}}, {}, {"BASE G_DYEAR _GLOBAL _"}},
  };
  // The cases share one model and one selection, so the settings a case may change are put back at
  // the top of each round. The region must be added again because the case with filtered regions
  // removes it.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    selection_.SetParamsDisplayMode(1);
    selection_.SetSelectedScenarioNames({"BASE", "S"});
    if (!Model().gcolSelectedRegions.Contains("REGION2")) Model().gcolSelectedRegions.Add("REGION2", "REGION2");
    CTable& table = Table(each.component, each.tid, each.cluster);
    Select(each.selection);
    // Runs after the controller and the selection are set up, since some options act on the
    // controller's record source, and before the reload that has to take them into account.
    if (each.options) each.options(table);
    for (int mode : {kBrowse, kEdit}) {
      dataMode_ = mode;
      const bool empty = table.ChangeItem();
      // Empty refers to grid rows, not data rows. With no scenario selected, Browse mode gives 0
      // rows and true, but Edit mode still has its add row, so it gives 1 row and false.
      EXPECT_EQ(empty, grid.MaxRows() == 0);
      EXPECT_EQ(Rows(), each.rows);
      // Five data rows make 5 grid rows in Browse mode and 6 in Edit mode, where the last one is
      // for adding.
      EXPECT_EQ(grid.MaxRows(), static_cast<int>(each.rows.size()) + (mode == kEdit ? 1 : 0));
      // Counting with no condition given and counting with the selector's own condition must
      // agree, and both leave out the add row.
      EXPECT_EQ(table.Source().CountNumberOfRowsFromSpreadRecordSource({}), grid.RecordCount());
      EXPECT_EQ(table.Source().CountNumberOfRowsFromSpreadRecordSource(selector_->msSQLRegionItemsForSpreadRecordSource),
                grid.RecordCount());
    }
  }
}

// The builder on a binding of its own counts the selection's rows as its operator filter narrows
// them, with no grid reloaded.
TEST_F(GridController, TheBuilderCountsTheSelectionOnABindingOfItsOwn) {
  Table("T", false, 31);
  Select(kP1AndP2);
  // Filled in by hand to stand in for a controller. The grid is only pointed to, and the last
  // check shows that counting has left it without rows.
  paramgrid::GridBinding binding(Inputs());
  binding.m_vasTable = &grid;
  binding.m_cselParent = selector_.get();
  binding.m_sComponent = "T";
  binding.m_sTablePrefix = "tblT";
  binding.m_nCluster = 31;
  binding.m_sClusterItemPos = "1";
  paramgrid::RecordSourceBuilder builder(binding);
  // The builder turns the selector's condition into the one for this cluster, so the builder is
  // made first and its binding is completed afterwards, before anything is counted.
  binding.m_sSQLRegionItems = builder.ItemRegionCondition(selector_->msSQLRegionItemsForSpreadRecordSource);
  // Without an operator the selection has 5 rows. L keeps only the NCAP_COST row of REGION2 and
  // P1, and U matches none.
  const struct {
    const char* operatorFilter;
    long long rows;
  } cases[] = {{"", 5}, {"L", 1}, {"U", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operatorFilter);
    builder.SetOperatorFilter(c.operatorFilter);
    EXPECT_EQ(builder.CountNumberOfRowsFromSpreadRecordSource({}), c.rows);
  }
  EXPECT_EQ(grid.MaxRows(), 0);
}

// Replaces the fixture's model with a small one that has two periods and three scenarios. S2 is
// stored but not selected, so its row must not appear.
TEST_F(GridController, ThePartsExampleShowsItsCaptionsAndRows) {
  // The open model is closed before its fixture is replaced, and the new one is opened only once
  // its data is written.
  CloseModel();
  model_ = std::make_unique<testsupport::ModelFixture>(testsupport::FixtureOptions{.years = {2005, 2010}});
  testsupport::ModelFixture& model = *model_;
  model.Scenario("S1").Scenario("S2");
  for (const char* scenario : {"BASE", "S1", "S2"})
    model.TimeSeries({.parameter = "G_DRATE", .items = {"-", "_"}, .scenario = scenario}, {0.05, 0.06});
  OpenModel();
  selection_.SetSelectedScenarioNames({"BASE", "S1"});
  dataMode_ = kEdit;
  CTable& table = Table("G", false, 1);
  // The global tab's item is the second of the two stored items, after the dash, so the position
  // is 2 and not 1.
  EXPECT_EQ(table.ClusterItemPos(), "2");
  Select({{"REGION1", {"_"}}});
  EXPECT_FALSE(table.ChangeItem());
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Scenario", "Parameter", "", "Regions", "Second Region", "Index 1",
                                                  "Index 2", "Index 3", "Index 4", "Labels", "Bound Types", "I/E", "2005",
                                                  "2010", "LibraryOperator", "HasComment"}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"BASE G_DRATE REGION1 _", "S1 G_DRATE REGION1 _"}));
  // Column 14 is the second period, after twelve descriptive columns and 2005. Row 2 is S1, whose
  // value for 2010 is 0.06, shown with four decimals.
  EXPECT_EQ(grid.CellText(14, 2), "0.0600");
  EXPECT_EQ(grid.MaxRows(), 3);  // the add row

  // In this mode the first column is headed by case instead of scenario. The caption must change
  // even when no case is selected and the reload brings no rows.
  dataMode_ = 3;
  selection_.SetSelectedCaseNames({});
  EXPECT_TRUE(table.ChangeItem());
  EXPECT_EQ(grid.ColumnCaption(1), "Case");
}

TEST_F(GridController, WithNoItemSelectedTheGridSaysNoRecordsReturned) {
  CTable& table = Table("T", false, 31);
  Select({});
  // Gives the grid an old text, so the next check proves that the reload has replaced it. The
  // later reload that finds rows has to clear it again.
  grid.SetToolTip("old");
  EXPECT_TRUE(table.ChangeItem());
  EXPECT_EQ(grid.MaxRows(), 0);
  EXPECT_EQ(grid.ToolTip(), "0 records returned");
  EXPECT_TRUE(grid.IsVisible());
  EXPECT_TRUE(grid.Redraw());

  Select({{"REGION1", {"P1"}}});
  EXPECT_FALSE(table.ChangeItem());
  EXPECT_EQ(grid.ToolTip(), "");

  // A controller never given its cluster (its tab's list could not be built) shows nothing.
  CTable unbound(Inputs());
  unbound.Construct(false, &grid, &grid);
  unbound.AddToSelector("T", selector_.get());
  unbound.ChangeDatabase();
  EXPECT_TRUE(unbound.ChangeItem());
  EXPECT_EQ(unbound.Source().CountNumberOfRowsFromSpreadRecordSource({}), 0);
}

TEST_F(GridController, AFailedReloadLeavesTheGridEmptyVisibleAndRepainting) {
  CTable& table = Table("T", false, 31);
  Select(kP1AndP2);
  // Loads rows first, so that the empty grid after the failure shows they were removed and not
  // merely never loaded.
  ASSERT_FALSE(table.ChangeItem());

  // SQLite refuses a query with more bound values than the connection allows, as too complex.
  sqlite3* connection = Db().Handle();
  // sqlite3_limit returns the previous limit, which is put back right after the reload. Three
  // bound values are too few for this query, and leaving the limit there would upset the steps
  // that follow.
  const int variables = sqlite3_limit(connection, SQLITE_LIMIT_VARIABLE_NUMBER, 3);
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(table.ChangeItem());
  sqlite3_limit(connection, SQLITE_LIMIT_VARIABLE_NUMBER, variables);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Query Too Complex");
  EXPECT_EQ(prompt.Messages()[0].text,
            "vasT cannot display the data requested because the query is too complicated.\n"
            "Please select less items from the listview and/or choose a simpler filter.");
  EXPECT_EQ(grid.MaxRows(), 0);
  EXPECT_EQ(grid.ToolTip(), "0 records returned");
  EXPECT_TRUE(grid.IsVisible());
  EXPECT_TRUE(grid.Redraw());

  // Any other error: its number and description.
  Model().Periods.PeriodColumnNames.push_back("T2099");
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(table.ChangeItem());
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[1].title, "Unexpected Error");
  // Comparing the position with 0 tests only the beginning of the message, because the rest is the
  // database's own description.
  EXPECT_EQ(prompt.Messages()[1].text.rfind("Unexpected Error #3265 occurred in CTable::ChangeItem: ", 0), 0u)
      << prompt.Messages()[1].text;
  EXPECT_EQ(grid.MaxRows(), 0);
  EXPECT_TRUE(grid.IsVisible());
  EXPECT_TRUE(grid.Redraw());
  Model().Periods.PeriodColumnNames.pop_back();

  // A failure before the query runs reaches the caller, and the grid shows and repaints again.
  gridtest::SetFilterRows(table, {{{"Region", "Between \"A\""}}});
  table.SetFilterApplied(true);
  EXPECT_EQ(testsupport::ErrorOf([&] { table.ChangeItem(); }), dao::err::kSyntaxError);
  EXPECT_TRUE(grid.IsVisible());
  EXPECT_TRUE(grid.Redraw());
}

TEST_F(GridController, HideIdenticalRowsIsNotOfferedInTheDataModes) {
  CTable& table = Table("T", false, 31);
  Select(kP1AndP2);
  // The option is a setting of the model and not of the controller, and it is left in place: the
  // reload reports it and goes on as if all rows were to be shown.
  Model().CurrentRowCompOption = "Hide Identical Rows";
  table.SetFilterApplied(true);
  ASSERT_TRUE(table.FilterApplied());
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(table.ChangeItem());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "The Row Comparison option 'Hide Identical Rows' is not available in Browse/Edit Data mode. The spreads "
            "will be displayed as though 'Show All Rows' had been selected.");
  // The same five rows as the unfiltered selection gives, so nothing was hidden.
  EXPECT_EQ(Rows().size(), 5u);
}

// The cluster kept is not always the one asked for. Tabs P and R end with 0 whatever is passed,
// the trade tab maps 41 to 31 and 42 to 32, and a number that is not allowed falls back to 31 with
// a message. The item position comes out as a string, such as 3 for cluster 33.
TEST_F(GridController, ChangeClusterTakesTheClustersItemPosition) {
  // A cluster of the trade tab outside 41 and 42.
  Db().Execute(
      "INSERT INTO tblCLUSTERS (ClusterNo, ClusterDescription, TabComponent, ClusterItemPosNum) VALUES (43, 'x', 'H', 1)");
  struct Case {
    std::string component;
    int cluster;
    int expectedCluster;
    std::string expectedPosition;
    std::string message;
  } cases[] = {
      {"T", 31, 31, "1", ""},
      {"T", 33, 33, "3", ""},
      {"S", 81, 81, "6", ""},
      {"P", 7, 0, "1", ""},
      {"R", 7, 0, "1", ""},
      {"H", 41, 31, "1", ""},
      {"H", 42, 32, "1", ""},
      {"H", 43, 31, "1", "Error in CTable::ChangeCluster: Illegal ClusterNo 43 for Component H"},
      {"T", 99, 31, "1",
       "Error in CTable.ChangeCluster: Illegal ClusterNo 99 for Component T\n"
       "Change Subset Parameters combobox away from current setting."},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.component + std::to_string(each.cluster));
    prompt.Clear();
    // Starts the controller on a cluster that suits its tab, so that a message can come only from
    // the change under test.
    const int first = each.component == "H" ? 41 : each.component == "S" ? 81 : 31;
    CTable& table = Table(each.component, false, first);
    // Only the two illegal numbers raise a message. Cluster 43 is refused although it has a row in
    // the table, while 99 has none.
    if (!each.message.empty()) prompt.Press(ui::Answer::OK);
    table.ChangeCluster(each.cluster);
    EXPECT_EQ(table.Cluster(), each.expectedCluster);
    EXPECT_EQ(table.ClusterItemPos(), each.expectedPosition);
    EXPECT_EQ(prompt.Texts(), each.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{each.message});
  }
}

// Regions of both kinds give no condition, since neither value of the flag may be excluded. Global
// alone asks for True and ordinary regions alone for False. Without the column in the database the
// condition must stay empty, or the query would name a field that does not exist.
TEST_F(GridController, GlobalParamConditionFollowsTheRegionsOfTheSelection) {
  struct Case {
    Selection selection;
    bool hasColumn;
    std::string condition;
  } cases[] = {
      {{{"_GLOBAL", {"_"}}, {"REGION1", {"_"}}}, true, ""},
      {{{"_GLOBAL", {"_"}}}, true, " AND (IsGlobalParam = True) "},
      {{{"REGION1", {"_"}}, {"REGION2", {"_"}}}, true, " AND (IsGlobalParam = False) "},
      {{{"_GLOBAL", {"_"}}}, false, ""},
  };
  for (const Case& each : cases) {
    Model().Flags.IsGlobalParam = each.hasColumn;
    CTable& table = Table("G", true, 1);
    Select(each.selection);
    table.ChangeItem();
    EXPECT_EQ(table.AddRow().GlobalParamCondition(), each.condition);
  }
  // With nothing selected there is neither kind of region, which the method treats as a state that
  // should not occur: it reports it and returns no condition.
  Model().Flags.IsGlobalParam = true;
  CTable& table = Table("G", true, 1);
  Select({});
  table.ChangeItem();
  prompt.Press(ui::Answer::OK);
  EXPECT_EQ(table.AddRow().GlobalParamCondition(), "");
  EXPECT_EQ(prompt.Texts().back(), "CTable::GlobalParamCondition - logic error! Please contact Veltrane.");
}

// With 20 periods the time-series data columns are 12 descriptive ones plus 20, or 32, and one
// fewer without the I/E column. Results have 11 plus 10 periods, or 21. Time-independent grids
// stay at 12 because no period columns are added.
TEST_F(GridController, ChangeDatabaseCountsTheColumns) {
  struct Case {
    bool tid;
    bool ieColumn;
    int dataCols, resultsCols;
  } cases[] = {{false, true, 32, 21}, {false, false, 31, 21}, {true, true, 12, 12}, {true, false, 12, 12}};
  Model().Periods.PeriodCount = 20;
  Model().Periods.ResultsPeriodCount = 10;
  for (const Case& each : cases) {
    Model().Flags.IEColumn = each.ieColumn;
    CTable& table = Table("T", each.tid, 31);
    EXPECT_EQ(table.DataCols(), each.dataCols);
    EXPECT_EQ(table.ResultsCols(), each.resultsCols);
    EXPECT_EQ(table.Filters().At(0).ItemName(), "CaseScenario");
  }
}

// Several controllers share one grid, so the first sets it up and marks it, and later ones must
// leave it alone. Otherwise the row heading would grow by 2.5 with every controller.
TEST_F(GridController, TheFirstControllerOfAGridSetsItUpOnce) {
  const double rowHeader = grid.ColWidth(0);
  grid.SetGeometry(QRect(10, 200, 500, 120));
  CTable first(Inputs());
  first.Construct(false, &grid, &grid);
  EXPECT_TRUE(grid.IsSetUp());
  EXPECT_EQ(grid.GridLineColour(), 0x808080);
  EXPECT_DOUBLE_EQ(grid.ColWidth(0), rowHeader + 2.5);

  // A colour that the setup does not use, so a second setup would show itself by putting the grey
  // back.
  grid.SetGridLineColour(0x123456);
  CTable second(Inputs());
  second.Construct(false, &grid, &grid);
  EXPECT_EQ(grid.GridLineColour(), 0x123456);
  EXPECT_DOUBLE_EQ(grid.ColWidth(0), rowHeader + 2.5);

  // Both controllers of a tab start level, so the time-series grid is active; a click is later.
  EXPECT_EQ(first.LastClicked(), second.LastClicked());
  // The second controller is stamped first, so the later click must win whatever the order of
  // construction, even when both follow each other at once.
  second.StampClick();
  first.StampClick();
  EXPECT_GT(first.LastClicked(), second.LastClicked());
}

// Heights arrive in twips, at 15 to the pixel, and 30 of them are left free. From 6030 that leaves
// 6000, or 400 pixels, starting at the top of the frame. From 30 or 0 nothing is left, so the grid
// keeps its size although it still counts as dropped down.
TEST_F(GridController, DroppedDownEnlargesTheGridOverTheDataFrame) {
  grid.SetGeometry(QRect(10, 200, 500, 120));
  CTable first(Inputs());
  first.Construct(false, &grid, &grid);
  // Another tab's controller of the same grid.
  CTable second(Inputs());
  second.Construct(false, &grid, &grid);
  struct Case {
    int innerHeightTwips;
    QRect enlarged;
  } cases[] = {{30, QRect(10, 200, 500, 120)}, {0, QRect(10, 200, 500, 120)}, {6030, QRect(10, 0, 500, 400)}};
  // Both controllers go through all the cases, since each must bring the shared grid back to the
  // same place after enlarging it.
  for (CTable* table : {&first, &second})
    for (const Case& each : cases) {
      tabs_.innerHeight = each.innerHeightTwips;
      table->Place().SetDroppedDown(true);
      EXPECT_TRUE(table->Place().DroppedDown());
      EXPECT_EQ(grid.Geometry(), each.enlarged);
      table->Place().SetDroppedDown(false);
      EXPECT_FALSE(table->Place().DroppedDown());
      EXPECT_EQ(grid.Geometry(), QRect(10, 200, 500, 120));
    }

  // After a reload the grid goes to its designed slot, one or both.
  const grid::GridDesignGeometry design{1500, 3600, 1800};
  first.Place().SetDesign(&design);
  // The frame height is still 6030 from the last case, so the grid really is enlarged here. The
  // reload must end that state and use the designed slot, not the earlier top of 200.
  first.Place().SetDroppedDown(true);
  first.Place().PostChangeItem(false);
  EXPECT_FALSE(first.Place().DroppedDown());
  EXPECT_EQ(grid.Geometry(), QRect(10, 100, 500, 120));
  // With true the grid takes both slots, from 100 down to 240 plus 120, which makes a height of
  // 260.
  first.Place().PostChangeItem(true);
  EXPECT_EQ(grid.Geometry(), QRect(10, 100, 500, 260));
  grid::SheetGrid other;
  CTable timeIndependent(Inputs());
  timeIndependent.Construct(true, &other, &other);
  timeIndependent.Place().SetDesign(&design);
  // The time-independent grid has its own slot, so its top is 240 and not 100.
  timeIndependent.Place().PostChangeItem(false);
  EXPECT_EQ(other.Geometry().top(), 240);
}

}  // namespace
