#pragma once
// The items-filter file dialogs of the File menu. Not built yet: each does nothing.

namespace filters {

void ShowExportItemsFilters();
void ShowImportItemsFilters();

}  // namespace filters
