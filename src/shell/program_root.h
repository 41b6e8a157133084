#pragma once
// What the program folder receives from the install folder when the program starts.

#include <string>

#include "platform/prompt/prompt.h"

namespace shell {

// Copies into the program folder the template databases it lacks. Run before the main window is
// made: its start-up works in the program folder.
void SeedTemplates(ui::Prompt& prompt);

// Puts the demonstration model into the default databases folder (a folder name under the program
// folder), unless a file of its name is already there. Run once the default folder names are known.
void SeedDemoModel(ui::Prompt& prompt, const std::string& databasesFolder);

}  // namespace shell
