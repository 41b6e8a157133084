#pragma once
// Shows an item dialog's set memberships in its tree view tvSets and list lvSets and hands a
// user's choice to the model's handler: a click, or the keyboard (a node selected with the arrow
// keys, an entry ticked with the space bar). Selections the model makes itself are
// shown without a signal that would run a handler a second time.

#include <QObject>

#include "itemdialogs/set_memberships.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace processes {

class SetMembershipBinding : public QObject, public SetMembershipView {
  Q_OBJECT

 public:
  // The model shows itself in the views from now on. A dialog keeps the binding as a member declared
  // after its model, so that the binding goes first.
  SetMembershipBinding(SetMemberships& model, QTreeWidget* tvSets, QTreeWidget* lvSets);
  ~SetMembershipBinding() override;

  void ShowSetTree() override;
  void ShowSelectedNode() override;
  void ShowSetEntries() override;
  // Once the dialog has its size, the set list gives up the part of its height that would show an
  // entry cut at its foot.
  void FitListToWholeEntries();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void NodeClicked(QTreeWidgetItem* node);
  void EntryClicked(QTreeWidgetItem* entry);

  SetMemberships& model_;
  QTreeWidget* tvSets_;
  QTreeWidget* lvSets_;
  const QTreeWidgetItem* justChosen_ = nullptr;  // selected by the user, until the click that may follow
};

}  // namespace processes
