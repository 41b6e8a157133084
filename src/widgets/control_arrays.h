#pragma once
// Controls and menu entries that a window makes at run time beside the one of its design, such as
// the item lists and View menu entries of the main window's data tabs.

#include <cstddef>
#include <vector>

namespace ListUtils {

// Deletes every member but the first (the one of the window's design) and leaves that one alone
// in the array.
template <class Control>
void UnloadAllButFirst(std::vector<Control*>& controls) {
  if (controls.size() <= 1) return;
  for (std::size_t i = 1; i < controls.size(); ++i) delete controls[i];
  controls.resize(1);
}

}  // namespace ListUtils
