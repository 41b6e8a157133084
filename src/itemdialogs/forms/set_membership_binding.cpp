/*
 * Relays between two Qt tree widgets and the set-membership model. User input travels from a
 * widget signal or the event filter through NodeClicked or EntryClicked to the model as an index,
 * and the model answers through the Show methods, which redraw the widgets with their signals
 * blocked so that nothing loops back. One pointer, justChosen_, is shared by the selection, click
 * and press handlers to keep a single mouse click from running the model's node handler twice.
 */
#include "itemdialogs/forms/set_membership_binding.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "selector/forms/set_tree_views.h"
#include "widgets/list_views.h"

namespace processes {

SetMembershipBinding::SetMembershipBinding(SetMemberships& model, QTreeWidget* tvSets, QTreeWidget* lvSets)
    : model_(model), tvSets_(tvSets), lvSets_(lvSets) {
  // A node is chosen when it becomes selected, by the mouse's press or by the arrow keys; the click
  // that ends that press runs no second handler, a click on the node already selected runs it.
  connect(tvSets_, &QTreeWidget::itemSelectionChanged, this, [this] {
    // The signal also fires when a selection is taken away; then the current node is missing or
    // unselected and the model hears nothing.
    QTreeWidgetItem* node = tvSets_->currentItem();
    if (!node || !node->isSelected()) return;
    justChosen_ = node;
    NodeClicked(node);
  });
  connect(tvSets_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
    // Pressing on an unselected node B sets justChosen_ to B and runs the handler, so the click
    // that follows finds B and is skipped. Clicking B again changes no selection, finds null here
    // and runs the handler.
    const bool chosenByThisClick = node == justChosen_;
    justChosen_ = nullptr;
    if (!chosenByThisClick) NodeClicked(node);
  });
  connect(lvSets_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* entry) { EntryClicked(entry); });
  tvSets_->viewport()->installEventFilter(this);
  lvSets_->installEventFilter(this);
  lvSets_->setHidden(model_.Policy().listHidden);
  model_.SetView(this);
  ShowSetTree();
  ShowSetEntries();
}

SetMembershipBinding::~SetMembershipBinding() { model_.SetView(nullptr); }

void SetMembershipBinding::ShowSetTree() {
  const QSignalBlocker blocker(tvSets_);
  // Dropped before the tree is filled, so that a node from before cannot be mistaken for a new
  // one.
  justChosen_ = nullptr;
  selector::FillSetTreeView(tvSets_, model_.Tree());
  ShowSelectedNode();
}

void SetMembershipBinding::ShowSelectedNode() {
  const QSignalBlocker blocker(tvSets_);
  const auto selected = model_.SelectedNode();
  if (!selected) {
    tvSets_->clearSelection();
    tvSets_->setCurrentItem(nullptr);
    return;
  }
  ListUtils::SelectTreeNodeByKey(tvSets_, model_.Tree()[*selected].key);
  tvSets_->scrollToItem(tvSets_->currentItem());
}

void SetMembershipBinding::ShowSetEntries() {
  const QSignalBlocker blocker(lvSets_);
  // A click changes states only: the list keeps its items, and with them its current item.
  const auto& entries = model_.Entries();
  // The entries count as the same only when number, keys and order all agree; the loop stops at
  // the first difference.
  bool sameEntries = lvSets_->topLevelItemCount() == static_cast<int>(entries.size());
  for (size_t i = 0; sameEntries && i < entries.size(); ++i)
    sameEntries = ListUtils::ItemKey(lvSets_->topLevelItem(static_cast<int>(i))) == entries[i].key;
  if (sameEntries)
    selector::ShowSetEntryStates(lvSets_, entries);
  else
    selector::FillSetListView(lvSets_, entries);
}

bool SetMembershipBinding::eventFilter(QObject* watched, QEvent* event) {
  // An arrow key sets justChosen_ with no click to clear it. Without this reset, a later click on
  // that node would be swallowed.
  if (watched == tvSets_->viewport() && event->type() == QEvent::MouseButtonPress) justChosen_ = nullptr;
  // The space bar ticks or unticks the current entry, as a click on it does.
  if (watched == lvSets_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && lvSets_->currentItem()) {
    EntryClicked(lvSets_->currentItem());
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void SetMembershipBinding::FitListToWholeEntries() {
  QLayout* layout = lvSets_->window()->layout();
  // An earlier call's cap is lifted first, so that the measuring starts from the height the layout
  // really offers.
  lvSets_->setMaximumHeight(QWIDGETSIZE_MAX);
  if (layout) layout->activate();
  const int entry = lvSets_->sizeHintForRow(0);
  if (entry <= 0) return;
  const int shown = lvSets_->contentsRect().height() - (lvSets_->isHeaderHidden() ? 0 : lvSets_->header()->height());
  // With 100 pixels shown and entries of 18, cut is 10: the list loses 10 pixels and shows five
  // whole entries.
  if (const int cut = shown % entry; cut > 0) {
    lvSets_->setMaximumHeight(lvSets_->height() - cut);
    if (layout) layout->activate();
  }
}

void SetMembershipBinding::NodeClicked(QTreeWidgetItem* node) {
  // A negative index must stop here: cast to size_t it would become a huge position.
  const int index = selector::SetTreeNodeIndex(node);
  if (index >= 0) model_.tvSets_NodeClick(static_cast<size_t>(index));
}

void SetMembershipBinding::EntryClicked(QTreeWidgetItem* entry) {
  const int index = lvSets_->indexOfTopLevelItem(entry);
  if (index >= 0) model_.lvSets_ItemClick(static_cast<size_t>(index));
}

}  // namespace processes
