/*
 * Keeps the filled rows of both grids and the activity basis, and has the view redraw after a
 * change. Methods alter the rows first and then call Show, since the view reads them back from
 * here; without a view the changes still hold. Reaching the rows with a grid index other than 0 or
 * 1 throws, because rows_.at checks it.
 */
#include "itemdialogs/process/commodity_grids.h"

#include <algorithm>

#include "platform/prompt/prompt.h"

namespace processes {

// 19 commodities give 20 rows and 20 give 21, so the row after the last filled one can be made
// active.
int CommodityGridRowCount(size_t filled) {
  return std::max(kMinCommodityGridRows, static_cast<int>(filled) + 1);
}

std::vector<std::string> CommodityGrids::GetGridCommodityNames(int index) const {
  std::vector<std::string> names;
  for (const CommodityRow& row : rows_.at(index)) names.push_back(row.name);
  return names;
}

void CommodityGrids::ClearCommodityGrid(int index) {
  rows_.at(index).clear();
  Show(index);
}

void CommodityGrids::AppendRows(int index, const std::vector<CommodityRow>& rows) {
  std::vector<CommodityRow>& grid = rows_.at(index);
  grid.insert(grid.end(), rows.begin(), rows.end());
  Show(index);
}

void CommodityGrids::SetTick(int index, size_t row, bool ticked) {
  std::vector<CommodityRow>& grid = rows_.at(index);
  if (row < grid.size()) grid[row].pcg = ticked;
  Show(index);
}

void CommodityGrids::cmdAdd_Click(int index, CommodityPicker& picker, const std::string& region) {
  const std::string side = index == kInputGrid ? "Input" : "Output";
  // Only this grid's names are left out, so a commodity can stand in both grids.
  const std::optional<std::vector<items::CommodityChoice>> picked =
      picker.Pick(side + " Commodity Selection for region " + region + " - multi-select allowed", region,
                  GetGridCommodityNames(index));
  if (!picked || picked->empty()) return;
  std::vector<CommodityRow>& grid = rows_.at(index);
  for (const items::CommodityChoice& choice : *picked) grid.push_back({choice.name, choice.description, choice.type, false});
  Show(index);
  // Show has to come first, as it may need to lengthen the grid before this row exists.
  if (view_) view_->ActivateCommodityRow(index, static_cast<int>(grid.size()) + 1);
}

void CommodityGrids::cmdDelete_Click(int index, const std::vector<RowSpan>& wholeRows) {
  if (wholeRows.empty()) {
    prompt_.Say(
        "Multi-select full rows to be removed by clicking in column 0 of each row while holding down the Ctrl key.",
        ui::Buttons::OK, ui::Icon::Information);
    return;
  }
  // Rows are marked before any is dropped, so spans may overlap or reach into empty rows. With
  // five rows and a span 2 to 3, rows 1, 4 and 5 become 1 to 3 and row 4 becomes active.
  std::vector<CommodityRow>& grid = rows_.at(index);
  std::vector<bool> removed(grid.size(), false);
  for (const RowSpan& span : wholeRows)
    for (int row = std::max(span.first, 1); row <= span.last && row <= static_cast<int>(grid.size()); ++row)
      removed[static_cast<size_t>(row - 1)] = true;
  std::vector<CommodityRow> kept;
  for (size_t i = 0; i < grid.size(); ++i)
    if (!removed[i]) kept.push_back(std::move(grid[i]));
  grid = std::move(kept);
  Show(index);
  if (view_) view_->ActivateCommodityRow(index, static_cast<int>(grid.size()) + 1);
}

void CommodityGrids::optActivityBasis_Click(int index) {
  activityBasis_ = index == kInputGrid ? kInputGrid : kOutputGrid;
  if (view_) view_->ShowActivityBasis();
}

void CommodityGrids::Show(int index) const {
  if (view_) view_->ShowCommodityGrid(index);
}

}  // namespace processes
