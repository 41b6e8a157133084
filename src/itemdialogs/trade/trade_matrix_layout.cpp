/*
 * Works out a cell's kind, lock, colour and fixed text from the matrix's shape and the cell's
 * position, with no state of its own. TradeMatrixCellLook sorts out the commodity, PCG and corner
 * cells first and hands the rest to TradeCell with region numbers in place of grid lines.
 */
#include "itemdialogs/trade/trade_matrix_layout.h"

namespace trade {

namespace {

constexpr int kCommodityLine = 1;
constexpr int kPcgLine = 2;

MatrixCellLook Static(MatrixColour colour, std::string text = {}, bool centred = false) {
  return {MatrixCellKind::Static, true, colour, std::move(text), centred};
}

MatrixCellLook Tick(MatrixColour colour) { return {MatrixCellKind::Check, false, colour, {}, true}; }

MatrixCellLook TradeCell(int n, bool bilateral, int marketIndex, int exporter, int importer) {
  if (bilateral) return exporter == importer ? Static(MatrixColour::Grid) : Tick(MatrixColour::White);
  const bool market = marketIndex >= 1 && marketIndex <= n;
  // Must come before the next test, which would make the market region's own cell tickable. With n
  // = 3 and market region 2, cell (2,2) shows the X, (2,1), (2,3), (1,2) and (3,2) can be ticked,
  // and the others are locked.
  if (market && exporter == marketIndex && importer == marketIndex) return Static(MatrixColour::Grid, "X", true);
  if (market && (exporter == marketIndex || importer == marketIndex)) return Tick(MatrixColour::White);
  return Static(MatrixColour::Grid);
}

}  // namespace

MatrixCellLook TradeMatrixCellLook(int n, bool bilateral, int marketIndex, bool sameName, int row, int col) {
  // Both lines must be checked: (1,1), (1,2) and (2,1) belong to no region and fall through to the
  // plain background at the end.
  const bool commodityCell = (row == kCommodityLine && col > kPcgLine) || (col == kCommodityLine && row > kPcgLine);
  if (commodityCell)
    return sameName ? Static(MatrixColour::White) : MatrixCellLook{MatrixCellKind::Combo, false, MatrixColour::White, {}, false};
  if (row == kPcgLine && col == kPcgLine) return Static(MatrixColour::MatrixBack, "PCG");
  if ((row == kPcgLine && col > kPcgLine) || (col == kPcgLine && row > kPcgLine)) return Tick(MatrixColour::MatrixBack);
  if (row > kPcgLine && col > kPcgLine) return TradeCell(n, bilateral, marketIndex, row - kPcgLine, col - kPcgLine);
  return Static(MatrixColour::MatrixBack);
}

}  // namespace trade
