/*
 * Keys and picture numbers live in data roles of column 0, and finding, testing and selecting by
 * key all go through one depth-first search from the invisible root. When keys repeat, the first
 * item in tree order therefore answers for all of them.
 */
#include "widgets/list_views.h"

#include <QHeaderView>

#include "platform/dao/nocase.h"
#include "widgets/contact_images.h"

namespace ListUtils {

void SetItemKey(QTreeWidgetItem* item, std::string_view key) {
  item->setData(0, kKeyRole, QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
}

// An item that was given no key yields an empty string.
std::string ItemKey(const QTreeWidgetItem* item) { return item->data(0, kKeyRole).toString().toStdString(); }

void SetItemIcon(QTreeWidgetItem* item, int pictureNumber) {
  item->setData(0, kIconRole, pictureNumber);
  item->setIcon(0, widgets::ilContactImages(pictureNumber));
}

int ItemIcon(const QTreeWidgetItem* item) { return item->data(0, kIconRole).toInt(); }

namespace {
// The item with the key among the children of `parent` and their descendants.
QTreeWidgetItem* FindBelow(const QTreeWidgetItem* parent, std::string_view key) {
  // A child is tested before its own descendants, and those before its next sibling, so a parent
  // wins over a nested item with the same key.
  for (int i = 0; i < parent->childCount(); ++i) {
    QTreeWidgetItem* child = parent->child(i);
    if (dao::EqualsNoCase(ItemKey(child), key)) return child;
    if (QTreeWidgetItem* found = FindBelow(child, key)) return found;
  }
  return nullptr;
}
}  // namespace

QTreeWidgetItem* FindItemByKey(const QTreeWidget* view, std::string_view key) {
  return FindBelow(view->invisibleRootItem(), key);
}

void SortListViewByColumn(QTreeWidget* view, int column, int& lastColumn, int& sortOrder) {
  // With `lastColumn` 2 and `sortOrder` 0, a click on column 2 sorts descending; the next one
  // finds 1 and sorts ascending again.
  const Qt::SortOrder order =
      column == lastColumn && sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  view->setSortingEnabled(true);
  view->sortItems(column, order);
  lastColumn = column;
  // sortItems has moved the header's indicator, so this reads back the order just applied.
  sortOrder = view->header()->sortIndicatorOrder();
}

bool ListViewHasSelection(const QTreeWidget* view) { return !view->selectedItems().isEmpty(); }

bool ListViewKeyExists(const QTreeWidget* view, std::string_view key) { return FindItemByKey(view, key) != nullptr; }

bool TreeNodeKeyExists(const QTreeWidget* view, std::string_view key) { return FindItemByKey(view, key) != nullptr; }

bool SelectListItemByKey(QTreeWidget* view, std::string_view key) {
  QTreeWidgetItem* item = FindItemByKey(view, key);
  if (!item) return false;
  // Rows extends the selection over all columns of the item, not column 0 alone.
  view->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  return true;
}

bool SelectTreeNodeByKey(QTreeWidget* view, std::string_view key) { return SelectListItemByKey(view, key); }

}  // namespace ListUtils
