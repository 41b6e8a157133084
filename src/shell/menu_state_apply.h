#pragma once
// Gives the main window's named entries and controls the state worked out for them: an entry of
// the menus, popups or toolbar by its name under the window, else a control of the client area.

#include "shell/menu_state.h"

class QWidget;

namespace shell {

void ApplyMenuState(QWidget& window, QWidget& client, const MenuState& state);

}  // namespace shell
