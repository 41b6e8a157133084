#pragma once
// The scenario-file and Excel dialogs that the File menu opens. Not built yet: each does nothing.

namespace exchange {

void ShowExportScenario();
void ShowImportScenario();
void ShowExportDataXL();

}  // namespace exchange
