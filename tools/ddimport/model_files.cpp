/*
 * Sorts a model folder's DD files into groups, lists what must be read before a given file, and
 * derives a scenario name from a file name. AddModelFolder stores path strings in a ModelFiles,
 * and ContextOf finds a file there by comparing the same strings, so callers must pass a path
 * exactly as stored.
 */
#include "ddimport/model_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace ddimport {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool HoldsDDFile(const std::string& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && Lower(entry.path().extension().string()) == ".dd") return true;
  return false;
}

}  // namespace

void AddModelFolder(const std::string& folder, ModelFiles& files) {
  if (!HoldsDDFile(folder)) throw std::runtime_error(folder + " holds no .dd file");
  if (!fs::exists(fs::path(folder) / "base.dd")) throw std::runtime_error(folder + " holds no base.dd");
  // Holds for the whole ModelFiles: files named singly beside a folder then also get every other
  // file as context.
  files.fromFolder = true;
  for (const char* name : {"base.dd", "syssettings.dd"})
    if (fs::exists(fs::path(folder) / name)) files.base.push_back((fs::path(folder) / name).string());
  for (const char* name : {"ts.dd", "milestonyr.dd"})
    if (fs::exists(fs::path(folder) / name)) files.runSets.push_back((fs::path(folder) / name).string());
  std::vector<std::string> scenarios;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = Lower(entry.path().filename().string());
    if (!entry.is_regular_file() || Lower(entry.path().extension().string()) != ".dd") continue;
    if (name == "base.dd" || name == "syssettings.dd" || name == "ts.dd" || name == "milestonyr.dd") continue;
    scenarios.push_back(entry.path().string());
  }
  // Directory iteration has no specified order; sorting makes the import order repeatable.
  std::sort(scenarios.begin(), scenarios.end());
  files.scenarios.insert(files.scenarios.end(), scenarios.begin(), scenarios.end());
}

std::vector<std::string> ContextOf(const ModelFiles& files, const std::string& file) {
  std::vector<std::string> context = files.runSets;
  for (const std::vector<std::string>* group : {&files.base, &files.scenarios})
    for (const std::string& other : *group) {
      if (other == file) {
        // With a, b and c named singly, b gets the run sets and a; the break leaves only the inner
        // loop.
        if (!files.fromFolder) break;  // named files: those before it
        continue;
      }
      context.push_back(other);
    }
  return context;
}

std::string ScenarioNameOf(const std::string& file, size_t width, const std::set<std::string>& taken) {
  std::string name = fs::path(file).stem().string();
  for (char& c : name) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) && c != '_' &&
        c != '-')
      c = '_';
  }
  // An empty stem passes this test too and becomes "_". The underscore counts toward the width.
  if (name.find_first_not_of("0123456789") == std::string::npos) name = "_" + name;
  name = name.substr(0, width);
  if (!taken.contains(name)) return name;
  for (int number = 2;; ++number) {
    const std::string suffix = std::to_string(number);
    // The number replaces the last characters only when the width requires it: at width 8,
    // DEMANDHI becomes DEMANDH2, later DEMAND10, while LOW becomes LOW2.
    const std::string candidate = name.substr(0, width - std::min(width, suffix.size())) + suffix;
    if (!taken.contains(candidate)) return candidate;
  }
}

}  // namespace ddimport
