#pragma once
// File, New Database of the main window.

#include <optional>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace newdb {

// Shows the new-database dialog of the settings' model family over the active window: the full path
// of the database it made, nothing when it was cancelled or the creation failed. The open model
// (null while none is open) limits the other family's description. The dialog speaks through
// `prompt`.
std::optional<std::string> ShowNewDatabase(ui::Prompt& prompt, const core::Settings& settings,
                                           const database::OpenModel* openModel);

}  // namespace newdb
