#pragma once
// The File menu's scenario-file dialogs, each a new modal dialog over the active window.

namespace exchange {

void ShowImportScenario();
void ShowExportScenario();

}  // namespace exchange
