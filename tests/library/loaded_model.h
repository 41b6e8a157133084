#pragma once
// The library tests' model database: opened as the program opens it, with what the open loads that
// the library reads (widths, period columns, region collections, component texts, the long-lived
// recordsets).

#include "database/component_lookups.h"
#include "database/name_widths.h"
#include "database/open_model.h"
#include "database/open_recordsets.h"
#include "database/period_columns.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"

namespace librarytest {

// Loads into the model, its database open, what the library reads, by the rules of the family
// (`timesFamily` for TIMES).
inline void LoadWhatTheLibraryReads(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily) {
  dao::Database& db = *model.ModelDatabase;
  database::LoadNameAndDescriptionWidths(prompt, model);
  model.Flags.IEColumn = db.TableExists("tblInterExtrapolateOptions") && db.FieldExists("tblTDATA", "IEOptCode");
  model.Periods = database::LoadPeriodColumns(db, model.Flags.IEColumn, true);
  modMultiRegion::LoadRegionCollections(model, timesFamily);
  basGlob::LoadComponentLookups(model);
  basGlob::OpenRecordsets(prompt, model, timesFamily);
}

}  // namespace librarytest
