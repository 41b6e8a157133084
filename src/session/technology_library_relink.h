#pragma once
// Re-establishing the link of an opened model database to its technology data library.

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace launcher {
class Launcher;
}
namespace library {
class LibraryDialogs;
}

namespace session {

// Reads the library file and whether it was in use when the database was last closed; asks
// whether to link again when it was not; links to a valid library, through the check dialog of
// `dialogs` when the library changed, and reports the outcome. TechnologyLibraryLinked is True
// only when the link was made. The settings give the work folder and the text editor of the
// link's report.
void RelinkTechnologyLibrary(ui::Prompt& prompt, library::LibraryDialogs& dialogs, launcher::Launcher* launcher,
                             database::OpenModel& model, const core::Settings& settings);

}  // namespace session
