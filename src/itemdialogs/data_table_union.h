#pragma once
// A select over both data tables at once, as the unit-conflict checks read the rows of a rule's
// parameter wherever they stand.

#include <string_view>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace processes {

// The select run over tblTDATA and over tblTIDDATA (its "{T}" standing for the table), joined by
// UNION, so that equal rows come once, and ordered by `orderBy`; `params` are bound in each half.
dao::Reader OpenOverBothDataTables(dao::Database& db, std::string_view select, const dao::Params& params,
                                   std::string_view orderBy);

}  // namespace processes
