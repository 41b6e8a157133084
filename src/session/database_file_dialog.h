#pragma once
// The main window's dialog for choosing a model database file, shared by File, Open and the
// compaction of a closed database.

#include <string>

#include "platform/prompt/prompt.h"

namespace session {

// The dialog with its title, starting in the databases folder (a folder name under the program
// folder) and offering *.mdb files.
ui::FileDialog DatabaseFileDialog(const std::string& title, const std::string& databasesFolder);

}  // namespace session
