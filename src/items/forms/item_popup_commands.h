#pragma once
// The item list popup's copy, move, region and resolve entries, and the copy or move of the
// selected items from one scenario to another. The copy, the delete of a move and the destination's
// stamp are kept or undone together: a failing step shows its warning and leaves both scenarios as
// they were.

#include <cstdint>

#include "items/command_subject.h"

class CSelector;
namespace selector {
class SelectorState;
}

namespace items {

class ItemPopupCommands;

// 0 copies, 1 moves the selected items through the scenario-copy dialog; nothing, without a word,
// where the command does not apply.
void CopyOrMoveItemsAcrossScenarios(const CommandSubject& subject, CSelector& selector, std::int32_t nCopyOrMoveMode);

// The popup's entries, on the current tab. Copy (0) and move (1) across scenarios take the bulk
// copy when the database has the library-region tables; the region entries (2 to 6) always do.
void mnuPopupCopyOrMoveItemsToScenario_Click(const CommandSubject& subject, std::int32_t nCopyOrMoveMode);
void mnuPopupCopyItemsToRegions_Click(const CommandSubject& subject, std::int32_t nCopyOrUpdateMode);
void mnuPopupResolveRuleBasedConstraint_Click(const CommandSubject& subject);

// The derived emissions of the tab's selection: on the process tab (mode 0) and the emission tab
// (6) by the selection's own condition, on the energy (2) and material (4) tabs by the selected
// commodities as Item3 of the derived tables; on other tabs the window keeps its earlier mode
// and condition. The entry stays hidden: nothing turns the derived emissions on.
void BrowseDerivedEmissions(ItemPopupCommands& popup, const selector::SelectorState& selector);
void mnuPopupBrowseDerivedEmissions_Click(const CommandSubject& subject);

}  // namespace items
