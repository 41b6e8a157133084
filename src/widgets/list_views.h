#pragma once
// List views and tree views of the windows: a QTreeWidget with columns serves as a report-style
// list view, one with nodes as a tree view. Every item carries its key (a scenario name, an item
// name, ...) in kKeyRole of column 0; keys are compared ignoring letter case, as the names are.
// A row's picture is kept as its number of the image list (kIconRole of column 0), since the
// number itself means something to the lists (an editable scenario, an imported case).

#include <QTreeWidget>
#include <string>
#include <string_view>

namespace ListUtils {

inline constexpr int kKeyRole = Qt::UserRole;
inline constexpr int kIconRole = Qt::UserRole + 1;

void SetItemKey(QTreeWidgetItem* item, std::string_view key);
std::string ItemKey(const QTreeWidgetItem* item);
// The item or node with the key, at any depth; nullptr when there is none.
QTreeWidgetItem* FindItemByKey(const QTreeWidget* view, std::string_view key);

// Shows the picture of that number of ilContactImages and keeps the number; 0 when none was set.
void SetItemIcon(QTreeWidgetItem* item, int pictureNumber);
int ItemIcon(const QTreeWidgetItem* item);

// Run on a click on the header of `column` (0-based). A second click on the column of an
// ascending sort sorts it descending; any other click sorts ascending. The list stays sorted as
// items are added. `lastColumn` and `sortOrder` (0 ascending, 1 descending) are the caller's
// memory between clicks and come back updated.
void SortListViewByColumn(QTreeWidget* view, int column, int& lastColumn, int& sortOrder);

bool ListViewHasSelection(const QTreeWidget* view);
bool ListViewKeyExists(const QTreeWidget* view, std::string_view key);
bool TreeNodeKeyExists(const QTreeWidget* view, std::string_view key);

// Makes the item with the key the only selected item and the current one: True; False, with
// nothing changed, when no item has the key. Multi-selection stays as it was.
bool SelectListItemByKey(QTreeWidget* view, std::string_view key);
bool SelectTreeNodeByKey(QTreeWidget* view, std::string_view key);

}  // namespace ListUtils
