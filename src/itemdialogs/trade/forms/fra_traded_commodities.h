#pragma once
// The "Traded Commodities" tab of the trade-process dialog: the traded commodities with their
// master mark, and the commands that add, remove and pick them. The frame draws the tabs' model
// and hands what the user does to it; after each command the host shows both tabs again.

#include <QWidget>
#include <functional>
#include <memory>

#include "grid/sheet_grid_listener.h"
#include "itemdialogs/trade/trade_commodity_tabs.h"
#include "platform/dao/database.h"

namespace Ui {
class fraTradedCommodities;
}
namespace grid {
class SheetGrid;
}

class fraTradedCommodities : public QWidget, private grid::SheetGridListener {
  Q_OBJECT

 public:
  // "Add Comm..." offers the commodities of `db` unless another picker is set.
  explicit fraTradedCommodities(dao::Database& db, QWidget* parent = nullptr);
  ~fraTradedCommodities() override;

  // Works on `tabs` from now on; `changed` runs after every command the user gives here.
  void Attach(trade::TradeCommodityTabs& tabs, std::function<void()> changed);
  // Draws the traded commodities and the controls' states.
  void ShowTradedCommodities();
  // The picker of "Add Comm..." (a frmSelectItems for each pick unless replaced).
  void SetPicker(trade::TradedCommodityPicker& picker) { picker_ = &picker; }

  Ui::fraTradedCommodities& Controls() { return *ui_; }
  grid::SheetGrid& Grid();

 private:
  void Change(int col, int row) override;
  // The rows of the whole-row blocks selected, in order, and the number of such blocks.
  std::pair<std::vector<int>, int> SelectedWholeRows();
  void Run(const std::function<void()>& command);
  // The active cell just below the filled rows, nothing selected: after the list changed.
  void MoveBelowList();

  std::unique_ptr<Ui::fraTradedCommodities> ui_;
  trade::TradeCommodityTabs* tabs_ = nullptr;
  std::function<void()> changed_;
  std::unique_ptr<trade::TradedCommodityPicker> ownPicker_;
  trade::TradedCommodityPicker* picker_ = nullptr;
};
