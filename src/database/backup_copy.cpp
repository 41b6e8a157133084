#include "database/backup_copy.h"

#include <filesystem>

namespace modDatabase {

std::string BackupFilePath(std::string_view databasePath) {
  std::filesystem::path backup(databasePath);
  backup.replace_extension(".bak");
  if (backup == std::filesystem::path(databasePath)) backup += ".bak";
  return backup.string();
}

void MakeBackupCopy(const std::string& databasePath) {
  std::filesystem::copy_file(databasePath, BackupFilePath(databasePath),
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace modDatabase
