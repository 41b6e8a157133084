#pragma once
// The library technology services the item result handlers call, forwarded to the technology
// library. The library's rows are always its BASE rows, so the scenario of the copied library
// technology is not used.

#include <string>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace items {

// Library technologies: made local; their commodities after a copy; their data rows copied from
// the library (false when the library rows could not be read).
void ChangeLibraryTechnologyToLocal(dao::Database& db, const std::string& technology, const std::string& region);
void ChangeIOCommoditiesForLibraryTechnology(ui::Prompt& prompt, dao::Database& db, const std::string& sourceScenario,
                                             const std::string& targetScenario, const std::string& oldTechnology,
                                             const std::string& newTechnology, const std::string& oldRegion,
                                             const std::string& newRegion);
bool CreateTSDataForLibraryTechnology(ui::Prompt& prompt, const database::OpenModel& model,
                                      const std::string& libraryScenario, const std::string& targetScenario,
                                      const std::string& libraryTechnology, const std::string& newTechnology,
                                      const std::string& region, bool technologyData);
bool CreateTIDDataForLibraryTechnology(ui::Prompt& prompt, const database::OpenModel& model,
                                       const std::string& libraryScenario, const std::string& targetScenario,
                                       const std::string& libraryTechnology, const std::string& newTechnology,
                                       const std::string& region, bool technologyData);

}  // namespace items
