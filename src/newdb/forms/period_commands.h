#pragma once
// File, "Add New Time Periods to Database..." and "Delete Time Periods from Database..." of the
// main window.

#include <functional>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace newdb {

// Shows the dialog on the model, with the main window's settings, over the active window: true when
// it changed the database, which the caller then reopens. `beforeChange` runs right before the
// tables change (the main window closes its data grids' record sources there). The dialog speaks
// through `prompt`.
bool ShowAddPeriods(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                    const std::function<void()>& beforeChange);
bool ShowDeletePeriods(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                       const std::function<void()>& beforeChange);

}  // namespace newdb
