#pragma once
// File, "Increase Scenario and Case Name Length..." of the main window.

#include <functional>

namespace newdb {

// Shows the name-length dialog over the active window on the open database; true when it closed
// through OK, when the caller reopens the database. `beforeWidening` runs just before the columns
// are widened.
bool ShowIncreaseNameLength(std::function<void()> beforeWidening = {});

}  // namespace newdb
