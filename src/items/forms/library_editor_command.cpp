/*
 * Hands the selector's current item to the library editor. Two guards warn and return before the
 * editor is touched; after them the editor object carries the data both ways, its fields set
 * before it is shown and DataUpdated read once it returns.
 */
#include "items/forms/library_editor_command.h"

#include "library/editor/library_editor.h"
#include "library/library_dialogs.h"
#include "platform/prompt/prompt.h"
#include "regions/item_region_key.h"
#include "selector/forms/c_selector.h"

namespace items {

void EditLibTechParams(ui::Prompt& prompt, library::LibraryDialogs& dialogs, library::LibraryEditor& editor,
                       CSelector& selector) {
  const auto warn = [&prompt](const char* text, const char* title) { ui::Warn(prompt, text, title); };
  if (selector.mbMultipleItemsSelected)
    return warn("You cannot select multiple items before attempting to Edit Library Technology Parameter(s).",
                "Too Many Items Selected");
  const std::string& key = selector.CurrentItem();
  if (key.empty())
    return warn("You must select an item before attempting to Edit Library Technology Parameter(s).",
                "No Item Selected");
  editor.BeforeShow();
  editor.ItemSelected = modMultiRegion::GetItemFromItemRegionKey(key);
  // Mode 0 works on a technology in the region taken from its key; mode 1 assigns no region here.
  if (selector.IsOnTechnologyTab()) {
    editor.RegionSelected = modMultiRegion::GetRegionFromItemRegionKey(key);
    editor.EditLibTechParamMode = 0;
  } else {
    editor.EditLibTechParamMode = 1;
  }
  dialogs.ShowLibraryEditor(editor);
  if (editor.DataUpdated) selector.UpdateLVSelection(false);
}

}  // namespace items
