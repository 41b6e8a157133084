#include "session/database_lookups.h"

#include "database/component_lookups.h"
#include "database/current_model.h"
#include "regions/region_collections.h"
#include "timeslices/relabel_maps.h"

namespace basGlob {

void LoadDatabaseLookups(bool timesFamily) {
  ResetTblUniversalCache();
  LoadComponentLookups(database::Model());
  modMultiRegion::LoadRegionCollections(database::Model(), timesFamily);
  modRelabelTimeSlices::TimeSliceRelabelMaps().loaded =
      modRelabelTimeSlices::LoadTimeSliceRelabelMaps(database::ModelDatabase());
}

void ResetTblUniversalCache() { database::Model().TblUniversalCache.Clear(); }

}  // namespace basGlob
