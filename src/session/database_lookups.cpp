#include "session/database_lookups.h"

#include "core/component_lookups.h"
#include "core/program_state.h"
#include "regions/region_collections.h"
#include "timeslices/relabel_maps.h"

namespace basGlob {

void LoadDatabaseLookups() {
  ResetTblUniversalCache();
  LoadComponentLookups();
  modMultiRegion::LoadRegionCollections();
  modRelabelTimeSlices::TimeSliceRelabelMaps().loaded =
      modRelabelTimeSlices::LoadTimeSliceRelabelMaps(core::ModelDatabase());
}

void ResetTblUniversalCache() { core::State().TblUniversalCache.Clear(); }

}  // namespace basGlob
