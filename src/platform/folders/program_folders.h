#pragma once
// The program's two folders. The program root is the per-user writable folder that the program
// calls its program folder: the GAMS and work folders, the databases folder and the templates live
// under it. The install folder holds the program and the template databases installed with it; a
// new root is seeded from there.

#include <string>
#include <string_view>
#include <vector>

namespace folders {

// $ZORVEL_HOME when set, else <user data folder>/ZorvelTIMES (~/.local/share/ZorvelTIMES).
std::string ProgramRoot();
// Tests: use this folder as the program root; an empty folder returns to the rule above.
void SetProgramRoot(const std::string& folder);
// A file or folder under the program root.
std::string ProgramPath(std::string_view name);

// The folder of the program's executable; for tests $ZORVEL_BUILD_DIR/bin when that is set.
std::string InstallFolder();
// Tests: use this folder as the install folder; an empty folder returns to the rule above.
void SetInstallFolder(const std::string& folder);
// For a tool built beside the program as <build>/tools/<name>/<name>: the install folder is the
// build's bin/ folder, where the program and the templates are, unless $ZORVEL_BUILD_DIR names it.
void UseInstallFolderOfBuiltTool();
// Sets the environment variable ZORVEL_INSTALL to the install folder, so that the programs the
// program starts (and their scripts) find what is installed with it.
void PublishInstallFolder();

struct SeedReport {
  std::vector<std::string> copied;  // paths under the root that were added
  std::vector<std::string> failed;  // paths under the root that could not be added
  std::string reason;               // why the first of them could not be added
};

// Creates the program root when missing and copies into it what it lacks of the entries of the
// install folder that match the name filters (wildcards as "*.mdb"). A matching folder is merged
// file by file. Nothing that exists in the root is ever overwritten, and a file that fails to copy
// leaves nothing behind under its name.
SeedReport SeedProgramRoot(const std::vector<std::string>& nameFilters = {"*.mdb"});
// The same for any folder: creates it when missing and copies into it what it lacks of the entries
// of the install folder that match the name filters.
SeedReport SeedFolder(const std::string& folder, const std::vector<std::string>& nameFilters);

}  // namespace folders
