#pragma once
// The data-dictionary, null-mapping and system-table dialogs of the main window. Not built yet:
// each does nothing, and each dialog is cancelled.

#include "core/program_state.h"

namespace newdb {

void ShowImportTIMESGAMSDD();
// The null mappings edited; false when cancelled, with the mappings unchanged.
bool ShowMappingNullsInDD(core::NullMappings& mappings);
// Updates the system tables from an update workbook.
void ShowZorUpdate();
// The dialogs that change the open database's periods or name lengths: true when they changed it.
bool ShowAddPeriods();
bool ShowDeletePeriods();
bool ShowIncreaseNameLength();

}  // namespace newdb
