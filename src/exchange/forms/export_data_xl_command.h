#pragma once
// File, Export, "Scenario &Data to Excel...": a new modal export dialog over the active window.

#include "database/open_model.h"

namespace exchange {

void ShowExportDataXL(database::OpenModel& model);

}  // namespace exchange
