#include "current_objects_check.h"

#include <fstream>
#include <regex>
#include <string>

namespace currentobjects {

namespace fs = std::filesystem;

namespace {

const char* const kAccessorCall =
    R"(\b(database::(Model|CurrentModel|ModelDatabase|ModelDatabaseIsOpen|ParamDataRecordset)|core::State|)"
    R"(scenarios::CurrentSelection)\s*\(\s*\)|\bSetCurrentModel\b)";

// A call is looked for within one line. Every name the pattern looks for holds one of these words;
// the regular expression, slow on a whole file, only runs on the lines that hold one.
bool MayMatch(const std::string& line) {
  for (const char* word : {"Model", "State", "Selection", "ParamDataRecordset"})
    if (line.find(word) != std::string::npos) return true;
  return false;
}

bool Matches(const fs::path& file, const std::regex& pattern) {
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);)
    if (MayMatch(line) && std::regex_search(line, pattern)) return true;
  return false;
}

}  // namespace

std::set<std::string> AccessorCallers(const fs::path& root) {
  static const std::regex call(kAccessorCall);
  std::set<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
    if (Matches(path, call)) found.insert(fs::relative(path, root).generic_string());
  }
  return found;
}

std::set<std::string> ReadList(const fs::path& listFile) {
  std::set<std::string> listed;
  std::ifstream in(listFile);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.front() != '#') listed.insert(line);
  return listed;
}

}  // namespace currentobjects
