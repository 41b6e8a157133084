/*
 * Holds the includes of a source tree against a table of which folder links which. ReadFolderLinks
 * loads the table; CheckIncludes and OutsideFloors then place every file and include in a table
 * folder by the longest matching prefix, follow the links from there, and return what breaks the
 * rule as Violations, which Describe turns into text. CheckIncludes asks whether an include is
 * covered by links, OutsideFloors whether one part of the tree stays on a few chosen floors,
 * whatever its links allow.
 */
#include "layering_check.h"

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace layering {

namespace {

// The folder of `path` (a "/"-separated path below src/) whose library it belongs to: the longest
// folder of the table that holds it; empty when none does.
std::string OwningFolder(const std::string& path, const FolderLinks& links) {
  std::string best;
  // The added "/" keeps a folder "runs" from claiming "runsheet/a.h". With both "platform" and
  // "platform/dao" in the table, "platform/dao/x.h" belongs to the latter.
  for (const auto& [folder, linked] : links)
    if (path.starts_with(folder + "/") && folder.size() > best.size()) best = folder;
  return best;
}

// A folder and what it links, followed through the links of every folder reached that `through`
// lets pass (all of them when it is empty): everything the folder may include.
std::set<std::string> Reachable(const std::string& folder, const FolderLinks& links,
                                const std::function<bool(const std::string&)>& through = {}) {
  std::set<std::string> reached{folder};
  std::vector<std::string> pending{folder};
  while (!pending.empty()) {
    const std::string next = pending.back();
    pending.pop_back();
    const auto found = links.find(next);
    // A folder that is linked but has no line of its own ends the path there.
    if (found == links.end()) continue;
    // A folder is queued only when first inserted, so links that form a circle still end. One that
    // `through` refuses stays in the result, but its own links are not followed.
    for (const std::string& linked : found->second)
      if (reached.insert(linked).second && (!through || through(linked))) pending.push_back(linked);
  }
  return reached;
}

bool IsSourceFile(const fs::path& path) { return path.extension() == ".h" || path.extension() == ".cpp"; }

bool Within(const std::string& path, const std::string& folder) {
  return path == folder || path.starts_with(folder + "/");
}

// Calls `each` with the line number and the quoted path of every include of the file that names a
// folder.
template <typename Each>
void ForEachFolderInclude(const fs::path& file, Each each) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::ifstream in(file);
  std::string text;
  std::smatch match;
  for (int number = 1; std::getline(in, text); ++number) {
    if (!std::regex_search(text, match, kInclude)) continue;
    // Copied out, because the match only points into `text`, which the next getline overwrites.
    const std::string include = match[1];
    if (include.find('/') != std::string::npos) each(number, include);
  }
}

}  // namespace

FolderLinks ReadFolderLinks(const fs::path& table) {
  std::ifstream in(table);
  // Without this a missing table would read as one with no folders, and OutsideFloors would find
  // no links to report.
  if (!in) throw std::runtime_error("cannot read " + table.string());
  FolderLinks links;
  std::string line;
  while (std::getline(in, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // The entry is made even when nothing follows the colon: "core:" is then a known folder that
    // links nothing, which OwningFolder can still find.
    std::set<std::string>& linked = links[line.substr(0, colon)];
    std::istringstream rest(line.substr(colon + 1));
    for (std::string folder; rest >> folder;) linked.insert(folder);
  }
  return links;
}

std::vector<Violation> CheckIncludes(const fs::path& srcRoot, const FolderLinks& links) {
  std::vector<Violation> violations;
  std::map<std::string, std::set<std::string>> reachable;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(srcRoot)) {
    if (!entry.is_regular_file() || !IsSourceFile(entry.path())) continue;
    const std::string file = entry.path().lexically_relative(srcRoot).generic_string();
    const std::string own = OwningFolder(file, links);
    if (own.empty()) {
      violations.push_back({file, 0, "", "its folder has no library in the build files"});
      continue;
    }
    // Worked out once for each owning folder. The set holds the folder itself, so includes within
    // it pass.
    if (!reachable.contains(own)) reachable[own] = Reachable(own, links);
    ForEachFolderInclude(entry.path(), [&](int number, const std::string& include) {
      const std::string target = OwningFolder(include, links);
      if (target.empty())
        violations.push_back({file, number, include, "no library of the build files has that folder"});
      else if (!reachable[own].contains(target))
        violations.push_back({file, number, include, own + " does not link " + target + " in the build files"});
    });
  }
  return violations;
}

std::vector<Violation> OutsideFloors(const fs::path& srcRoot, const FolderLinks& links, const std::string& folder,
                                     const std::vector<std::string>& floors) {
  std::string floorNames;
  for (const std::string& floor : floors) floorNames += (floorNames.empty() ? "" : ", ") + floor;
  const auto onFloor = [&](const std::string& target) {
    for (const std::string& floor : floors)
      if (Within(target, floor)) return true;
    return false;
  };
  const auto outside = [&](const std::string& target) { return !Within(target, folder) && !onFloor(target); };
  // This decides what is followed, `outside` what is reported. With folder "runs", floor "core"
  // and the table "runs: core shell", "core: dao", "shell: forms", the walk from runs reaches
  // core, shell and forms; shell and forms are reported, while dao, linked only by the floor, is
  // never reached.
  const auto offFloor = [&](const std::string& target) { return !onFloor(target); };
  const std::string why = "outside " + floorNames;

  std::vector<Violation> violations;
  for (const auto& [each, linked] : links)
    if (Within(each, folder))
      for (const std::string& reached : Reachable(each, links, offFloor))
        if (outside(reached)) violations.push_back({each, 0, "", "links " + reached + ", " + why});
  // The links are judged from the table alone; the directory iterator below would throw on a
  // folder that is not there.
  if (!fs::is_directory(srcRoot / folder)) return violations;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(srcRoot / folder)) {
    if (!entry.is_regular_file() || !IsSourceFile(entry.path())) continue;
    const std::string file = entry.path().lexically_relative(srcRoot).generic_string();
    ForEachFolderInclude(entry.path(), [&](int number, const std::string& include) {
      const std::string target = OwningFolder(include, links);
      // An include that no table folder owns is left to CheckIncludes.
      if (!target.empty() && outside(target)) violations.push_back({file, number, include, why});
    });
  }
  return violations;
}

std::string Describe(const Violation& violation) {
  std::string text = violation.file;
  if (violation.line > 0) text += ":" + std::to_string(violation.line) + ": includes \"" + violation.include + "\"";
  return text + ": " + violation.why;
}

}  // namespace layering
