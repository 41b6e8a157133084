// What the user does to a grid view reaches the controller as the grid's events, in order.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid_numbering.h"
#include "grid_testing.h"
#include "support/qt_application.h"
#include "support/strict_prompt.h"

namespace {

using Events = std::vector<std::string>;

// Drives a real, shown view with simulated mouse and key input and compares the events its grid
// raised with a literal list, so both the order and the absence of further events are checked. A
// test sizes an unbound grid with Unbound(), or binds one to a database, refreshes it and then
// calls Show(). Input follows only after that, since focus and cell positions depend on the shown
// window.
class GridView : public ::testing::Test {
 protected:
  // The fixed size keeps the cells and headers that the tests click inside the viewport. The
  // listener is in place before the test body starts; the two tests that must react to Change
  // replace it with their own.
  void SetUp() override {
    view.resize(700, 400);
    grid().SetListener(&listener);
  }

  grid::SheetGrid& grid() { return view.Grid(); }

  // Qt reports a focus widget only while one of the application's windows is active, so the window
  // is activated and waited for before the view takes the focus. Without this, Focused() could
  // return null and keys meant for an editor would have no target.
  void Show() {
    view.show();
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
  }

  // Gives the grid a size without a record source, so its cells hold only what the test or the
  // simulated typing puts there.
  void Unbound(int cols, int rows) {
    grid().SetMaxCols(cols);
    grid().SetMaxRows(rows);
    Show();
  }

  // Grid columns and rows count from 1, with 0 for the headers, so they pass through ModelColumn
  // and ModelRow to reach the model's index. The point is in viewport coordinates and has to be
  // used with view.viewport(), not with the view itself.
  QPoint CellCentre(int col, int row) {
    return view.visualRect(view.model()->index(grid::ModelRow(row), grid::ModelColumn(col))).center();
  }
  void ClickCell(int col, int row) { QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CellCentre(col, row)); }
  // An open editor takes the focus. The key that starts an edit is therefore sent to the view, and
  // the keys after it to whatever this returns.
  QWidget* Focused() { return QApplication::focusWidget(); }
  // As the platform delivers a double click: press, release, double click, release.
  void DoubleClick(QWidget* widget, QPoint pos) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
  }
  // Sends the event straight to the widget, so the result doesn't depend on where the real pointer
  // is. A move has no button of its own; buttons says which ones are held down, and that is what
  // turns the move into a drag.
  void MoveMouse(QWidget* widget, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  // Enter in the open editor; the edit is committed when the events have run.
  void Commit() {
    QTest::keyClick(Focused(), Qt::Key_Return);
    // Enter commits through a queued call, so the cell still has its old text until this runs.
    QCoreApplication::processEvents();
  }

  grid::SheetGridView view;
  gridtest::RecordingListener listener;
};

// Follows one edit from the first key to the database. The controller's Change calls SaveRow,
// SaveRow calls DataFill before it writes, and the strings recorded along the way show what the
// database held at each step.
TEST_F(GridView, AnEditIsChangedThenWrittenOnlyWhenTheControllerSavesIt) {
  testsupport::ModelFixture model;
  model.TimeSeries({.parameter = "ACT_BND", .items = {"P1"}}, {1.0, 2.0});
  grid().SetRecordSource(model.Db(), gridtest::TimeSeriesSource(model.Years()));
  grid().Refresh();
  // Loads row 1 with the stored 1.0 in column 13 (T2005) and 2.0 in column 14. The lock that
  // follows covers columns 1 to 12 in every row, -1 standing for no limit, so only the year values
  // can be edited.
  grid().SetLock({1, -1, 12, -1}, true);
  Show();

  // The controller saves on Change; what the database holds at each step is written down.
  struct Saving : gridtest::RecordingListener {
    grid::SheetGrid* grid = nullptr;
    dao::Database* db = nullptr;
    std::string Stored() { return db->Scalar("SELECT T2005 FROM tblTDATA").TextOr(); }
    // The cell already has its new text and its change flag when Change arrives, which SaveRow
    // needs. The text is still as typed, 7.5; only after the save does the cell read 7.5000.
    void Change(int col, int row) override {
      events.push_back("Change " + std::to_string(col) + " " + std::to_string(row) + " " + grid->CellText(col, row) +
                       (grid->ChangeFlag(col, row) ? " flagged" : ""));
      // Runs DataFill before it returns, so that event lands between "Change" and "saved".
      grid->SaveRow(row);
      events.push_back("saved " + Stored());
    }
    // Reads the database in the middle of the save: for the first edit it still finds 1, which
    // proves that DataFill comes ahead of the write.
    void DataFill(int col, int row, int, bool getData, bool&) override {
      events.push_back("DataFill " + std::to_string(col) + " " + std::to_string(row) + " " +
                       std::to_string(getData) + " before " + Stored());
    }
  } saving;
  saving.grid = &grid();
  saving.db = &model.Db();
  grid().SetListener(&saving);

  grid().SetCellText(13, 1, "3");  // code raises nothing
  grid().SetCellText(13, 1, "1");
  EXPECT_TRUE(saving.events.empty());

  grid().SetActiveCell(13, 1);
  // This key both opens the editor and becomes its first character; ".5" then goes to the editor
  // and makes 7.5.
  QTest::keyClick(&view, Qt::Key_7);
  ASSERT_TRUE(view.IsEditing());
  QTest::keyClicks(Focused(), ".5");
  Commit();
  EXPECT_EQ(saving.events, (Events{"KeyDown 55 0", "Change 13 1 7.5 flagged", "DataFill 13 1 0 before 1", "saved 7.5",
                                   "KeyDown 13 0"}));
  EXPECT_EQ(grid().CellText(13, 1), "7.5000");

  // A locked cell takes no typing; an edit that keeps the text changes nothing.
  saving.events.clear();
  grid().SetActiveCell(6, 1);
  QTest::keyClick(&view, Qt::Key_A);
  EXPECT_FALSE(view.IsEditing());
  // The cell was loaded with 2.0, so typing 2 leaves its value as it was: the keys are reported,
  // but no Change and no save follow.
  grid().SetActiveCell(14, 1);
  QTest::keyClick(&view, Qt::Key_2);
  Commit();
  EXPECT_EQ(saving.events, (Events{"KeyDown 65 0", "KeyDown 50 0", "KeyDown 13 0"}));

  // An arrow that ends an edit comes after its Change (the add row is added with its new value).
  saving.events.clear();
  grid().SetActiveCell(15, 1);
  QTest::keyClick(&view, Qt::Key_9);
  // Unlike Commit(), no events are processed afterwards: the arrow has to commit and save before
  // this call returns. Stored() reads T2005 and so stays at 7.5 on both sides of the save, which
  // is why T2015 is queried separately below.
  QTest::keyClick(Focused(), Qt::Key_Down);
  EXPECT_EQ(saving.events, (Events{"KeyDown 57 0", "Change 15 1 9 flagged", "DataFill 15 1 0 before 7.5",
                                   "saved 7.5", "KeyDown 40 0"}));
  EXPECT_EQ(model.Db().Scalar("SELECT T2015 FROM tblTDATA").ToDouble(), 9.0);
  EXPECT_FALSE(view.IsEditing());
}

// Typing a capital or a quote presses Shift alone first; the editor passes it on to the view, and
// the edit goes on with the typed text kept.
TEST_F(GridView, AModifierPressedAloneDuringAnEditKeepsTheEdit) {
  Unbound(3, 3);
  grid().SetActiveCell(1, 1);
  QTest::keyClick(&view, Qt::Key_A);
  ASSERT_TRUE(view.IsEditing());
  for (const Qt::Key modifier : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt}) {
    // Sent to the editor, not to the view, since the case under test is the editor handing a key
    // it has no use for to its parent.
    QTest::keyPress(Focused(), modifier);
    EXPECT_TRUE(view.IsEditing()) << modifier;
    QTest::keyRelease(Focused(), modifier);
  }
  // Added to the "a" that opened the edit, these give a"B". Had a modifier restarted the edit or
  // selected its text, the "a" would be gone.
  QTest::keyClicks(Focused(), "\"B\"");
  Commit();
  EXPECT_EQ(grid().CellText(1, 1), "a\"B\"");
}

// The controller may reload the grid from Change (a changed row of another scenario is added to the
// edited one and the grid reloaded), while the edit is being committed.
TEST_F(GridView, TheGridMayBeReloadedFromChange) {
  testsupport::ModelFixture model;
  model.TimeSeries({.parameter = "ACT_BND", .items = {"P1"}}, {1.0, 2.0});
  grid().SetRecordSource(model.Db(), gridtest::TimeSeriesSource(model.Years()));
  grid().Refresh();
  // Makes column 12 a drop-down in every row, so the reload is tried from both kinds of editor: a
  // typed text and a choice in a list.
  grid().SetCellKind({12, -1, 12, -1}, grid::CellKind::ComboList);
  grid().SetComboList({12, -1, 12, -1}, "0\t1\t");
  Show();
  // Refreshes without saving, so each reload brings back the stored value and throws the edit
  // away. That is why the cells end at 1.0000 and 0 although 5 and the second choice were entered.
  struct Reloading : grid::SheetGridListener {
    grid::SheetGrid* grid = nullptr;
    int changes = 0;
    void Change(int, int) override {
      ++changes;
      grid->Refresh();
    }
  } reloading;
  reloading.grid = &grid();
  grid().SetListener(&reloading);

  grid().SetActiveCell(13, 1);
  QTest::keyClick(&view, Qt::Key_5);
  Commit();
  grid().SetActiveCell(12, 1);
  QTest::keyClick(&view, Qt::Key_Space);
  auto* combo = view.findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  combo->setCurrentIndex(1);
  // Changing the index from code doesn't emit activated, which Qt keeps for a choice by the user,
  // so the test emits it itself.
  emit combo->activated(1);
  QCoreApplication::processEvents();
  // One Change for each of the two edits: a reload in the middle of a commit must not make the
  // same edit commit a second time.
  EXPECT_EQ(reloading.changes, 2);
  EXPECT_FALSE(view.IsEditing());
  EXPECT_EQ(grid().CellText(13, 1), "1.0000");
  EXPECT_EQ(grid().CellText(12, 1), "0");
}

TEST_F(GridView, ClicksOnHeadersAndCells) {
  Unbound(5, 4);
  QHeaderView* columns = view.horizontalHeader();
  // Section 1 is grid column 2, hence "Click 2 0", with row 0 for the header. The 10 pixels keep
  // the press off the section's edge, where it would start a resize.
  QTest::mouseClick(columns->viewport(), Qt::LeftButton, {},
                    QPoint(columns->sectionViewportPosition(1) + 10, columns->height() / 2));
  EXPECT_FALSE(grid().IsBlockSelected());
  EXPECT_TRUE(grid().Selection().selection().isEmpty());
  // The table view's corner button. In Qt it normally selects everything; here it must only report
  // "Click 0 0" and leave the selection empty.
  auto* corner = view.findChild<QAbstractButton*>();
  ASSERT_NE(corner, nullptr);
  QTest::mouseClick(corner, Qt::LeftButton);
  EXPECT_TRUE(grid().Selection().selection().isEmpty());
  EXPECT_EQ(listener.events, (Events{"Click 2 0", "Click 0 0"}));

  listener.events.clear();
  QHeaderView* rows = view.verticalHeader();
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, QPoint(rows->width() / 2, rows->sectionViewportPosition(2) + 5));
  // A row header does select: the block has row 3 at both ends and -1, meaning all columns,
  // across. The active cell moves to that row too, so LeaveCell precedes the first Click and is
  // missing before the later ones, where row 3 is already active.
  EXPECT_EQ(grid().SelectedBlocks(), (std::vector<grid::Block>{{-1, 3, -1, 3}}));
  DoubleClick(rows->viewport(), QPoint(rows->width() / 2, rows->sectionViewportPosition(2) + 5));
  EXPECT_EQ(listener.events, (Events{"LeaveCell 1 1 1 3", "Click 0 3", "Click 0 3", "DblClick 0 3"}));

  // A double click on the active cell: Click, then DblClick, and no edit even after the delay.
  listener.events.clear();
  grid().SetActiveCell(2, 2);
  DoubleClick(view.viewport(), CellCentre(2, 2));
  // A click on the active cell starts an edit only once the double-click time is over, so the test
  // has to outwait that time before it can tell that no edit came.
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  EXPECT_EQ(listener.events, (Events{"Click 2 2", "DblClick 2 2"}));
  EXPECT_FALSE(view.IsEditing());
  // A single click on the active cell edits it after the double-click time.
  ClickCell(2, 2);
  QTRY_VERIFY(view.IsEditing());

  // A button cell is clicked, not edited; the context menu request is RightClick 0.
  QTest::keyClick(Focused(), Qt::Key_Escape);
  listener.events.clear();
  grid().SetCellKind({4, -1, 4, -1}, grid::CellKind::Button);
  grid().SetButtonCaption({4, -1, 4, -1}, "?");
  // Made active first, because a click on the active cell is the one that would start an edit in
  // an ordinary cell.
  grid().SetActiveCell(4, 1);
  ClickCell(4, 1);
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  EXPECT_FALSE(view.IsEditing());
  // The request comes from cell (3, 2) while (4, 1) is active. The event names the cell under the
  // pointer, and no LeaveCell appears, so a right click doesn't move the active cell.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, CellCentre(3, 2), view.viewport()->mapToGlobal(CellCentre(3, 2)));
  QApplication::sendEvent(view.viewport(), &menu);
  EXPECT_EQ(listener.events, (Events{"Click 4 1", "RightClick 3 2 0"}));
}

// The listener can swallow a key in KeyDown. The first Right leaves only its KeyDown in the list
// and the cell at (1, 1); the second is followed by LeaveCell and the move to (2, 1).
TEST_F(GridView, KeysReachKeyDownBeforeTheyAct) {
  Unbound(5, 4);
  grid().SetActiveCell(1, 1);
  listener.swallowKey = 39;  // Right
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(grid().ActiveCell(), (grid::Cell{1, 1}));
  listener.swallowKey = -1;
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(grid().ActiveCell(), (grid::Cell{2, 1}));
  // F2 usually opens an editor in a Qt view. Here it is only reported, which leaves its meaning to
  // the controller.
  QTest::keyClick(&view, Qt::Key_F2);
  EXPECT_FALSE(view.IsEditing());
  // QTest presses the modifier as a key of its own first, so one click gives two events: "KeyDown
  // 16 1" for Shift, then "KeyDown 46 1" for Delete. The second number is the modifier state, 1
  // for Shift and 2 for Control.
  QTest::keyClick(&view, Qt::Key_Delete, Qt::ShiftModifier);
  QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(&view, Qt::Key_Insert);
  EXPECT_EQ(listener.events, (Events{"KeyDown 39 0", "KeyDown 39 0", "LeaveCell 1 1 2 1", "KeyDown 113 0",
                                     "KeyDown 16 1", "KeyDown 46 1", "KeyDown 17 2", "KeyDown 86 2", "KeyDown 45 0"}));
}

// Tries to leave by arrow key, by cell click and by row header, since each takes its own path
// through the view. A refused click gives LeaveCell but no Click, and a refused row header selects
// no block.
TEST_F(GridView, ACancelledLeaveCellKeepsTheActiveCell) {
  Unbound(10, 20);
  grid().SetActiveCell(1, 1);
  listener.cancelLeave = true;
  QTest::keyClick(&view, Qt::Key_Down);
  ClickCell(3, 3);
  QHeaderView* rows = view.verticalHeader();
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, QPoint(rows->width() / 2, rows->sectionViewportPosition(4) + 5));
  EXPECT_EQ(grid().ActiveCell(), (grid::Cell{1, 1}));
  EXPECT_FALSE(grid().IsBlockSelected());
  EXPECT_EQ(listener.events, (Events{"KeyDown 40 0", "LeaveCell 1 1 1 2", "LeaveCell 1 1 3 3", "LeaveCell 1 1 1 5"}));
  listener.cancelLeave = false;
  ClickCell(3, 3);
  EXPECT_EQ(grid().ActiveCell(), (grid::Cell{3, 3}));
}

TEST_F(GridView, ColWidthChangeOnlyForADrag) {
  Unbound(5, 4);
  grid().SetColWidth(2, 12);
  // Column -1 sets every column, so it also replaces the 12 just given to column 2. The drag below
  // therefore starts from 9, and neither call from code may appear among the events.
  grid().SetColWidth(-1, 9);
  EXPECT_NEAR(grid().ColWidth(3), 9, 0.2);
  QHeaderView* columns = view.horizontalHeader();
  // The last pixel of section 1, which is grid column 2. It lies within the header's resize
  // handle, so the press there grabs this column's border and not the next column.
  const int border = columns->sectionViewportPosition(1) + columns->sectionSize(1) - 1;
  const int y = columns->height() / 2;
  QTest::mousePress(columns->viewport(), Qt::LeftButton, {}, QPoint(border, y));
  MoveMouse(columns->viewport(), QPoint(border + 40, y), Qt::LeftButton);
  QTest::mouseRelease(columns->viewport(), Qt::LeftButton, {}, QPoint(border + 40, y));
  EXPECT_EQ(listener.events, (Events{"ColWidthChange 2 2"}));
  EXPECT_GT(grid().ColWidth(2), 9.5);
}

// 80000.0000 has nine digits and a decimal point, so a width of 9 must leave room for the point
// and the delegate's margins as well.
TEST_F(GridView, AColumnOfNCharactersShowsANumberOfNDigits) {
  Unbound(3, 2);
  grid().SetColWidth(1, 9);  // the standard width of the value columns
  grid().SetCellText(1, 1, "80000.0000");
  const QModelIndex cell = view.model()->index(grid::ModelRow(1), grid::ModelColumn(1));
  // sizeHint measures with the font in the option, so the view's own font has to be put in for the
  // size to be that of the painted text.
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.font = view.font();
  EXPECT_GE(view.columnWidth(cell.column()), view.itemDelegate()->sizeHint(option, cell).width());
  EXPECT_DOUBLE_EQ(grid().ColWidth(1), 9);
  grid().SetColWidth(2, 12.5);
  EXPECT_NEAR(grid().ColWidth(2), 12.5, 0.1);
  grid().SetColWidth(2, 0);
  EXPECT_EQ(view.columnWidth(grid::ModelColumn(2)), 0);
}

TEST_F(GridView, ColumnsWidenToTheirWidestTextAndNeverNarrow) {
  Unbound(3, 2);
  grid().SetColWidth(-1, 9);
  grid().Apply({1, -1, 3, -1}, {.decimals = 4, .kind = grid::CellKind::Number});
  grid().SetFontBold({1, 1, 1, 1}, true);
  grid().SetCellText(1, 1, "1600");  // "1,600.0000" in bold
  grid().SetCellText(2, 1, "1");
  grid().SetCellText(3, 2, "123456789");
  grid().SetColumnHidden(3, true);
  // Taken before widening: "1.0000" already fits in a width of 9, so column 2 must come out with
  // exactly this number of pixels.
  const int narrow = view.columnWidth(grid::ModelColumn(2));
  grid().WidenColumnsToText(1, 3);
  const QModelIndex bold = view.model()->index(grid::ModelRow(1), grid::ModelColumn(1));
  QStyleOptionViewItem option;
  option.initFrom(&view);
  // The bold font comes from the cell, as bold text is usually wider. The check with the view's
  // plain font is only a lower bound; the sizeHint check covers the bold text with its margins.
  option.font = bold.data(Qt::FontRole).value<QFont>();
  EXPECT_GE(view.columnWidth(bold.column()), view.fontMetrics().horizontalAdvance("1,600.0000"));
  EXPECT_GE(view.columnWidth(bold.column()), view.itemDelegate()->sizeHint(option, bold).width());
  EXPECT_EQ(view.columnWidth(grid::ModelColumn(2)), narrow);
  // Column 3 has the longest number, and giving it a width must not bring it back into view.
  EXPECT_TRUE(grid().IsColumnHidden(3));
}

TEST_F(GridView, ColumnsWidenToTheirCaptionsAndNeverNarrow) {
  Unbound(3, 1);
  grid().SetColWidth(-1, 4);
  const std::string caption = "Labels/Bound Types";
  grid().SetColumnCaption(1, caption);
  grid().SetColumnCaption(2, "A");
  grid().SetColumnCaption(3, caption);
  grid().SetColumnHidden(3, true);
  const int narrow = view.columnWidth(grid::ModelColumn(2));
  grid().WidenColumnsToCaptions(1, 3);
  // Measured with the header's font, which paints the captions and may differ from that of the
  // cells. The 18 characters can't fit the width of 4 set above, while "A" can, so only column 1
  // grows.
  EXPECT_GE(view.columnWidth(grid::ModelColumn(1)),
            view.horizontalHeader()->fontMetrics().horizontalAdvance(QString::fromStdString(caption)));
  EXPECT_EQ(view.columnWidth(grid::ModelColumn(2)), narrow);
  EXPECT_TRUE(grid().IsColumnHidden(3));
}

TEST_F(GridView, TextTipsAfterTheDelayWhileOn) {
  Unbound(5, 4);
  listener.tipText = "Electricity";
  MoveMouse(view.viewport(), CellCentre(2, 3));
  // Waits three times the delay used below. A tip fetched while tips are off would show up as
  // "TextTipFetch 2 3" ahead of the expected event.
  QTest::qWait(60);
  grid().SetTextTips(true, 20);
  MoveMouse(view.viewport(), CellCentre(3, 2));
  QTRY_COMPARE(listener.events, (Events{"TextTipFetch 3 2"}));
}

TEST_F(GridView, DropDownCellsCommitAtTheChoiceAndKeyRulesFilterTyping) {
  testsupport::StrictPrompt prompt;  // the one the cell editor's key rule is handed
  Unbound(4, 3);
  grid().SetCellKind({2, 1, 2, 1}, grid::CellKind::ComboList);
  grid().SetComboList({2, 1, 2, 1}, "ELC\tGAS\t");
  grid().SetComboOpensOnClick(2, 1, true);
  ClickCell(2, 1);
  auto* combo = view.findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  // Each choice in the list ends with a tab, so the last tab adds no empty third choice. Indexes
  // count from 0, which makes GAS number 1.
  ASSERT_EQ(combo->count(), 2);
  combo->setCurrentIndex(1);
  emit combo->activated(1);
  // Read without processing events first: a choice is committed at once, with no Enter or change
  // of focus.
  EXPECT_EQ(grid().CellText(2, 1), "GAS");
  EXPECT_EQ(grid().ComboIndex(2, 1), 1);

  // The rule changes the key in place and drops it by setting 0. Small letters lose 32 and become
  // capitals, so a, b, 1, c is stored as ABC. It applies to the key that opens the editor as well
  // as to those typed into it.
  grid().SetKeyRule(prompt, 3, [](ui::Prompt&, int& key) {
    key = key >= 'a' && key <= 'z' ? key - 32 : key == '1' ? 0 : key;
  });
  grid().SetActiveCell(3, 2);
  QTest::keyClick(&view, Qt::Key_A, {}, 0);
  QTest::keyClicks(Focused(), "b1c");
  Commit();
  EXPECT_EQ(grid().CellText(3, 2), "ABC");
  // The drop-down part above has left its own events in the list, so only the last two are
  // compared.
  EXPECT_EQ(std::vector<std::string>(listener.events.end() - 2, listener.events.end()),
            (Events{"Change 3 2", "KeyDown 13 0"}));
}

}  // namespace
