#pragma once
// The layering of src/: a file may include from its own folder and from the folders of the
// libraries its folder's library links, directly or through them, as the build files say. The
// build writes the links as a table (one line a folder: "<folder>: <linked folder> ..."), so a new
// folder needs nothing here.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layering {

// Each src/ folder with a library or program, and the folders of what it links directly.
using FolderLinks = std::map<std::string, std::set<std::string>>;

// Reads the table the build writes; a folder named on two lines gets the links of both.
FolderLinks ReadFolderLinks(const std::filesystem::path& table);

struct Violation {
  std::string file;     // relative to the src/ root
  int line = 0;
  std::string include;  // as written between the quotes
  std::string why;
};

// Every quoted include of every .h and .cpp under `srcRoot` that names a folder the file's folder
// may not include. An include without a folder (the same folder, a generated form header) is not
// looked at.
std::vector<Violation> CheckIncludes(const std::filesystem::path& srcRoot, const FolderLinks& links);

// What `folder` and the folders below it stand on besides themselves and `floors`: a folder they
// link, directly or through folders that are not floors, or a folder a file of theirs includes.
// What a floor links is the floor's own affair, and no leave for `folder` to link or include it.
// A floor is a folder with the folders below it ("platform": "platform/dao" and the others).
std::vector<Violation> OutsideFloors(const std::filesystem::path& srcRoot, const FolderLinks& links,
                                     const std::string& folder, const std::vector<std::string>& floors);

// "file:line: includes "x/y.h": why".
std::string Describe(const Violation& violation);

}  // namespace layering
