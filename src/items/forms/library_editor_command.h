#pragma once
// The item selector's command that opens the library parameter editor on the current item: a
// library technology in its region on the technology tab, a parameter on any other tab. No menu
// calls it in this family.

class CSelector;
namespace library {
class LibraryDialogs;
class LibraryEditor;
}  // namespace library
namespace ui {
class Prompt;
}

namespace items {

// Refuses several selected items and no current item with a warning each through `prompt`;
// otherwise shows `editor` through the dialogs and, when it saved, reloads the tab's grids.
void EditLibTechParams(ui::Prompt& prompt, library::LibraryDialogs& dialogs, library::LibraryEditor& editor,
                       CSelector& selector);

}  // namespace items
