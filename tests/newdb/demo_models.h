#pragma once
// The demonstration models that other front ends wrote as data dictionary files, kept outside the
// repository, and the order in which their scenario files import.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "support/environment.h"

namespace newdbtest {

inline std::filesystem::path ModelsFolder() {
  return std::filesystem::path(testsupport::SourceFolder()) / ".." / "shared" / "data" / "dd";
}

// The DemoS models, by folder name.
inline const std::vector<std::string> kDemoModels = {"DemoS_001", "DemoS_004", "DemoS_007-all", "DemoS_012-all"};

// A test's name for a model's folder: "DemoS_007-all" becomes "DemoS_007_all".
inline std::string ModelTestName(std::string folder) {
  std::replace(folder.begin(), folder.end(), '-', '_');
  return folder;
}

// The scenario files of a model, by name without ".dd", in an order that imports each after the
// files declaring the items it names: the new technologies and industries first, then the others by
// name. The base, the system settings and the RUN file's sets are not scenario files.
inline std::vector<std::string> ScenarioFiles(const std::filesystem::path& folder) {
  static const std::vector<std::string> kFirst = {"new-ind", "newtechs"};
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().stem().string();
    if (name != "base" && name != "syssettings" && name != "ts" && name != "milestonyr") names.push_back(name);
  }
  const auto rank = [](const std::string& name) {
    const auto at = std::find(kFirst.begin(), kFirst.end(), name);
    return std::make_pair(at - kFirst.begin(), name);
  };
  std::sort(names.begin(), names.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  return names;
}

// The scenario a scenario file goes into: its name in capitals, as a scenario name is written.
inline std::string ScenarioOf(std::string file) {
  for (char& c : file) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return file;
}

}  // namespace newdbtest
