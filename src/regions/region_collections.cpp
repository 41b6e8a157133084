#include "regions/region_collections.h"

#include "core/program_state.h"
#include "platform/dao/nocase.h"

namespace modMultiRegion {

void LoadRegionCollections() {
  dao::KeyedCollection<std::string> regions, internal, internalExclLibrary, external;
  bool libraryRegion = false;
  const bool times = core::IsTimesFamily();
  for (auto row = core::ModelDatabase().OpenReader("SELECT Region, GroupFlags FROM tblRegions ORDER BY Region");
       row.Next();) {
    const std::string region = row.Get(0).TextOr("");
    if (region == "-") continue;
    regions.Add(region, region);
    const bool isLibrary = dao::EqualsNoCase(region, "_LIBRARY");
    libraryRegion = libraryRegion || isLibrary;
    if (!times) continue;
    if (row.Get(1).LongOr(0) == 3) {
      internal.Add(region, region);
      if (!isLibrary) internalExclLibrary.Add(region, region);
    } else if (!dao::EqualsNoCase(region, "_GLOBAL")) {
      external.Add(region, region);
    }
  }
  core::ProgramState& state = core::State();
  state.gcolRegions = std::move(regions);
  state.gcolInternalRegions = std::move(internal);
  state.gcolInternalRegionsExclLibrary = std::move(internalExclLibrary);
  state.gcolExternalRegions = std::move(external);
  state.LibraryRegionExists = libraryRegion;
}

}  // namespace modMultiRegion
