/*
 * Lists, deletes and renames the database rows that belong to a scenario's trade processes. Each
 * service that touches the database passes its work as a lambda to the local Reported, which puts
 * the module's name before the service's and leaves the warning and the result to trade::Reported.
 * The services keep no state between calls, and each runs a single statement with bound values.
 * The test for the IRE set stands both in a query and in a C++ function, and the two must agree.
 */
#include "trade/trade_services.h"

#include <string>
#include <utility>

#include "platform/dao/recordset.h"
#include "trade/reported.h"

namespace modTradeProcessTIMES {

namespace {

// Runs the service's work; a failure warns in the service's name and gives false.
template <typename Work>
bool Reported(ui::Prompt& prompt, const char* service, Work&& work) {
  // The trade:: qualifier is needed because the bare name finds this template first.
  return trade::Reported(prompt, std::string("modTradeProcessTIMES::") + service, std::forward<Work>(work));
}

}  // namespace

bool GetRegionsForTradeProcessItem(ui::Prompt& prompt, dao::Database& db, std::string_view scenario,
                                   std::string_view item, std::vector<std::string>& regions) {
  // Found regions are appended to what the vector already holds, so a caller that wants only this
  // item's regions passes an empty one.
  return Reported(prompt, "GetRegionsForTradeProcessItem", [&] {
    // Where a process of the name is no trade process, it is another item, which must be left alone.
    for (auto rows = db.OpenReader(
             "SELECT tblSETS.Region FROM tblSETS INNER JOIN tblITEMS "
             "ON tblSETS.Region = tblITEMS.Region AND tblSETS.Item = tblITEMS.Item "
             "WHERE (tblSETS.ScenarioName = ?) AND (tblSETS.Item = ?) AND (tblITEMS.Component = 'T') "
             "AND ((tblSETS.GroupFlags / ?) % 2 = 1)",
             {dao::Value(scenario), dao::Value(item), dao::Value(static_cast<long long>(kIreSetFlag))});
         rows.Next();)
      regions.push_back(rows.Get(0).ToText());
  });
}

// Dividing by 262144, which is 2 to the power 18, moves that bit to the units place, and the
// remainder tests it: 262149 gives 1 and is true, 524288 gives 2 and is false. A negative value
// never yields 1, as the remainder keeps its sign.
bool IsTradeProcessFlags(std::int32_t groupFlags) { return (groupFlags / kIreSetFlag) % 2 == 1; }

bool DeleteImportTOP_IREs(ui::Prompt& prompt, dao::Database& db, std::string_view scenario, std::string_view process,
                          std::string_view importRegion) {
  return Reported(prompt, "DeleteImportTOP_IREs", [&] {
    // The values follow the order of the question marks, not that of the parameters.
    db.Execute("DELETE FROM tblTIDData WHERE (Region2 = ?) AND (Item1 = ?) AND (ScenarioName = ?) "
               "AND (Parameter = 'TOP_IRE')",
               {dao::Value(importRegion), dao::Value(process), dao::Value(scenario)});
  });
}

bool DeleteItemFromTblTradeProcessAttributes(ui::Prompt& prompt, dao::Database& db, std::string_view scenario,
                                             std::string_view process) {
  return Reported(prompt, "DeleteItemFromTblTradeProcessAttributes", [&] {
    db.Execute("DELETE FROM tblTradeProcessAttributes WHERE (ScenarioName = ?) AND (TradeProcessItem = ?)",
               {dao::Value(scenario), dao::Value(process)});
  });
}

bool UpdateScenarioNameInTblTradeProcessAttributes(ui::Prompt& prompt, dao::Database& db, std::string_view oldScenario,
                                                   std::string_view newScenario) {
  return Reported(prompt, "UpdateScenarioNameInTblTradeProcessAttributes", [&] {
    // The new name is bound first because SET stands before WHERE; swapped, the rename would run
    // backwards.
    db.Execute("UPDATE tblTradeProcessAttributes SET ScenarioName = ? WHERE ScenarioName = ?",
               {dao::Value(newScenario), dao::Value(oldScenario)});
  });
}

}  // namespace modTradeProcessTIMES
