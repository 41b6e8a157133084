#pragma once
// The system-table dialogs of the main window. Not built yet: each does nothing, and each dialog
// is cancelled.

namespace newdb {

// Updates the system tables from an update workbook.
void ShowZorUpdate();
// The dialogs that change the open database's periods: true when they changed it.
bool ShowAddPeriods();
bool ShowDeletePeriods();

}  // namespace newdb
