/*
 * Reports which members of a Services object are null and raises for those a caller requires. One
 * table pairs each pointer with its accessor's name, and both the listing and the check of
 * requested names draw on it.
 */
#include "services/services.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace services {

void NotProvided(std::string_view member) {
  throw std::logic_error("No " + std::string(member) + " is provided");
}

std::vector<std::string_view> Missing(const Services& services) {
  // The pointers become const void* so that unrelated types fit one table. A member without a row
  // here would go unreported, and RequireProvided would reject its name.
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
      {services.scenarioDialogs, "ScenarioDialogs"},
      {services.caseDialogs, "CaseDialogs"},
      {services.filterDialogs, "FilterDialogs"},
      {services.gridDialogs, "GridDialogs"},
      {services.itemDialogs, "ItemDialogs"},
      {services.itemPopup, "ItemPopup"},
      {services.copyDialogs, "CopyDialogs"},
      {services.libraryDialogs, "LibraryDialogs"},
  };
  std::vector<std::string_view> missing;
  for (const auto& [member, name] : members)
    if (!member) missing.push_back(name);
  return missing;
}

void RequireProvided(const Services& services, std::initializer_list<std::string_view> members) {
  // An empty Services lacks every member, so its missing list doubles as the list of valid names.
  const std::vector<std::string_view> every = Missing(Services{});
  for (const std::string_view name : members)
    if (std::find(every.begin(), every.end(), name) == every.end())
      throw std::logic_error("Services has no member " + std::string(name));
  // The table's order decides which name is raised: for {"Charts", "Prompt"} with both null it is
  // Prompt.
  for (const std::string_view name : Missing(services))
    if (std::find(members.begin(), members.end(), name) != members.end()) NotProvided(name);
}

}  // namespace services
