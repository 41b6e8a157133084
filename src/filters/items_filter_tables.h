#pragma once
// The work tables and renamings that older databases need for process items filters and
// rule-based constraints. Each step decides by itself whether there is anything to do.

#include <string>
#include <string_view>

namespace modItemsFilterManagement {

// Creates the work table tblItemsFilterApplyTemp when it is missing; failures are reported.
void AddTblItemsFilterApplyTempToDatabase();

// Renames the old default items filter "_ALLTECH" to "_ALLPROC" ("All Processes") in tblITEMS,
// tblItemsFilters, tblItemsFiltersCells and the Item3 of tblTDATA, in one transaction, when the
// database still holds it; failures are rolled back and reported.
void Replace_ALLTECHby_ALLPROC();

// When tblInputCommoditiesTemp lacks the field Description2, makes the commodity work tables of
// the items filters anew in one transaction and reports the outcome. True when the tables are in
// their present layout afterwards.
bool UpdateDatabaseForEnhancedProcessItemsFilters();

// Creates the named rules work table (Region, TechFilter, Technology; key "PrimaryKey" on the
// three) when it is missing. `success` tells whether the table exists afterwards; on failure
// `message` holds the text for the caller, and nothing is shown.
void CreateTblRulesTempXXXIfNotExist(std::string_view table, bool& success, std::string& message);

}  // namespace modItemsFilterManagement
