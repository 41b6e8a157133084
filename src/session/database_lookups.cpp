/*
 * Loads a newly opened model's lookups in a fixed sequence, emptying the settings cache first so
 * that no value cached earlier is still served.
 */
#include "session/database_lookups.h"

#include "database/component_lookups.h"
#include "regions/region_collections.h"
#include "timeslices/relabel_maps.h"

namespace basGlob {

void LoadDatabaseLookups(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily) {
  ResetTblUniversalCache(model);
  LoadComponentLookups(model);
  modMultiRegion::LoadRegionCollections(model, timesFamily);
  // The flag is assigned after the loader returns, so a loader that throws leaves it unchanged.
  model.TimeSliceRelabel.loaded =
      modRelabelTimeSlices::LoadTimeSliceRelabelMaps(prompt, database::DatabaseOf(model), model.TimeSliceRelabel);
}

void ResetTblUniversalCache(database::OpenModel& model) { model.TblUniversalCache.Clear(); }

}  // namespace basGlob
