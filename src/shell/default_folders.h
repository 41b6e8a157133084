#pragma once
// The default folders under the program folder that start-up creates when they are missing.

#include "core/settings.h"
#include "platform/prompt/prompt.h"

namespace shell {

// Creates the family's default GAMS source folder, GAMS work folder (with its save subfolder when
// the work folder itself is new) and work folder under the program folder when each is missing, and
// gives the GAMS source folder the installed scripts it lacks.
// A folder that cannot be created is reported to the user and the others are still made; the
// databases folder is left to the databases.
void CreateDefaultFolders(ui::Prompt& prompt, const core::FamilyConstants& family);

}  // namespace shell
