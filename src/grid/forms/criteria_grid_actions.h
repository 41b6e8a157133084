#pragma once
// The popup-menu actions that the criteria grids of the filter dialogs share: the zoom box on the
// active cell, cut, copy and paste of the current block through the clipboard, and the easy-fill
// examples written into the selected blocks or the active cell.

#include <functional>
#include <string>
#include <vector>

#include "grid/sheet_grid.h"

class QMenu;
class QWidget;

namespace grid {

// Opens the zoom box on the active cell's text, `guard` (the dialog's validation guard) set while
// it is open; OK puts the zoomed text into the cell.
void ZoomCriteriaCell(QWidget* parent, SheetGrid& grid, bool& guard);
void CopyCriteriaBlock(const SheetGrid& grid);
void CutCriteriaBlock(SheetGrid& grid);
// Lines and TABs of the clipboard from the block's top left cell; what falls outside the grid is
// dropped.
void PasteCriteriaBlock(SheetGrid& grid);
// Every cell of every selected block gets the text; without a block the active cell gets it and
// is edited, so that the sample values can be replaced.
void EasyFillCriteria(SheetGrid& grid, const std::string& example);
// Adds the examples to the menu (an empty one as a separator); choosing one calls `fill` with it.
void AddEasyFillEntries(QMenu* menu, const std::vector<std::string>& examples,
                        const std::function<void(const std::string&)>& fill);

}  // namespace grid
