#pragma once
// The four most recently opened databases, kept in the user's settings (section "RecentFiles",
// keys "1" to "4", "0" for an empty entry) and shown in the File menu, entry 1 the latest.

#include <array>
#include <string>

namespace session {

// Puts the opened path first: the entries before its old place move down by one; a path not
// listed moves every entry down and drops the fourth, an empty entry stopping the shift. Paths are
// compared exactly. Gives the four entries as they now stand.
std::array<std::string, 4> UpdateRecentFiles(const std::string& openedPath);

}  // namespace session
