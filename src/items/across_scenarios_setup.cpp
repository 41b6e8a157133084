/*
 * Decides from plain facts about the tab whether a copy or move across scenarios goes on and, if
 * so, fills in the values the dialog opens with; it reads no database and shows nothing.
 */
#include "items/across_scenarios_setup.h"

#include "selector/selector_state.h"

namespace items {

std::optional<CopyMoveAcrossScenariosSetup> CopyMoveAcrossScenariosSetupOf(const CopyMoveAcrossFacts& facts) {
  const std::string& c = facts.component;
  const bool move = facts.mode != kCopyItemsAcrossScenarios;
  if (c == "G" || c == "H" || c == "P" || c == "R") return std::nullopt;
  if (facts.dataMode != selector::kEditData || !facts.hasItems) return std::nullopt;
  if (move && c != "T") return std::nullopt;
  CopyMoveAcrossScenariosSetup setup;
  setup.SetOperation = move ? "Move Item(s) across Scenarios" : "Copy Item(s) across Scenarios";
  setup.InitialOriginScenarioSelected = "BASE";
  setup.InitialDestinationScenarioSelected = facts.editScenario;
  // A move always leaves this off, and so does a copy while BASE is edited or the component is W.
  setup.CopyDeclarationOnlyEnabled = facts.editScenario != "BASE" && c != "W" && !move;
  setup.SQLRegionItemsForSpreadRecordSource = facts.selection;
  setup.CSelm_s1 = facts.itemPosition;
  setup.Component = c;
  return setup;
}

}  // namespace items
