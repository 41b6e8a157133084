#pragma once
// The process topology check, as the Edit menu runs it: parameter rows of processes that name a
// commodity outside the process's topology are written to a log in the work folder and, when
// asked, deleted.
//
// A run: confirmation (deleting only), work tables rebuilt, log created, header, scans, total, log
// closed, report. The deletions of a run are one transaction, kept only when every scan ran to its
// end and the whole log was written; otherwise nothing is deleted. When a work table cannot be
// built, nothing is checked.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/keyed_collection.h"
#include "platform/prompt/prompt.h"

namespace launcher {
class Launcher;
}

namespace modDatabase {

// Time-series and time-independent rows of `db`. `scenarios`: the names of the selected scenarios;
// `regions` the regions to check; `workFolder` the work folder's name under the program folder,
// where the log is written; `textEditor` the user's text editor, which `launcher` starts to show it.
void ListOrDeleteParamsNotMatchingProcessTopology(ui::Prompt& prompt, launcher::Launcher& launcher, dao::Database& db,
                                                  std::string_view workFolder, const std::string& textEditor,
                                                  const std::vector<std::string>& scenarios,
                                                  const dao::KeyedCollection<std::string>& regions, bool deleting);

// COM_GMAP rows of the commodity groups that the processes' data rows name.
void ListOrDeleteCOM_GMAPParamsNotMatchingProcessTopology(ui::Prompt& prompt, launcher::Launcher& launcher,
                                                          dao::Database& db, std::string_view workFolder,
                                                          const std::string& textEditor,
                                                          const std::vector<std::string>& scenarios,
                                                          const dao::KeyedCollection<std::string>& regions,
                                                          bool deleting);

}  // namespace modDatabase
