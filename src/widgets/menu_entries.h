#pragma once
// An entry of the main window's menus, popups or toolbar by its name, as the main window hands it to
// the commands that keep the check marks of their own entries.

#include <functional>
#include <string_view>

class QAction;

namespace widgets {

using MenuEntryOf = std::function<QAction*(std::string_view)>;

}  // namespace widgets
