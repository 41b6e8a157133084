#pragma once
// The technology library's map rows of one scenario and region copied into another database with a
// region's data: which local technologies copy which library technology, and how each linked
// parameter instance follows its library value. Rows are merged, nothing is deleted; errors reach
// the caller. The region data transfer runs both after its table copies (MapCopies).

#include <string_view>

#include "platform/dao/database.h"
#include "regions/region_transfer.h"

namespace modLibraryUtils {

// Adds the technology map rows the target lacks; rows present are left as they are.
void CopyMapLibraryTechnologyRows(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                                  std::string_view sourceRegion, std::string_view targetScenario,
                                  std::string_view targetRegion);
// Adds the parameter map rows the target lacks and, on new and present rows alike, sets Library,
// Operation and every period column both tables have.
void CopyMapLibraryTechnologyParameterRows(dao::Database& source, dao::Database& target,
                                           std::string_view sourceScenario, std::string_view sourceRegion,
                                           std::string_view targetScenario, std::string_view targetRegion);

// The two copies as the region data transfer takes them, the first with the notes of the library's
// children among the region's items (library/child_items.h).
regions::LibraryMapCopies MapCopies();

}  // namespace modLibraryUtils
