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
  const std::string backup = BackupFilePath(databasePath);
  // The copy is made under another name and takes the backup's name only when complete, so
  // that a copy cut short never replaces the previous backup.
  const std::string partial = backup + ".partial";
  try {
    std::filesystem::copy_file(databasePath, partial, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(partial, backup);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw;
  }
}

}  // namespace modDatabase
