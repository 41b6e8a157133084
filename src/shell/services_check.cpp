/*
 * Joins the names of the unprovided members into one critical message and returns whether there
 * were none.
 */
#include "shell/services_check.h"

#include <string>
#include <string_view>
#include <vector>

namespace shell {

bool ServicesProvided(const services::Services& services, ui::Prompt& prompt) {
  const std::vector<std::string_view> missing = services::Missing(services);
  if (missing.empty()) return true;
  std::string names;
  // The separator goes before each name but the first, giving "A, B".
  for (const std::string_view name : missing) names += (names.empty() ? "" : ", ") + std::string(name);
  prompt.Say("The program cannot start: nothing provides " + names + ".", ui::Buttons::OK, ui::Icon::Critical);
  return false;
}

}  // namespace shell
