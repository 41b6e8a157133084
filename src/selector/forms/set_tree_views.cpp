/*
 * Turns the set tree and the set entries into view items and draws the entries' state icons. Each
 * tree item carries its node's index, which SetTreeNodeIndex reads back from a clicked item; list
 * items are matched to their entries by row, so ShowSetEntryStates can renew the icons without
 * refilling the list.
 */
#include "selector/forms/set_tree_views.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "widgets/list_views.h"

namespace selector {

namespace {

// One past the icon role, so that the index does not overwrite the icon data kept under it.
constexpr int kNodeIndexRole = ListUtils::kIconRole + 1;

}  // namespace

void FillSetTreeView(QTreeWidget* view, const SetTree& tree) {
  view->clear();
  std::vector<QTreeWidgetItem*> items;
  items.reserve(tree.size());
  for (size_t i = 0; i < tree.size(); ++i) {
    const SetTreeNode& node = tree[i];
    // A negative parent makes a top-level item. Otherwise the parent must stand before its
    // children in the tree, because its item is looked up among those already made.
    auto* item = node.parent < 0 ? new QTreeWidgetItem(view) : new QTreeWidgetItem(items[node.parent]);
    item->setText(0, QString::fromStdString(node.text));
    ListUtils::SetItemKey(item, node.key);
    item->setData(0, kNodeIndexRole, static_cast<int>(i));
    item->setIcon(0, view->style()->standardIcon(node.leaf ? QStyle::SP_FileIcon : QStyle::SP_DirIcon));
    items.push_back(item);
  }
  view->expandAll();
}

// A null item gives -1, since 0 is the index of a real node.
int SetTreeNodeIndex(const QTreeWidgetItem* node) { return node ? node->data(0, kNodeIndexRole).toInt() : -1; }

void FillSetListView(QTreeWidget* list, const std::vector<SetEntry>& entries) {
  list->clear();
  for (const SetEntry& entry : entries) {
    auto* item = new QTreeWidgetItem(list, {QString::fromStdString(entry.text)});
    ListUtils::SetItemKey(item, entry.key);
  }
  ShowSetEntryStates(list, entries);
}

void ShowSetEntryStates(QTreeWidget* list, const std::vector<SetEntry>& entries) {
  // Rows and entries must be in the same order; an entry without a row is skipped.
  for (size_t i = 0; i < entries.size(); ++i)
    if (QTreeWidgetItem* item = list->topLevelItem(static_cast<int>(i))) item->setIcon(0, SetEntryIcon(list, entries[i].state));
}

QIcon SetEntryIcon(const QWidget* like, SetEntryState state) {
  // Chosen gives a filled radio button and Ticked a ticked box; a state named in neither test is
  // drawn as an empty box.
  const bool option = state == SetEntryState::Chosen || state == SetEntryState::Unchosen;
  const bool on = state == SetEntryState::Ticked || state == SetEntryState::Chosen;
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  QStyleOptionButton box;
  box.rect = QRect(1, 1, 14, 14);
  box.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
  like->style()->drawPrimitive(option ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &box,
                               &painter, like);
  return QIcon(picture);
}

}  // namespace selector
