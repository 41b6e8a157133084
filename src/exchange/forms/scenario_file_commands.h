#pragma once
// The File menu's scenario-file dialogs, each a new modal dialog over the active window.

#include "database/open_model.h"

namespace exchange {

void ShowImportScenario(database::OpenModel& model);
void ShowExportScenario(database::OpenModel& model);

}  // namespace exchange
