#include "core/gams_source_scripts.h"

#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"

namespace core {

void CopyGamsSourceScripts(const std::string& gamsSourceFolderPath) {
  if (!modUtilities::FolderExists(gamsSourceFolderPath)) return;
  folders::SeedFolder(gamsSourceFolderPath, {kImportDDScript1, kImportDDScript2});
}

}  // namespace core
