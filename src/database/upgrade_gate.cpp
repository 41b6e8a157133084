/*
 * Decides at the opening of a model whether its database must be upgraded, and prepares the file
 * for it. The stored DbValue is compared with the target version; an older database leads to the
 * question to the user, then to the removal of an old manual, the backup and the template upgrade,
 * in that order. Nothing is changed before the user agrees. Exceptions from these steps end in one
 * warning and False.
 */
#include "database/upgrade_gate.h"

#include <filesystem>

#include "core/error_text.h"
#include "database/backup_copy.h"
#include "database/error_words.h"
#include "database/schema_version.h"
#include "database/sql_lookups.h"
#include "database/template_upgrade.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

namespace {

// The manual of the workbook facilities that an upgraded database replaces. A manual that cannot
// be removed (a read-only install) does not stop the upgrade.
void RemoveObsoleteManual() {
  // The error_code overload reports a failed removal here instead of throwing, and a manual that
  // is already gone is no error either.
  std::error_code ignored;
  std::filesystem::remove(
      folders::JoinPath(folders::InstallFolder(), "UserManuals/ZORVEL-TIMESv6 Smart Excel Workbook Manual.pdf"),
      ignored);
}

// Closes the model database, copies its file to the backup and opens it again exclusively.
void BackUpModelDatabase(database::OpenModel& model) {
  // Taken first, because the path can no longer be asked for once the handle is reset.
  const std::string path = database::DatabaseOf(model).Path();
  // The file is closed before it is copied. If the copy or the reopening throws, ModelDatabase
  // stays empty; after a success it is a new object, so references to the old one must not be kept
  // across this call.
  model.ModelDatabase.reset();
  MakeBackupCopy(path);
  model.ModelDatabase = dao::Database::Open(path, dao::OpenMode::Exclusive);
}

}  // namespace

bool ConfirmDatabaseUpdate(ui::Prompt& prompt, const std::string& databasePath, const std::string& currentVersion,
                           const std::string& targetVersion) {
  const std::string text =
      "The current database (" + databasePath + ") is version " + currentVersion + " \n" +
      "and needs to be updated to make version " + targetVersion + " facilities available.\n\n" +
      "Click on 'OK' to perform the update.  Before the update occurs a backup copy of version " + currentVersion +
      " of the database \n" + "will automatically be created with filetype of .bak rather than .mdb.\n\n" +
      "If you click on 'Cancel' no update will be performed and the database will close.";
  if (prompt.Say(text, ui::Buttons::OKCancel, ui::Icon::Exclamation,
                 "Update current database to provide version " + targetVersion + " facilities?") == ui::Answer::OK)
    return true;
  ShowInformation(
      prompt,
      "You cancelled the update of the current database to version " + targetVersion + ". The database will close.",
      "User Cancelled Database Update to version " + targetVersion);
  return false;
}

bool UpdateDatabaseSystemTablesToLatestVersion(ui::Prompt& prompt, database::OpenModel& model,
                                               const std::string& targetVersion) {
  try {
    const std::string current =
        basGlob::LookupValue(database::DatabaseOf(model), "tblUniversal", "Key", dao::Value("DbValue"), "Value").ToText();
    // Compares the numbers that GetVersionNumber yields, not the texts. An equal or newer database
    // passes without any question.
    if (GetVersionNumber(current) >= GetVersionNumber(targetVersion)) return true;
    if (!ConfirmDatabaseUpdate(prompt, database::DatabaseOf(model).Path(), current, targetVersion)) return false;
    RemoveObsoleteManual();
    BackUpModelDatabase(model);
    // Fetches the database through the model again, since the backup has just replaced the handle.
    return UpdateDatabaseSystemTablesFromTemplateDatabase(prompt, model, targetVersion);
  } catch (const std::exception& e) {
    // Catches std::exception and not only database errors, so that failures of the file copy are
    // reported here as well.
    core::ShowWarning(prompt, "Unexpected error in modDatabase::UpdateDatabaseSystemTablesToLatestVersion - " +
                                  NumberAndDescription(e) + "\nPlease contact Veltrane!");
    return false;
  }
}

}  // namespace modDatabase
