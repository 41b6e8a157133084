// The items filter editor: its modes, the checks and saves of OK, Cancel's question, and the
// editing of its criteria grids in the window.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

#include "core/settings.h"
#include "dialog_test.h"
#include "filters/forms/frm_items_filter.h"
#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid.h"
#include "grid/sheet_grid_listener.h"
#include "grid/sheet_grid_numbering.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "ui_frmItemsFilter.h"
#include "widgets/frm_zoom.h"

namespace {

using filters::ItemsFilterDialogMode;
using Mode = ItemsFilterDialogMode;

const std::string kInvalid = "= BA\"SE";  // a quote inside a relational criterion

// Each test gets a form of its own, but may call SetUp on it several times, as when the dialog is
// opened again in another mode. The tests call the click handlers directly and queue answers in
// the prompt beforehand, so no message box waits for a user.
class ItemsFilterEditorTest : public filterstest::DialogTest {
 protected:
  bool TimesFamily() const { return core::IsTimesFamily(settings.Family); }
  Ui::frmItemsFilter& ui() { return form.Controls(); }
  // Setting the text bypasses what the boxes do with typed keys. Qt emits textChanged for it, but
  // neither textEdited nor editingFinished.
  void Type(const std::string& name, const std::string& description) {
    ui().txtName->setText(QString::fromStdString(name));
    ui().txtDescription->setText(QString::fromStdString(description));
  }
  // Right-clicks the cell; the menu that opens is handed to `act` and closed.
  void RightClick(grid::SheetGrid& grid, int col, int row, std::function<void(QMenu&)> act = {}) {
    // Queued before the right-click because an open menu can run its own event loop and hold up
    // the call below. The timer then fires inside that loop, and closing the menu lets the call
    // return.
    QTimer::singleShot(0, [act] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // Inside a lambda this assertion leaves only the lambda. The test itself goes on, with the
      // failure recorded.
      ASSERT_NE(menu, nullptr);
      if (act) act(*menu);
      menu->close();
    });
    grid.UserRightClick(col, row, 0, 0);
  }

  frmItemsFilter form{prompt, settings.Options.SpreadTextTipDelay};
};

TEST_F(ItemsFilterEditorTest, TheModesNameTheDialogAndFillItsBoxesAndGrids) {
  Db().Execute("UPDATE tblItemsFilters SET Comment = 'kept' WHERE Item = 'F1'");
  Db().Execute("INSERT INTO tblItemsFiltersCells (Region, Item, Row, Col, Included, Text) "
               "VALUES ('-', 'F1', 2, 3, 0, 'ELE')");
  form.SetUp(TheModel(), TimesFamily(), Mode::Edit, "F1", "Filter F1", "", "Also current");
  EXPECT_EQ(form.windowTitle(), "Edit Process Items Filter");
  EXPECT_EQ(ui().lblTitle->text(),
            "Edit Name or Description or Comment, or optionally modify Filter for Process Items Filter\nF1: Filter F1");
  EXPECT_EQ(ui().lblIncludeFilter->text(), "Processes to be Included:");
  EXPECT_EQ(ui().txtComment->toPlainText(), "kept");
  EXPECT_EQ(ui().lblTechFilterElsewhere->text(), "Also current");
  EXPECT_EQ(form.Grid(true).CellText(1, 1), "= \"P1\"");
  // The grid takes column, then row, while the store lists row, then column: the cell inserted
  // above with Row 2 and Col 3 is read here as (3, 2).
  EXPECT_EQ(form.Grid(false).CellText(3, 2), "ELE");
  EXPECT_EQ(form.Grid(true).ColumnCaption(9), "Output Comm Sets");
  EXPECT_EQ(form.Grid(true).RowHeaderText(1), "Look for:");
  EXPECT_EQ(form.Grid(false).RowHeaderText(7), "or:");
  // An edit may be confirmed at once, as the name and description are already there; a new filter
  // or a copy starts with OK disabled.
  EXPECT_TRUE(ui().cmdOK->isEnabled());

  // The same form is used again, so the cells and the enabled OK of the edit must not carry over.
  form.SetUp(TheModel(), TimesFamily(), Mode::New, "", "", "");
  EXPECT_EQ(form.windowTitle(), "New Process Items Filter");
  EXPECT_TRUE(form.Grid(true).CellText(1, 1).empty());
  EXPECT_FALSE(ui().cmdOK->isEnabled());
  // A description of blanks alone counts as empty.
  Type("F9", " ");
  EXPECT_FALSE(ui().cmdOK->isEnabled());
  Type("F9", "x");
  EXPECT_TRUE(ui().cmdOK->isEnabled());

  // A copy needs both a new name and a new description.
  form.SetUp(TheModel(), TimesFamily(), Mode::Copy, "F1", "Filter F1", "");
  EXPECT_EQ(form.windowTitle(), "Copy Process Items Filter");
  EXPECT_FALSE(ui().cmdOK->isEnabled());
  // The name is new but the description is still the one of F1, which is not enough for a copy.
  Type("F1C", "Filter F1");
  EXPECT_FALSE(ui().cmdOK->isEnabled());
  Type("F1C", "Copied");
  EXPECT_TRUE(ui().cmdOK->isEnabled());
  form.cmdOK_Click();
  EXPECT_TRUE(form.Editor().OKPressed());
  EXPECT_EQ(form.Editor().NewItemsFilterName(), "F1C");
  EXPECT_EQ(Filters(), (std::vector<std::string>{"_ALLPROC", "F1", "F1C", "F2", "F3"}));
  // Excluded cells have the flag 0 and sort first, so ELE comes before the included criterion. The
  // copy therefore took over both grids.
  EXPECT_EQ(Column("SELECT Text FROM tblItemsFiltersCells WHERE Item = 'F1C' ORDER BY Included, Row"),
            (std::vector<std::string>{"ELE", "= \"P1\""}));
}

// At the dialog's opening size every caption shows whole, the grid scrolls sideways to the last
// column, and a criterion shows whole in its tip.
TEST_F(ItemsFilterEditorTest, TheGridsShowWholeCaptionsScrollSidewaysAndTipTheWholeCriterion) {
  const std::string criterion = "In (\"COA\", \"GAS\", \"OIL\", \"LNG\", \"DSL\")";
  Db().Execute("UPDATE tblItemsFiltersCells SET Text = ? WHERE Item = 'F1'", {dao::Value(criterion)});
  form.SetUp(TheModel(), TimesFamily(), Mode::Edit, "F1", "Filter F1", "");
  form.show();
  // Column widths and scroll ranges can be relied on only once the window has been laid out and
  // shown.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  for (grid::SheetGridView* view : {ui().vasFiltersIncluded, ui().vasFiltersExcluded}) {
    const QFontMetrics metrics = view->horizontalHeader()->fontMetrics();
    // Columns count from 1, so the loop includes kColumns itself.
    for (int col = 1; col <= frmItemsFilter::kColumns; ++col) {
      const QString caption = QString::fromStdString(view->Grid().ColumnCaption(col));
      // Measured in the header's own font, since a width taken from another font could pass while
      // the caption is cut off.
      EXPECT_GE(view->ColumnWidth(col), metrics.horizontalAdvance(caption)) << caption.toStdString();
    }
    // A scroll range above 0 means that the columns together are wider than the viewport, so the
    // captions were not made to fit by squeezing the columns.
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);
  }
  grid::SheetGrid& included = form.Grid(true);
  EXPECT_TRUE(included.TextTipsEnabled());
  bool multiLine = false, showTip = false;
  int tipWidth = 0;
  std::string tip;
  // Asks the listener directly, with column and row, in place of a mouse that hovers over the
  // cell. The answers come back through the last four arguments.
  included.Listener()->TextTipFetch(1, 1, multiLine, tipWidth, tip, showTip);
  EXPECT_TRUE(showTip);
  EXPECT_EQ(tip, criterion);
  included.Listener()->TextTipFetch(2, 1, multiLine, tipWidth, tip, showTip);
  // The flag is still true from the call before, so the listener has to clear it itself for an
  // empty cell.
  EXPECT_FALSE(showTip);
  form.hide();
}

// An entered cell shows its whole criterion in the editor, which grows as the criterion does; in
// the last column the editor opens leftwards, within the grid.
TEST_F(ItemsFilterEditorTest, AnEnteredCellShowsItsWholeCriterionInTheEditor) {
  const std::string criterion = "In (\"COA\", \"GAS\", \"OIL\", \"LNG\", \"DSL\")";
  form.SetUp(TheModel(), TimesFamily(), Mode::Edit, "F1", "Filter F1", "");
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  grid::SheetGridView* view = ui().vasFiltersIncluded;
  grid::SheetGrid& grid = view->Grid();
  // The two ends of the grid are the hard cases: in column 1 the editor has room to grow to the
  // right, while in the last column it has to move its left edge instead.
  for (const int col : {1, frmItemsFilter::kColumns}) {
    grid.SetCellText(col, 2, criterion);
    grid.SetActiveCell(col, 2);
    // Scrolls the cell into view first. The last column starts beyond the right edge, where the
    // editor's position would say nothing about how it fits.
    grid.ShowCell(col, 2);
    grid.StartEdit();
    QLineEdit* editor = nullptr;
    // The viewport may still own a hidden editor from the previous round, so only a visible one
    // counts.
    for (QLineEdit* line : view->viewport()->findChildren<QLineEdit*>())
      if (line->isVisible()) editor = line;
    ASSERT_NE(editor, nullptr) << col;
    EXPECT_EQ(editor->text().toStdString(), criterion);
    // Together these checks say that the editor is wider than its column, wide enough for the
    // text, and inside the viewport on both sides.
    EXPECT_GT(editor->width(), view->ColumnWidth(col)) << col;
    EXPECT_GE(editor->width(), editor->fontMetrics().horizontalAdvance(editor->text())) << col;
    EXPECT_GE(editor->x(), 0) << col;
    EXPECT_LE(editor->geometry().right(), view->viewport()->width()) << col;
    const int width = editor->width();
    // Moves the cursor behind the text and drops any selection, as typing over selected text would
    // shorten the criterion.
    QTest::keyClick(editor, Qt::Key_End);
    // The last column holds set names, so the text typed there has no quotes. Column 3, also a set
    // column, drops a typed quote, as the test of the key rules shows.
    QTest::keyClicks(editor, col == 1 ? ", \"NUC\"" : " NUC");
    EXPECT_GT(editor->width(), width) << col;
    // Ends this edit before the next column is tried.
    QTest::keyClick(editor, Qt::Key_Escape);
  }
  form.hide();
}

// A criterion is entered by a double-click on its cell or by F2 on the active cell, as by typing.
TEST_F(ItemsFilterEditorTest, ADoubleClickOrF2EntersTheCell) {
  form.SetUp(TheModel(), TimesFamily(), Mode::New, "", "", "");
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  grid::SheetGridView* view = ui().vasFiltersIncluded;
  grid::SheetGrid& grid = view->Grid();
  // Returns the text of the visible editor, or a marker that equals none of the expected criteria,
  // so that a missing editor fails with a readable value.
  const auto editorText = [view]() -> std::string {
    for (QLineEdit* line : view->viewport()->findChildren<QLineEdit*>())
      if (line->isVisible()) return line->text().toStdString();
    return "<no editor>";
  };
  grid.SetCellText(2, 1, "*coal*");
  grid.SetCellText(1, 2, "PP*");

  // As the platform delivers a double click: press, release, double click, release.
  const QPoint centre = view->visualRect(view->model()->index(grid::ModelRow(1), grid::ModelColumn(2))).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
  EXPECT_EQ(grid.ActiveCell(), (grid::Cell{2, 1}));
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_EQ(editorText(), "*coal*");
  // The key goes to the widget with the focus, which is the editor while a cell is being edited.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // Were the first editor still open, the F2 check below could pass without F2 doing anything.
  ASSERT_FALSE(grid.IsEditing());

  grid.SetActiveCell(1, 2);
  // Sent to the view itself, since no editor is open to receive it.
  QTest::keyClick(view, Qt::Key_F2);
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_EQ(editorText(), "PP*");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  form.hide();
}

TEST_F(ItemsFilterEditorTest, OKRefusesOrSavesByItsChecks) {
  const std::string used = "The Items Filter Name you have chosen is already being used in the database for the "
                           "following components:\r\n\r\nProcess\r\n\r\nPlease choose a different Name and try again.";
  // The two criteria go into the first cell of each grid; the message and title are those expected
  // from the prompt.
  struct Case {
    const char* what;
    Mode mode;
    std::string name;
    std::string included;
    std::string excluded;
    std::string message;  // empty when saved
    std::string title;
  };
  // The cases share one store and run in order. F9 is refused in the first and so is still free
  // for the last, which saves it.
  const Case cases[] = {
      {"empty included grid", Mode::New, "F9", "", "= \"P2\"",
       "You cannot save a Filter where the Processes to be Included spread is empty!",
       "Cannot Save Filter where Included Spread is Empty"},
      {"a digit first", Mode::New, "9F", "= \"P1\"", "", "Name for a Filter must begin with an alphabetic character.", ""},
      {"a process's name", Mode::New, "P1", "= \"P1\"", "", used, "Items Filter Name Already Being Used"},
      {"another filter's name", Mode::Edit, "F2", "= \"P1\"", "",
       "The Items Filter Name you have chosen is already being used in the database for the following "
       "components:\r\n\r\nItems Filter\r\n\r\nPlease choose a different Name and try again.",
       "Items Filter Name Already Being Used"},
      {"edit keeping its name", Mode::Edit, " F1 ", "= \"P2\"", "", "", ""},
      {"a new filter", Mode::New, "F9", "= \"P2\"", "= \"P1\"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only an edit starts from F1; a new filter starts without a name.
    form.SetUp(TheModel(), TimesFamily(), c.mode, c.mode == Mode::Edit ? "F1" : "", "Filter F1", "");
    Type(c.name, "Described");
    // Empties all 9 columns and 7 rows, because an edit of F1 arrives with its stored criterion
    // and the case should hold only its own.
    form.Grid(true).ClearBlockText(1, 1, 9, 7);
    form.Grid(true).SetCellText(1, 1, c.included);
    form.Grid(false).SetCellText(1, 1, c.excluded);
    // Cleared so that the count of messages below covers this case alone.
    prompt.Clear();
    // An answer is queued only where a message is expected, so none is left over for a later case.
    if (!c.message.empty()) prompt.Press(ui::Answer::OK);
    form.cmdOK_Click();
    EXPECT_EQ(form.Editor().OKPressed(), c.message.empty());
    if (c.message.empty()) {
      EXPECT_TRUE(prompt.Messages().empty());
      // The box has to show the name as it was saved. For " F1 " that is F1 without the blanks, as
      // the list of filters at the end confirms.
      EXPECT_EQ(ui().txtName->text().toStdString(), form.Editor().NewItemsFilterName());
      EXPECT_EQ(Column("SELECT Description FROM tblItemsFilters WHERE Item = ?", {form.Editor().NewItemsFilterName()}),
                std::vector<std::string>{"Described"});
    } else {
      ASSERT_EQ(prompt.Messages().size(), 1u);
      EXPECT_EQ(prompt.Messages()[0].text, c.message);
      EXPECT_EQ(prompt.Messages()[0].title, c.title);
    }
  }
  // F9 is the only name added, so none of the refused cases left a filter behind.
  EXPECT_EQ(Filters(), (std::vector<std::string>{"_ALLPROC", "F1", "F2", "F3", "F9"}));
}

TEST_F(ItemsFilterEditorTest, TheFirstInvalidCellInRowOrderIncludedFirstBecomesTheActiveCell) {
  form.show();
  form.SetUp(TheModel(), TimesFamily(), Mode::Edit, "F1", "Filter F1", "");
  form.Grid(true).SetCellText(4, 2, kInvalid);
  // This cell is in a lower column than the one above but in a later row. The search goes row by
  // row, so column 4 of row 2 is found before column 2 of row 3.
  form.Grid(true).SetCellText(2, 3, "[A*");
  form.Grid(false).SetCellText(1, 1, kInvalid);
  prompt.Press(ui::Answer::OK);
  form.cmdOK_Click();
  EXPECT_EQ(prompt.Messages().back().title, "Invalid Criteria");
  EXPECT_EQ(form.Grid(true).ActiveCell(), (grid::Cell{4, 2}));
  EXPECT_FALSE(form.Editor().OKPressed());

  // The excluded grid gets its turn only once the included one has no invalid cell left.
  form.Grid(true).SetCellText(4, 2, "");
  form.Grid(true).SetCellText(2, 3, "");
  prompt.Press(ui::Answer::OK);
  form.cmdOK_Click();
  EXPECT_EQ(form.Grid(false).ActiveCell(), (grid::Cell{1, 1}));
  EXPECT_FALSE(form.Editor().OKPressed());
}

TEST_F(ItemsFilterEditorTest, OnlyNormalisedOrChangedCellsCountAsChangedContents) {
  form.SetUp(TheModel(), TimesFamily(), Mode::Edit, "F1", "Filter F1", "");
  ui().txtComment->setPlainText("a new comment");
  form.cmdOK_Click();
  EXPECT_TRUE(form.Editor().OKPressed());
  // The comment was saved, but this flag speaks of the criteria alone.
  EXPECT_FALSE(form.Editor().FilterContentsChanged());

  // A bare name, which OK rewrites as a relational criterion. The stored text then differs from
  // the loaded one, so it counts as a change though nobody typed anything.
  Db().Execute("UPDATE tblItemsFiltersCells SET Text = 'P1' WHERE Item = 'F1'");
  form.SetUp(TheModel(), TimesFamily(), Mode::Edit, "F1", "Filter F1", "");
  form.cmdOK_Click();  // the cell normalised
  EXPECT_TRUE(form.Editor().FilterContentsChanged());
  EXPECT_EQ(form.Grid(true).CellText(1, 1), "= \"P1\"");
}

TEST_F(ItemsFilterEditorTest, CancelAsksOnlyAfterTheCriteriaChanged) {
  form.show();
  form.SetUp(TheModel(), TimesFamily(), Mode::Edit, "F1", "Filter F1", "");
  Type("F1", "another description");
  // No answer is queued, as none should be asked for: a changed description alone does not raise
  // the question.
  form.cmdCancel_Click();
  EXPECT_FALSE(form.isVisible());

  form.show();
  form.SetUp(TheModel(), TimesFamily(), Mode::Edit, "F1", "Filter F1", "");
  form.Grid(false).SetCellText(1, 1, "= \"P2\"");
  // No keeps the dialog open with its changes, so the same question comes again at the next Cancel
  // and can then be answered with Yes.
  prompt.Press(ui::Answer::No);
  form.cmdCancel_Click();
  EXPECT_EQ(prompt.Messages().back().title, "Close without Saving Changes made to Filter?");
  EXPECT_TRUE(form.isVisible());
  prompt.Press(ui::Answer::Yes);
  form.cmdCancel_Click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.Editor().OKPressed());
}

// Quotes reach the store as the boxes hold them; a pasted name keeps what its key rule lets
// through and is still checked at OK.
TEST_F(ItemsFilterEditorTest, QuotesAreStoredAsTheBoxesHoldThemAndAPastedNameIsChecked) {
  form.show();
  form.SetUp(TheModel(), TimesFamily(), Mode::Edit, "F1", "Filter F1", "");
  ui().txtComment->setPlainText("It's \"quoted\"");
  ui().txtDescription->setText("Say \"it's\"");
  // Emitted by hand because setText does not raise it. Leaving the box is what turns double quotes
  // in the description into single ones, while the comment keeps its own.
  emit ui().txtDescription->editingFinished();
  EXPECT_EQ(ui().txtDescription->text(), "Say 'it's'");
  form.cmdOK_Click();
  ASSERT_TRUE(form.Editor().OKPressed());
  EXPECT_EQ(Column("SELECT Comment FROM tblItemsFilters WHERE Item = 'F1'"), std::vector<std::string>{"It's \"quoted\""});
  EXPECT_EQ(Column("SELECT Description FROM tblItemsFilters WHERE Item = 'F1'"), std::vector<std::string>{"Say 'it's'"});

  ui().txtName->clear();
  ui().txtName->setFocus();
  // The paste passes through the key rule character by character: a and b become capitals, the
  // apostrophe and the semicolon are dropped, 9 and x remain, which gives AB9X.
  QApplication::clipboard()->setText("ab'9;x");
  QTest::keyClick(ui().txtName, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(ui().txtName->text(), "AB9X");
  // A rule for single keys cannot tell that deleting a letter leaves a digit in front, so the
  // first character is checked again at OK.
  ui().txtName->setText("9AB");  // the letter before the digit deleted
  prompt.Press(ui::Answer::OK);
  form.cmdOK_Click();
  EXPECT_EQ(prompt.Messages().back().text, "Name for a Filter must begin with an alphabetic character.");
}

TEST_F(ItemsFilterEditorTest, TheGridsKeyRulesAndTheCheckOnLeavingACell) {
  form.show();
  form.SetUp(TheModel(), TimesFamily(), Mode::New, "", "", "");
  grid::SheetGrid& grid = form.Grid(true);
  struct Case {
    int col;
    int key;
    int after;
  };
  // A key of 0 afterwards means that it was swallowed. Columns 1 and 3 turn letters into capitals,
  // column 2 leaves their case alone, and column 1 lets through the quote that column 3 drops.
  for (const Case& c : {Case{3, '"', 0}, Case{3, 'a', 'A'}, Case{3, '+', '+'}, Case{1, 'a', 'A'}, Case{2, 'a', 'a'},
                        Case{1, '"', '"'}, Case{8, '=', '='}}) {
    // The rule changes the key in place, so it works on a copy and the original remains for the
    // failure message.
    int key = c.key;
    grid.KeyRuleOf(c.col)->rule(prompt, key);
    EXPECT_EQ(key, c.after) << "column " << c.col << " key " << static_cast<char>(c.key);
  }
  // Only the dropped quote beeps; a letter changed to a capital does not.
  EXPECT_EQ(prompt.BeepCount(), 1);

  grid.SetActiveCell(1, 1);
  grid.SetCellText(1, 1, kInvalid);
  prompt.Press(ui::Answer::OK);
  // False refuses the move to column 2. The cell stays active and is opened for editing again, so
  // that the user can correct it.
  EXPECT_FALSE(grid.UserLeavesCell(2, 1));
  EXPECT_EQ(prompt.Messages().back().title, "Invalid Criteria");
  EXPECT_EQ(grid.ActiveCell(), (grid::Cell{1, 1}));
  EXPECT_TRUE(grid.IsEditing());
}

TEST_F(ItemsFilterEditorTest, TheMenusFillToggleAndZoomTheRightClickedGrid) {
  form.show();
  form.SetUp(TheModel(), TimesFamily(), Mode::New, "", "", "");
  grid::SheetGrid& grid = form.Grid(false);

  // Inside the selected block the default entry is off; easy fill writes every cell of the block.
  grid.SetSelection({1, 1, 2, 2});
  RightClick(grid, 1, 2, [](QMenu& menu) {
    EXPECT_EQ(menu.objectName(), "mnuPopupFilter");
    EXPECT_EQ(menu.defaultAction()->text(), "Zoom...");
    EXPECT_FALSE(menu.defaultAction()->isEnabled());
  });
  // The menu has closed by now, so the command relies on the grid and cell remembered from the
  // right-click. The block is filled in the excluded grid, and the included one stays empty.
  form.mnuEasyFill_Click("Between \"E01\" And \"E70\"");
  for (int col = 1; col <= 2; ++col)
    for (int row = 1; row <= 2; ++row) EXPECT_EQ(grid.CellText(col, row), "Between \"E01\" And \"E70\"");
  EXPECT_TRUE(form.Grid(true).CellText(1, 1).empty());

  // Toggle Not on a set cell.
  grid.ClearSelection();
  // A set column opens a different menu. With the block cleared, the click concerns a single cell
  // and the default entry is enabled.
  RightClick(grid, 3, 4, [](QMenu& menu) {
    EXPECT_EQ(menu.objectName(), "mnuPopupSetMemberships");
    EXPECT_EQ(menu.defaultAction()->text(), "Specify Set Memberships...");
    EXPECT_TRUE(menu.defaultAction()->isEnabled());
  });
  EXPECT_EQ(form.LastSetColumn(), 3);
  // A leading Not is recognised in either case and removed, with the rest left as written: "not
  // prc" gives "prc". An empty cell stays empty and does not become a lone Not.
  for (const auto& [before, after] : {std::pair{"Not PRC", "PRC"}, std::pair{"not prc", "prc"}, std::pair{"PRC", "Not PRC"},
                                      std::pair{"", ""}}) {
    grid.SetCellText(3, 4, before);
    form.mnuToggleNot_Click();
    EXPECT_EQ(grid.CellText(3, 4), after) << before;
  }

  // The zoom box cancelled: no check while it is open, the cell unchanged.
  grid.SetCellText(3, 4, kInvalid);
  // Has to be registered before the zoom command, which does not return until its modal box is
  // closed. This callback is what closes it.
  testsupport::WhenModalShows<frmZoom>([this](frmZoom& zoom) {
    EXPECT_TRUE(form.Validating());
    zoom.cmdCancel_Click();
  });
  form.mnuZoom_Click();
  // The mark must be cleared even after a cancel, or it would outlast the zoom box.
  EXPECT_FALSE(form.Validating());
  EXPECT_EQ(grid.CellText(3, 4), kInvalid);
}

}  // namespace
