/*
 * Removes items together with the rows that depend on them, working from the data rows inwards to
 * tblITEMS. A single item's removal first uses its data rows to find partner tabs, then keeps what
 * cases still need, then deletes the scenario's rows, and only at the end tests whether the
 * tblITEMS row can go. The trade and library-parent removals collect the regions first and then
 * repeat the deletion for each one. Each step writes through the caller's connection, so a failure
 * midway leaves partial work for the caller to roll back.
 */
#include "items/item_removal.h"

#include <utility>
#include <vector>

#include "core/reported_failure.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "scenarios/item_deletion.h"
#include "selector/tab_clusters.h"
#include "trade/trade_services.h"

namespace items {

namespace {

constexpr const char* kLibraryRegion = "_LIBRARY";

// The position is spliced into column names, where a bound parameter cannot stand, so only a
// single digit from 1 to 6 passes: "3" does, while "", "0" and "12" do not.
bool IsItemPosition(const std::string& position) {
  return position.size() == 1 && position[0] >= '1' && position[0] <= '6';
}

// The components of the items that share data rows with the item-region, in any scenario.
std::vector<std::string> PartnerComponents(dao::Database& db, const selector::SelectorState& tab,
                                           const std::string& item, const std::string& region) {
  std::vector<std::string> components;
  const std::string& partner = tab.RelatedItemPos();
  if (!IsItemPosition(partner) || !IsItemPosition(tab.ClusterItemPos())) return components;
  for (const char* table : {"tblTDATA", "tblTIDDATA"}) {
    const std::string t(table);
    // With cluster position "1" and partner "2", this reads Component2 of the parameters whose
    // rows hold the item in Item1. DISTINCT works within one table, so a component found in both
    // tables is listed twice.
    for (dao::Reader rows = db.OpenReader("SELECT DISTINCT Component" + partner + " FROM tblPARAMDATA INNER JOIN " +
                                              t + " ON tblPARAMDATA.Parameter = " + t + ".Parameter WHERE Item" +
                                              tab.ClusterItemPos() + " = ? AND Region = ?",
                                          {dao::Value(item), dao::Value(region)});
         rows.Next();)
      components.push_back(rows.Get(0).TextOr());
  }
  return components;
}

// On the process tab of a TIMES database: the process's group item "<process>-G" of the region
// leaves the scenario (or every scenario) with all its rows, and tblITEMS once nothing refers to it.
void DeleteProcessGroupItem(dao::Database& db, const selector::SelectorState& tab, TabLists& lists,
                            const std::string& scenario, const std::string& process, const std::string& region,
                            bool allScenarios) {
  // Callers run this for whatever item they delete; the test here confines it to processes, and
  // "P1" then leads to "P1-G".
  if (!tab.TimesFamily() || !tab.IsOnTechnologyTab()) return;
  const std::string groupItem = process + "-G";
  ListUtils::DeleteItemFromScenario(db, scenario, groupItem, region, false, allScenarios);
  ListUtils::DeleteItemIfUnused(db, groupItem, region);
  MarkCommodityGroupTabDirty(lists);
}

}  // namespace

void MarkCommodityGroupTabDirty(TabLists& lists) { lists.MarkDirty("D"); }

void DeleteItem(dao::Database& db, const selector::SelectorState& tab, TabLists& lists,
                const std::string& scenario, const std::string& item, const std::string& region,
                bool isLibraryTechnology) {
  // Must come before the deletion, because the partner tabs are found through the very data rows
  // that it removes.
  if (!dao::EqualsNoCase(scenario, "BASE") && !tab.IsOnTradeTab())
    for (const std::string& component : PartnerComponents(db, tab, item, region)) lists.ClearItems(component);
  // The rows have to be moved before they are deleted below. A removal from the deleted scenario
  // itself skips this, since source and target would be the same.
  if (!dao::EqualsNoCase(scenario, ListUtils::kDeletedScenario) &&
      ListUtils::IsItemUsedOnlyByCases(db, scenario, item, region))
    ListUtils::MoveItemToDeletedScenario(db, selector::ReadTabClusters(db, tab.Component()), scenario, item, region,
                                         isLibraryTechnology);
  ListUtils::DeleteItemFromScenario(db, scenario, item, region, isLibraryTechnology, false);
  DeleteProcessGroupItem(db, tab, lists, scenario, item, region, false);
  // Comes last because the rows deleted above would still count as uses. An item that another
  // scenario refers to keeps its tblITEMS row.
  ListUtils::DeleteItemIfUnused(db, item, region);
}

void DeleteTradeProcessItem(ui::Prompt& prompt, dao::Database& db, const std::string& scenario, const std::string& item) {
  std::vector<std::string> regions;
  // The service has shown the message already, so the exception only carries the failure up to the
  // command.
  if (!modTradeProcessTIMES::GetRegionsForTradeProcessItem(prompt, db, scenario, item, regions))
    throw core::ReportedFailure();
  for (const std::string& region : regions) {
    ListUtils::DeleteItemFromScenario(db, scenario, item, region, false, false);
    ListUtils::DeleteItemIfUnused(db, item, region);
  }
  if (!modTradeProcessTIMES::DeleteItemFromTblTradeProcessAttributes(prompt, db, scenario, item))
    throw core::ReportedFailure();
}

void DeleteParentAndChildItems(dao::Database& db, const selector::SelectorState& tab, TabLists& lists,
                               const std::string& item) {
  const dao::Params key{dao::Value(item), dao::Value(tab.Component())};
  // The regions are read into memory so that the reader is closed before the loop below starts to
  // delete.
  std::vector<std::pair<std::string, bool>> regions;  // with the item's library-technology flag there
  for (dao::Reader rows =
           db.OpenReader("SELECT Region, IsLibraryTechnology FROM tblITEMS WHERE (Item = ?) AND (Component = ?)", key);
       rows.Next();)
    regions.emplace_back(rows.Get(0).ToText(), rows.Get(1).BoolOr());
  for (const auto& [region, libraryTechnology] : regions) {
    // The final true widens the deletion to every scenario, which is why the scenario name is left
    // empty.
    ListUtils::DeleteItemFromScenario(db, "", item, region, libraryTechnology, true);
    DeleteProcessGroupItem(db, tab, lists, "", item, region, true);
  }
  // Needs no test for remaining uses, unlike DeleteItemIfUnused, because the loop has already
  // cleared the rows of every scenario.
  db.Execute("DELETE FROM tblITEMS WHERE (Item = ?) AND (Component = ?)", key);
}

void ChangeChildItemsToLocalItems(dao::Database& db, const selector::SelectorState& tab, const std::string& item) {
  // Both tables share these columns, so one statement serves them. With cluster position "1" it
  // matches Item1; only the operator changes and the values stay.
  for (const char* table : {"tblTDATA", "tblTIDDATA"})
    db.Execute("UPDATE " + std::string(table) + " SET LibraryOperator = 'N' WHERE (Region <> ?) AND (Region2 = '-') "
               "AND (Item" + tab.ClusterItemPos() + " = ?) AND (ScenarioName <> ?)",
               {dao::Value(kLibraryRegion), dao::Value(item), dao::Value(ListUtils::kDeletedScenario)});
}

}  // namespace items
