#pragma once
// File, Import, GAMS DD: the data dictionary import dialog, shown modally.

#include "core/settings.h"
#include "newdb/gamsdd/times_gams_dd_import.h"
#include "platform/launcher/run_starter.h"

namespace newdb {

// The dialog with the program's settings, over the open model or none; `session` opens a database
// the import creates, `launcher` the text editor of its logs, `runStarter` the import's GAMS helper.
// The dialog speaks through `prompt`.
void ShowImportTIMESGAMSDD(ui::Prompt& prompt, core::Settings& settings, ImportTIMESGAMSDD::CurrentModelOf model,
                           database::SessionPort& session, launcher::Launcher& launcher,
                           launcher::RunStarter& runStarter);

}  // namespace newdb
