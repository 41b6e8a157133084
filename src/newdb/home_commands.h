#pragma once
// The system-table dialogs of the main window. Not built yet: each does nothing, and each dialog
// is cancelled.

namespace newdb {

// Updates the system tables from an update workbook.
void ShowZorUpdate();
// The dialog that changes the open database's name lengths: true when it changed it.
bool ShowIncreaseNameLength();

}  // namespace newdb
