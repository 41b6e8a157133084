#pragma once
// File, New Database of the main window.

#include <optional>
#include <string>

namespace newdb {

// Shows the new TIMES database dialog over the active window: the full path of the database it
// made, nothing when it was cancelled. The dialog of the other model family is not built; there
// the command does nothing.
std::optional<std::string> ShowNewDatabase();

}  // namespace newdb
