#pragma once
// The item panel's New, Edit and Browse commands and the Unit Defaults command. Each checks what
// may be opened, opens the tab's item dialog and hands a successful result to the tab's handler,
// all in one transaction: a dialog without success, or a failing step, rolls back everything the
// dialog and the handler wrote (a failure with the warning "Unexpected error in
// CSelector::<command>: ...").

#include <string>

class CSelector;

namespace items {

void CreateItemMain(CSelector& selector);
// Browse (true) or Edit (false) of the tab's current item.
void BrowseOrEditItemMain(CSelector& selector, bool blnBrowseOnly);
// The unit defaults of a component in the general item dialog, while BASE is editable.
void EditUnitDefault(const std::string& component);

// The main window's buttons and menu entries, on the current tab; nothing without one.
void cmdCreate_Click();
void cmdEdit_Click();
void cmdBrowse_Click();
void EditUnitDefault();

}  // namespace items
