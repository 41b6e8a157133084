#pragma once
// The units windows that the main window opens.

#include "core/settings.h"
#include "core/unit_conflict_port.h"
#include "database/open_model.h"

namespace scenarios {
class Selection;
}
namespace services {
struct Services;
}
namespace ui {
class Prompt;
}

namespace items {

// Edit, Units...: the units editor; File, Export and Import, "&Units Settings...": the units
// settings dialogs. Each over the active window.
void ShowUnits(ui::Prompt& prompt, dao::Database& db);
void ShowExportUnits(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings);
void ShowImportUnits(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
                     const scenarios::Selection& selection);

// The unit-conflict dialog for the data grid (installed as core's unit-conflict dialog).
core::UnitConflictOutcome ShowUnitConflict(ui::Prompt& prompt, dao::Database& db, const scenarios::Selection& selection,
                                           const core::FamilyConstants& family,
                                           const core::UnitConflictRequest& request);

}  // namespace items
