#pragma once
// File, Export, "Scenario &Data to Excel...": a new modal export dialog over the active window.

#include "core/settings.h"
#include "database/open_model.h"
#include "scenarios/selection/selection.h"

namespace exchange {

void ShowExportDataXL(database::OpenModel& model, const core::Settings& settings,
                      const scenarios::Selection& selection);

}  // namespace exchange
