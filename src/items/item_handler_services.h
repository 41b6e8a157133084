#pragma once
// Services the item result handlers call that are not built yet: the library technology services.
// Each does nothing and reports success.

#include <cstdint>
#include <string>

namespace items {

// Library technologies: made local; their commodities after a copy; their data rows copied from
// the library (false when a copy failed).
void ChangeLibraryTechnologyToLocal(const std::string& technology, const std::string& region);
void ChangeIOCommoditiesForLibraryTechnology(const std::string& sourceScenario, const std::string& targetScenario,
                                             const std::string& oldTechnology, const std::string& newTechnology,
                                             const std::string& region);
bool CreateTSDataForLibraryTechnology(const std::string& libraryScenario, const std::string& targetScenario,
                                      const std::string& libraryTechnology, const std::string& newTechnology,
                                      const std::string& region, bool technologyData);
bool CreateTIDDataForLibraryTechnology(const std::string& libraryScenario, const std::string& targetScenario,
                                       const std::string& libraryTechnology, const std::string& newTechnology,
                                       const std::string& region, bool technologyData);

}  // namespace items
