#include "xchg/command_checks.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/folders/not_a_file.h"
#include "platform/folders/paths.h"

namespace xchg {

bool TableHolds(dao::Database& db, const char* table, const char* field, const std::string& value) {
  return db.Scalar(std::string("SELECT COUNT(*) FROM ") + table + " WHERE " + field + " = ?", {value}).ToLong() > 0;
}

std::optional<std::string> ChoiceRefusal(const std::string& list, const std::vector<std::string>& names,
                                         const std::vector<std::string>& offered,
                                         const std::function<std::string(const std::string& name)>& notOffered) {
  for (auto name = names.begin(); name != names.end(); ++name) {
    if (name->empty()) return "the list " + list + " holds an empty name";
    if (std::find(names.begin(), name, *name) != name) return *name + " is named twice";
    if (std::find(offered.begin(), offered.end(), *name) == offered.end()) return notOffered(*name);
  }
  return std::nullopt;
}

std::optional<std::string> InputFileRefusal(const std::string& path) {
  if (folders::FolderExists(path)) return folders::FolderNotFileText(path);
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    std::fclose(file);
    return std::nullopt;
  }
  return "Could not open the file " + path + ": " + std::strerror(errno);
}

std::optional<std::string> OutputFileRefusal(const std::string& path) {
  if (folders::FolderExists(path)) return folders::FolderNotFileText(path);
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  const std::string folder = parent.empty() ? "." : parent.string();
  if (!folders::FolderExists(folder)) return "Cannot write " + path + ": the folder " + folder + " does not exist";
  if (::access(folder.c_str(), W_OK) != 0)
    return "Cannot write " + path + ": the folder " + folder + " cannot be written to";
  return std::nullopt;
}

}  // namespace xchg
