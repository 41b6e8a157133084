/*
 * Keeps commands and their enabling rules in one map by name, beside a list that remembers the
 * order of registration. A name must be added before a rule can be attached to it; running a
 * command and querying the states then only read the map.
 */
#include "services/command_table.h"

#include <stdexcept>

namespace services {

void CommandTable::Add(std::initializer_list<std::string_view> names, const Command& command) {
  for (std::string_view name : names) {
    // emplace never overwrites, so the first command stays when a name is repeated, and names
    // earlier in the list remain registered.
    if (!commands_.emplace(std::string(name), Entry{command, nullptr}).second)
      throw std::logic_error("The command " + std::string(name) + " is registered twice");
    names_.emplace_back(name);
  }
}

void CommandTable::Run(std::string_view name) const {
  const auto command = commands_.find(name);
  if (command == commands_.end()) throw std::logic_error("No command is registered as " + std::string(name));
  command->second.command();
}

void CommandTable::SetEnabledRule(const std::vector<std::string>& names, const EnabledRule& rule) {
  for (const std::string& name : names) {
    const auto command = commands_.find(name);
    if (command == commands_.end()) throw std::logic_error("No command is registered as " + name);
    if (command->second.enabled) throw std::logic_error("The command " + name + " has an enabled rule already");
    command->second.enabled = rule;
  }
}

CommandTable::EnabledStates CommandTable::Enabled(const shell::MenuFacts& facts) const {
  EnabledStates states;
  // A name without a rule, or whose rule gives nullopt, is absent from the result, which differs
  // from false.
  for (const auto& [name, entry] : commands_)
    if (entry.enabled)
      if (const std::optional<bool> enabled = entry.enabled(facts)) states.emplace(name, *enabled);
  return states;
}

}  // namespace services
