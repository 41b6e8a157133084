#pragma once
// File, "Increase Scenario and Case Name Length..." of the main window.

#include <functional>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace newdb {

// Shows the name-length dialog over the active window on the model's database; true when it closed
// through OK, when the caller reopens the database. `beforeWidening` runs just before the columns
// are widened. The dialog speaks through `prompt`.
bool ShowIncreaseNameLength(ui::Prompt& prompt, database::OpenModel& model, std::function<void()> beforeWidening = {});

}  // namespace newdb
