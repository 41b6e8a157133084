#pragma once
// The library tests' open of a model database: the file becomes the program's model database with
// what the open loads that the library reads (widths, period columns, region collections,
// component texts, the long-lived recordsets).

#include <memory>
#include <string>

#include "database/component_lookups.h"
#include "database/current_model.h"
#include "database/name_widths.h"
#include "database/open_recordsets.h"
#include "database/period_columns.h"
#include "regions/region_collections.h"
#include "support/opened_model.h"

namespace librarytest {

// Opens the file as the program's model database, loading what the library reads by the rules of
// the family (`timesFamily` for TIMES).
inline void OpenAsProgramDatabase(const std::string& path, bool timesFamily) {
  database::OpenModel& state = testsupport::OpenModelFile(path);
  dao::Database& db = database::ModelDatabase();
  database::LoadNameAndDescriptionWidths(state);
  state.Flags.IEColumn = db.TableExists("tblInterExtrapolateOptions") && db.FieldExists("tblTDATA", "IEOptCode");
  state.Periods = database::LoadPeriodColumns(db, state.Flags.IEColumn, true);
  modMultiRegion::LoadRegionCollections(state, timesFamily);
  basGlob::LoadComponentLookups(state);
  basGlob::OpenRecordsets(state, timesFamily);
}

}  // namespace librarytest
