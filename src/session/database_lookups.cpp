#include "session/database_lookups.h"

#include "core/component_lookups.h"
#include "core/program_state.h"
#include "regions/region_collections.h"

namespace basGlob {

void LoadDatabaseLookups() {
  ResetTblUniversalCache();
  LoadComponentLookups();
  modMultiRegion::LoadRegionCollections();
}

void ResetTblUniversalCache() { core::State().TblUniversalCache.Clear(); }

}  // namespace basGlob
