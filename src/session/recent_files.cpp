/*
 * Keeps the stored list of recent databases up to date in a single pass that reads and rewrites
 * the entries in place.
 */
#include "session/recent_files.h"

#include "platform/settings/user_settings.h"

namespace session {

namespace {
constexpr const char* kSection = "RecentFiles";
constexpr const char* kEmpty = "0";
}  // namespace

std::array<std::string, 4> UpdateRecentFiles(const std::string& openedPath) {
  std::array<std::string, 4> entries;
  // The text to write into the next entry. Opening C with A, B, C, D stored writes C, A, B;
  // finding C at entry 3 turns the carry into "0", and D stays.
  std::string carry = openedPath;
  for (int i = 1; i <= 4; ++i) {
    const std::string key = std::to_string(i);
    const std::string entry = settings::GetSetting(kSection, key, kEmpty);
    const bool isOpenedPath = entry == openedPath;
    entries[i - 1] = entry;
    if (carry == kEmpty && !isOpenedPath) continue;  // the shift has stopped
    settings::SaveSetting(kSection, key, carry);     // a second listing of the path is emptied
    entries[i - 1] = carry;
    carry = isOpenedPath ? kEmpty : entry;
  }
  return entries;
}

}  // namespace session
