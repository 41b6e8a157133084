// Static cells, hidden rows, frozen leading columns and a drop-down choice made in code.

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid_numbering.h"
#include "grid_testing.h"
#include "support/qt_application.h"

namespace {

// Fixture of a shown, active 12 by 6 grid whose listener records its events as text. Tests drive
// it both by mouse and keys and by calls in code, then compare the recorded events and the cells.
class GridExtras : public ::testing::Test {
 protected:
  void SetUp() override {
    view.resize(400, 300);
    grid().SetListener(&listener);
    grid().SetMaxCols(12);
    grid().SetMaxRows(6);
    view.show();
    QApplication::setActiveWindow(&view);
    // Focus and key presses need an active window, so the test waits for it; a fatal failure here
    // keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
  }

  grid::SheetGrid& grid() { return view.Grid(); }
  // The grid counts columns and rows from 1 while the model counts from 0, so positions pass
  // through ModelRow and ModelColumn. CellAt makes the opposite trip.
  QModelIndex Index(int col, int row) { return view.model()->index(grid::ModelRow(row), grid::ModelColumn(col)); }
  grid::Cell CellAt(QPoint point) {
    const QModelIndex index = view.indexAt(point);
    return {grid::GridColumn(index.column()), grid::GridRow(index.row())};
  }

  grid::SheetGridView view;
  gridtest::RecordingListener listener;
};

TEST_F(GridExtras, AStaticCellShowsItsTextAndNeverOpensAnEditor) {
  grid().Apply({2, 1, 2, 1}, {.kind = grid::CellKind::Static, .centred = true});
  grid().SetCellText(2, 1, "X");
  EXPECT_EQ(view.model()->flags(Index(2, 1)) & Qt::ItemIsEditable, Qt::NoItemFlags);
  EXPECT_EQ(Index(2, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
  EXPECT_EQ(Index(3, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);

  // The wait outlasts the double-click interval, so the second click counts as a new single click
  // on a cell that is already current, not as half of a double click.
  for (int attempt = 0; attempt < 2; ++attempt) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(Index(2, 1)).center());
    QTest::qWait(QApplication::doubleClickInterval() + 50);
  }
  // After the mouse come the other two ways into an editor: typing on the cell, and StartEdit
  // called in code. Neither may open one or alter the text.
  QTest::keyClick(&view, Qt::Key_A);
  grid().SetActiveCell(2, 1);
  grid().StartEdit();
  EXPECT_FALSE(grid().IsEditing());
  EXPECT_EQ(grid().CellText(2, 1), "X");
  // rfind with position 0 matches only at the start of the string, so this rejects events that
  // begin with "Change" and lets the clicks' own events pass.
  for (const std::string& event : listener.events) EXPECT_NE(event.rfind("Change", 0), 0u) << event;
}

TEST_F(GridExtras, AHiddenRowIsSkippedByTheViewAndBySelectionBlocks) {
  grid().SetRowHidden(3, true);
  EXPECT_TRUE(grid().IsRowHidden(3));
  EXPECT_TRUE(view.isRowHidden(grid::ModelRow(3)));

  // Rows 2 to 4 dragged down the row headers: the view cuts the block around row 3, the grid
  // reports the one block made.
  grid().Selection().select(QItemSelection(Index(1, 2), Index(12, 2)), QItemSelectionModel::Select);
  // Select without Clear adds to the selection, so the ranges of row 2 and row 4 stand together.
  // They span the 12 columns, which makes the left and right sides -1.
  grid().Selection().select(QItemSelection(Index(1, 4), Index(12, 4)), QItemSelectionModel::Select);
  EXPECT_EQ(grid().SelectedBlocks(), (std::vector<grid::Block>{{-1, 2, -1, 4}}));

  // A column of every shown row is a whole column.
  grid().ClearSelection();
  grid().Selection().select(QItemSelection(Index(5, 1), Index(5, 2)), QItemSelectionModel::Select);
  // Rows 1-2 and 4-6 are the five shown rows of six; with row 3 hidden they count as the full
  // column 5.
  grid().Selection().select(QItemSelection(Index(5, 4), Index(5, 6)), QItemSelectionModel::Select);
  EXPECT_EQ(grid().SelectedBlocks(), (std::vector<grid::Block>{{5, -1, 5, -1}}));

  grid().SetRowHidden(3, false);
  EXPECT_FALSE(view.isRowHidden(grid::ModelRow(3)));
}

TEST_F(GridExtras, FrozenColumnsStayInViewWhenTheGridScrollsSideways) {
  // Wide columns make the grid overflow its 400 pixels, so there is something to scroll. The range
  // must exceed the frozen strip, or the far positions below would prove little.
  grid().SetColWidth(-1, 12);
  grid().SetFrozenColumns(2);
  // Lets pending layout work finish before the column widths and the scroll bar's range are read.
  QApplication::processEvents();
  const int strip = view.columnWidth(0) + view.columnWidth(1);
  QScrollBar* sideways = view.horizontalScrollBar();
  ASSERT_GT(sideways->maximum(), strip);

  // The start, the middle and the end of the range: the frozen cells must be found at the same
  // points in each.
  for (const int position : {0, sideways->maximum() / 2, sideways->maximum()}) {
    sideways->setValue(position);
    QApplication::processEvents();
    // Points are in the viewport's pixels. Two pixels in from the left is column 1, and two pixels
    // before the strip's end is column 2.
    EXPECT_EQ(CellAt({2, 5}), (grid::Cell{1, 1})) << position;
    EXPECT_EQ(CellAt({strip - 2, 5}), (grid::Cell{2, 1})) << position;
    EXPECT_EQ(view.visualRect(Index(2, 3)).left(), view.columnWidth(0)) << position;
  }
  // The bar is still at its maximum, so the first column right of the strip must lie beyond column
  // 3, the first one that scrolls.
  EXPECT_GT(CellAt({strip + 2, 5}).col, 3);

  // A click on a frozen cell while scrolled is a click on that cell.
  listener.events.clear();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(Index(1, 4)).center());
  EXPECT_EQ(grid().ActiveCell(), (grid::Cell{1, 4}));
  ASSERT_FALSE(listener.events.empty());
  EXPECT_EQ(listener.events.back(), "Click 1 4");

  // Moving to a cell under the strip scrolls it out from under it.
  grid().SetActiveCell(3, 1);
  view.scrollTo(Index(3, 1));
  EXPECT_GE(view.visualRect(Index(3, 1)).left(), strip);

  grid().SetFrozenColumns(0);
  // With nothing frozen, the same far position must push column 1 out of the left edge, which
  // shows that the strip was what held it there.
  sideways->setValue(sideways->maximum());
  QApplication::processEvents();
  EXPECT_NE(CellAt({2, 5}).col, 1);
}

TEST_F(GridExtras, AChoiceMadeInCodeSetsTextAndIndexWithoutAnEvent) {
  grid().SetCellKind({3, 2, 3, 2}, grid::CellKind::ComboList);
  // Tabs part the entries, so index 0 is a single blank, 1 is COAL and 2 is GAS.
  grid().SetComboList({3, 2, 3, 2}, " \tCOAL\tGAS\t");
  struct Case {
    int index;
    std::string text;
    int kept;
  };
  // Index 7 lies past the list and ends like -1, with empty text and no choice kept, whereas index
  // 0 is a real choice whose text is a blank.
  for (const Case& c : {Case{2, "GAS", 2}, Case{0, " ", 0}, Case{-1, "", -1}, Case{7, "", -1}}) {
    grid().SetComboChoice(3, 2, c.index);
    EXPECT_EQ(grid().CellText(3, 2), c.text) << c.index;
    EXPECT_EQ(grid().ComboIndex(3, 2), c.kept) << c.index;
    EXPECT_FALSE(grid().ChangeFlag(3, 2)) << c.index;
  }
  EXPECT_TRUE(listener.events.empty());
}

}  // namespace
