#include "services/command_table.h"

#include <stdexcept>

namespace services {

void CommandTable::Add(std::initializer_list<std::string_view> names, const Command& command) {
  for (std::string_view name : names) {
    if (!commands_.emplace(std::string(name), command).second)
      throw std::logic_error("The command " + std::string(name) + " is registered twice");
    names_.emplace_back(name);
  }
}

void CommandTable::Run(std::string_view name) const {
  const auto command = commands_.find(name);
  if (command == commands_.end()) throw std::logic_error("No command is registered as " + std::string(name));
  command->second();
}

}  // namespace services
