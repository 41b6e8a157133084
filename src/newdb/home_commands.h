#pragma once
// The system-table dialogs of the main window that are not built yet: each does nothing.

namespace newdb {

// Updates the system tables from an update workbook.
void ShowZorUpdate();

}  // namespace newdb
