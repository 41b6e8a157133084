/*
 * Looks the commodity up across all scenarios and writes to the output list only once a first row
 * has been found, so an unmatched commodity leaves it alone.
 */
#include "trade/master_commodity.h"

#include "platform/dao/recordset.h"

namespace modTradeProcessTIMES {

bool IsMasterCommodity(dao::Database& db, const std::string& commodity, std::string& listOfTradeProcesses) {
  dao::Reader rows = db.OpenReader(
      "SELECT DISTINCT TradeProcessItem FROM tblTradeProcessAttributes WHERE MasterCommodity = ? "
      "ORDER BY TradeProcessItem",
      {dao::Value(commodity)});
  if (!rows.Next()) return false;
  listOfTradeProcesses = rows.Get(0).TextOr();
  while (rows.Next()) listOfTradeProcesses += ", " + rows.Get(0).TextOr();
  return true;
}

}  // namespace modTradeProcessTIMES
