/*
 * Runs one commodity picker for each call and joins its three parallel result lists into one list
 * of choices.
 */
#include "itemdialogs/process/forms/commodity_picker.h"

#include "items/forms/frm_select_items.h"

namespace processes {

std::optional<std::vector<items::CommodityChoice>> SelectItemsPicker::Pick(const std::string& caption,
                                                                            const std::string& region,
                                                                            const std::vector<std::string>& leaveOut) {
  frmSelectItems picker;
  picker.SetCaption(caption);
  picker.BeforeShow(db_, region, leaveOut, "");
  picker.Show();
  // A cancel gives nullopt, while a picker closed with nothing selected gives an empty vector, so
  // the caller can tell the two apart.
  if (picker.Cancel()) return std::nullopt;
  std::vector<items::CommodityChoice> picked;
  for (size_t i = 0; i < picker.SelectedItems().Count(); ++i)
    picked.push_back(
        {picker.SelectedItems().At(i), picker.SelectedItemsDesc().At(i), picker.SelectedItemsType().At(i)});
  return picked;
}

}  // namespace processes
