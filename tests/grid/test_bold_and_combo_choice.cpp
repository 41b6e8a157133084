// A bold font for blocks of cells, and the event of a user's choice in a drop-down cell.

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QScrollBar>
#include <QTest>

#include <tuple>

#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid_numbering.h"
#include "grid_testing.h"
#include "support/qt_application.h"

namespace {

using Events = std::vector<std::string>;

class BoldAndComboChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    view.resize(400, 300);
    grid().SetListener(&listener);
    grid().SetMaxCols(20);
    grid().SetMaxRows(6);
  }
  void Show() {
    view.show();
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
  }
  grid::SheetGrid& grid() { return view.Grid(); }
  QModelIndex Index(int col, int row) { return view.model()->index(grid::ModelRow(row), grid::ModelColumn(col)); }
  bool ShownBold(int col, int row) {
    const QVariant font = Index(col, row).data(Qt::FontRole);
    return font.isValid() && font.value<QFont>().bold();
  }
  // Opens the drop-down of the cell as a user would and picks entry `index`.
  void Pick(int col, int row, int index) {
    grid().SetActiveCell(col, row);
    QTest::keyClick(&view, Qt::Key_Space);
    auto* combo = view.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    listener.events.clear();  // the key that opened it
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    QCoreApplication::processEvents();
  }

  grid::SheetGridView view;
  gridtest::RecordingListener listener;
};

TEST_F(BoldAndComboChoice, BoldBlocksLayerLikeEveryOtherSetting) {
  grid().SetFontBold({-1, 1, -1, 1}, true);  // row 1
  grid().SetFontBold({8, 2, 8, 2}, true);    // one cell
  grid().SetFontBold({3, 1, 4, 1}, false);   // a later cell setting wins over the row's
  for (const auto& [col, row, bold] : std::vector<std::tuple<int, int, bool>>{
           {1, 1, true}, {20, 1, true}, {3, 1, false}, {4, 1, false}, {8, 2, true}, {7, 2, false}, {8, 3, false}}) {
    EXPECT_EQ(grid().IsFontBold(col, row), bold) << col << " " << row;
    EXPECT_EQ(ShownBold(col, row), bold) << col << " " << row;
  }
  grid().SetFontBold({-1, -1, -1, -1}, false);
  EXPECT_FALSE(grid().IsFontBold(8, 2));
}

TEST_F(BoldAndComboChoice, AUsersChoiceRaisesComboSelChangeBeforeChangeAndCodeNeither) {
  grid().SetCellKind({8, 2, 8, 2}, grid::CellKind::ComboList);
  grid().SetComboList({8, 2, 8, 2}, "L\t×\t÷\t+\tO\t");
  grid().SetComboChoice(8, 2, 0);
  grid().SetCellText(8, 2, "O");
  Show();
  EXPECT_TRUE(listener.events.empty());

  Pick(8, 2, 3);
  EXPECT_EQ(grid().CellText(8, 2), "+");
  EXPECT_EQ(listener.events, (Events{"ComboSelChange 8 2", "Change 8 2"}));

  // The entry shown already, picked again, is no change.
  listener.events.clear();
  Pick(8, 2, 3);
  EXPECT_TRUE(listener.events.empty());

  // A committed edit of a plain cell is a Change alone.
  view.model()->setData(Index(9, 2), "5");
  EXPECT_EQ(listener.events, (Events{"Change 9 2"}));
}

TEST_F(BoldAndComboChoice, EightFrozenColumnsStayInViewWhenScrolled) {
  grid().SetColWidth(-1, 6);
  grid().SetFrozenColumns(8);
  view.resize(900, 300);
  Show();
  QApplication::processEvents();
  QScrollBar* sideways = view.horizontalScrollBar();
  ASSERT_GT(sideways->maximum(), 0);
  sideways->setValue(sideways->maximum());
  QApplication::processEvents();
  int left = 0;
  for (int col = 1; col <= 8; ++col) {
    EXPECT_EQ(view.visualRect(Index(col, 1)).left(), left) << col;
    left += view.columnWidth(grid::ModelColumn(col));
  }
  EXPECT_GE(view.visualRect(Index(20, 1)).left(), left);
}

}  // namespace
