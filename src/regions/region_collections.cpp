#include "regions/region_collections.h"

#include <string>

#include "core/program_state.h"
#include "database/current_model.h"

namespace modMultiRegion {

void LoadRegionCollections() {
  dao::KeyedCollection<std::string> regions, internal, external;
  bool libraryRegion = false;
  const bool times = core::IsTimesFamily();
  for (auto row = database::ModelDatabase().OpenReader("SELECT Region, GroupFlags FROM tblRegions ORDER BY Region");
       row.Next();) {
    const std::string region = row.Get(0).TextOr("");
    if (region == kLibraryRegion) libraryRegion = true;
    if (region == kTemplateRegion) continue;
    regions.Add(region, region);
    if (!times) continue;
    if (row.Get(1).LongOr(0) == 3)
      internal.Add(region, region);
    else if (region != kGlobalRegion)
      external.Add(region, region);
  }
  database::OpenModel& state = database::Model();
  state.gcolRegions = std::move(regions);
  state.gcolInternalRegions = std::move(internal);
  state.gcolExternalRegions = std::move(external);
  state.LibraryRegionExists = libraryRegion;
}

bool RegionExists(std::string_view region) { return database::Model().gcolRegions.Contains(region); }

}  // namespace modMultiRegion
