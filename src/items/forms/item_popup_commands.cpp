#include "items/forms/item_popup_commands.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "core/program_state.h"
#include "database/current_model.h"
#include "database/scenario_lookups.h"
#include "items/across_scenarios_setup.h"
#include "items/command_transaction.h"
#include "items/forms/item_commands.h"
#include "items/forms/item_popup_entry_points.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/current_selection.h"
#include "selector/forms/c_selector.h"

namespace items {

namespace {

// CopyOrUpdateMode 5 and 6 update what the destination regions already have.
constexpr std::int32_t kFirstUpdateMode = 5;

void BulkCopy(CSelector& selector, std::int32_t mode) {
  if (const auto& command = InstalledItemPopupEntryPoints().CopyLibraryOrLocalItemsToRegions)
    command(database::Model(), scenarios::CurrentSelection(), core::State(), selector, mode, mode >= kFirstUpdateMode);
}

}  // namespace

ItemPopupEntryPoints& InstalledItemPopupEntryPoints() {
  static ItemPopupEntryPoints entryPoints;
  return entryPoints;
}

void CopyOrMoveItemsAcrossScenarios(CSelector& selector, std::int32_t nCopyOrMoveMode) {
  const core::ProgramState& state = core::State();
  CopyMoveAcrossFacts facts;
  facts.component = selector.Component();
  facts.mode = nCopyOrMoveMode;
  facts.dataMode = state.DataMode;
  facts.hasItems = selector.HasItems();
  facts.editScenario = scenarios::CurrentSelection().EditScenarioName();
  facts.selection = selector.msSQLRegionItemsForSpreadRecordSource;
  facts.itemPosition = selector.m_s1;
  const std::optional<CopyMoveAcrossScenariosSetup> setup = CopyMoveAcrossScenariosSetupOf(facts);
  if (!setup) return;
  const ItemPopupEntryPoints& entryPoints = InstalledItemPopupEntryPoints();
  const CopyMoveAcrossScenariosChoice choice =
      entryPoints.frmCopyMoveAcrossScenarios ? entryPoints.frmCopyMoveAcrossScenarios(database::Model(), *setup)
                                             : CopyMoveAcrossScenariosChoice{};
  if (!choice.OKPressed) return;
  ui::BusyCursor busy;
  const std::string& origin = choice.OriginScenarioSelected;
  const std::string& destination = choice.DestinationScenarioSelected;
  const dao::BoundSql& selection = setup->SQLRegionItemsForSpreadRecordSource;
  const bool move = nCopyOrMoveMode != kCopyItemsAcrossScenarios;
  const bool kept = InOneTransaction("CSelector::QuickCopyItemAcrossScenarios", [&](std::string& step) {
    if (entryPoints.QuickCopyItemAcrossScenarios)
      entryPoints.QuickCopyItemAcrossScenarios(database::Model(), selector, origin, destination, selection,
                                               choice.CopyDeclarationOnly, move);
    if (move) {
      step = "CSelector::QuickDeleteItemFromScenario";
      if (entryPoints.QuickDeleteItemFromScenario)
        entryPoints.QuickDeleteItemFromScenario(database::Model(), selector, origin, selection);
    }
    // Only the destination is stamped, also after a move.
    step = "basGlob::StampScenarioModified";
    if (!basGlob::StampScenarioModified(destination))
      throw std::runtime_error("The modification date of scenario " + destination + " could not be written.");
    return true;
  });
  if (!kept) return;
  selector.ReopenItemsRecordset();
  bool found = false;
  selector.PositionItemsRecordset("", "", found);
  selector.UpdateItemButtonsEnabling();
  selector.ReloadGrids();
}

void mnuPopupCopyOrMoveItemsToScenario_Click(std::int32_t nCopyOrMoveMode) {
  CSelector* current = CurrentSelector();
  if (!current) return;
  if (database::Model().LibraryRegionDatabase)
    BulkCopy(*current, nCopyOrMoveMode);
  else
    CopyOrMoveItemsAcrossScenarios(*current, nCopyOrMoveMode);
}

void mnuPopupCopyItemsToRegions_Click(std::int32_t nCopyOrUpdateMode) {
  if (CSelector* current = CurrentSelector()) BulkCopy(*current, nCopyOrUpdateMode);
}

void BrowseDerivedEmissions(const selector::SelectorState& selector) {
  const auto& show = InstalledItemPopupEntryPoints().frmBrowseParamsInSpread;
  if (!show) return;
  DerivedEmissionsSelection selection;
  for (const auto& region : selector.mcolRegionsSelected) selection.regions.push_back(region.item);
  const std::string& component = selector.Component();
  if (component == "T" || component == "M") {
    selection.mode = component == "T" ? 0 : 6;
    selection.condition = selector.msSQLRegionItemsForSpreadRecordSource;
  } else if (component == "E" || component == "L") {
    selection.mode = component == "E" ? 2 : 4;
    selection.condition = selector.BuildSelectedItemsInList("3");
  }
  show(selection);
}

void mnuPopupBrowseDerivedEmissions_Click() {
  if (CSelector* current = CurrentSelector()) BrowseDerivedEmissions(*current);
}

void mnuPopupResolveRuleBasedConstraint_Click() {
  CSelector* current = CurrentSelector();
  if (!current) return;
  if (const auto& command = InstalledItemPopupEntryPoints().ResolveRuleBasedConstraint) command(*current);
}

}  // namespace items
