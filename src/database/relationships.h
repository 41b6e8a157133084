#pragma once
// Relationships of the model database.

#include <string_view>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

// Deletes every relationship whose primary table is `table` (letter case ignored); those in which
// it is the related table stay. Failures reach the caller.
void DropRelationshipsFrom(dao::Database& db, std::string_view table);

// DropRelationshipsFrom as the open runs it on the model database for tblGroups: True, or False
// after telling what failed.
bool DeleteRelationshipsFrom(ui::Prompt& prompt, dao::Database& db, std::string_view table);

}  // namespace modDatabase
