#pragma once
// The copy of processes into destination regions, one region after another: item rows, units,
// memberships, then time-independent and time-series rows; copied out of the library region, each
// table's rows then receive the operator parameters' values. And the removal of moved processes
// from their origin scenario. Nothing opens a transaction: the bulk copy's keeps or undoes the
// rows. Each routine that fails shows "Unexpected error in CSelector::<procedure>: <number> -
// <description>" and gives false.

#include <string>
#include <vector>

#include "copy/copy_log.h"
#include "copy/copy_tables.h"
#include "copy/copy_to_regions.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace copyitems {

// `ambiguityFound` tells whether any operator pass met a row that two operators claim. Every
// region's seconds and the total go to the log. Origin _LIBRARY: the operator passes read
// tblLibraryItemsTemp, both operator-parameter work tables and tblRulesTempOperatorParams as the
// caller filled them.
bool QuickCopyTechnologyItemsToRegions(ui::Prompt& prompt, dao::Database& db, const CopyTables& tables,
                                       const CopyToRegions& copy, bool& ambiguityFound, CopyLog& log,
                                       const CopyClock& clock);

// The memberships and data rows of the items in the region and scenario; item rows, units and
// other scenarios stay.
bool QuickDeleteTechnologyItemsFromRegion(ui::Prompt& prompt, dao::Database& db, CopyLog& log, const CopyClock& clock,
                                          const std::string& originScenario, const std::vector<std::string>& items,
                                          const std::string& originRegion);

}  // namespace copyitems
