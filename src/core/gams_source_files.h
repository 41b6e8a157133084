#pragma once
// The files of the GAMS source folder that come with the program: the scripts of the two steps of
// the data dictionary import, the template of the run control file and its two default copies,
// from which a template the user removed is made again. They are installed beside the program and
// copied into a GAMS source folder that lacks them.

#include <string>

#include "platform/folders/program_folders.h"

namespace core {

inline constexpr const char* kImportDDScript1 = "IMPGAMSDD1.CMD";
inline constexpr const char* kImportDDScript2 = "IMPGAMSDD2.CMD";
inline constexpr const char* kRunControlTemplate = "Template.GEN";
inline constexpr const char* kDefaultRunTemplate = "DefaultTemplate.GEN";
inline constexpr const char* kDefaultRegionRunTemplate = "DefaultRegionTemplate.GEN";

// Copies into the folder, when it exists, the installed files it lacks; a file already there is
// never replaced. Failures leave the folder without the file (the import's checks and the run tell
// the user); the report names them.
folders::SeedReport CopyGamsSourceFiles(const std::string& gamsSourceFolderPath);

}  // namespace core
