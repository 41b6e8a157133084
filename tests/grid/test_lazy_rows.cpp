// A bound grid reads only what is shown: the count, then a block at a time, keeping few blocks;
// rows keep their places until the next refresh; formats of a large grid keep nothing per cell.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <QTest>

#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_numbering.h"
#include "grid_testing.h"
#include "support/qt_application.h"

namespace {

using gridtest::k2005;
using gridtest::kItem1;
// Counts for the whole program, since the operators below replace the global ones. Atomic because
// allocations may come from threads other than the test's. Only differences mean anything, so a
// test resets it just before the stretch it measures.
std::atomic<long long> g_allocations{0};

}  // namespace

// Replacement operators must be in the global namespace, which is why the unnamed namespace is
// closed around them. The standard array form calls this one and is counted too. A request for 0
// bytes asks for 1, because malloc(0) may return null and new must not.
void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the operator above came from malloc, so both the plain and the sized form have to
// hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kRows = 100'000;
constexpr int kScreen = 40;

// The table of 100,000 rows is filled once and shared by all tests of the suite, while each test
// gets a grid of its own and so a fresh read log. A test that writes opens a TransactionGuard
// first, because the others count on the rows as they were filled.
class LazyRows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    model = new testsupport::ModelFixture();
    // Row i gets the item P followed by i in six digits, and i as its T2005. The zero padding
    // makes text order equal to number order, so grid row 99,999 can be expected to show
    // 99999.0000.
    model->Db().Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter, T2005) "
        "SELECT 'REGION1', printf('P%06d', i), 'BASE', 'ACT_BND', i FROM n",
        {kRows});
  }
  static void TearDownTestSuite() { delete model; }

  void SetUp() override {
    grid.SetRecordSource(model->Db(), gridtest::TimeSeriesSource(model->Years()));
    grid.Refresh();
  }

  // Reads rows first..last through the model, every column, as a view showing them would.
  void Show(int first, int last) {
    grid::SheetGridModel& m = grid.Model();
    for (int row = first; row <= last; ++row)
      for (int col = 1; col <= grid.MaxCols(); ++col)
        m.data(m.index(grid::ModelRow(row), grid::ModelColumn(col)), Qt::DisplayRole);
  }

  static testsupport::ModelFixture* model;
  grid::SheetGrid grid;
};

testsupport::ModelFixture* LazyRows::model = nullptr;

TEST_F(LazyRows, OpensWithTheCountAndReadsOnlyTheBlocksShown) {
  const grid::FetchLog& log = *grid.ReadLog();
  EXPECT_EQ(grid.MaxRows(), kRows);
  EXPECT_EQ(log.counts, 1);
  EXPECT_TRUE(log.blocks.empty());
  Show(1, kScreen);
  EXPECT_EQ(log.blocks, std::vector<long long>{0});
  EXPECT_EQ(log.snapshots, 0);

  Show(kRows - kScreen + 1, kRows);
  // Blocks count from 0, so the last row, at position kRows - 1, decides the number of the last
  // one. The jump to the end may read that block and the one before it, but nothing in between.
  const long long last = (kRows - 1) / grid::RowCache::kBlockRows;
  EXPECT_EQ(log.blocks, (std::vector<long long>{0, last - 1, last}));
  EXPECT_EQ(grid.CellText(kItem1, kRows), "P100000");
  EXPECT_EQ(grid.CellText(k2005, kRows - 1), "99999.0000");

  // End to end: every row in order, never more than a few blocks held.
  size_t most = 0;
  char item[16];
  // Checks the held blocks after every row, so an excess at any point of the scroll is caught, not
  // just one at the end. The whole pass may take the order once and must not count the rows again.
  for (int row = 1; row <= kRows; ++row) {
    std::snprintf(item, sizeof item, "P%06d", row);
    ASSERT_EQ(grid.CellValue(kItem1, row).TextOr(), item);
    most = std::max(most, grid.Model().Cells().Cache()->HeldBlocks());
  }
  EXPECT_LE(most, static_cast<size_t>(grid::RowCache::kMaxBlocks));
  EXPECT_EQ(log.snapshots, 1);
  EXPECT_EQ(log.counts, 1);
}

TEST_F(LazyRows, AViewShowsTheFirstScreenFromTheFirstBlock) {
  grid::SheetGridView view;
  view.Grid().SetRecordSource(model->Db(), gridtest::TimeSeriesSource(model->Years()));
  view.Grid().Refresh();
  // The rule reads a cell of its row, so running it for rows that aren't on screen would pull in
  // further blocks and show up in the log below.
  view.Grid().SetRowRule([](const grid::SheetGridRow& row) {
    grid::RowFormat format;
    format.header = row.Text(1) == "BASE" ? "" : "M";
    return format;
  });
  view.resize(800, 600);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  QCoreApplication::processEvents();
  EXPECT_EQ(view.Grid().ReadLog()->blocks, std::vector<long long>{0});
  EXPECT_EQ(view.Grid().ReadLog()->snapshots, 0);
}

TEST_F(LazyRows, RowsKeepTheirPlacesAfterKeyWritesUntilTheRefresh) {
  dao::TransactionGuard undo(model->Db());
  // One key write before the order is taken (first block), one after (a later block).
  grid.SetCellText(kItem1, 5, "Z5");
  // Text set from code raises no Change, so the test sets the flag itself before saving the row.
  grid.SetChangeFlag(kItem1, 5, true);
  grid.SaveRow(5);
  EXPECT_EQ(grid.CellText(kItem1, kRows), "P100000");  // takes the order
  grid.SetCellText(kItem1, 70'000, "A70000");
  grid.SetChangeFlag(kItem1, 70'000, true);
  grid.SaveRow(70'000);
  grid.DeleteRow(90'000);

  // The cache holds few blocks, so this walk pushes out the ones just written. The checks after it
  // see rows read from the database again, not leftovers in memory.
  for (int row = 1; row <= kRows; row += 997) grid.CellText(kItem1, row);  // every block read again
  struct Case {
    int row;
    const char* item;
  } cases[] = {{4, "P000004"}, {5, "Z5"}, {6, "P000006"}, {69'999, "P069999"}, {70'000, "A70000"},
               {70'001, "P070001"}, {90'000, "P090000"}, {kRows, "P100000"}};
  // The new keys would sort to the two ends of the table but stay at rows 5 and 70,000. The
  // deleted row's place still answers P090000, so the rows below it don't move up.
  for (const Case& c : cases) EXPECT_EQ(grid.CellText(kItem1, c.row), c.item) << c.row;

  grid.Refresh();
  EXPECT_EQ(grid.MaxRows(), kRows - 1);
  // Only now are the rows sorted by their new keys: A70000 comes before every P and Z5 after them,
  // and the deleted row is gone from the count.
  EXPECT_EQ(grid.CellText(kItem1, 1), "A70000");
  EXPECT_EQ(grid.CellText(kItem1, kRows - 1), "Z5");
}

TEST_F(LazyRows, DistinctValuesComeWithTheOrderUntilARowIsWritten) {
  dao::TransactionGuard undo(model->Db());
  const auto texts = [&] {
    std::vector<std::string> values;
    for (const dao::Value& value : grid.DistinctRecordValues(2)) values.push_back(value.TextOr());
    // Sorted here so that the test doesn't depend on the order in which the grid returns the
    // values.
    std::sort(values.begin(), values.end());
    return values;
  };
  EXPECT_EQ(texts(), std::vector<std::string>{"ACT_BND"});
  EXPECT_EQ(grid.ReadLog()->snapshots, 1);
  EXPECT_EQ(grid.CellText(kItem1, kRows), "P100000");
  // Reading the last row needs the order as well, and finds the one that the call for distinct
  // values has already taken.
  EXPECT_EQ(grid.ReadLog()->snapshots, 1);

  grid.SetCellText(2, 5, "ACT_COST");
  grid.SetChangeFlag(2, 5, true);
  grid.SaveRow(5);
  EXPECT_EQ(texts(), (std::vector<std::string>{"ACT_BND", "ACT_COST"}));
}

// Lays whole-grid, column, row and cell formats over a rule and reads 1,000,000 cells. The newest
// setting wins for each property separately: row 9 takes its colour from the later call but its
// unlocked cells from the rule.
TEST(LargeGridFormats, KeepNothingPerCell) {
  grid::SheetGrid grid;
  constexpr int rows = 10'000, cols = 100;
  grid.SetMaxCols(cols);
  grid.SetMaxRows(rows);
  grid.SetLock({-1, -1, -1, -1}, true);
  grid.SetBackColour({-1, -1, -1, -1}, 0xC0C0C0);
  grid.SetDecimals({12, -1, cols, -1}, 4);
  grid.SetCellKind({3, -1, 3, -1}, grid::CellKind::Button);
  grid.SetRowRule([](const grid::SheetGridRow& row) {
    grid::RowFormat format;
    format.header = row.Row() % 2 ? "M" : "";
    // Every third row is unlocked and white from column 12 to the last column, which is 89 of the
    // 100 columns.
    if (row.Row() % 3 == 0) format.spans.push_back({12, -1, {.locked = false, .backColour = 0xFFFFFF}});
    return format;
  });
  grid.SetLock({12, 7, 14, 7}, false);  // a few cells and a row of their own
  grid.SetBackColour({-1, 9, -1, 9}, 0xFFFFC0);

  // Reset after the set-up, so that only the reading of formats is measured.
  g_allocations = 0;
  long long locked = 0, white = 0;
  for (int row = 1; row <= rows; ++row)
    for (int col = 1; col <= cols; ++col) {
      locked += grid.IsLocked(col, row);
      white += grid.BackColour(col, row) == 0xFFFFFF;
      grid.Decimals(col, row);
    }
  // Allows 40,000 allocations for a million cells, so even one allocation per cell would go far
  // over the limit.
  EXPECT_LT(g_allocations.load(), 4LL * rows);  // the rule's result per row, nothing per cell
  // The three cells 12 to 14 of row 7 are the only ones with formats of their own, and row 9 is
  // the only such row. Settings for whole columns or the whole grid must not be spread over cells.
  EXPECT_EQ(grid.Model().Formats().CellLayerCount(), 3u);
  EXPECT_EQ(grid.Model().Formats().RowLayerCount(), 1u);
  // The rule paints 3,333 rows of 89 cells, 296,637 in all. Row 9 is one of them and was given
  // another colour later, so its 89 cells are taken off, leaving 296,548.
  EXPECT_EQ(white, (rows / 3) * (cols - 11) - (9 % 3 == 0 ? cols - 11 : 0));
  // Row 9 keeps the rule's unlocking, so nothing is corrected for it here. Row 7 is no third row,
  // so its three unlocked cells come on top: 1,000,000 - 296,637 - 3 = 703,360.
  EXPECT_EQ(locked, 1LL * rows * cols - (rows / 3) * (cols - 11) - 3);
  EXPECT_EQ(grid.RowHeaderText(7), "M");
  EXPECT_TRUE(grid.IsLocked(12, 8));
  EXPECT_FALSE(grid.IsLocked(12, 9));  // the rule is newer than the whole-grid lock
  EXPECT_EQ(grid.BackColour(12, 9), 0xFFFFC0);  // the row's colour is newer than the rule
}

}  // namespace
