#pragma once
// The item panel's New, Copy, Move, Edit and Browse commands and the Unit Defaults command. Each checks what
// may be opened, opens the tab's item dialog and hands a successful result to the tab's handler,
// all in one transaction: a dialog without success, or a failing step, rolls back everything the
// dialog and the handler wrote (a failure with the warning "Unexpected error in
// CSelector::<command>: ...").

#include <string>

#include "items/command_subject.h"

class CSelector;

namespace items {

void CreateItemMain(const CommandSubject& subject, CSelector& selector);
// Browse (true) or Edit (false) of the tab's current item.
void BrowseOrEditItemMain(const CommandSubject& subject, CSelector& selector, bool blnBrowseOnly);
// Copy of the tab's current item into a new one (the dialog in Copy mode), or the reason why not.
void CopyItemMain(const CommandSubject& subject, CSelector& selector);
void CopyItem(const CommandSubject& subject, CSelector& selector);
// The general item dialog in Copy from Library mode for the tab's component.
void CopyFromLibrary(const CommandSubject& subject, CSelector& selector);
// Move of the tab's current item to a new name in the editable scenario, through the general item
// dialog; the handler's copy and the removal at the origin are kept or rolled back together.
void MoveItem(const CommandSubject& subject, CSelector& selector);
// Tells that moving the selected items to the editable scenario is pending; no command calls it.
void MoveItemsToEditableScenario(const CommandSubject& subject, CSelector& selector);
// The unit defaults of a component in the general item dialog, while BASE is editable.
void EditUnitDefault(const CommandSubject& subject, const std::string& component);

// The main window's buttons and menu entries, on the current tab; nothing without one.
void cmdCreate_Click(const CommandSubject& subject);
void cmdCopy_Click(const CommandSubject& subject);
void cmdMove_Click(const CommandSubject& subject);  // refused on the TIMES family's process tab
void cmdEdit_Click(const CommandSubject& subject);
void cmdBrowse_Click(const CommandSubject& subject);
void EditUnitDefault(const CommandSubject& subject);

}  // namespace items
