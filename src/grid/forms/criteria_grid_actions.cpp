/*
 * Free functions that act on a grid passed in and keep no state between calls. Cut builds on copy,
 * and the paste and fill loops write cell by cell through SetCellText. Columns and rows count from
 * 1.
 */
#include "grid/forms/criteria_grid_actions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QStringList>

#include "grid/spread_filter_utils.h"
#include "widgets/frm_zoom.h"

namespace grid {

void ZoomCriteriaCell(QWidget* parent, SheetGrid& grid, bool& guard) {
  // Remembered before the zoom box opens, so that the text returns to the cell it came from.
  const Cell active = grid.ActiveCell();
  guard = true;
  frmZoom zoom(parent);
  zoom.PopupWithText(grid.CellText(active.col, active.row));
  guard = false;
  if (zoom.OKPressed()) grid.SetCellText(active.col, active.row, frmZoom::ZoomText());
}

void CopyCriteriaBlock(const SheetGrid& grid) {
  const Block block = grid.SelBlock();
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(grid.BlockText(block.col1, block.row1, block.col2, block.row2)));
}

void CutCriteriaBlock(SheetGrid& grid) {
  // The copy has to come first, since clearing destroys the text.
  CopyCriteriaBlock(grid);
  modSpreadFilterUtils::ClearFilterGridCells(grid);
}

void PasteCriteriaBlock(SheetGrid& grid) {
  const Block block = grid.SelBlock();
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
  for (int r = 0; r < lines.size(); ++r) {
    // Splitting at '\n' leaves the '\r' of Windows line ends behind. "a\tb\r\nc" pasted at column
    // 2, row 3 fills (2,3), (3,3) and (2,4).
    const QStringList cells = QString(lines[r]).remove('\r').split('\t');
    for (int c = 0; c < cells.size(); ++c)
      if (block.col1 + c <= grid.MaxCols() && block.row1 + r <= grid.MaxRows())
        grid.SetCellText(block.col1 + c, block.row1 + r, cells[c].toStdString());
  }
}

void EasyFillCriteria(SheetGrid& grid, const std::string& example) {
  const std::vector<Block> blocks = grid.SelectedBlocks();
  if (blocks.empty()) {
    const Cell active = grid.ActiveCell();
    grid.SetCellText(active.col, active.row, example);
    grid.StartEdit();
    return;
  }
  // A first row or column of -1 means the full extent. Columns 2 to 3 with row -1 in a grid of 10
  // rows fill 20 cells.
  for (const Block& block : blocks)
    for (int row = block.row1 == -1 ? 1 : block.row1; row <= (block.row1 == -1 ? grid.MaxRows() : block.row2); ++row)
      for (int col = block.col1 == -1 ? 1 : block.col1; col <= (block.col1 == -1 ? grid.MaxCols() : block.col2); ++col)
        grid.SetCellText(col, row, example);
}

void AddEasyFillEntries(QMenu* menu, const std::vector<std::string>& examples,
                        const std::function<void(const std::string&)>& fill) {
  for (const std::string& example : examples) {
    if (example.empty()) {
      menu->addSeparator();
      continue;
    }
    // A single '&' in a menu text would mark a shortcut letter; `fill` still gets the unchanged
    // example.
    QAction* entry = menu->addAction(QString::fromStdString(example).replace("&", "&&"));
    // The lambda owns copies, because it runs after this call has returned.
    QObject::connect(entry, &QAction::triggered, menu, [fill, example] { fill(example); });
  }
}

}  // namespace grid
