#include "runs/run_folders.h"

#include "core/program_state.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"

namespace runs {

std::string GamsSourcePath() { return folders::ProgramPath(core::State().GamsSourceFolder); }
std::string GamsWorkPath() { return folders::ProgramPath(core::State().GamsWorkFolder); }
std::string GamsSavePath() { return folders::ProgramPath(core::State().GamsSaveFolder); }
std::string GamsWorkFile(const std::string& name) { return folders::JoinPath(GamsWorkPath(), name); }

}  // namespace runs
