#pragma once
// File, Export, "Scenario &Data to Excel...": a new modal export dialog over the active window,
// which opens a workbook shown when finished through `launcher`.

#include "core/settings.h"
#include "database/open_model.h"
#include "scenarios/selection/selection.h"

namespace launcher {
class Launcher;
}
namespace ui {
class Prompt;
}

namespace exchange {

void ShowExportDataXL(ui::Prompt& prompt, launcher::Launcher& launcher, database::OpenModel& model,
                      const core::Settings& settings, const scenarios::Selection& selection);

}  // namespace exchange
