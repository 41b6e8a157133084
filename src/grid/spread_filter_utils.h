#pragma once
// What every criteria grid of the filter dialogs needs, on the grid facade alone: key rules for
// typed criteria and names, validation of a cell through the criterion check its dialog hands over
// when the cursor leaves it or before a save, clearing of the selected cells, whole rows or
// columns made a plain block, and the right-click handling of a criteria cell.
//
// Each dialog owns a validation guard: while it is set (a criteria message or the zoom dialog is
// open) no cell is validated; the dialog clears it whenever one of its grids gets the focus.

#include <functional>
#include <string>
#include <vector>

#include "grid/sheet_grid.h"

namespace modSpreadFilterUtils {

// The parsing kind of each criteria column (index: grid column; a column past the end takes kind
// 0, a plain value criterion). The TS and TID criteria grids use kind 0 throughout.
using ColumnKinds = std::vector<int>;
// The process items filter grids: descriptions in columns 2, 5 and 8, process set lists in 3,
// commodity set lists in 6 and 9.
extern const ColumnKinds kItemsFilterKinds;

// Checks the criterion typed into a cell of the given kind: it becomes its stored form and the
// answer is true, or, when it is refused, it becomes the reason to show and the answer is false.
// Each dialog binds the filter-expression parser with its model, against whose sets the set-list
// columns are checked.
using CriterionCheck = std::function<bool(std::string& criterion, int kind)>;

// The examples that the criteria menus write into cells ("easy fill"): those of value criteria,
// and those of description criteria; an empty entry stands for a separator.
extern const std::vector<std::string> kEasyFillExamples;
extern const std::vector<std::string> kEasyFillDescriptionExamples;

// Empties the selected blocks, or the active cell when there is none; nothing while a cell is
// being edited (the key then acts inside its text).
void ClearFilterGridCells(grid::SheetGrid& grid);
// Criteria cells: digits, capitals, Tab, Backspace, Enter, blank and " * . & _ ( ) - ? [ ] < > = ,
// pass; small letters become capitals unless keepCase; every other key beeps and is dropped.
void CriteriaKeyPress(ui::Prompt& prompt, int& keyAscii, bool keepCase = false);
// Set-membership lists: digits, capitals, Backspace, blank, "_" and "+"; small letters become
// capitals; every other key beeps and is dropped.
void NameKeyPress(ui::Prompt& prompt, int& keyAscii);
// A right click on (col, row): the active cell is validated before the cursor moves there; the
// menu is shown with its zoom entry disabled when the click fell inside the selection. Nothing
// on a heading, and no menu when the active cell is invalid.
void LeaveFilterCell(ui::Prompt& prompt, grid::SheetGrid& grid, int col, int row, bool& guard,
                     const CriterionCheck& check, const ColumnKinds& kinds,
                     const std::function<void(bool zoomEnabled)>& showMenu);
// True when the cell's criterion passes the check; its text then becomes the stored form. An
// invalid one is reported ("Invalid Criteria") and its cell edited.
bool ValidateFilterCell(ui::Prompt& prompt, grid::SheetGrid& grid, int col, int row, bool& guard,
                        const CriterionCheck& check, const ColumnKinds& kinds = {});
// Whole rows or whole columns selected become the plain block of the same cells.
void ShrinkWholeLineSelection(grid::SheetGrid& grid);
// Validates row by row; the first invalid cell becomes the active cell, edited, and the rest is
// not checked.
bool ValidateAllFilterCells(ui::Prompt& prompt, grid::SheetGrid& grid, bool& guard, const CriterionCheck& check,
                            const ColumnKinds& kinds = {});

}  // namespace modSpreadFilterUtils
