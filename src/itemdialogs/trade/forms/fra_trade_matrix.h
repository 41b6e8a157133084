#pragma once
// The "Trade Matrix" tab of the trade-process dialog: the commodity combo, the trade matrix and
// its commands. The frame draws the tabs' model and hands what the user does to it; after each
// command the host shows both tabs again. In Browse only the commodity combo can be used; a
// matrix that cannot show its process's links is read-only.

#include <QWidget>
#include <functional>
#include <memory>

#include "grid/sheet_grid_listener.h"
#include "grid/sheet_grid_types.h"
#include "itemdialogs/trade/trade_commodity_tabs.h"

namespace Ui {
class fraTradeMatrix;
}
namespace grid {
class SheetGrid;
}
class QMenu;

class fraTradeMatrix : public QWidget, private grid::SheetGridListener {
  Q_OBJECT

 public:
  // Cells of the grid colour of the options are drawn in `gridColour`.
  explicit fraTradeMatrix(grid::Colour gridColour, QWidget* parent = nullptr);
  ~fraTradeMatrix() override;

  void Attach(trade::TradeCommodityTabs& tabs, std::function<void()> changed);
  // Draws the combo, the matrix and the controls' states.
  void ShowTradeMatrix();
  // The commodity combo shows the entry of the commodity, raising nothing.
  void SetCommodityComboText(const std::string& commodity);
  // The pick list of "View Commodity Names and Descriptions" (the program's frmChoose unless
  // replaced).
  void SetChooser(trade::RegionCommodityChooser& chooser) { chooser_ = &chooser; }
  // Called after the popup menu closes: runs the pick list when its entry was chosen.
  void HandleMatrixPopupChoice(int col, int row);
  int NamesAndDescsRequested() const { return namesAndDescsRequested_; }

  Ui::fraTradeMatrix& Controls() { return *ui_; }
  grid::SheetGrid& Grid();
  QMenu& PopupMenu() { return *mnuPopupTradeMatrix_; }

 private:
  void Change(int col, int row) override;
  void RightClick(int clickType, int col, int row, int x, int y) override;
  void ColWidthChange(int col1, int col2) override;
  void Run(const std::function<void()>& command);

  grid::Colour gridColour_;
  std::unique_ptr<Ui::fraTradeMatrix> ui_;
  QMenu* mnuPopupTradeMatrix_ = nullptr;
  trade::TradeCommodityTabs* tabs_ = nullptr;
  std::function<void()> changed_;
  std::unique_ptr<trade::RegionCommodityChooser> ownChooser_;
  trade::RegionCommodityChooser* chooser_ = nullptr;
  int namesAndDescsRequested_ = 0;
  bool showing_ = false;
  int shownActiveMoves_ = -1;  // the model's moves of its active cell when last shown
};
