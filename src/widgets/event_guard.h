#pragma once
// An exception must not leave a Qt slot, where Qt cannot handle it: the handlers of menu entries,
// buttons and combos run through this guard, which tells the user of a failure and returns.

#include <functional>
#include <string>

namespace widgets {

// Runs the handler; a failure is shown as "Unexpected error in <where>: <number> <description>"
// with "Please contact Veltrane!" on a line of its own.
void RunTellingFailure(const std::string& where, const std::function<void()>& handler);

}  // namespace widgets
