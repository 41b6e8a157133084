#pragma once
// Services the item result handlers call that are not built yet: the library technology services
// and the other family's season-time-of-day items. Each does nothing and reports success.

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

// The other family's season-time-of-day items.
void CreateNewMembersOfSetZY(const std::string& region, const std::string& slice, const std::string& description,
                             std::int32_t groupFlags);
void EditMembersOfSetZY(const std::string& region, const std::string& oldSlice, const std::string& oldDescription,
                        const std::string& newSlice, const std::string& newDescription, std::int32_t groupFlags);

}  // namespace items
