/*
 * Reads tblRegions once and sorts the names into three lists, then answers membership from the
 * full one. The lists are built aside and moved into the model only when the reader is done, so a
 * failed read leaves the old ones standing.
 */
#include "regions/region_collections.h"

#include <string>

#include "database/open_model.h"

namespace modMultiRegion {

void LoadRegionCollections(database::OpenModel& model, bool timesFamily) {
  dao::KeyedCollection<std::string> regions, internal, external;
  bool libraryRegion = false;
  for (auto row = database::DatabaseOf(model).OpenReader("SELECT Region, GroupFlags FROM tblRegions ORDER BY Region");
       row.Next();) {
    const std::string region = row.Get(0).TextOr("");
    if (region == kLibraryRegion) libraryRegion = true;
    if (region == kTemplateRegion) continue;
    regions.Add(region, region);
    if (!timesFamily) continue;
    // A missing kind reads as 0 and so counts as external.
    if (row.Get(1).LongOr(0) == 3)
      internal.Add(region, region);
    else if (region != kGlobalRegion)
      external.Add(region, region);
  }
  model.gcolRegions = std::move(regions);
  model.gcolInternalRegions = std::move(internal);
  model.gcolExternalRegions = std::move(external);
  model.LibraryRegionExists = libraryRegion;
}

bool RegionExists(const database::OpenModel& model, std::string_view region) {
  return model.gcolRegions.Contains(region);
}

}  // namespace modMultiRegion
