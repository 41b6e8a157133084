#pragma once
// The commands of the main window's menus, toolbar and buttons, by the name of the entry or button
// that runs them (`mnuRunModel`, `cmdHomeRunModel`, `mnuEditCase(0)`), each with the rule that
// enables it. Each subsystem's windows library adds its own commands (its RegisterCommands), the
// main window's menu state their rules; the main window runs the command of the entry or button
// chosen, and enables the entries and buttons as the rules say at each refresh of its menus.

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
struct Settings;
}
namespace database {
struct OpenModel;
}
namespace scenarios {
class Selection;
}
namespace shell {
struct MenuFacts;
}

namespace services {

struct Services;

class CommandTable {
 public:
  using Command = std::function<void()>;
  // Whether a command's entries and buttons are enabled, from the facts the main window gathers at a
  // refresh of its menus (shell/menu_state.h); none leaves them as they stand.
  using EnabledRule = std::function<std::optional<bool>(const shell::MenuFacts&)>;
  using EnabledStates = std::map<std::string, bool, std::less<>>;

  // Adds the command under each name (a menu entry and the button that runs the same command); a
  // name that already has a command raises, naming it.
  void Add(std::initializer_list<std::string_view> names, const Command& command);
  // Runs the command of the name; a name without one raises, naming it.
  void Run(std::string_view name) const;
  // Every name with a command, in the order added.
  const std::vector<std::string>& Names() const { return names_; }

  // Gives the command of each name its enabled rule; a name without a command, or whose command has
  // a rule already, raises, naming it.
  void SetEnabledRule(const std::vector<std::string>& names, const EnabledRule& rule);
  // The enabled state of each name whose rule decides it for these facts.
  EnabledStates Enabled(const shell::MenuFacts& facts) const;

 private:
  struct Entry {
    Command command;
    EnabledRule enabled;
  };
  std::map<std::string, Entry, std::less<>> commands_;
  std::vector<std::string> names_;
};

// What the main window hands the commands it registers, as its own handlers read it: the services,
// the open model (asked for when a command runs, since a reopen makes a new one), the program's
// settings and the user's selection. `model` raises error 91 while no model is open; `openModel`
// gives null then.
struct CommandContext {
  const Services& services;
  std::function<database::OpenModel&()> model;
  core::Settings& settings;
  scenarios::Selection& selection;
  std::function<database::OpenModel*()> openModel;
};

}  // namespace services
