#include "current_objects_check.h"

#include <fstream>
#include <iterator>
#include <regex>

namespace currentobjects {

namespace fs = std::filesystem;

namespace {

const std::set<std::string> kAccessorFiles = {"database/current_model.h", "database/current_model.cpp"};

bool CallsAnAccessor(const fs::path& file) {
  static const std::regex call(R"(\b(database::(Model|CurrentModel|ModelDatabase|ParamDataRecordset)|core::State|)"
                               R"(scenarios::CurrentSelection)\s*\(\s*\))");
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return std::regex_search(text, call);
}

}  // namespace

std::set<std::string> CallersOutsideTheShell(const fs::path& srcRoot) {
  std::set<std::string> callers;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(srcRoot)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
    const std::string relative = fs::relative(path, srcRoot).generic_string();
    const std::string folder = relative.substr(0, relative.find('/'));
    if (kAllowedFolders.contains(folder) || kAccessorFiles.contains(relative)) continue;
    if (CallsAnAccessor(path)) callers.insert(relative);
  }
  return callers;
}

std::set<std::string> ReadList(const fs::path& listFile) {
  std::set<std::string> listed;
  std::ifstream in(listFile);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.front() != '#') listed.insert(line);
  return listed;
}

}  // namespace currentobjects
