/*
 * Lets the delete command work on a tab through the DeletionTab interface. Most calls pass
 * straight to the selector; clearing and marking other tabs goes through the data page. The
 * adapter holds references only, so the selector and page must outlive it.
 */
#include "items/forms/selector_deletion_tab.h"

#include <QTreeWidget>

#include "selector/forms/c_selector.h"
#include "selector/data_page_port.h"
#include "services/services.h"

namespace items {

selector::SelectorState& SelectorDeletionTab::State() { return selector_; }

std::int32_t SelectorDeletionTab::GroupFilterFlags() const { return selector_.Group(); }

bool SelectorDeletionTab::PositionItemsRecordset(const std::string& item, const std::string& region) {
  bool found = false;
  return selector_.PositionItemsRecordset(item, region, found);
}

// Gives Null when there is no recordset, no current row or no such field. The recordset test must
// stay first, since the others dereference it.
dao::Value SelectorDeletionTab::CurrentRowField(const char* field) const {
  const std::optional<dao::Recordset>& items = selector_.ItemsRecordset();
  if (!items || items->Bof() || items->Eof() || items->FieldIndex(field) < 0) return dao::Value::Null();
  return items->Get(field);
}

// One flag per top-level row in list order, with the first row at position 0.
std::vector<bool> SelectorDeletionTab::EntrySelection() const {
  std::vector<bool> selected;
  for (int i = 0; i < selector_.mlvItems->topLevelItemCount(); ++i)
    selected.push_back(selector_.mlvItems->topLevelItem(i)->isSelected());
  return selected;
}

// Counts from 1, unlike EntrySelection: the third row gives 3, and 0 means no current entry.
int SelectorDeletionTab::CurrentEntryIndex() const {
  QTreeWidgetItem* current = selector_.mlvItems->currentItem();
  return current ? selector_.mlvItems->indexOfTopLevelItem(current) + 1 : 0;
}

void SelectorDeletionTab::SelectSingleEntry(int index) { selector_.SelectListItemByIndex(index); }

void SelectorDeletionTab::ChangeGroup() { selector_.ChangeGroup(); }

void SelectorDeletionTab::ClearItems(const std::string& component) {
  CSelector* other = page_.GetCsel(component);
  if (other && other != &selector_) other->ClearItems();
}

void SelectorDeletionTab::MarkDirty(const std::string& component) { page_.MarkComponentSelectorsDirty(component); }

void cmdDelete_Click(const CommandSubject& subject) {
  selector::DataPagePort& page = subject.services.DataPage();
  if (!page.Current()) return;
  // The adapter lives on the stack, just for this one command.
  SelectorDeletionTab tab(*page.Current(), page);
  DeleteItemMain(subject, tab);
}

}  // namespace items
