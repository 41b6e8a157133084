/*
 * Resolves the GAMS folder names through folders::ProgramPath on every call and stores nothing, so
 * a changed setting counts from the next call; GamsWorkFile builds on GamsWorkPath.
 */
#include "runs/run_folders.h"

#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"

namespace runs {

std::string GamsSourcePath(const core::Settings& settings) { return folders::ProgramPath(settings.GamsSourceFolder); }
std::string GamsWorkPath(const core::Settings& settings) { return folders::ProgramPath(settings.GamsWorkFolder); }
std::string GamsSavePath(const core::Settings& settings) { return folders::ProgramPath(settings.GamsSaveFolder); }
std::string GamsWorkFile(const core::Settings& settings, const std::string& name) {
  return folders::JoinPath(GamsWorkPath(settings), name);
}

}  // namespace runs
