#include "items/item_handler_services.h"

#include "library/library_technologies.h"

namespace items {

void ChangeLibraryTechnologyToLocal(const std::string& technology, const std::string& region) {
  modLibraryUtils::ChangeLibraryTechnologyToLocal(technology, region);
}

void ChangeIOCommoditiesForLibraryTechnology(const std::string& sourceScenario, const std::string& targetScenario,
                                             const std::string& oldTechnology, const std::string& newTechnology,
                                             const std::string& oldRegion, const std::string& newRegion) {
  modLibraryUtils::ChangeIOCommoditiesForLibraryTechnology(sourceScenario, targetScenario, oldTechnology, newTechnology,
                                                           oldRegion, newRegion);
}

bool CreateTSDataForLibraryTechnology(const std::string&, const std::string& targetScenario,
                                      const std::string& libraryTechnology, const std::string& newTechnology,
                                      const std::string& region, bool) {
  return modLibraryUtils::CreateTSDataForLibraryTechnology(targetScenario, libraryTechnology, newTechnology, region);
}

bool CreateTIDDataForLibraryTechnology(const std::string&, const std::string& targetScenario,
                                       const std::string& libraryTechnology, const std::string& newTechnology,
                                       const std::string& region, bool) {
  return modLibraryUtils::CreateTIDDataForLibraryTechnology(targetScenario, libraryTechnology, newTechnology, region);
}

}  // namespace items
