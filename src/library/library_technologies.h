#pragma once
// Library technologies in the local regions of the model database, as the item commands leave
// them: the data rows of a technology copied from the technology library, a library technology made
// local, and the Library Region's children given their parents' descriptions and memberships. Each
// runs in a savepoint of its own inside the caller's transaction.

#include <string>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace modLibraryUtils {

// Adds the copied technology's rows in the scenario from the library's BASE rows of its region
// (TechnologyLibraryRegion), one per map row of the technology, under the local items, tagged "L",
// with the library's values as they are (model periods the library lacks take Null). Rows that
// cannot be added are told in one warning, a line each. False, after one message, when the library
// rows cannot be read at all.
bool CreateTSDataForLibraryTechnology(ui::Prompt& prompt, const database::OpenModel& model, const std::string& scenario,
                                      const std::string& libraryTechnology, const std::string& technology,
                                      const std::string& region);
bool CreateTIDDataForLibraryTechnology(ui::Prompt& prompt, const database::OpenModel& model,
                                       const std::string& scenario, const std::string& libraryTechnology,
                                       const std::string& technology, const std::string& region);

// Cuts the technology's link to the library in every scenario of the region: not a library
// technology, no map rows, its data rows tagged "N". Errors reach the caller.
void ChangeLibraryTechnologyToLocal(dao::Database& db, const std::string& technology, const std::string& region);

// After a library technology was copied or moved: where the copy's map rows (scenario,
// technology, region) give a library instance another commodity than the origin's (originScenario,
// originTechnology, originRegion), the copy's data rows of that instance (Item3 and Item4 "-") take
// the copy's commodity, a plain local row ("N") of that commodity giving way. An instance
// that cannot be rewritten is told in a warning and keeps its commodity. Pairs that do not match,
// or a rewrite that cannot be completed, are told and undo the whole rewrite; so does a work
// scenario _TMPSCEN that holds rows. Then core::ReportedFailure is thrown.
void ChangeIOCommoditiesForLibraryTechnology(ui::Prompt& prompt, dao::Database& db, const std::string& originScenario,
                                             const std::string& scenario, const std::string& originTechnology,
                                             const std::string& technology, const std::string& originRegion,
                                             const std::string& region);

// Gives every child of the component (library/child_items.h; its parent from tblLibraryItemsTemp,
// the BASE items of _LIBRARY) its parent's description and, in every scenario, its parent's BASE
// memberships. Null descriptions never differ. Errors reach the caller.
void UpdateChildItemsFromLibraryParents(dao::Database& db, const std::string& component);

}  // namespace modLibraryUtils
