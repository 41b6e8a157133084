#include "filters/home_commands.h"

#include <utility>

namespace filters {

namespace {

ItemsFilterManagementOpener& InstalledManagementOpener() {
  static ItemsFilterManagementOpener opener;
  return opener;
}

}  // namespace

void ShowExportItemsFilters() {}
void ShowImportItemsFilters() {}

ItemsFilterManagementResult ShowItemsFilterManagement(const std::string& selectedItem, const std::string& callerCode) {
  if (const ItemsFilterManagementOpener& opener = InstalledManagementOpener()) return opener(selectedItem, callerCode);
  return {false, selectedItem};
}

void SetItemsFilterManagementOpener(ItemsFilterManagementOpener opener) {
  InstalledManagementOpener() = std::move(opener);
}

}  // namespace filters
