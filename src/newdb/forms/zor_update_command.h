#pragma once
// File, "Update System Tables from Excel..." of the main window.

#include <string>

#include "core/settings.h"
#include "database/session_port.h"
#include "platform/prompt/prompt.h"

namespace launcher {
class Launcher;
}

namespace newdb {

// Shows the system table update dialog over the active window, on the open model's database file
// ("" while none is open), which `session` closes around a run; `launcher` shows the log. The
// dialog speaks through `prompt`.
void ShowZorUpdate(ui::Prompt& prompt, const std::string& openDatabase, database::SessionPort& session,
                   launcher::Launcher& launcher, const core::Settings& settings);

}  // namespace newdb
