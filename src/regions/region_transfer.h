#pragma once
// The transfer of one region's rows of one scenario from a model database into a region and
// scenario of another: items, units, set memberships, item comments, time-series and
// time-independent rows and their comments. Each source row is added to the target or overwrites
// the target's row of the same key; rows only the target has are kept; nothing is deleted.
//
// The eight table copies share one argument list (source database, target database, source
// scenario, source region, target scenario, target region; the time-series copy takes the period
// columns last). Each reads the source forward only and
// finds the target row through the target table's "PrimaryKey". Values are copied as they are,
// Null included; the I/E option code of a time-series row is never copied (an overwritten row
// keeps its own, a new row gets the default); rows with a second region other than "-" stay
// behind. The period columns copied are the open model's, by name, whichever side is the source: a
// column the other side lacks fails the copy with the layer's error. Errors reach
// the caller.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress.h"
#include "platform/dao/database.h"

namespace basGlob {

// Items declared in the source scenario, but those of components B, G, H, W and X, those named
// "TOTAL_..." and FEQ.
void CopyRegionTblItems(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                        std::string_view sourceRegion, std::string_view targetScenario, std::string_view targetRegion);
// The unit rows of every item declared in the source scenario, but "TOTAL_...", FEQ and "_". A row
// whose item the target region lacks (an item the item copy leaves out) is passed over.
void CopyRegionTblItemsUnits(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                             std::string_view sourceRegion, std::string_view targetScenario,
                             std::string_view targetRegion);
// The set rows of the items that CopyRegionTblItems copies.
void CopyRegionTblSets(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                       std::string_view sourceRegion, std::string_view targetScenario, std::string_view targetRegion);
// Every item comment of the region in the scenario; a comment whose item has no set row in the
// target scenario and region is passed over.
void CopyRegionTblItemsComments(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                                std::string_view sourceRegion, std::string_view targetScenario,
                                std::string_view targetRegion);
void CopyRegionTblTData(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                        std::string_view sourceRegion, std::string_view targetScenario, std::string_view targetRegion,
                        const std::vector<std::string>& periodColumns);
void CopyRegionTblTDataComments(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                                std::string_view sourceRegion, std::string_view targetScenario,
                                std::string_view targetRegion);
void CopyRegionTblTIDData(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                          std::string_view sourceRegion, std::string_view targetScenario, std::string_view targetRegion);
void CopyRegionTblTIDDataComments(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                                  std::string_view sourceRegion, std::string_view targetScenario,
                                  std::string_view targetRegion);

}  // namespace basGlob

namespace regions {

// The argument list of the table copies above and of the technology library's two map copies.
using RegionCopyProcedure = std::function<void(dao::Database& source, dao::Database& target,
                                               std::string_view sourceScenario, std::string_view sourceRegion,
                                               std::string_view targetScenario, std::string_view targetRegion)>;

// The technology library's map copies (technologies, then their parameters), which the library gives
// (modLibraryUtils::MapCopies); the first also carries which of the copied items are children of the
// library's items. A caller without the library gives none, and those steps copy nothing.
struct LibraryMapCopies {
  RegionCopyProcedure technologies;
  RegionCopyProcedure parameters;
};

// The BASE rows of `sourceRegion` merged into `targetRegion`: the eight table copies (the time-series
// copy with `periodColumns`), then the two library map copies, in one transaction of the target
// database. Before each step the progress
// shows the tables remaining, "10 tables remaining..." down to "1 tables remaining...". An error
// rolls the target back to what it was and reaches the caller.
void TransferRegionData(dao::Database& source, dao::Database& target, const std::vector<std::string>& periodColumns,
                        const std::string& sourceRegion, const std::string& targetRegion,
                        const LibraryMapCopies& mapCopies, core::Progress* progress);

}  // namespace regions
