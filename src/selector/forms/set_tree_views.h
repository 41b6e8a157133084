#pragma once
// The set tree and the set list as the windows show them: a tree view with one node per node of
// the set tree (the style's folder picture for a branch, its file picture for an end node, every
// node expanded) and a list of the node's sets, each with the style's picture of a check box or an
// option button in its state. The sets filter and the item dialogs fill their views here.

#include <QIcon>
#include <QTreeWidget>

#include <vector>

#include "selector/set_tree.h"

namespace selector {

// Fills the view with the nodes, keyed, each remembering its position in `tree`.
void FillSetTreeView(QTreeWidget* view, const SetTree& tree);
// The position in the tree of a node of the view; -1 for none.
int SetTreeNodeIndex(const QTreeWidgetItem* node);

// Fills the list with the entries, keyed, each with the picture of its state.
void FillSetListView(QTreeWidget* list, const std::vector<SetEntry>& entries);
// Gives the list's items the pictures of the entries' states (the list holds the entries in order).
void ShowSetEntryStates(QTreeWidget* list, const std::vector<SetEntry>& entries);

// The picture of an entry's state as the style of `like` draws a check box or an option button.
QIcon SetEntryIcon(const QWidget* like, SetEntryState state);

}  // namespace selector
