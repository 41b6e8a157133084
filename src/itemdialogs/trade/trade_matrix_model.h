#pragma once
// The trade matrix of the trade-process dialog as data: its regions, the ticks of its check cells,
// the texts and lists of its commodity cells, the layout for the type of trade and the naming,
// and the hidden PCG row and column. A tick at (row i + 2, column j + 2) is a link from matrix
// region i to matrix region j; the grid that shows the matrix only draws it and reports clicks.
// Rows and columns are counted as in trade_matrix_layout.h; the row headers name the regions.

#include <string>
#include <string_view>
#include <vector>

#include "itemdialogs/trade/trade_matrix_layout.h"
#include "platform/dao/database.h"
#include "trade/trade_dialog_state.h"

namespace trade {

class TradeMatrixModel {
 public:
  // The matrix regions in their order, with nothing ticked and empty commodity cells
  // (BuildTradeMatrixLayout).
  void BuildTradeMatrixLayout(std::vector<std::string> regions);
  const std::vector<std::string>& Regions() const { return regions_; }
  int RegionCount() const { return static_cast<int>(regions_.size()); }
  // The last row and column: n + 2.
  int LastLine() const { return RegionCount() + 2; }

  // The naming of the commodity cells; they become empty (SetCommodityCellKinds).
  void SetCommodityCellKinds(bool sameName);
  bool SameName() const { return sameName_; }
  // The drop-down lists of the regions' commodity cells in different-names mode, one per matrix
  // region; each starts with the blank entry " ".
  void SetRegionCommodityLists(std::vector<std::vector<std::string>> lists);
  const std::vector<std::string>& RegionCommodityList(int region) const;

  // The trade cells for bilateral trade: ticks of cells that stay check cells are kept.
  void ApplyBilateralTradeLayout();
  // The trade cells for market trade through the matrix region at `marketIndex` (0: none, every
  // trade cell locked): every tick of the trade cells is gone.
  void ApplyMarketTradeLayout(int marketIndex);
  bool Bilateral() const { return bilateral_; }
  int MarketIndex() const { return marketIndex_; }
  // The 1-based place of the region among the matrix regions (exact comparison), 0 when absent.
  int GetMarketRegionIndex(std::string_view marketRegion) const;

  // What the grid shows.
  MatrixCellLook Look(int row, int col) const;
  std::string CellText(int row, int col) const;
  bool IsTicked(int row, int col) const;  // a check cell that is ticked
  std::string RowHeader(int row) const;     // "" but for region rows
  std::string ColumnHeader(int col) const;  // "EXP\IMP" at column 0; "" but for region columns

  // The trimmed commodity cells of matrix region k (1-based).
  std::string ExportCommodity(int region) const;
  std::string ImportCommodity(int region) const;
  // Sets a commodity cell's text (row 1 or column 1; other cells are passed over).
  void SetCommodityCell(int row, int col, const std::string& text);
  void SetExportCommodity(int region, const std::string& text) { SetCommodityCell(region + 2, 1, text); }
  void SetImportCommodity(int region, const std::string& text) { SetCommodityCell(1, region + 2, text); }
  // Every commodity cell empty (ResetTradeMatrixCommodityCells).
  void ResetCommodityCells();

  // Sets a check cell as the dialog does, without the click's mirroring; others are passed over.
  void SetTick(int row, int col, bool ticked);
  // A user's click on a check cell: its new state, mirrored to the cell (col, row) when every link
  // runs both ways and that cell is a check cell (SetTradeMatrixCheckBox).
  void ButtonClicked(int col, int row, bool ticked, bool allLinksBiDirectional);
  // Every trade cell unticked, the first cell made active (ClearTradeMatrixTicks).
  void ClearTradeMatrixTicks();

  // One link into the matrix: the cell of its regions ticked where it is a check cell, the
  // regions' commodity cells set (SetTradeLinkCells). Regions are found by exact name; a link of
  // a region outside the matrix changes nothing.
  void SetTradeLinkCells(const std::string& exportRegion, const std::string& importRegion,
                         const std::string& exportCommodity, const std::string& importCommodity);
  // The links of the ticked trade cells whose two commodity cells are not empty, as TradeLinkKey
  // texts (ReadTradeLinksFromMatrix): every ticked cell in bilateral trade, the market region's
  // row and then its column in market trade.
  NameSet ReadTradeLinksFromMatrix() const;
  // True when some trade cell is ticked.
  bool HasTicks() const;

  // The PCG row and column (row 2 and column 2).
  bool PcgHidden() const { return pcgHidden_; }
  void SetPcgHidden(bool hidden) { pcgHidden_ = hidden; }

  // The active cell (ActivateFirstMatrixCell makes it (1, 1)).
  int ActiveRow() const { return activeRow_; }
  int ActiveCol() const { return activeCol_; }
  void SetActiveCell(int row, int col);
  void ActivateFirstMatrixCell() { SetActiveCell(1, 1); }
  // Counts the moves of the active cell, so that a view moves its own only when the model did.
  int ActiveCellMoves() const { return activeMoves_; }

 private:
  bool InMatrix(int row, int col) const { return row >= 1 && col >= 1 && row <= LastLine() && col <= LastLine(); }
  char& Tick(int row, int col) { return ticks_[static_cast<size_t>(row * (LastLine() + 1) + col)]; }
  bool TickAt(int row, int col) const { return ticks_[static_cast<size_t>(row * (LastLine() + 1) + col)] != 0; }
  // Drops the ticks of cells that are no check cells in the layout in force.
  void DropTicksOfNonCheckCells();

  std::vector<std::string> regions_;
  std::vector<char> ticks_;           // (n + 3) x (n + 3), by row then column; 1 ticked
  std::vector<std::string> exports_;  // by region, from 1
  std::vector<std::string> imports_;
  std::vector<std::vector<std::string>> lists_;  // by region, from 0
  bool sameName_ = true;
  bool bilateral_ = true;
  int marketIndex_ = 0;
  bool pcgHidden_ = false;
  int activeRow_ = 1, activeCol_ = 1;
  int activeMoves_ = 0;
};

}  // namespace trade
