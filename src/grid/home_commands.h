#pragma once
// What the main window asks of the data grids. Not built yet: the filter form is cancelled.

#include <optional>
#include <string>

namespace grid {

// The TS and TID filter form for every item of the current tab: the row comparison option
// chosen, nothing when cancelled.
std::optional<std::string> ShowFilterFormForSelectAll();

}  // namespace grid
