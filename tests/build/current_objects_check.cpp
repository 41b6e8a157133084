#include "current_objects_check.h"

#include <fstream>
#include <regex>
#include <string>

namespace currentobjects {

namespace fs = std::filesystem;

namespace {

const std::set<std::string> kAccessorFiles = {"database/current_model.h", "database/current_model.cpp"};

const char* const kAccessorCall =
    R"(\b(database::(Model|CurrentModel|ModelDatabase|ModelDatabaseIsOpen|ParamDataRecordset)|core::State|)"
    R"(scenarios::CurrentSelection)\s*\(\s*\))";

// A call is looked for within one line. Every name the patterns look for holds one of these words;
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

// The .h and .cpp files under `root`, outside `allowedFolders` and `exempt`, whose text matches.
std::set<std::string> FilesMatching(const fs::path& root, const std::set<std::string>& allowedFolders,
                                    const std::set<std::string>& exempt, const std::regex& pattern) {
  std::set<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
    const std::string relative = fs::relative(path, root).generic_string();
    const std::string folder = relative.substr(0, relative.find('/'));
    if (allowedFolders.contains(folder) || exempt.contains(relative)) continue;
    if (Matches(path, pattern)) found.insert(relative);
  }
  return found;
}

}  // namespace

std::set<std::string> CallersOutsideTheShell(const fs::path& srcRoot) {
  static const std::regex call(kAccessorCall);
  return FilesMatching(srcRoot, kAllowedFolders, kAccessorFiles, call);
}

std::set<std::string> TestsOpeningTheProgramsModel(const fs::path& testsRoot) {
  static const std::regex opening(
      std::string(kAccessorCall) +
      R"(|\b(OpenedModel|OpenModelFile|OpenModelOn|OpenModelTest|SetCurrentModel)\b)");
  return FilesMatching(testsRoot, kTestFoldersThatOpen, {}, opening);
}

std::set<std::string> ReadList(const fs::path& listFile) {
  std::set<std::string> listed;
  std::ifstream in(listFile);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.front() != '#') listed.insert(line);
  return listed;
}

}  // namespace currentobjects
