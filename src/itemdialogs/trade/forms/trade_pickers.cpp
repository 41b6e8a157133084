/*
 * Runs the two modal pick lists and turns their results into plain values for the trade tabs. Both
 * pickers build a new form, fill it, show it and read it only after it closes. Cancel gives
 * nullopt, which callers can tell from an empty pick.
 */
#include "itemdialogs/trade/forms/trade_pickers.h"

#include "items/forms/frm_choose.h"
#include "items/forms/frm_select_items.h"

namespace tradeforms {

std::optional<std::vector<trade::TradedCommodity>> SelectItemsPicker::Pick(const std::string& caption,
                                                                           const std::vector<std::string>& leaveOut,
                                                                           const std::string& commodityType) {
  frmSelectItems picker;
  picker.SetCaption(caption);
  picker.BeforeShow(db_, "", leaveOut, commodityType);
  picker.Show();
  if (picker.Cancel()) return std::nullopt;
  std::vector<trade::TradedCommodity> picked;
  const auto& names = picker.SelectedItems();
  // The three lists run in parallel: entry i of each describes the same commodity.
  for (size_t i = 0; i < names.Count(); ++i)
    picked.push_back({names.At(i), picker.SelectedItemsDesc().At(i), picker.SelectedItemsType().At(i)});
  return picked;
}

std::optional<std::string> ChooseListChooser::Choose(const std::string& caption, const std::vector<std::string>& lines,
                                                     int current) {
  frmChoose picker;
  picker.SetCaption(caption);
  picker.AddItems(lines, static_cast<std::int16_t>(current));
  picker.Show();
  if (picker.Cancel()) return std::nullopt;
  return picker.ItemName();
}

}  // namespace tradeforms
