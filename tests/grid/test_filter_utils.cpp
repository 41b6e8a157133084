// The criteria grids' utilities on an unbound grid, and the choices of the filter save dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <optional>

#include "database/filter_criterion.h"
#include "grid/filter_save.h"
#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_numbering.h"
#include "grid/spread_filter_utils.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/qt_application.h"
#include "support/strict_prompt.h"

namespace {

const std::string kNormalised = "= \"P1\"";  // the parser's form of the criterion P1

// The parser's check, as the dialogs bind it; no criterion here needs the model's sets.
bool ParserCheck(std::string& criterion, int kind) {
  // The criterion is rewritten in place, P1 becoming = "P1", and the result tells whether it could
  // be parsed.
  return modUtilities::TranslateFilterCriterion(criterion, kind, nullptr);
}

class CriteriaGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.SetMaxCols(10);
    grid.SetMaxRows(20);
  }
  grid::SheetGrid grid;
  // An answer is queued with Press before a call that is expected to show a message; Messages then
  // tells what was shown.
  testsupport::StrictPrompt prompt;
  // Passed by reference to the validating functions. While it is true they check nothing and
  // report the cell as valid, and they must hand it back as they found it.
  bool guard = false;
};

TEST_F(CriteriaGrid, LeavingACellNormalisesOrRefusesItsCriterion) {
  const std::string invalid = "[A*";  // a bracket never closed
  struct Case {
    const char* what;
    std::string text;
    bool guarded;
    bool valid;
    std::string after;
  } cases[] = {
      {"a valid criterion", "P1", false, true, kNormalised},
      {"an empty cell", "", false, true, ""},
      {"an invalid criterion", invalid, false, false, invalid},
      {"guarded: nothing validated", invalid, true, true, invalid},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Messages of the case before would otherwise count towards the size checked below.
    prompt.Clear();
    if (!each.valid) prompt.Press(ui::Answer::OK);
    grid.SetCellText(2, 3, each.text);
    guard = each.guarded;
    EXPECT_EQ(modSpreadFilterUtils::ValidateFilterCell(prompt, grid, 2, 3, guard, ParserCheck), each.valid);
    // Refused text stays in the cell exactly as typed, so the user can correct it; just a valid
    // criterion is replaced by its parsed form.
    EXPECT_EQ(grid.CellText(2, 3), each.after);
    EXPECT_EQ(guard, each.guarded);
    if (!each.valid) {
      ASSERT_EQ(prompt.Messages().size(), 1u);
      EXPECT_EQ(prompt.Messages()[0].title, "Invalid Criteria");
      // rfind from position 0 gives 0 exactly when the text starts with this prefix, which leaves
      // the parser's own wording after it open.
      EXPECT_EQ(prompt.Messages()[0].text.rfind("Error in Expression: ", 0), 0u);
    }
  }
}

TEST_F(CriteriaGrid, ValidatingAllStopsAtTheFirstInvalidCellRowByRow) {
  // The cells are filled out of order on purpose of the check: row by row the walk meets (3, 1),
  // then (9, 1), and stops there. A walk by columns would meet (5, 2) before (9, 1) and end on the
  // wrong cell.
  grid.SetCellText(5, 2, "[A*");
  grid.SetCellText(9, 1, "between 2005");
  grid.SetCellText(3, 1, "P1");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modSpreadFilterUtils::ValidateAllFilterCells(prompt, grid, guard, ParserCheck));
  EXPECT_EQ(grid.ActiveCell(), (grid::Cell{9, 1}));
  EXPECT_EQ(grid.CellText(3, 1), kNormalised);
  EXPECT_EQ(grid.CellText(5, 2), "[A*");  // not reached
  // With both bad cells emptied, the remaining criterion is the one already normalised. It has to
  // pass a second time, so the parser must accept its own output.
  grid.SetCellText(9, 1, "");
  grid.SetCellText(5, 2, "");
  EXPECT_TRUE(modSpreadFilterUtils::ValidateAllFilterCells(prompt, grid, guard, ParserCheck));
}

TEST_F(CriteriaGrid, DeleteEmptiesTheSelectedBlocksOrTheActiveCell) {
  auto fill = [&] {
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) grid.SetCellText(c, r, "X");
  };
  // Gives the nine cells row by row, "." for an empty one. Cell (2, 2) is the fifth character, and
  // a block over columns 1 to 2 of row 1 is the first two.
  auto cleared = [&] {
    std::string out;
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) out += grid.CellText(c, r).empty() ? "." : "X";
    return out;
  };
  struct Case {
    const char* what;
    // A block is first column, first row, last column, last row, with -1 standing for whole rows
    // or columns. Once there is a block, the active cell outside it is left alone: the fifth
    // character stays X in the last two cases.
    std::vector<grid::Block> blocks;
    std::string after;
  } cases[] = {
      {"no block: the active cell (2, 2)", {}, "XXXX.XXXX"},
      {"one block", {{1, 1, 2, 1}}, "..XXXXXXX"},
      {"a whole row", {{-1, 3, -1, 3}}, "XXXXXX..."},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    fill();
    grid.ClearSelection();
    grid.SetActiveCell(2, 2);
    for (const grid::Block& block : each.blocks) grid.SetSelection(block);
    modSpreadFilterUtils::ClearFilterGridCells(grid);
    EXPECT_EQ(cleared(), each.after);
  }
}

TEST_F(CriteriaGrid, WholeRowsOrColumnsBecomeAPlainBlockOfTheSameCells) {
  // Asks the Qt selection itself, whose indexes differ from the grid's column and row numbers and
  // have to be converted.
  auto selected = [&](int col, int row) {
    return grid.Selection().isSelected(grid.Model().index(grid::ModelRow(row), grid::ModelColumn(col)));
  };
  // In this grid of 10 columns and 20 rows, {-1, 2, -1, 4} has to become columns 1 to 10 of rows 2
  // to 4, so (10, 4) is the far corner inside and (1, 1) lies just above. Likewise whole columns 3
  // to 5 must reach down to row 20.
  struct Case {
    grid::Block selected;
    grid::Cell inside, outside;
  } cases[] = {
      {{-1, 2, -1, 4}, {10, 4}, {1, 1}},
      {{3, -1, 5, -1}, {3, 20}, {6, 1}},
      {{2, 2, 3, 3}, {3, 3}, {4, 4}},
  };
  for (const Case& each : cases) {
    grid.SetSelection(each.selected);
    modSpreadFilterUtils::ShrinkWholeLineSelection(grid);
    EXPECT_EQ(grid.SelectedBlocks().size(), 1u);
    EXPECT_TRUE(selected(each.inside.col, each.inside.row)) << each.selected.col1 << "," << each.selected.row1;
    EXPECT_FALSE(selected(each.outside.col, each.outside.row)) << each.selected.col1 << "," << each.selected.row1;
  }
}

TEST_F(CriteriaGrid, ARightClickValidatesTheActiveCellBeforeItsMenu) {
  // A heading click does nothing. A click inside the selection shows the menu with zoom disabled
  // and leaves the active cell unchecked. Elsewhere the active cell is validated first: if valid,
  // the clicked cell becomes active and the menu shows with zoom enabled; if not, the error is
  // reported, no menu comes and the active cell stays. A click on the active cell itself does not
  // count as leaving it, so its invalid text goes unreported.
  struct Case {
    const char* what;
    grid::Cell clicked;
    std::string activeText;  // of the active cell (1, 1)
    std::optional<bool> menu;  // the zoom entry's state when the menu shows
    grid::Cell activeAfter;
  } cases[] = {
      {"a column heading", {2, 0}, "P1", std::nullopt, {1, 1}},
      {"inside the selection", {3, 3}, "[A*", false, {1, 1}},
      {"another cell", {4, 5}, "P1", true, {4, 5}},
      {"another cell, the active one invalid", {4, 5}, "[A*", std::nullopt, {1, 1}},
      {"the active cell itself, invalid", {1, 1}, "[A*", true, {1, 1}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    prompt.Clear();
    grid.ClearSelection();
    grid.SetActiveCell(1, 1);
    grid.SetCellText(1, 1, each.activeText);
    grid.SetSelection({2, 2, 3, 4});
    // Repeated after the selection, so that (1, 1) is the active cell whatever selecting a block
    // does to it.
    grid.SetActiveCell(1, 1);
    // An empty optional differs from false, so the last condition rules out just the click inside
    // the selection, where the menu is expected with zoom disabled. What remains is the invalid
    // cell left for (4, 5), the one case that needs an answer queued.
    const bool reported = each.activeText == "[A*" && !(each.clicked == grid::Cell{1, 1}) && each.clicked.row > 0 &&
                          each.menu != false;
    if (reported) prompt.Press(ui::Answer::OK);
    // Stays empty unless the menu callback runs, which tells "no menu" apart from a menu with zoom
    // disabled.
    std::optional<bool> shown;
    modSpreadFilterUtils::LeaveFilterCell(prompt, grid, each.clicked.col, each.clicked.row, guard, ParserCheck, {},
                                          [&](bool zoomEnabled) { shown = zoomEnabled; });
    EXPECT_EQ(shown, each.menu);
    EXPECT_EQ(grid.ActiveCell(), each.activeAfter);
    EXPECT_EQ(prompt.Messages().size(), reported ? 1u : 0u);
  }
}

TEST(CriteriaKeys, TheRulesKeepReplaceOrDropWithABeep) {
  testsupport::StrictPrompt prompt;
  struct Case {
    const char* what;
    // The rule changes the key code in place: a letter may become its capital, and 0 means that
    // the key is dropped.
    void (*rule)(ui::Prompt&, int&);
    std::string typed;
    std::string kept;  // "~" for a dropped key
  } cases[] = {
      {"criteria", [](ui::Prompt& p, int& k) { modSpreadFilterUtils::CriteriaKeyPress(p, k); },
       "aZ9 \"*.&_()-?[]<>=,'+;", "AZ9 \"*.&_()-?[]<>=,~~~"},
      {"criteria keeping the case", [](ui::Prompt& p, int& k) { modSpreadFilterUtils::CriteriaKeyPress(p, k, true); },
       "aB'", "aB~"},
      {"names", [](ui::Prompt& p, int& k) { modSpreadFilterUtils::NameKeyPress(p, k); }, "ab_+ 1\t\r*\"", "AB_+ 1~~~~"},
  };
  for (const Case& each : cases) {
    // The prompt is shared by the cases and its beeps add up, so the difference is compared: one
    // beep for each dropped key.
    const int beepsBefore = prompt.BeepCount();
    std::string kept;
    int dropped = 0;
    for (char c : each.typed) {
      // Goes through unsigned char because a plain char may be signed and would turn codes above
      // 127 into negative keys.
      int key = static_cast<unsigned char>(c);
      each.rule(prompt, key);
      kept += key == 0 ? '~' : static_cast<char>(key);
      dropped += key == 0;
    }
    EXPECT_EQ(kept, each.kept) << each.what;
    EXPECT_EQ(prompt.BeepCount() - beepsBefore, dropped) << each.what;
  }
  // Backspace, tab and return pass the criteria rule unchanged. The name rule lets backspace
  // through but drops tab and return, as the "names" case above shows.
  for (int key : {8, 9, 13}) {
    int criteria = key;
    modSpreadFilterUtils::CriteriaKeyPress(prompt, criteria);
    EXPECT_EQ(criteria, key);
  }
  int backspace = 8;
  modSpreadFilterUtils::NameKeyPress(prompt, backspace);
  EXPECT_EQ(backspace, 8);
}

TEST(CriteriaGridView, DeleteWhileEditingActsInsideTheText) {
  grid::SheetGridView view;
  grid::SheetGrid& grid = view.Grid();
  grid.SetMaxCols(2);
  grid.SetMaxRows(2);
  grid.SetCellText(1, 1, "P1");
  view.show();
  grid.SetActiveCell(1, 1);
  grid.StartEdit();
  // Without edit mode the call below would empty the active cell, so the test has nothing to say
  // unless editing has really begun.
  ASSERT_TRUE(grid.IsEditing());
  modSpreadFilterUtils::ClearFilterGridCells(grid);
  EXPECT_EQ(grid.CellText(1, 1), "P1");
}

// A grid view that records the cells put into edit mode.
class EditRecordingView : public grid::SheetGridView {
 public:
  void StartEdit(int col, int row) override {
    edited.push_back({col, row});
    // Passes the call on after recording it, so the cell really enters edit mode and IsEditing can
    // be checked afterwards.
    SheetGridView::StartEdit(col, row);
  }
  std::vector<grid::Cell> edited;
};

TEST(CriteriaGridView, ValidatingAllEditsOnlyTheInvalidCellAndNamesItsMissingQuote) {
  EditRecordingView view;
  grid::SheetGrid& grid = view.Grid();
  grid.SetMaxCols(9);
  grid.SetMaxRows(7);
  grid.SetCellText(1, 1, "P1");
  // The opening quote has no closing one, which gives this criterion an error message of its own.
  grid.SetCellText(4, 2, R"(= "E01)");
  view.show();
  grid.SetActiveCell(1, 1);
  testsupport::StrictPrompt prompt;
  prompt.Press(ui::Answer::OK);
  bool guard = false;
  EXPECT_FALSE(modSpreadFilterUtils::ValidateAllFilterCells(prompt, grid, guard, ParserCheck,
                                                            modSpreadFilterUtils::kItemsFilterKinds));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "Error in Expression: missing closing quote in relational criteria");
  // Cell (1, 1) was validated and rewritten first, yet it is not in the list: a valid cell must
  // not be opened for editing on the way.
  EXPECT_EQ(view.edited, (std::vector<grid::Cell>{{4, 2}}));
  EXPECT_EQ(grid.ActiveCell(), (grid::Cell{4, 2}));
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_EQ(grid.CellText(1, 1), kNormalised);
}

// The save dialog over a model with two saved filters, one for each mode.
class SaveDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Db().Execute(
        "INSERT INTO tblFilterNames (FilterName, FilterData, FilterResults) VALUES ('Gas plants', True, False), "
        "('Costs', False, True), ('Both', True, True)");
    // Held in an optional so that it can be built here, after the names have been inserted into
    // the model.
    handed.emplace(model);
    dialog.SetNamedFilterSource(Db(), false);
  }
  dao::Database& Db() { return handed->Db(); }
  testsupport::ModelFixture model;
  std::optional<testsupport::HandedModel> handed;
  testsupport::StrictPrompt prompt;
  // Takes the prompt when it is constructed, so it has to be declared after it.
  grid::FilterSave dialog{prompt};
};

TEST_F(SaveDialog, TheNamesAndCaptionsFollowTheModeAndTheCaller) {
  struct Case {
    // Mode 3 stands for the results and 1 and 2 for the data. A name is listed when its flag for
    // that side is set, so 'Both' appears in every case.
    int mode;
    bool fromApply, selectAll;
    std::vector<std::string> names;
    // The button captions double the ampersand because Qt takes a single one as the mark of a
    // shortcut key; the window titles are plain text and keep one.
    grid::FilterSaveCaptions captions;
  } cases[] = {
      {1, false, false, {"Both", "Gas plants"}, {"Save Filter", "Save", "", false}},
      {3, true, false, {"Both", "Costs"}, {"Save & Apply Filter", "Save && Apply", "Apply As Temp", true}},
      {2, true, true, {"Both", "Gas plants"},
       {"Save & Apply Filter with Select All", "Save && Apply with Select All", "Apply As Temp with Select All", true}},
  };
  for (const Case& each : cases) {
    dialog.SetNamedFilterSource(Db(), each.mode == 3);
    // Leaves a pressed Save behind, so that the check at the end of the loop shows Prepare
    // resetting it.
    dialog.Save("X", -1, "");
    dialog.Prepare(each.fromApply, each.selectAll, "Processes", "Data");
    EXPECT_EQ(dialog.Names(), each.names);
    const grid::FilterSaveCaptions& captions = dialog.Captions();
    EXPECT_EQ(captions.window, each.captions.window);
    EXPECT_EQ(captions.save, each.captions.save);
    EXPECT_EQ(captions.applyTemp, each.captions.applyTemp);
    EXPECT_EQ(captions.applyTempVisible, each.captions.applyTempVisible);
    EXPECT_FALSE(dialog.SavePressed() || dialog.ApplyTempPressed());  // a closed window is a Cancel
  }
}

TEST_F(SaveDialog, TheSaveButtonTakesAValidNameInTheListsSpelling) {
  // Both are longer than the dialog keeps: the name is cut from 75 to 70 characters, the
  // description from 100 to 90.
  const std::string longName(75, 'N'), longDescription(100, 'd');
  struct Case {
    const char* what;
    std::string name;
    // The index of the entry picked in the list, or -1 when the name was typed. A typed name can
    // still count as coming from the list: "gas PLANTS" matches regardless of case and takes the
    // spelling "Gas plants", while a leading blank is kept and prevents the match.
    int selected;
    std::string description;
    bool saved;
    std::string savedName;
    bool fromList;
    std::string savedDescription;
  } cases[] = {
      {"a listed name in other letters", "gas PLANTS", -1, "", true, "Gas plants", true, ""},
      {"an entry picked", "Both", 0, "d", true, "Both", true, "d"},
      {"a new name, cut", longName, -1, longDescription, true, longName.substr(0, 70), false,
       longDescription.substr(0, 90)},
      {"a leading blank", " Gas plants", -1, "", true, " Gas plants", false, ""},
      {"empty", "", -1, "", false, "", false, ""},
      {"beginning with <", "<Temp>", -1, "", false, "", false, ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    prompt.Clear();
    dialog.Prepare(false, false, "Processes", "Data");
    if (!each.saved) prompt.Press(ui::Answer::OK);
    EXPECT_EQ(dialog.Save(each.name, each.selected, each.description), each.saved);
    EXPECT_EQ(dialog.SavePressed(), each.saved);
    EXPECT_FALSE(dialog.ApplyTempPressed());
    if (!each.saved) {
      EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Please enter a valid Filter Name."});
      EXPECT_EQ(prompt.Messages()[0].title, "Invalid Filter Name");
      continue;
    }
    EXPECT_EQ(dialog.FilterName(), each.savedName);
    EXPECT_EQ(dialog.FilterNameSelectedFromList(), each.fromList);
    EXPECT_EQ(dialog.FilterDescription(), each.savedDescription);
  }
}

TEST_F(SaveDialog, ApplyAsTempNamesTheTabAndModeAndCancelChoosesNothing) {
  dialog.SetNamedFilterSource(Db(), true);
  // A name already set must give way to the temporary one when ApplyTemp runs.
  dialog.SetFilterName("Gas plants");
  dialog.Prepare(true, false, "Commodities", "Results");
  dialog.ApplyTemp();
  EXPECT_TRUE(dialog.ApplyTempPressed());
  EXPECT_FALSE(dialog.SavePressed());
  // Built from the tab and mode given to Prepare. It begins with "<", which Save refuses, so a
  // name saved by the user cannot collide with it.
  EXPECT_EQ(dialog.FilterName(), "<Temp_Commodities_Results>");
  EXPECT_EQ(dialog.FilterDescription(), "Temporary filter for Commodities in Results mode.");
  dialog.Prepare(true, false, "Commodities", "Results");
  // Save has already succeeded when Cancel is called, so Cancel has to take back the choice and
  // not merely leave it unset.
  dialog.Save("Costs", -1, "");
  dialog.Cancel();
  EXPECT_FALSE(dialog.SavePressed() || dialog.ApplyTempPressed());
}

}  // namespace
