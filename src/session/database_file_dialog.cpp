/*
 * Describes the dialog for choosing a model database file, placing the given folder under the
 * program folder. It only fills in the description; showing it is left to the caller.
 */
#include "session/database_file_dialog.h"

#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"

namespace session {

ui::FileDialog DatabaseFileDialog(const std::string& title, const std::string& databasesFolder) {
  ui::FileDialog dialog;
  dialog.title = title;
  dialog.folder = folders::JoinPath(folders::ProgramRoot(), databasesFolder);
  dialog.filters = {"Access Database (*.mdb)|*.mdb"};
  dialog.defaultExtension = "mdb";
  return dialog;
}

}  // namespace session
