#pragma once
// The library and operator work tables, emptied and filled again from the database before the
// library check, the library update and the bulk copy of library items read them:
// - tblLibraryItemsTemp: the items of _LIBRARY declared in BASE, with their memberships;
// - tblTIMESToOperatorParameterTIDDataTemp / ...TDataTemp: every data row of an operator
//   parameter, of every region and scenario, once for each model parameter it is mapped to, with
//   the map row's kind ("+", "×" or "O") and items filter.
// The statements run in the caller's transaction: a failed build leaves nothing once the caller
// rolls back. A failure shows "Unexpected error in modOperatorParameter::<procedure>: <number> -
// <description>" (exclamation) and gives false.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modOperatorParameter {

bool BuildTableLibraryItemsTemp(ui::Prompt& prompt, dao::Database& db);

// `periodColumns` ("T<year>", in period order) are the value columns of the time-series table.
bool BuildTableMarkalToOperatorParameterDataTemp(ui::Prompt& prompt, dao::Database& db,
                                                 const std::vector<std::string>& periodColumns, bool timeIndependent);

}  // namespace modOperatorParameter
