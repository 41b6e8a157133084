#include "filters/home_commands.h"

namespace filters {

void ShowExportItemsFilters() {}
void ShowImportItemsFilters() {}

ItemsFilterManagementResult ShowItemsFilterManagement(const std::string& selectedItem) {
  return {false, selectedItem};
}

}  // namespace filters
