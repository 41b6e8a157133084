#pragma once
// The Delete command on a data tab of the main window: the tab's selector and its item list as the
// command sees them.

#include "items/item_delete_command.h"

class CSelector;

namespace selector {
class DataPagePort;
}

namespace items {

class SelectorDeletionTab : public DeletionTab {
 public:
  SelectorDeletionTab(CSelector& selector, selector::DataPagePort& page) : selector_(selector), page_(page) {}

  selector::SelectorState& State() override;
  std::int32_t GroupFilterFlags() const override;
  bool PositionItemsRecordset(const std::string& item, const std::string& region) override;
  dao::Value CurrentRowField(const char* field) const override;
  std::vector<bool> EntrySelection() const override;
  int CurrentEntryIndex() const override;
  void SelectSingleEntry(int index) override;
  void ChangeGroup() override;
  // The tab's own list is left alone: the command rebuilds it.
  void ClearItems(const std::string& component) override;
  void MarkDirty(const std::string& component) override;

 private:
  CSelector& selector_;
  selector::DataPagePort& page_;
};

// The main window's Delete button and Edit menu entry: the command on the tab shown.
void cmdDelete_Click(const CommandSubject& subject);

}  // namespace items
