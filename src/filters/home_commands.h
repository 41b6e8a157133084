#pragma once
// The items-filter dialogs of the File menu and of a tab's "Named Filter...". Not built yet: each
// does nothing.

#include <string>

namespace filters {

void ShowExportItemsFilters();
void ShowImportItemsFilters();

struct ItemsFilterManagementResult {
  bool ApplyFilterPressed = false;  // left with "Close && Apply"
  std::string SelectedItem;         // the filter last selected in the list
};
// The items filter management dialog, the filter `selectedItem` (or the first) selected; returns
// when it has closed. Not built yet: it closes at once with `selectedItem` selected.
ItemsFilterManagementResult ShowItemsFilterManagement(const std::string& selectedItem);

}  // namespace filters
