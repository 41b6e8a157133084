#pragma once
// File, New Database of the main window.

#include <optional>
#include <string>

namespace newdb {

// Shows the new-database dialog of the model family over the active window: the full path of the
// database it made, nothing when it was cancelled or the creation failed.
std::optional<std::string> ShowNewDatabase();

}  // namespace newdb
