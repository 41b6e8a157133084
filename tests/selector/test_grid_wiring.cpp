// The main window's wiring of the data grids: events of the real grids reach the current tab's
// controllers, the filter button follows the program without running its command, the combo
// memory relabels the add rows, function keys reach the grid, and the grid popup's entries.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid.h"
#include "grid/sheet_grid_listener.h"
#include "selector/grid_commands.h"
#include "selector/home_commands.h"
#include "selector_testing.h"

namespace {

using selectortest::DataPageTest;

using selectortest::kProcessesTab;

// Puts a one-process model on the data page and finds grids and menu entries by control name. Cell
// calls take the column before the row, both counted from 1, with row 0 as the heading.
class GridWiring : public DataPageTest {
 protected:
  // PP1 of REGION1 with one NCAP_COST row of 5 in every year, shown in the mode.
  void ShowPP1(int mode) {
    model.Item("REGION1", "T", "PP1", 1, "plant");
    model.TimeSeries({.parameter = "NCAP_COST", .items = {"PP1"}}, {5, 5, 5, 5, 5, 5});
    Open();
    SelectScenariosAndCases();
    Selection().SetSelectedScenarioNames({"BASE"});
    // The mode is chosen before the component entry opens the tab, so the item is selected in a
    // tab already in that mode.
    Page().ShowHomeOrDataPage(mode);
    Home().MenuEntry("mnuNavComponent(" + std::to_string(kProcessesTab) + ")")->trigger();
    // A failed ASSERT here leaves only this helper; the calling test still goes on to its next
    // line.
    ASSERT_TRUE(Page().Current()->SelectSingleLVItem("PP1!REGION1", false));
  }
  grid::SheetGridView* View(const char* name) { return Control<grid::SheetGridView>(name); }
  grid::SheetGrid& Grid(const char* name) { return View(name)->Grid(); }
  // The first year column of the time-series grid's first row.
  int FirstYearColumn() {
    // The search compares the formatted text, so it depends on the value 5 being displayed with
    // four decimals. It gives -1 when no cell matches, which a caller has to check before using
    // the result as a column.
    for (int c = 12; c <= Grid("vasT").MaxCols(); ++c)
      if (Grid("vasT").CellText(c, 1) == "5.0000") return c;
    return -1;
  }
  QAction* Entry(const char* name) { return Home().MenuEntry(name); }
};

// Clicks are sent through each grid's listener, the path its own events take, and ActiveGrid must
// then name the controller of the grid clicked. The time-independent grid goes first because the
// time-series grid is already active: a first click on the latter would prove nothing.
TEST_F(GridWiring, TheRealGridsReachTheCurrentTabsControllers) {
  ShowPP1(selector::kBrowseData);
  ASSERT_EQ(selector::ActiveGrid(Page()), Page().CurrentTS());  // before any click
  Grid("vasTID").Listener()->Click(1, 0);                 // a heading: sorts
  EXPECT_EQ(selector::ActiveGrid(Page()), Page().CurrentTID());
  Grid("vasT").Listener()->Click(1, 1);
  EXPECT_EQ(selector::ActiveGrid(Page()), Page().CurrentTS());
}

// The command asks a question when no filter is specified, so an empty message list after the two
// state changes shows that it did not run. The messages are cleared beforehand so that nothing
// from opening the page is counted.
TEST_F(GridWiring, TheProgramSetsTheFilterButtonWithoutRunningItsCommand) {
  ShowPP1(selector::kBrowseData);
  QAction* button = Entry("keyFilter");
  prompt.Clear();
  // One call has to bring the button's check mark and tooltip and both menu captions into step.
  selector::SetGridFilterButtonState(Page(), true, false, false);
  EXPECT_TRUE(button->isChecked());
  EXPECT_EQ(button->toolTip(), "Remove Filter");
  EXPECT_EQ(Entry("mnuToolsFilter")->text(), "Remove Fi&lter");
  EXPECT_EQ(Entry("mnuPopupApplyRemoveFilter")->text(), "Remove Fi&lter");
  selector::SetGridFilterButtonState(Page(), false, false, false);
  EXPECT_FALSE(button->isChecked());
  EXPECT_TRUE(prompt.Messages().empty());

  // The user's click on the button: no filter is specified.
  prompt.Press(ui::Answer::No);
  // trigger() toggles a checkable action before its handler runs, so the button is briefly checked
  // here. Answering No must leave it unchecked again, with the menu caption back at "Apply".
  button->trigger();
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], "No filter has been specified for TS or TID data, would you like to specify one?");
  EXPECT_FALSE(button->isChecked());
  EXPECT_EQ(Entry("mnuToolsFilter")->text(), "Apply Fi&lter");
}

// Toggling the entry twice covers both directions: the labels change to "CM" and return to "Add"
// in both grids.
TEST_F(GridWiring, TheComboMemoryLabelsBothAddRows) {
  ShowPP1(selector::kEditData);
  Home().UpdateMenus();
  QAction* memory = Entry("mnuToolsAddRowComboMemory");
  ASSERT_TRUE(memory->isEnabled());
  // The add row is the last row of each grid, so its heading is read at MaxRows. The lambda asks
  // the grids afresh on each call and thus sees a relabelling.
  const auto addRowLabels = [this] {
    return Grid("vasT").RowHeaderText(Grid("vasT").MaxRows()) + " " +
           Grid("vasTID").RowHeaderText(Grid("vasTID").MaxRows());
  };
  EXPECT_EQ(addRowLabels(), "Add Add");
  memory->trigger();
  EXPECT_TRUE(memory->isChecked());
  EXPECT_EQ(addRowLabels(), "CM CM");
  memory->trigger();
  EXPECT_FALSE(memory->isChecked());
  EXPECT_EQ(addRowLabels(), "Add Add");
}

// Key events need a shown, active window and a focused view, hence the set-up before the loop.
// Each key must add the constant 1 to the one selected cell.
TEST_F(GridWiring, FunctionKeysReachTheGrid) {
  ShowPP1(selector::kEditData);
  Home().UpdateMenus();
  Home().show();
  QApplication::setActiveWindow(&Home());
  grid::SheetGridView* view = View("vasT");
  view->setFocus();
  const int year = FirstYearColumn();
  ASSERT_GT(year, 0);
  // F10 reaches the grid as a key; F11 runs Functions, "&Add Constant..." on the focused grid.
  double expected = 5;
  // The sum carries over from key to key: 5 becomes 6 after F10 and 7 after F11.
  for (Qt::Key key : {Qt::Key_F10, Qt::Key_F11}) {
    Grid("vasT").SetSelection({year, 1, year, 1});
    prompt.Text("1");
    QTest::keyClick(view, key);
    expected += 1;
    // The queued "1" must have been taken by the prompt. Stopping here keeps an unused reply from
    // being served to the next key.
    ASSERT_EQ(prompt.PendingReplies(), 0u) << key;
    EXPECT_EQ(std::stod(Grid("vasT").CellText(year, 1)), expected) << key;
  }
}

// In browse mode the key must still arrive at the grid, which answers with one message and opens
// no editor.
TEST_F(GridWiring, OutsideEditDataFunctionKeysReachTheGridWhichRefuses) {
  ShowPP1(selector::kBrowseData);
  Home().UpdateMenus();
  Home().show();
  QApplication::setActiveWindow(&Home());
  View("vasT")->setFocus();
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  // The Qt model counts from 0 while the grid counts from 1, so row 0 is the grid's row 1 and the
  // column is reduced by one.
  View("vasT")->setCurrentIndex(View("vasT")->model()->index(0, FirstYearColumn() - 1));
  QTest::keyClick(View("vasT"), Qt::Key_F2);  // not the grid's edit key
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Functions require you to be in edit mode"});
  // Child widgets may exist in the viewport; what matters is that none of them is visible as an
  // open editor.
  for (const QWidget* editor : View("vasT")->viewport()->findChildren<QWidget*>()) EXPECT_FALSE(editor->isVisible());
}

// Captions are compared as whole lists, so the order, the separators, the ampersands and the
// caption that occurs twice all count. No model data is needed, only the opened window.
TEST_F(GridWiring, TheGridPopupHasItsEntriesInOrder) {
  Open();
  // Separators become "-" so that the grouping is checked along with the texts. actions() also
  // returns entries that are currently hidden.
  const auto captions = [](const QMenu* menu) {
    std::vector<std::string> texts;
    for (const QAction* action : menu->actions())
      texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return texts;
  };
  EXPECT_EQ(captions(Home().findChild<QMenu*>("mnuPopupTable")),
            (std::vector<std::string>{"&View Descriptions...",
                                      "-",
                                      "&View Descriptions...",
                                      "-",
                                      "&Toggle Size",
                                      "Hide Empty &Numeric Columns",
                                      "Hide &I/E Column",
                                      "&Hide Region Column",
                                      "&Reset Column Widths...",
                                      "-",
                                      "TS and TID Filter Form...",
                                      "Apply Fi&lter",
                                      "-",
                                      "&Chart...",
                                      "Chart With E&xcel...",
                                      "Analyze &With Excel...",
                                      "-",
                                      "Change &U to L for Library Parameters",
                                      "Copy Parameter(s) from Region to Region(s)...",
                                      "Edit Library Item Parameters",
                                      "Filter Parameter Records by Operator",
                                      "-",
                                      "&Add",
                                      "&Delete",
                                      "Parameter De&tails...",
                                      "&Functions"}));
  EXPECT_EQ(captions(Home().findChild<QMenu*>("mnuPopupTableFilterParamRecords")),
            (std::vector<std::string>{"All", "L only", "x only", "+ only", "O only", "U only"}));
  EXPECT_EQ(captions(Home().findChild<QMenu*>("mnuPopupTableFunctions")),
            (std::vector<std::string>{"Extend Constant", "Linear Interpolate", "Linear Extrapolate",
                                      "Geometric Interpolate", "Geometric Extrapolate", "Geometric Extrapolate...",
                                      "Multiply by Constant...", "Divide by Constant...", "Add Constant..."}));
  // Choosing an option must check it and leave option 0 unchecked.
  Entry("mnuPopupTableFilterParamRecordsOptions(2)")->trigger();
  EXPECT_TRUE(Entry("mnuPopupTableFilterParamRecordsOptions(2)")->isChecked());
  EXPECT_FALSE(Entry("mnuPopupTableFilterParamRecordsOptions(0)")->isChecked());
}

}  // namespace
