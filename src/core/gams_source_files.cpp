/*
 * Seeds a GAMS source folder with the five named files it lacks, after checking that it exists; a
 * missing folder gives an empty report.
 */
#include "core/gams_source_files.h"

#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"

namespace core {

folders::SeedReport CopyGamsSourceFiles(const std::string& gamsSourceFolderPath) {
  if (!modUtilities::FolderExists(gamsSourceFolderPath)) return {};
  return folders::SeedFolder(gamsSourceFolderPath, {kImportDDScript1, kImportDDScript2, kRunControlTemplate,
                                             kDefaultRunTemplate, kDefaultRegionRunTemplate});
}

}  // namespace core
