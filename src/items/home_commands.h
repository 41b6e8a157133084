#pragma once
// The units dialogs that the main window opens. Not built yet: each does nothing.

namespace items {

void ShowUnits();
void ShowExportUnits();
void ShowImportUnits();

}  // namespace items
