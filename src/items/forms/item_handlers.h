#pragma once
// The result handlers of the item dialogs: after a successful dialog they create or copy the
// item's data rows, carry changed set memberships and capacity values into the grids and stamp the
// edited scenario; ShowHandledItem then rebuilds the tab's list with the item selected. A step
// that fails raises, so that the command rolls its transaction back.

#include <cstdint>
#include <optional>
#include <string>

#include "items/command_subject.h"
#include "items/item_dialog.h"
#include "platform/prompt/prompt.h"

class CSelector;
namespace selector {
class DataPagePort;
}

namespace items {

// What the tab shows after a handled dialog.
struct HandledItem {
  std::string itemRegion;  // the list entry to select
  std::int32_t groupFlags = 0;
  int spreadSheetView = 2;
  bool selectInEveryRegion = false;
  std::string outOfDateComponent;  // a further tab whose list is rebuilt when next shown
};

// Nothing to show after Browse. Each writes in the subject's model and stamps its editable scenario.
std::optional<HandledItem> HandleItem(const CommandSubject& subject, CSelector& selector,
                                      const ItemDialogResult& result, std::int32_t mode);
std::optional<HandledItem> HandleTimeSliceItem(const CommandSubject& subject, CSelector& selector,
                                               const ItemDialogResult& result, std::int32_t mode);
std::optional<HandledItem> HandleTIMESProcess(const CommandSubject& subject, CSelector& selector,
                                              const ItemDialogResult& result, std::int32_t mode);
std::optional<HandledItem> HandleTIMESTradeProcess(const CommandSubject& subject, CSelector& selector,
                                                   const ItemDialogResult& result, std::int32_t mode);

// The cluster combo on its first entry; the set combo too when the item is outside the shown set;
// the list rebuilt selecting the item; the grids of the view shown.
void ShowHandledItem(ui::Prompt& prompt, selector::DataPagePort& page, CSelector& selector, const HandledItem& handled);

}  // namespace items
