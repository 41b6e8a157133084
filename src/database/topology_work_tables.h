#pragma once
// The work tables of the process topology check, rebuilt at the start of every run:
//   tblProcessesTemp           the processes in scope, one row per scenario, region and process;
//   tblProcessIOCommOrPCGTemp  their TOP-IN and TOP-OUT commodities and PRC_ACTUNT groups;
//   tblProcessTrueCGTemp       the commodity groups their data rows name in Item3 or Item4.
// Each builder empties its table and fills it in one transaction (nested in the caller's, if any),
// so a table is either built whole or left empty; a repeated key is skipped. A builder reports its
// own failure with a warning and returns False, and the check must then not trust the table.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

// The processes (component "T") with a set-membership row in a scenario, except in the scenarios
// where they belong to the inter-regional exchange set IRE, and except TOTAL_COM and TOTAL_PRC. An
// empty list of scenarios or of regions puts no restriction of that kind.
bool BuildTblProcessesTemp(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& scenarios,
                           const std::vector<std::string>& regions);

// The topology rows of the processes in scope, taken from their own scenario and region.
bool BuildTblProcessIOCommOrPCGTempFromTblProcessesTemp(ui::Prompt& prompt, dao::Database& db);

// The items of component "D" in the row's region that time-series or time-independent rows of the
// processes in scope name in Item3 or Item4, whatever the parameter.
bool BuildTblProcessTrueCGTempFromTblProcessesTemp(ui::Prompt& prompt, dao::Database& db);

}  // namespace modDatabase
