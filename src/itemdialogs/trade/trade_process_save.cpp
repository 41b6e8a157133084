/*
 * Writes the dialog's process to the model database in three passes inside one savepoint: the rows
 * that declare it in each region, its parameter rows, then its attribute row. In Edit the first
 * pass sorts the regions into new, dropped and kept ones and leaves these lists in the state for
 * the second. It also moves the kept regions to the current name, under which the second pass
 * looks for the parameter rows. A pass that returns false stops the chain before the commit, so
 * the work of the earlier passes is undone with it.
 */
#include "itemdialogs/trade/trade_process_save.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/collections.h"
#include "exchange/set_membership_copy.h"
#include "itemdialogs/trade/trade_attributes_record.h"
#include "itemdialogs/trade/trade_param_rows.h"
#include "items/item_rename.h"
#include "items/item_rows.h"
#include "items/process_group_copy.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "scenarios/item_deletion.h"
#include "trade/reported.h"
#include "trade/trade_services.h"

namespace trade {

namespace {

constexpr const char* kTradeComponent = "T";
constexpr const char* kOnlyNewDeleteEditBrowse =
    "Right now on the TradeProcess tab, ZORVEL-TIMES only handles [New...], [Delete], [Edit...], [Browse].";

using processes::Require;

std::string ItemRowText(const std::string& item, const std::string& region) {
  return "The tblITEMS row of " + item + " in region " + region;
}

// `table` and `where` become part of the SQL text, so they must be fixed text of this code; values
// go in through `key`, in the order of the question marks.
bool HasRow(dao::Database& db, const std::string& table, const std::string& where, const dao::Params& key) {
  return db.Scalar("SELECT count(*) FROM " + table + " WHERE " + where, key).LongOr(0) > 0;
}

// The item row, the unit rows and the set membership of the process in a region new to its links.
// Rows it has there already (it is declared there in another scenario) are kept; its units are
// brought to the dialog's.
void DeclareInRegion(ui::Prompt& prompt, dao::Database& db, const std::string& scenario, const TradeDialogState& state,
                     const processes::ProcessUnits& units, const std::string& region) {
  // The item row is looked up without a scenario, the set row further down with one. A process
  // that only another scenario declares in this region therefore keeps its item row and gains just
  // the membership for this scenario.
  const dao::Value item(state.msCurItem), where(region);
  if (!HasRow(db, "tblITEMS", "Item = ? AND Region = ?", {item, where}))
    Require(modDatabase::AddTblItemsRow(db, kTradeComponent, state.msCurItem, region, state.msCurDescription, false),
            ItemRowText(state.msCurItem, region));
  units.AddProcessUnits(db, state.msCurItem, region);
  if (!HasRow(db, "tblSETS", "ScenarioName = ? AND Item = ? AND Region = ?", {dao::Value(scenario), item, where}))
    Require(modDatabase::AddTblSetsRow(db, scenario, state.msCurItem, region, state.mlCurGroupFlags),
            "The tblSETS row of " + state.msCurItem + " in region " + region + " and scenario " + scenario);
}

// The process leaves the region in the editable scenario, under its old name: its memberships,
// comments and data rows there, the links importing into it, and its item row where nothing else
// uses it.
bool CleanOutDroppedRegion(ui::Prompt& prompt, dao::Database& db, const std::string& scenario,
                           const TradeDialogState& state, const std::string& region) {
  // Only kept regions are renamed, so the rows of a dropped region still carry the initial name.
  // The item row is tried last, because the memberships, data rows and links removed before it
  // would otherwise still count as uses of the item.
  ListUtils::DeleteItemFromScenario(db, scenario, state.msIniItem, region, false, false);
  if (!modTradeProcessTIMES::DeleteImportTOP_IREs(prompt, db, scenario, state.msIniItem, region)) return false;
  ListUtils::DeleteItemIfUnused(db, state.msIniItem, region);
  return true;
}

// A kept region takes the new name and description, in its data and results too, and the changed
// units and set flags; a region whose item row has gone is declared anew.
bool UpdateKeptRegion(ui::Prompt& prompt, dao::Database& db, const std::string& scenario, const TradeDialogState& state,
                      const processes::ProcessUnits& units, const std::string& region) {
  // The edit finds the row by its initial name and gives it the current one. When the row has
  // gone, `missing` comes back true and the region is declared under the current name;
  // DeclareInRegion sees to the units and the set row itself, so the steps for a stored process
  // are left out.
  bool missing = false;
  Require(modDatabase::EditTblItems(prompt, db, state.msIniItem, kTradeComponent, state.msCurItem, region,
                                    state.msCurDescription, false, true, &missing),
          ItemRowText(state.msIniItem, region));
  if (missing) {
    DeclareInRegion(prompt, db, scenario, state, units, region);
    return true;
  }
  // The comparison is exact, so a change of letter case alone, such as "pump" to "Pump", also
  // counts as a rename. The rename has to come before the units and the set flags, since both are
  // addressed by the current name.
  if (state.msIniItem != state.msCurItem &&
      !modDatabase::RenameRegionItemInAllTables(prompt, db, kTradeComponent, region, state.msIniItem, state.msCurItem))
    return false;
  units.UpdateChangedProcessUnits(db, state.msCurItem, region);
  // Equal flags end the update with success and without a write; otherwise the result is that of
  // the flag update.
  return state.mlCurGroupFlags == state.mlIniGroupFlags ||
         modNewImportExcel::UpdateItemGroupFlagsInAllScenarios(prompt, db, state.msCurItem, region,
                                                               state.mlCurGroupFlags);
}

// The regions of the current links less those of the initial ones, the reverse, and those in
// both, letter case ignored.
void FindEditRegions(TradeDialogState& state) {
  // The order of the arguments decides what each difference means. With initial regions R1 and R2
  // and current regions R2 and R3, the new list is R3, the dropped list R1 and the kept list R2.
  const std::vector<std::string> initial = state.mcolIniTradeLinkRegions.Items();
  const std::vector<std::string> current = state.mcolCurTradeLinkRegions.Items();
  state.mcolNewRegions = ListUtils::CopyCollectionKeyed(ListUtils::CollectionDifference(current, initial));
  state.mcolDroppedRegions = ListUtils::CopyCollectionKeyed(ListUtils::CollectionDifference(initial, current));
  state.mcolKeptRegions = ListUtils::CopyCollectionKeyed(ListUtils::CollectionIntersection(initial, current));
}

bool WriteItemRows(ui::Prompt& prompt, dao::Database& db, const std::string& scenario, TradeDialogState& state,
                   const processes::ProcessUnits& units) {
  // A new process has no earlier regions to compare with, so every region of its links is declared
  // and the three Edit lists are not computed; the parameter pass for New uses the link regions
  // directly.
  if (state.menmMode == core::kNewItem) {
    for (const auto& region : state.mcolCurTradeLinkRegions)
      DeclareInRegion(prompt, db, scenario, state, units, region.item);
    return true;
  }
  // The lists must be computed before the loops, which would otherwise run over what the state
  // held before. A dropped or kept region that fails ends the pass at once, leaving the undoing to
  // the caller's savepoint.
  FindEditRegions(state);
  for (const auto& region : state.mcolNewRegions) DeclareInRegion(prompt, db, scenario, state, units, region.item);
  for (const auto& region : state.mcolDroppedRegions)
    if (!CleanOutDroppedRegion(prompt, db, scenario, state, region.item)) return false;
  for (const auto& region : state.mcolKeptRegions)
    if (!UpdateKeptRegion(prompt, db, scenario, state, units, region.item)) return false;
  return true;
}

// All links and regions count as new here, so nothing is compared or deleted. The writers share
// one open recordset, and the first that returns false keeps the following ones from running.
bool WriteNewProcessRows(ui::Prompt& prompt, dao::Recordset& data, const std::string& scenario,
                         const TradeDialogState& state) {
  const std::string& process = state.msCurItem;
  const std::vector<std::string> regions = state.mcolCurTradeLinkRegions.Items();
  return AddNewTOP_IREParamInstances(prompt, data, process, scenario, "TOP_IRE", state.mcolCurTradeLinks.Items()) &&
         AddNewPRC_CAPACTInstancesForRegions(prompt, data, process, scenario, "PRC_CAPACT", state.msCurCapUnitValue,
                                             regions) &&
         AddNewPRC_ACTUNTInstancesForRegions(prompt, data, process, scenario, "PRC_ACTUNT", regions,
                                             state.mcolCurPCGByRegion);
}

// Only differences between the link lists are written: with initial links A and B and current
// links B and C, A is deleted, C is added and B is not touched. New regions get their PRC_ACTUNT
// and PRC_CAPACT rows added, kept regions have theirs edited. Dropped regions do not appear,
// because the item pass has already removed their data rows.
bool WriteEditedProcessRows(ui::Prompt& prompt, dao::Recordset& data, const std::string& scenario,
                            const TradeDialogState& state) {
  const std::string& process = state.msCurItem;
  const std::vector<std::string> initialLinks = state.mcolIniTradeLinks.Items();
  const std::vector<std::string> currentLinks = state.mcolCurTradeLinks.Items();
  const std::vector<std::string> newRegions = state.mcolNewRegions.Items();
  const std::vector<std::string> keptRegions = state.mcolKeptRegions.Items();
  return DeleteTOP_IREParamInstances(prompt, data, process, scenario, "TOP_IRE",
                                     ListUtils::CollectionDifference(initialLinks, currentLinks)) &&
         AddNewTOP_IREParamInstances(prompt, data, process, scenario, "TOP_IRE",
                                     ListUtils::CollectionDifference(currentLinks, initialLinks)) &&
         AddNewPRC_ACTUNTInstancesForRegions(prompt, data, process, scenario, "PRC_ACTUNT", newRegions,
                                             state.mcolCurPCGByRegion) &&
         EditPRC_ACTUNTInstancesForRegions(prompt, data, process, scenario, "PRC_ACTUNT", keptRegions,
                                           state.mcolIniPCGByRegion, state.mcolCurPCGByRegion) &&
         AddNewPRC_CAPACTInstancesForRegions(prompt, data, process, scenario, "PRC_CAPACT", state.msCurCapUnitValue,
                                             newRegions) &&
         EditPRC_CAPACTInstancesForRegions(prompt, data, process, scenario, "PRC_CAPACT", state.msCurCapUnitValue,
                                           keptRegions);
}

}  // namespace

// The test reads the current flags, not the initial ones, so the dialog's current values must have
// been captured before it runs.
bool CheckIRESetMembership(ui::Prompt& prompt, const TradeDialogState& state, TradeDialogView& view) {
  if (modTradeProcessTIMES::IsTradeProcessFlags(state.mlCurGroupFlags)) return true;
  view.ShowSetMembershipsTab("For a Trade Process, the IRE checkbox must be checked.");
  return false;
}

bool SaveTradeProcess(ui::Prompt& prompt, dao::Database& db, const std::string& scenario, TradeDialogState& state,
                      const processes::ProcessUnits& units) {
  // Both mode tests come before the savepoint is opened, so Browse and the refused modes do not
  // touch the database.
  if (state.menmMode == core::kBrowseItem) return true;
  if (state.menmMode != core::kNewItem && state.menmMode != core::kEditItem) {
    prompt.Say(kOnlyNewDeleteEditBrowse, ui::Buttons::OK, ui::Icon::Information);
    return false;
  }
  // Each return before the commit destroys the guard uncommitted, which takes back what the passes
  // have written so far.
  dao::TransactionGuard savepoint(db);
  if (!SaveTradeProcessItemInRegions(prompt, db, scenario, state, units) ||
      !SaveTradeProcessParamInstances(prompt, db, scenario, state) ||
      !UpdateTradeProcessAttributes(prompt, db, scenario, state))
    return false;
  // The commit goes through the reporting wrapper as well, so a failure at this last step is also
  // shown and makes the save return false.
  return ReportedInDialog(prompt, "SaveTradeProcess", [&] { savepoint.Commit(); });
}

// DeclareInRegion returns nothing, so its failures can leave only as exceptions, while dropped and
// kept regions can also report false. The wrapper brings both to one result. `state` is not const
// because Edit stores its region lists in it.
bool SaveTradeProcessItemInRegions(ui::Prompt& prompt, dao::Database& db, const std::string& scenario,
                                   TradeDialogState& state, const processes::ProcessUnits& units) {
  return ReportedInDialogStep(prompt, "SaveTradeProcessItemInRegions",
                              [&] { return WriteItemRows(prompt, db, scenario, state, units); });
}

bool SaveTradeProcessParamInstances(ui::Prompt& prompt, dao::Database& db, const std::string& scenario,
                                    const TradeDialogState& state) {
  // The table is opened once, on its primary key, and serves all the row writers of the pass. Each
  // mode other than New takes the edit branch; SaveTradeProcess lets only New and Edit get this
  // far.
  return ReportedInDialogStep(prompt, "SaveTradeProcessParamInstances", [&] {
    dao::Recordset data = db.OpenTable("tblTIDDATA", "PrimaryKey");
    return state.menmMode == core::kNewItem ? WriteNewProcessRows(prompt, data, scenario, state)
                                            : WriteEditedProcessRows(prompt, data, scenario, state);
  });
}

}  // namespace trade
