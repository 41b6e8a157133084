#pragma once
// The work tables and renamings that older databases need for process items filters and
// rule-based constraints. Each step decides by itself whether there is anything to do.

#include <string>
#include <string_view>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modItemsFilterManagement {

// Creates the work table tblItemsFilterApplyTemp (with the model's name widths) when it is
// missing; failures are reported.
void AddTblItemsFilterApplyTempToDatabase(ui::Prompt& prompt, const database::OpenModel& model);

// The old default items filter "_ALLTECH", in one transaction: without the default filter's cell it
// is renamed "_ALLPROC" ("All Processes") in tblITEMS (its BASE set rows following),
// tblItemsFilters, tblItemsFiltersCells and the Item3 of tblTDATA; with it, it is removed and its
// rule rows name "_ALLPROC" where that filter has no row of the same key. Failures are rolled
// back and reported.
void Replace_ALLTECHby_ALLPROC(ui::Prompt& prompt, dao::Database& db);

// When tblInputCommoditiesTemp lacks the field Description2, upgrades an older database to the
// enhanced filters in one transaction: the commodity work tables made anew with Description2 and
// GroupFlags2, the stored filter texts naming those tables by their aliases INPCOM and OUTCOM, and
// the output commodity name cells moved from column 5 to column 7. Reports the outcome; False
// when the upgrade failed and was rolled back (it is tried again at the next open).
bool UpdateDatabaseForEnhancedProcessItemsFilters(ui::Prompt& prompt, const database::OpenModel& model);

// Creates the named rules work table (Region, TechFilter, Technology; key "PrimaryKey" on the
// three) when it is missing. `success` tells whether the table exists afterwards; on failure
// `message` holds the text for the caller, and nothing is shown.
void CreateTblRulesTempXXXIfNotExist(const database::OpenModel& model, std::string_view table, bool& success,
                                     std::string& message);

}  // namespace modItemsFilterManagement
