#pragma once
// The rules that enable the commands of the main window's menus, toolbar and home page, each over
// the facts of a menu refresh (shell/menu_state.h). Pure. The window's command table carries them
// (shell::RegisterProgramCommands); the menu state lays them over the entries' other states. A rule
// that gives none leaves the entries of its names as they stand.

#include <string>
#include <vector>

#include "services/command_table.h"
#include "shell/menu_state.h"

namespace shell {

struct CommandRule {
  std::vector<std::string> names;
  services::CommandTable::EnabledRule enabled;
};

// The commands that UpdateMenus enables, but for those of the library and time-slice entries.
std::vector<CommandRule> MenuCommandRules();
// The commands that UpdateLibraryAndTimeSliceMenus enables.
std::vector<CommandRule> LibraryAndTimeSliceCommandRules();

// The run options' submenus, which the run commands' rule enables with them but which run nothing.
inline constexpr const char* kRunOptionMenus[] = {"mnuRunMode", "mnuRunVersion", "mnuRunNameModelVariants"};
// The states that the run commands' and the edit data command's rules read theirs from.
scenarios::CommandStates RunCommandStates(const MenuFacts& facts);

}  // namespace shell
