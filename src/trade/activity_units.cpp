/*
 * Works out one primary commodity group for each region of a trade process and writes it as a
 * PRC_ACTUNT row. GetPCGByRegion picks the source: stored rows when the dialog opens, later the
 * traded-commodities grid or the trade matrix, depending on the naming in force. The resulting map
 * is then handed to the writers, which need an entry for each region they are given. The writers
 * add rows through the caller's recordset and open no transaction of their own.
 */
#include "trade/activity_units.h"

#include <exception>

#include "core/text_helpers.h"
#include "trade/parameter_guard.h"
#include "trade/reported.h"
#include "trade/trade_links.h"
#include "trade/trade_records.h"

namespace trade {

namespace {

constexpr const char* kActivityUnitParameter = "PRC_ACTUNT";

// A group is added for a region once; a later one of the same region is passed over.
void AddGroup(GroupsByRegion& groups, const std::string& region, const std::string& group) {
  // The check makes the first group win, so the order in which callers feed regions decides the
  // result.
  if (!groups.Contains(region)) groups.Add(region, group);
}

}  // namespace

std::int16_t CountLinkedTradedCommodities(const std::vector<std::string>& tradedCommodities, const NameSet& links,
                                          std::string& lastName) {
  std::int16_t count = 0;
  lastName.clear();
  for (const std::string& name : tradedCommodities) {
    // Blank grid rows and commodities without a link do not count. A linked name that stands in
    // the grid twice counts twice.
    if (name.empty() || !HasTradeMatrix(links, name)) continue;
    ++count;
    lastName = name;
  }
  return count;
}

GroupsByRegion ReadPRC_ACTUNTByRegion(dao::Database& db, std::string_view scenario, std::string_view process) {
  GroupsByRegion groups;
  try {
    // Row id order decides which group a region keeps when it has several rows, since AddGroup
    // takes the first.
    for (auto row = db.OpenReader("SELECT Region, Item3 FROM tblTIDData "
                                  "WHERE (Item1 = ?) AND (ScenarioName = ?) AND (Parameter = 'PRC_ACTUNT') "
                                  "ORDER BY rowid",
                                  {dao::Value(process), dao::Value(scenario)});
         row.Next();)
      AddGroup(groups, row.Get(0).ToText(), row.Get(1).ToText());
  } catch (const std::exception&) {
  }
  return groups;
}

GroupsByRegion GetPCGByRegionSameName(const TradeDialogState& state, const std::vector<std::string>& tradedCommodities) {
  std::string last;
  const std::int16_t linked = CountLinkedTradedCommodities(tradedCommodities, state.mcolCurTradeLinks, last);
  GroupsByRegion groups;
  // An empty map means no region has a group, and the row writer then fails at its first region.
  if (linked == 0) return groups;
  // With ELC and GAS in the grid and only ELC linked, each region gets ELC; with both linked, each
  // gets the commodity type.
  const std::string group = linked == 1 ? last : state.CommodityType;
  for (const auto& region : state.mcolCurTradeLinkRegions) AddGroup(groups, region.item, group);
  return groups;
}

GroupsByRegion GetPCGByRegionFromMatrix(const TradeDialogState& state,
                                        const std::vector<MatrixRegionCommodities>& matrixRegions) {
  GroupsByRegion groups;
  for (const MatrixRegionCommodities& cells : matrixRegions) {
    // Trimming comes first, so a cell of blanks counts as empty and blanks around a name do not
    // make two names differ.
    const std::string exported = modUtilities::TrimBlanks(cells.exportCommodity);
    const std::string imported = modUtilities::TrimBlanks(cells.importCommodity);
    // Skipping before AddGroup leaves the region free, so a later entry of the same region can
    // still supply its group.
    if (exported.empty() && imported.empty()) continue;
    std::string group;
    // Export ELC with import blank or ELC gives ELC, and import GAS alone gives GAS. ELC against
    // GAS gives the commodity type, as does ELC against elc, because the comparison heeds letter
    // case.
    if (exported.empty())
      group = imported;
    else if (imported.empty() || imported == exported)
      group = exported;
    else
      group = state.CommodityType;
    AddGroup(groups, cells.region, group);
  }
  return groups;
}

GroupsByRegion GetPCGByRegion(dao::Database& db, const TradeDialogState& state, bool initial,
                              const CommodityTabContents& tabs) {
  if (initial) {
    // The initial scenario and item are used, not the current ones, so the result shows what was
    // stored before any change in the dialog.
    if (state.menmMode == core::kEditItem || state.menmMode == core::kBrowseItem)
      return ReadPRC_ACTUNTByRegion(db, state.msIniScenario, state.msIniItem);
    return {};
  }
  return state.SameCommodityNameInAllRegions ? GetPCGByRegionSameName(state, tabs.tradedCommodities)
                                             : GetPCGByRegionFromMatrix(state, tabs.matrixRegions);
}

bool AddNewPRC_ACTUNTInstancesForRegions(ui::Prompt& prompt, dao::Recordset& data, std::string_view process,
                                         std::string_view scenario, std::string_view parameter,
                                         const std::vector<std::string>& regions, const GroupsByRegion& groups) {
  // The parameter is checked before the recordset is touched, so a wrong one writes nothing.
  if (!IsParameterOfWriter(prompt, parameter, kActivityUnitParameter, "AddNewPRC_ACTUNTInstancesForRegions"))
    return false;
  return ReportedInDialogStep(prompt, "AddNewPRC_ACTUNTInstancesForRegions", [&] {
    // The group is looked up inside the reported step, so a region without one ends in a message
    // and false. Rows added for earlier regions stay until the caller rolls back.
    for (const std::string& region : regions)
      if (!AddNewPRC_ACTUNTInstance(prompt, data, region, process, groups.Item(region), scenario, parameter))
        return false;
    return true;
  });
}

bool AddNewPRC_ACTUNTInstance(ui::Prompt& prompt, dao::Recordset& data, std::string_view region,
                              std::string_view process, std::string_view group, std::string_view scenario,
                              std::string_view parameter) {
  if (!IsParameterOfWriter(prompt, parameter, kActivityUnitParameter, "AddNewPRC_ACTUNTInstance")) return false;
  return ReportedInDialog(prompt, "AddNewPRC_ACTUNTInstance", [&] {
    // An existing row is left alone, so this cannot be used to change a stored group.
    modTradeProcessTIMES::AddTidDataRowUnlessPresent(data,
                                                     modTradeProcessTIMES::PrcActuntRow(scenario, process, region, group));
  });
}

}  // namespace trade
