#pragma once
// The scripts of the GAMS source folder that come with the program: the two steps of the data
// dictionary import. They are installed beside the program and copied into a GAMS source folder
// that lacks them.

#include <string>

namespace core {

inline constexpr const char* kImportDDScript1 = "IMPGAMSDD1.CMD";
inline constexpr const char* kImportDDScript2 = "IMPGAMSDD2.CMD";

// Copies into the folder, when it exists, the installed scripts it lacks; a script already there is
// never replaced. Failures leave the folder without the script (the import's checks tell the user).
void CopyGamsSourceScripts(const std::string& gamsSourceFolderPath);

}  // namespace core
