/*
 * Collects the files a command must not write over and checks a target against them. A command
 * passes its inputs to FilesInUse, hands the list to RefusedOverwrite before writing, and stops
 * when that returns true. Comparing paths is left to folders::FileInUseAt.
 */
#include "database/overwrite_refusal.h"

#include "core/line_break.h"
#include "platform/prompt/prompt.h"

namespace database {

std::vector<folders::FileInUse> FilesInUse(const OpenModel* model, std::vector<folders::FileInUse> read) {
  if (!model) return read;
  read.push_back({model->ModelDatabasePath, "the model database"});
  if (model->TechnologyLibraryLinked) read.push_back({model->TechnologyLibraryFile, "the technology library database"});
  return read;
}

std::vector<folders::FileInUse> FilesInUse(const dao::Database& db) { return {{db.Path(), "the model database"}}; }

std::string OpenFileOverwriteText(const std::string& path) {
  return "You cannot overwrite '" + path + "' while it is already open.";
}

bool RefusedOverwrite(ui::Prompt& prompt, const std::string& target, const std::vector<folders::FileInUse>& files) {
  const std::optional<folders::FileInUse> file = folders::FileInUseAt(target, files);
  if (!file) return false;
  // Both paths are shown, since the target may reach the same file under a different name.
  prompt.Say(OpenFileOverwriteText(target) + kLineBreak + "It is " + file->role + " '" + file->path + "'.",
             ui::Buttons::OK, ui::Icon::Exclamation, kOpenFileOverwriteTitle);
  return true;
}

}  // namespace database
