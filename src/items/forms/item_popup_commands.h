#pragma once
// The item list popup's copy, move, region and resolve entries, and the copy or move of the
// selected items from one scenario to another. The copy, the delete of a move and the destination's
// stamp are kept or undone together: a failing step shows its warning and leaves both scenarios as
// they were.

#include <cstdint>

class CSelector;

namespace items {

// 0 copies, 1 moves the selected items through the scenario-copy dialog; nothing, without a word,
// where the command does not apply.
void CopyOrMoveItemsAcrossScenarios(CSelector& selector, std::int32_t nCopyOrMoveMode);

// The popup's entries, on the current tab. Copy (0) and move (1) across scenarios take the bulk
// copy when the database has the library-region tables; the region entries (2 to 6) always do.
void mnuPopupCopyOrMoveItemsToScenario_Click(std::int32_t nCopyOrMoveMode);
void mnuPopupCopyItemsToRegions_Click(std::int32_t nCopyOrUpdateMode);
void mnuPopupResolveRuleBasedConstraint_Click();

}  // namespace items
