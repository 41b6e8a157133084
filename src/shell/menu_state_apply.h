#pragma once
// Gives the main window's named entries and controls the state worked out for them: an entry of
// the menus, popups or toolbar by its name, else a control of the client area.

#include "shell/menu_state.h"


namespace shell {

class NamedControls;

void ApplyMenuState(const NamedControls& named, const MenuState& state);

}  // namespace shell
