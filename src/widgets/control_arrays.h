#pragma once
// Controls that a window makes at run time beside the one of its design, such as the pages of
// the main window's data tabs.

#include <QWidget>
#include <vector>

namespace ListUtils {

// Deletes every control but the first (the one of the window's design) and leaves that one alone
// in the array.
void UnloadAllButFirst(std::vector<QWidget*>& controls);

}  // namespace ListUtils
