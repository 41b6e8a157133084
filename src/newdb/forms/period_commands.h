#pragma once
// File, "Add New Time Periods to Database..." and "Delete Time Periods from Database..." of the
// main window.

#include <functional>

#include "database/open_model.h"

namespace newdb {

// Shows the dialog on the model over the active window: true when it changed the database, which the
// caller then reopens. `beforeChange` runs right before the tables change (the main window closes
// its data grids' record sources there).
bool ShowAddPeriods(database::OpenModel& model, const std::function<void()>& beforeChange);
bool ShowDeletePeriods(database::OpenModel& model, const std::function<void()>& beforeChange);

}  // namespace newdb
