#pragma once
// Whether a commodity is the master commodity of trade processes: the commodity whose name the
// process's traded commodities share in every region (tblTradeProcessAttributes.MasterCommodity).

#include <string>

#include "platform/dao/database.h"

namespace modTradeProcessTIMES {

// True when the commodity is the master commodity of a trade process in any scenario; then
// `listOfTradeProcesses` holds those processes in name order, joined by ", ". Otherwise the list is
// left as it was. Failures reach the caller.
bool IsMasterCommodity(dao::Database& db, const std::string& commodity, std::string& listOfTradeProcesses);

}  // namespace modTradeProcessTIMES
