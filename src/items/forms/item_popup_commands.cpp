/*
 * Runs the item list's popup commands on the tab that is current, and does nothing without one.
 * Most of the work lies behind ItemPopupCommands; the code here collects what the tab has
 * selected, picks the mode and passes both on. Copying or moving across scenarios is the longest
 * path: facts from the tab become a setup, the dialog turns that into a choice, one transaction
 * writes it, and the tab is refreshed if the transaction was kept.
 */
#include "items/forms/item_popup_commands.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "database/scenario_lookups.h"
#include "items/across_scenarios_setup.h"
#include "items/command_transaction.h"
#include "items/forms/item_commands.h"
#include "items/forms/item_popup_entry_points.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/selection.h"
#include "selector/data_page_port.h"
#include "selector/forms/c_selector.h"
#include "services/services.h"

namespace items {

namespace {

// CopyOrUpdateMode 5 and 6 update what the destination regions already have.
constexpr std::int32_t kFirstUpdateMode = 5;

// The last argument is derived from the mode: 4 gives false, 5 and 6 give true. The "E" selector
// goes along beside the current one.
void BulkCopy(const CommandSubject& subject, CSelector& selector, std::int32_t mode) {
  subject.services.ItemPopup().CopyLibraryOrLocalItemsToRegions(subject.model, subject.selection, subject.settings,
                                                                 selector, subject.services.DataPage().GetCsel("E"),
                                                                 mode, mode >= kFirstUpdateMode);
}

}  // namespace

void CopyOrMoveItemsAcrossScenarios(const CommandSubject& subject, CSelector& selector, std::int32_t nCopyOrMoveMode) {
  CopyMoveAcrossFacts facts;
  facts.component = selector.Component();
  facts.mode = nCopyOrMoveMode;
  facts.dataMode = subject.dataMode;
  facts.hasItems = selector.HasItems();
  facts.editScenario = subject.selection.EditScenarioName();
  facts.selection = selector.msSQLRegionItemsForSpreadRecordSource;
  facts.itemPosition = selector.m_s1;
  const std::optional<CopyMoveAcrossScenariosSetup> setup = CopyMoveAcrossScenariosSetupOf(facts);
  // An empty setup ends the command before the dialog opens.
  if (!setup) return;
  ItemPopupCommands& popup = subject.services.ItemPopup();
  const CopyMoveAcrossScenariosChoice choice = popup.frmCopyMoveAcrossScenarios(subject.model, *setup);
  if (!choice.OKPressed) return;
  // Set after the dialog has closed, so that the user does not choose under a busy cursor.
  ui::BusyCursor busy(subject.services.Prompt());
  const std::string& origin = choice.OriginScenarioSelected;
  const std::string& destination = choice.DestinationScenarioSelected;
  // Copy and delete below share this one selection, so a move removes at the origin what it was
  // asked to copy.
  const dao::BoundSql& selection = setup->SQLRegionItemsForSpreadRecordSource;
  // Whatever mode is not the plain copy counts as a move and deletes at the origin.
  const bool move = nCopyOrMoveMode != kCopyItemsAcrossScenarios;
  const bool kept = InOneTransaction(
      subject.services.Prompt(), database::DatabaseOf(subject.model), "CSelector::QuickCopyItemAcrossScenarios",
      [&](std::string& step) {
        // The copy has to precede the delete, which takes the rows it reads. The variable step is
        // renamed before each later call, so that a failure can be reported under the call that
        // was running.
        popup.QuickCopyItemAcrossScenarios(subject.model, selector, origin, destination, selection,
                                           choice.CopyDeclarationOnly, move);
        if (move) {
          step = "CSelector::QuickDeleteItemFromScenario";
          popup.QuickDeleteItemFromScenario(subject.model, selector, origin, selection);
        }
        // Only the destination is stamped, also after a move.
        step = "basGlob::StampScenarioModified";
        if (!basGlob::StampScenarioModified(database::DatabaseOf(subject.model), destination))
          throw std::runtime_error("The modification date of scenario " + destination + " could not be written.");
        // True asks for the transaction to be kept; an exception from a step above means that this
        // is not reached.
        return true;
      });
  if (!kept) return;
  // The recordset is reopened first because it still reflects the items before the command.
  // Positioning, buttons and grids then follow from the fresh one; found is required by the call
  // and not read afterwards.
  selector.ReopenItemsRecordset();
  bool found = false;
  selector.PositionItemsRecordset("", "", found);
  selector.UpdateItemButtonsEnabling();
  selector.ReloadGrids();
}

void mnuPopupCopyOrMoveItemsToScenario_Click(const CommandSubject& subject, std::int32_t nCopyOrMoveMode) {
  CSelector* current = subject.services.DataPage().Current();
  if (!current) return;
  // In a library region database the same number is passed on as a bulk copy mode, where 5 and
  // above means update.
  if (subject.model.LibraryRegionDatabase)
    BulkCopy(subject, *current, nCopyOrMoveMode);
  else
    CopyOrMoveItemsAcrossScenarios(subject, *current, nCopyOrMoveMode);
}

void mnuPopupCopyItemsToRegions_Click(const CommandSubject& subject, std::int32_t nCopyOrUpdateMode) {
  if (CSelector* current = subject.services.DataPage().Current()) BulkCopy(subject, *current, nCopyOrUpdateMode);
}

// Components map to modes as T 0, E 2, L 4 and M 6. T and M pass the tab's SQL selection as
// condition, E and L a list built from the selected items. Another component sends its regions
// with mode and condition left at their defaults.
void BrowseDerivedEmissions(ItemPopupCommands& popup, const selector::SelectorState& selector) {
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
  popup.frmBrowseParamsInSpread(selection);
}

void mnuPopupBrowseDerivedEmissions_Click(const CommandSubject& subject) {
  if (CSelector* current = subject.services.DataPage().Current())
    BrowseDerivedEmissions(subject.services.ItemPopup(), *current);
}

void mnuPopupResolveRuleBasedConstraint_Click(const CommandSubject& subject) {
  CSelector* current = subject.services.DataPage().Current();
  if (!current) return;
  subject.services.ItemPopup().ResolveRuleBasedConstraint(*current);
}

}  // namespace items
