#pragma once
// The folders an opened model database names: the GAMS source and work folders, the work folder
// and the databases folder. Each is kept as a folder name under the program folder; a database
// that names no existing folder gets the family's default name, written back into its settings.

#include <string>
#include <string_view>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace basGlob {

// Settles the model's GAMS code variant, resolves the four folder names of `settings` from the
// model's settings, tells whether the GAMS source folder holds a model of the SAGE variant
// ("*.MTS"), drops "-SAGE" from the default model when it does not, and creates the GAMS work
// folder and its save folder when missing. A failure is reported and ends the procedure; the
// folders not yet resolved keep their default names.
void SetFileLocations(ui::Prompt& prompt, database::OpenModel& model, core::Settings& settings, bool timesFamily);

// The last folder name of the path the model stores under `key` when that path names an existing
// folder (the stored path is kept). Otherwise the program folder joined with `defaultName` is
// stored under the key and `defaultName` returned. A failure is reported and gives "".
std::string GetFolderNameFromTblUniversal(ui::Prompt& prompt, database::OpenModel& model, std::string_view key,
                                          const std::string& defaultName);

}  // namespace basGlob

namespace modUtilities {

// Creates the GAMS work folder and then its save subfolder of `settings` under the program folder
// when they are missing, telling the user of each when asked to. A file-system failure raises
// std::filesystem::filesystem_error.
void CreateGamsWorkAndSaveFolders(ui::Prompt& prompt, const std::string& programFolder, const core::Settings& settings,
                                  bool showMessages);

}  // namespace modUtilities
