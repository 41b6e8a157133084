#pragma once
// The items-filter dialogs of the File menu and of a tab's "Named Filter...". The windows live
// above this library: the main window installs their openers.

#include <functional>
#include <string>

namespace filters {

// File, Export and File, Import, "Process &Items Filters...": the dialogs of the items filter
// file; nothing without an installed opener.
void ShowExportItemsFilters();
void ShowImportItemsFilters();
using ItemsFilterFileDialogOpener = std::function<void()>;
// Empty functions uninstall.
void SetItemsFilterFileDialogOpeners(ItemsFilterFileDialogOpener exportDialog, ItemsFilterFileDialogOpener importDialog);

struct ItemsFilterManagementResult {
  bool ApplyFilterPressed = false;  // left with "Close && Apply"
  std::string SelectedItem;         // the filter last selected in the list
};
// The items filter management dialog for the caller ("T" technology tab, "OPF" operator
// parameters, ...), the filter `selectedItem` (or the first) selected; returns when it has
// closed. Without an installed opener it closes at once with `selectedItem` selected.
ItemsFilterManagementResult ShowItemsFilterManagement(const std::string& selectedItem, const std::string& callerCode);

using ItemsFilterManagementOpener =
    std::function<ItemsFilterManagementResult(const std::string& selectedItem, const std::string& callerCode)>;
// An empty function uninstalls.
void SetItemsFilterManagementOpener(ItemsFilterManagementOpener opener);

}  // namespace filters
