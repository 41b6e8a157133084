#pragma once
// The units windows that the main window opens.

#include "core/unit_conflict_port.h"

namespace items {

// Edit, Units...: the units editor; File, Export and Import, "&Units Settings...": the units
// settings dialogs. Each over the active window.
void ShowUnits();
void ShowExportUnits();
void ShowImportUnits();

// The unit-conflict dialog for the data grid (installed as core's unit-conflict dialog).
core::UnitConflictOutcome ShowUnitConflict(const core::UnitConflictRequest& request);

}  // namespace items
