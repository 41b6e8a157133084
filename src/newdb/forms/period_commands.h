#pragma once
// File, "Add New Time Periods to Database..." and "Delete Time Periods from Database..." of the
// main window.

#include <functional>

namespace newdb {

// Shows the dialog over the active window: true when it changed the open database, which the
// caller then reopens. `beforeChange` runs right before the tables change (the main window closes
// its data grids' record sources there).
bool ShowAddPeriods(const std::function<void()>& beforeChange);
bool ShowDeletePeriods(const std::function<void()>& beforeChange);

}  // namespace newdb
