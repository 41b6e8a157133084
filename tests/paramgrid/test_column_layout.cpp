// The data grids' columns: a dragged width goes to its column kind in both grids, and the hide
// options of the grid popup hold after every reload.

#include "grid/grid_options.h"
#include "grid_controller_testing.h"

namespace {

using gridtest::k2005;
using gridtest::k2010;
using gridtest::kIE;
using gridtest::kItem1;
using gridtest::kBrowse;
using gridtest::kEdit;
using gridtest::kResults;

// Grid column whose visibility the gbHideRegionColumn cases check.
constexpr int kRegion = 4;

// The base's Table() supplies the time-series controller on grid and TimeIndependent() a second
// one on tidGrid, so a test can drag a column in one and look at the other.
class ColumnLayout : public gridtest::GridControllerTest {
 protected:
  // grid::Options() refers to state that outlives the fixture, so it is reset to defaults here;
  // otherwise an option switched on by one test would still hide columns in the next.
  void TearDown() override {
    grid::Options() = {};
    GridControllerTest::TearDown();
  }
  // The other grid of the same tab, time independent.
  CTable& TimeIndependent() {
    // Table() must have run before, because the cluster is taken from table_. The selector gets a
    // plain pointer while tid_ keeps ownership, and a second call destroys the controller of the
    // first.
    tid_ = std::make_unique<CTable>(Inputs());
    tid_->Construct(true, &tidGrid, &tidGrid);
    tid_->AddToSelector(selector_->Component(), selector_.get());
    tid_->ChangeDatabase();
    tid_->ChangeCluster(table_->Cluster());
    selector_->tables.push_back(tid_.get());
    return *tid_;
  }
  grid::SheetGrid tidGrid;
  std::unique_ptr<CTable> tid_;
};

TEST_F(ColumnLayout, ADraggedWidthGoesToItsKindInBothGrids) {
  auto& widths = settings_.gdColWidths;
  // kind is the index into gdColWidths, which the column number alone does not give: column 12 is
  // kind 12 in the time-series grid in Results but kind 13 in the time-independent grid.
  struct Case {
    const char* what;
    bool onTimeIndependent;
    int mode;
    int col;
    int kind;  // -1: not recorded
  } cases[] = {
      {"Item1 of the time-independent grid", true, kBrowse, kItem1, kItem1},
      {"a period column", false, kBrowse, k2010, 12},
      {"the I/E column", false, kBrowse, kIE, 14},
      {"column 12 in Results", false, kResults, 12, 12},
      {"the value column", true, kBrowse, 12, 13},
      {"the row header", false, kBrowse, 0, -1},
      {"the details button", false, kBrowse, 3, -1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    dataMode_ = each.mode;
    CTable& timeSeries = Table("T", false, 31);
    CTable& timeIndependent = TimeIndependent();
    Select({{"REGION1", {"P1"}}});
    timeSeries.ChangeItem();
    timeIndependent.ChangeItem();
    // A copy, used to see that nothing was recorded and, at the end of the case, to put the widths
    // back so that one case's 17.5 cannot satisfy the next.
    const auto before = widths;
    grid::SheetGrid& dragged = each.onTimeIndependent ? tidGrid : grid;
    // The width is on the grid before the controllers hear of it; the dragged grid's controller is
    // then called with true and the other with false.
    dragged.SetColWidth(each.col, 17.5);
    (each.onTimeIndependent ? timeIndependent : timeSeries).ColWidthChange(each.col, true);
    (each.onTimeIndependent ? timeSeries : timeIndependent).ColWidthChange(each.col, false);
    // A column without a kind springs back: the 17.5 is replaced by the stored width at the
    // column's own index.
    if (each.kind < 0) {
      EXPECT_EQ(widths, before);
      EXPECT_DOUBLE_EQ(dragged.ColWidth(each.col), widths[static_cast<size_t>(each.col)]);
      continue;
    }
    EXPECT_DOUBLE_EQ(widths[static_cast<size_t>(each.kind)], 17.5);
    // Up to kind 11 the time-series grid must show the width at the same column number, even when
    // the drag was in the time-independent grid.
    if (each.kind <= 11) EXPECT_DOUBLE_EQ(grid.ColWidth(each.col), 17.5);
    // Period columns share one width, so dragging 2010 also resizes 2005, and in Results dragging
    // column 12 resizes column 13.
    if (each.kind == 12) EXPECT_DOUBLE_EQ(grid.ColWidth(each.mode == kResults ? 13 : k2005), 17.5);
    if (each.kind == 14) EXPECT_NE(grid.ColWidth(k2005), 17.5);
    widths = before;
  }
}

TEST_F(ColumnLayout, HideOptionsHoldAfterEveryReload) {
  grid::GridOptions& options = grid::Options();
  options.gbHideRegionColumn = true;
  // The tabs decide differently. On "T" the selection counts: with REGION1 alone the column goes
  // although two regions are in gcolSelectedRegions. On "P" the number in gcolSelectedRegions
  // counts, and "H" keeps the column even for one region.
  struct Case {
    const char* what;
    std::string component;
    int cluster;
    gridtest::Selection selection;
    int selectedRegions;
    bool regionHidden;
  } cases[] = {
      {"one region", "T", 31, {{"REGION1", {"P1"}}}, 2, true},
      {"two regions", "T", 31, gridtest::kP1AndP2, 2, false},
      {"the trade tab", "H", 41, {{"REGION1", {"P1"}}}, 2, false},
      {"parameter tab, one region filtered", "P", 0, {{"", {"NCAP_COST"}}}, 1, true},
      {"parameter tab, two regions filtered", "P", 0, {{"", {"NCAP_COST"}}}, 2, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // The collection belongs to the model and would otherwise carry the previous case's regions
    // into this one.
    Model().gcolSelectedRegions.Clear();
    for (int i = 1; i <= each.selectedRegions; ++i) {
      const std::string region = "REGION" + std::to_string(i);
      Model().gcolSelectedRegions.Add(region, region);
    }
    CTable& table = Table(each.component, false, each.cluster);
    Select(each.selection);
    table.ChangeItem();
    EXPECT_EQ(grid.IsColumnHidden(kRegion), each.regionHidden);
  }

  // The I/E column and the empty period columns of the time-series grid; the library operator and
  // comment columns stay hidden outside Results.
  dataMode_ = kEdit;
  CTable& table = Table("T", false, 31);
  Select({{"REGION1", {"P1"}}});
  // Set directly, the option shows after the next ChangeItem; the popup methods further down
  // change the columns without one.
  options.gbHideIEColumn = true;
  table.ChangeItem();
  EXPECT_TRUE(grid.IsColumnHidden(kIE));
  EXPECT_FALSE(grid.IsColumnHidden(k2005));  // NCAP_COST and ACT_BND hold a 2005 value
  EXPECT_FALSE(grid.IsColumnHidden(k2010));  // the option is off
  EXPECT_TRUE(grid.IsColumnHidden(table.DataCols() + 1));
  EXPECT_TRUE(grid.IsColumnHidden(table.DataCols() + 2));
  table.PopupHideEmptyNumericColumns();
  EXPECT_TRUE(grid.IsColumnHidden(k2010));
  EXPECT_FALSE(grid.IsColumnHidden(k2005));
  grid.SetCellText(k2010, grid.MaxRows(), "5");  // a number typed into the add row
  // Emptiness is judged again from the cell texts, add row included, so the typed 5 brings 2010
  // back although nothing was stored.
  table.Source().SetHiddenEmptyNumericColumns();
  EXPECT_FALSE(grid.IsColumnHidden(k2010));
  // The option is already on, so the popup command switches it off and the column returns.
  table.PopupHideIEColumn();
  EXPECT_FALSE(grid.IsColumnHidden(kIE));
}

TEST_F(ColumnLayout, AHundredPeriodColumnsReloadAndHide) {
  std::vector<int> years;
  // 1951 to 2050, with a value for 1951 alone.
  for (int i = 0; i < 100; ++i) years.push_back(1951 + i);
  // The open model is closed before its fixture is replaced, and opened again once the new one
  // holds its row.
  CloseModel();
  model_ = std::make_unique<testsupport::ModelFixture>(testsupport::FixtureOptions{.years = years});
  model_->TimeSeries({.parameter = "NCAP_COST", .items = {"P1"}}, {1.0});
  OpenModel();
  grid::Options().gbHideEmptyNumericColumns = true;
  CTable& table = Table("T", false, 31);
  Select({{"REGION1", {"P1"}}});
  EXPECT_FALSE(table.ChangeItem());
  // That is 114: twelve columns come before the periods, which take 13 to 112, and the two library
  // columns follow at 113 and 114.
  EXPECT_EQ(grid.MaxCols(), 11 + 1 + 100 + 2);
  EXPECT_FALSE(grid.IsColumnHidden(k2005));    // 1951, the one value
  EXPECT_TRUE(grid.IsColumnHidden(12 + 100));  // 2050, empty
  EXPECT_TRUE(grid.IsColumnHidden(12 + 100 + 2));
}

}  // namespace
