#pragma once
// The six locations of the File Locations dialog and what choosing a folder for one of them
// changes: the default folder names in the user's settings, or the folders of the open database
// in its tblUniversal and in the program's current folder names.

#include <array>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace shell {

// The rows, in the dialog's order; each row's key and caption is its name.
inline constexpr std::array<const char*, 6> kLocationRows = {"GAMS Source",      "GAMS Work",   "Zorvel Work",
                                                             "Zorvel Databases", "Text Editor", "Terminal"};
inline constexpr const char* kTextEditorRow = "Text Editor";
inline constexpr const char* kTerminalRow = "Terminal";

// The location a row shows: a folder under the program folder named by the default name
// (defaultMode) or by the current folder name of the open database; the text editor's command; the
// command of the terminal that model runs are shown in (launcher::ChooseRunTerminal), or, without
// one, that they run in the background.
std::string LocationOfRow(const core::Settings& settings, const std::string& row, bool defaultMode);

// The user's terminal command for model runs (empty: the desktop's terminal), kept in the user's
// settings for every database.
std::string TerminalSetting();
void SetTerminalSetting(const std::string& command);

// Takes the chosen folder (a full path under the program folder) for a folder row into the
// settings; a GAMS source
// folder first receives the installed scripts it lacks. Default mode:
// its last folder name becomes the row's default name and is stored at once under "File
// Locations". Open database (`model`; error 91 when null): it becomes the current folder name and
// its full path is written to the row's tblUniversal key; a new GAMS source folder is checked for
// SAGE models first, a new GAMS work folder gets its missing work and save folders (each creation
// told to the user).
void ApplyFolderChoice(ui::Prompt& prompt, core::Settings& programSettings, database::OpenModel* model,
                       const std::string& row, const std::string& path, bool defaultMode);

// Whether the current GAMS source folder offers SAGE models (a "*.MTS" file), kept in the settings.
// When it does not, a
// default model variant of the open database that names "-SAGE" loses that part, and the user is
// told of the change. `model` is the open model (error 91 when null and it is needed).
void CheckSageModelsAvailable(ui::Prompt& prompt, core::Settings& programSettings, database::OpenModel* model);

}  // namespace shell
