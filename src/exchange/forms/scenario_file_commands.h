#pragma once
// The File menu's scenario-file dialogs, each a new modal dialog over the active window.

#include "core/settings.h"
#include "database/open_model.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace exchange {

void ShowImportScenario(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
                        scenarios::Selection& selection);
void ShowExportScenario(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                        const scenarios::Selection& selection);

}  // namespace exchange
