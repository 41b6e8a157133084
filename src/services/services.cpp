#include "services/services.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace services {

void NotProvided(std::string_view member) {
  throw std::logic_error("No " + std::string(member) + " is provided");
}

std::vector<std::string_view> Missing(const Services& services) {
  const std::pair<const void*, std::string_view> members[] = {
      {services.prompt, "Prompt"},
      {services.launcher, "Launcher"},
      {services.runStarter, "RunStarter"},
      {services.session, "Session"},
      {services.homePage, "HomePage"},
      {services.dataPage, "DataPage"},
      {services.gridPage, "GridPage"},
      {services.charts, "Charts"},
      {services.diagramHost, "DiagramHost"},
      {services.runWatcher, "RunWatcher"},
  };
  std::vector<std::string_view> missing;
  for (const auto& [member, name] : members)
    if (!member) missing.push_back(name);
  return missing;
}

}  // namespace services
