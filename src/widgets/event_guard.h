#pragma once
// An exception must not leave a Qt slot, where Qt cannot handle it: the handlers of menu entries,
// buttons and combos run through this guard, which tells the user of a failure through the prompt
// given and returns.

#include <functional>
#include <string>

#include "platform/prompt/prompt.h"

namespace widgets {

// Runs the handler; a failure is shown as "Unexpected error in <where>: <number> <description>"
// with "Please contact Veltrane!" on a line of its own.
void RunTellingFailure(ui::Prompt& prompt, const std::string& where, const std::function<void()>& handler);

}  // namespace widgets
