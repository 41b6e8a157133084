#pragma once
// The files of the GAMS source folder that come with the program: the two steps of the data
// dictionary import and the default run control file templates. They are installed beside the
// program and copied into a GAMS source folder that lacks them.

#include <string>

namespace core {

inline constexpr const char* kImportDDScript1 = "IMPGAMSDD1.CMD";
inline constexpr const char* kImportDDScript2 = "IMPGAMSDD2.CMD";
inline constexpr const char* kDefaultRunTemplate = "DefaultTemplate.GEN";
inline constexpr const char* kDefaultRegionRunTemplate = "DefaultRegionTemplate.GEN";

// Copies into the folder, when it exists, the installed files it lacks; a file already there is
// never replaced. Failures leave the folder without the file (the import's checks and the run's
// template check tell the user).
void CopyGamsSourceFiles(const std::string& gamsSourceFolderPath);

}  // namespace core
