#pragma once
// Rows that the version upgrade sets in the model database itself (the one given): the memberships of the
// predefined commodity-type groups and the case-default keys of tblUniversal. Each returns True on
// success and False after showing its own message.

#include <string_view>

#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

// GroupFlags = 5 on every tblSETS row of the items DEM, ENV, FIN, MAT and NRG, in every scenario
// and region.
bool UpdateTableSetsGroupFlagsPredefinedCommTypeGroups(ui::Prompt& prompt, dao::Database& db);

// Adds those of the nine case-default keys (DefaultModelName, ...) that tblUniversal lacks; a key
// that is there keeps its value.
bool AddNewRowsToTblUniversal(ui::Prompt& prompt, dao::Database& db);

// Adds the key with its value when the tblUniversal recordset (a table recordset on "PrimaryKey")
// has no row for it.
bool AddRowToTblUniversal(ui::Prompt& prompt, dao::Recordset& universal, std::string_view key, std::string_view value);

}  // namespace modDatabase
