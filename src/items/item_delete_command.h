#pragma once
// The Delete command of a data tab: every selected item-region is tested without a word, the user
// is asked once how many can go, the reasons of the others are shown one by one (with an offer to
// silence the rest), and the deletable ones leave the edited scenario. Time slices and operator
// parameters take their own roads. The whole deletion is one transaction: a removal that fails
// shows its message and undoes everything the command did, the list stays as it was and the
// scenario is not stamped.

#include <cstdint>
#include <string>
#include <vector>

#include "items/command_subject.h"
#include "items/item_removal.h"
#include "platform/dao/value.h"
#include "selector/selector_state.h"

namespace items {

// What the command asks of the tab it runs on.
class DeletionTab : public TabLists {
 public:
  // The tab's component, texts, item positions and selection.
  virtual selector::SelectorState& State() = 0;
  // The flag word of the sets-filter entry chosen; -1 without one.
  virtual std::int32_t GroupFilterFlags() const = 0;
  // Places the items recordset on the item-region (both empty: the current list entry); false
  // when the list has no rows or no current entry.
  virtual bool PositionItemsRecordset(const std::string& item, const std::string& region) = 0;
  // A field of the items recordset's current row; Null without one.
  virtual dao::Value CurrentRowField(const char* field) const = 0;
  // The selection marks of the list's entries in list order, and the 1-based index of the current
  // entry (0 for none).
  virtual std::vector<bool> EntrySelection() const = 0;
  virtual int CurrentEntryIndex() const = 0;
  // Makes the entry at the 1-based index the only selected and the current one.
  virtual void SelectSingleEntry(int index) = 0;
  // Rebuilds the tab's item list.
  virtual void ChangeGroup() = 0;
};

// The Delete button of the tab shown.
void DeleteItemMain(const CommandSubject& subject, DeletionTab& tab);

// The checked deletion of every selected item-region from the edited scenario.
void CheckAndDeleteItems(const CommandSubject& subject, DeletionTab& tab);

}  // namespace items
