#include "filters/home_commands.h"

namespace filters {

void ShowExportItemsFilters() {}
void ShowImportItemsFilters() {}

}  // namespace filters
