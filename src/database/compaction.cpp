#include "database/compaction.h"

#include <cmath>
#include <filesystem>

#include "platform/dao/database.h"
#include "platform/folders/paths.h"

namespace database {

namespace fs = std::filesystem;

namespace {

// A file beside the database named after it with another extension; never the database itself.
std::string SideFile(const std::string& database, const char* extension) {
  const std::string side = folders::ChangeExtension(database, extension);
  return side == database ? database + extension : side;
}

void RemoveIfPresent(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) throw fs::filesystem_error("Could not delete the file", path, error);
}

}  // namespace

long long FileSizeInMegabytes(const std::string& path) {
  std::error_code error;
  const auto bytes = fs::file_size(path, error);
  if (error) return -1;
  return static_cast<long long>(std::nearbyint(static_cast<double>(bytes) / 1048576.0));
}

void CompactDatabaseFile(const std::string& path, const dao::CompactOptions& options) {
  const std::string copy = SideFile(path, ".tmp");
  RemoveIfPresent(copy);
  dao::CompactDatabaseInto(path, copy, options);  // a complete, checked copy; the database is not touched
  RemoveIfPresent(SideFile(path, ".bak"));
  fs::rename(copy, path);  // replaces the database in one step
}

}  // namespace database
