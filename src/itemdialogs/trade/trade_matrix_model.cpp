/*
 * Holds the trade matrix as data and answers what each cell shows, which links it stands for and
 * where the active cell is. BuildTradeMatrixLayout sizes the storage for the regions and so comes
 * before filling in cells; the type of trade and the naming then decide, through Look, which cells
 * can hold a tick. Ticks and commodity texts are stored apart, and a link is put together from one
 * tick and the two commodity cells it joins. Public access by row and column is range-checked
 * before the tick storage is indexed.
 */
#include "itemdialogs/trade/trade_matrix_model.h"

#include "core/text_helpers.h"
#include "trade/trade_links.h"
#include "trade/trade_records.h"

namespace trade {

namespace {

constexpr int kFirstRegionLine = 3;

// Gives RegionCommodityList something lasting to refer to when the region is out of range.
const std::vector<std::string> kNoList;

}  // namespace

void TradeMatrixModel::BuildTradeMatrixLayout(std::vector<std::string> regions) {
  regions_ = std::move(regions);
  const size_t lines = static_cast<size_t>(LastLine() + 1);
  ticks_.assign(lines * lines, 0);
  // One slot more than there are regions, so that region k is found at index k; slot 0 stays
  // unused.
  exports_.assign(regions_.size() + 1, std::string());
  imports_.assign(regions_.size() + 1, std::string());
  lists_.assign(regions_.size(), {});
  ActivateFirstMatrixCell();
}

void TradeMatrixModel::SetCommodityCellKinds(bool sameName) {
  sameName_ = sameName;
  ResetCommodityCells();
}

void TradeMatrixModel::SetRegionCommodityLists(std::vector<std::vector<std::string>> lists) {
  // Missing lists become empty and surplus ones are dropped, which keeps one list per region for
  // RegionCommodityList to index.
  lists.resize(regions_.size());
  lists_ = std::move(lists);
}

const std::vector<std::string>& TradeMatrixModel::RegionCommodityList(int region) const {
  return region >= 1 && region <= RegionCount() ? lists_[static_cast<size_t>(region - 1)] : kNoList;
}

void TradeMatrixModel::ApplyBilateralTradeLayout() {
  // Set before the ticks are dropped, as Look judges each cell by the layout in force.
  bilateral_ = true;
  DropTicksOfNonCheckCells();
}

void TradeMatrixModel::ApplyMarketTradeLayout(int marketIndex) {
  bilateral_ = false;
  marketIndex_ = marketIndex;
  // Writes the slots directly, since SetTick would refuse cells that the new layout has just
  // locked. Starting at the first region line leaves the PCG ticks alone.
  for (int row = kFirstRegionLine; row <= LastLine(); ++row)
    for (int col = kFirstRegionLine; col <= LastLine(); ++col) Tick(row, col) = 0;
}

int TradeMatrixModel::GetMarketRegionIndex(std::string_view marketRegion) const {
  for (int k = 1; k <= RegionCount(); ++k)
    if (regions_[static_cast<size_t>(k - 1)] == marketRegion) return k;
  return 0;
}

void TradeMatrixModel::DropTicksOfNonCheckCells() {
  for (int row = 1; row <= LastLine(); ++row)
    for (int col = 1; col <= LastLine(); ++col)
      if (Look(row, col).kind != MatrixCellKind::Check) Tick(row, col) = 0;
}

MatrixCellLook TradeMatrixModel::Look(int row, int col) const {
  return TradeMatrixCellLook(RegionCount(), bilateral_, marketIndex_, sameName_, row, col);
}

std::string TradeMatrixModel::CellText(int row, int col) const {
  if (!InMatrix(row, col)) return "";
  // Row 3 is region 1, at index 1, hence row - 2; the region list starts at 0 and takes row - 3
  // instead.
  if (col == 1 && row >= kFirstRegionLine) return exports_[static_cast<size_t>(row - 2)];
  if (row == 1 && col >= kFirstRegionLine) return imports_[static_cast<size_t>(col - 2)];
  return Look(row, col).text;
}

bool TradeMatrixModel::IsTicked(int row, int col) const {
  // The range test has to come first: TickAt does not check, and a column too far lands in the
  // next row. With two regions, (1, 5) would give slot 1 * 5 + 5 = 10, which is (2, 0).
  return InMatrix(row, col) && TickAt(row, col) && Look(row, col).kind == MatrixCellKind::Check;
}

std::string TradeMatrixModel::RowHeader(int row) const {
  return row >= kFirstRegionLine && row <= LastLine() ? regions_[static_cast<size_t>(row - kFirstRegionLine)] : "";
}

std::string TradeMatrixModel::ColumnHeader(int col) const { return col == 0 ? kMatrixCorner : RowHeader(col); }

std::string TradeMatrixModel::ExportCommodity(int region) const {
  return region >= 1 && region <= RegionCount() ? modUtilities::TrimBlanks(exports_[static_cast<size_t>(region)]) : "";
}

std::string TradeMatrixModel::ImportCommodity(int region) const {
  return region >= 1 && region <= RegionCount() ? modUtilities::TrimBlanks(imports_[static_cast<size_t>(region)]) : "";
}

void TradeMatrixModel::SetCommodityCell(int row, int col, const std::string& text) {
  if (!InMatrix(row, col)) return;
  if (col == 1 && row >= kFirstRegionLine) exports_[static_cast<size_t>(row - 2)] = text;
  if (row == 1 && col >= kFirstRegionLine) imports_[static_cast<size_t>(col - 2)] = text;
}

void TradeMatrixModel::ResetCommodityCells() {
  exports_.assign(regions_.size() + 1, std::string());
  imports_.assign(regions_.size() + 1, std::string());
}

void TradeMatrixModel::SetTick(int row, int col, bool ticked) {
  if (InMatrix(row, col) && Look(row, col).kind == MatrixCellKind::Check) Tick(row, col) = ticked ? 1 : 0;
}

// Takes the column before the row, unlike the other methods. The mirrored call goes through
// SetTick as well, so a counterpart that is no check cell is left as it is.
void TradeMatrixModel::ButtonClicked(int col, int row, bool ticked, bool allLinksBiDirectional) {
  SetTick(row, col, ticked);
  if (allLinksBiDirectional) SetTick(col, row, ticked);
}

void TradeMatrixModel::ClearTradeMatrixTicks() {
  for (int row = kFirstRegionLine; row <= LastLine(); ++row)
    for (int col = kFirstRegionLine; col <= LastLine(); ++col) Tick(row, col) = 0;
  ActivateFirstMatrixCell();
}

void TradeMatrixModel::SetTradeLinkCells(const std::string& exportRegion, const std::string& importRegion,
                                         const std::string& exportCommodity, const std::string& importCommodity) {
  int exporter = 0, importer = 0;
  // Counts down so that the first of equal names wins, as in GetMarketRegionIndex.
  for (int k = RegionCount(); k >= 1; --k) {
    if (regions_[static_cast<size_t>(k - 1)] == exportRegion) exporter = k;
    if (regions_[static_cast<size_t>(k - 1)] == importRegion) importer = k;
  }
  if (exporter == 0 || importer == 0) return;
  SetTick(exporter + 2, importer + 2, true);
  // The commodity cells are set even when SetTick refused the cell. Each region has one export and
  // one import cell, so a later link of the same region overwrites the earlier text.
  SetExportCommodity(exporter, exportCommodity);
  SetImportCommodity(importer, importCommodity);
}

NameSet TradeMatrixModel::ReadTradeLinksFromMatrix() const {
  NameSet links;
  // Adds one link, passing over a ticked cell that lacks a commodity without reporting it;
  // CheckTradeMatrix is what tells the user of those.
  const auto read = [&](int exporter, int importer) {
    if (!IsTicked(exporter + 2, importer + 2)) return;
    const std::string exported = ExportCommodity(exporter), imported = ImportCommodity(importer);
    if (exported.empty() || imported.empty()) return;
    AddToNameSet(links, modTradeProcessTIMES::TradeLinkKey({regions_[static_cast<size_t>(exporter - 1)],
                                                            regions_[static_cast<size_t>(importer - 1)], exported,
                                                            imported}));
  };
  const int n = RegionCount();
  if (bilateral_) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (i != j) read(i, j);
    return links;
  }
  const int m = marketIndex_;
  // Without a market region no trade cell can be ticked, so there are no links to read.
  if (m < 1 || m > n) return links;
  // With three regions and market region 2 this reads 2 to 1 and 2 to 3, and the loop after it 1
  // to 2 and 3 to 2.
  for (int i = 1; i <= n; ++i)
    if (i != m) read(m, i);
  for (int j = 1; j <= n; ++j)
    if (j != m) read(j, m);
  return links;
}

bool TradeMatrixModel::HasTicks() const {
  for (int row = kFirstRegionLine; row <= LastLine(); ++row)
    for (int col = kFirstRegionLine; col <= LastLine(); ++col)
      if (row != col && IsTicked(row, col)) return true;
  return false;
}

void TradeMatrixModel::SetActiveCell(int row, int col) {
  activeRow_ = row;
  activeCol_ = col;
  // Counted even when the cell stays the same, so activating (1, 1) again still brings a view back
  // that has moved its own cell.
  ++activeMoves_;
}

}  // namespace trade
