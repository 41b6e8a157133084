#pragma once
// The services that other subsystems call when they delete a trade process, delete it from one
// region, rename a scenario or import data. A trade process is a process (component "T") in the
// inter-regional exchange set IRE, declared in every region that takes part in its trade.
//
// Each service that works on the database warns "Unexpected error in
// modTradeProcessTIMES::<service>: <number> <description>" on a failure and gives false, so that
// the caller can roll back; none opens a transaction of its own. Its statement is all or nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"

namespace ui {
class Prompt;
}

namespace modTradeProcessTIMES {

inline constexpr std::int32_t kIreSetFlag = 262144;

// The regions in which the process is declared in the scenario as a trade process (its tblSETS
// rows there in the IRE set): a same-named item of another component, or an ordinary process of
// the name, is no part of it. On a failure `regions` keeps those found before it.
bool GetRegionsForTradeProcessItem(ui::Prompt& prompt, dao::Database& db, std::string_view scenario,
                                   std::string_view item, std::vector<std::string>& regions);

// True when the set flags hold the IRE set.
bool IsTradeProcessFlags(std::int32_t groupFlags);

// Deletes the scenario's TOP_IRE rows of the process that import into the region (the rows that
// export from it are rows of the region and go with it).
bool DeleteImportTOP_IREs(ui::Prompt& prompt, dao::Database& db, std::string_view scenario, std::string_view process,
                          std::string_view importRegion);

// Deletes the process's trade attributes row of the scenario.
bool DeleteItemFromTblTradeProcessAttributes(ui::Prompt& prompt, dao::Database& db, std::string_view scenario,
                                             std::string_view process);

// Gives the scenario's trade attributes rows the new scenario name.
bool UpdateScenarioNameInTblTradeProcessAttributes(ui::Prompt& prompt, dao::Database& db, std::string_view oldScenario,
                                                   std::string_view newScenario);

}  // namespace modTradeProcessTIMES
