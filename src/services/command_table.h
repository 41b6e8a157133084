#pragma once
// The commands of the main window's menus, toolbar and buttons, by the name of the entry or button
// that runs them (`mnuRunModel`, `cmdHomeRunModel`, `mnuEditCase(0)`). Each subsystem's windows
// library adds its own (its RegisterCommands); the main window runs the command of the entry or
// button chosen.

#include <functional>
#include <initializer_list>
#include <map>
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

namespace services {

struct Services;

class CommandTable {
 public:
  using Command = std::function<void()>;

  // Adds the command under each name (a menu entry and the button that runs the same command); a
  // name that already has a command raises, naming it.
  void Add(std::initializer_list<std::string_view> names, const Command& command);
  // Runs the command of the name; a name without one raises, naming it.
  void Run(std::string_view name) const;
  // Every name with a command, in the order added.
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::map<std::string, Command, std::less<>> commands_;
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
