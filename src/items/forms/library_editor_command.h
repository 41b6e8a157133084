#pragma once
// The item selector's command that opens the library parameter editor on the current item: a
// library technology in its region on the technology tab, a parameter on any other tab. No menu
// calls it in this family.

class CSelector;

namespace items {

// Refuses several selected items and no current item with a warning each; otherwise shows the
// editor and, when it saved, reloads the tab's grids.
void EditLibTechParams(CSelector& selector);

}  // namespace items
