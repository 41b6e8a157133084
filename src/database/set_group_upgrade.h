#pragma once
// The one-time upgrade of a database whose tblGroups lacks the field NewGroup: the set rows and the
// process-type constants are replaced by those of NewTblGroups.mdb (in the program folder), and the
// set names that user set filters and items-filter cells hold are converted to the new names.
// Everything runs in one transaction: a failure leaves the database as it was, and the next open
// tries again.

#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modNewGroupInTblGroups {

// True when tblGroups of the model database has NewGroup, or now has it; false when the upgrade
// was needed and failed.
bool UpdateTblGroupsIfNeeded(ui::Prompt& prompt, dao::Database& db);
// The whole upgrade of the model database with its messages; true on success.
bool UpdateTblGroupsFromNewTblGroups(ui::Prompt& prompt, dao::Database& db);

// The set names of an expression ("A+B+C") replaced by the NewGroup of the first tblGroups row
// whose Group is the name (letter case ignored); names without a row, and empty ones, stay.
std::string ConvertSetNames(dao::Database& db, const std::string& expression);

}  // namespace modNewGroupInTblGroups
