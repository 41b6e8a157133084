#include "database/backup_copy.h"

#include <filesystem>

#include "platform/folders/file_copy.h"

namespace modDatabase {

std::string BackupFilePath(std::string_view databasePath) {
  std::filesystem::path backup(databasePath);
  backup.replace_extension(".bak");
  if (backup == std::filesystem::path(databasePath)) backup += ".bak";
  return backup.string();
}

// A copy cut short never replaces the previous backup.
void MakeBackupCopy(const std::string& databasePath) {
  folders::CopyFileComplete(databasePath, BackupFilePath(databasePath));
}

}  // namespace modDatabase
