/*
 * Passes the library-technology requests of the item result handlers on to modLibraryUtils. It
 * adds no check, transaction or error handling of its own, so exceptions and false results reach
 * the caller unchanged.
 */
#include "items/item_handler_services.h"

#include "library/library_technologies.h"
#include "platform/prompt/prompt.h"

namespace items {

void ChangeLibraryTechnologyToLocal(dao::Database& db, const std::string& technology, const std::string& region) {
  modLibraryUtils::ChangeLibraryTechnologyToLocal(db, technology, region);
}

// The six names come as three pairs, old or source first. All are plain strings, so a swapped pair
// still compiles.
void ChangeIOCommoditiesForLibraryTechnology(ui::Prompt& prompt, dao::Database& db, const std::string& sourceScenario,
                                             const std::string& targetScenario, const std::string& oldTechnology,
                                             const std::string& newTechnology, const std::string& oldRegion,
                                             const std::string& newRegion) {
  modLibraryUtils::ChangeIOCommoditiesForLibraryTechnology(prompt, db, sourceScenario, targetScenario, oldTechnology,
                                                           newTechnology, oldRegion, newRegion);
}

// The two unnamed parameters, the library scenario and the technologyData flag, never reach the
// library call, so their values cannot change the result.
bool CreateTSDataForLibraryTechnology(ui::Prompt& prompt, const database::OpenModel& model, const std::string&,
                                      const std::string& targetScenario, const std::string& libraryTechnology,
                                      const std::string& newTechnology, const std::string& region, bool) {
  return modLibraryUtils::CreateTSDataForLibraryTechnology(prompt, model, targetScenario, libraryTechnology,
                                                           newTechnology, region);
}

// Drops the same two arguments as the TS function. Each call reports only its own outcome, so a
// handler that needs both must test both results.
bool CreateTIDDataForLibraryTechnology(ui::Prompt& prompt, const database::OpenModel& model, const std::string&,
                                       const std::string& targetScenario, const std::string& libraryTechnology,
                                       const std::string& newTechnology, const std::string& region, bool) {
  return modLibraryUtils::CreateTIDDataForLibraryTechnology(prompt, model, targetScenario, libraryTechnology,
                                                            newTechnology, region);
}

}  // namespace items
