/*
 * Rebuilds a tree view from an order list and then restores the list's selected row in it.
 */
#include "timeslices/forms/order_list_view.h"

#include <QSignalBlocker>
#include <QTreeWidget>

#include "timeslices/order_list.h"
#include "widgets/list_views.h"

namespace timeslices {

void ShowOrderList(QTreeWidget* view, const OrderList& list) {
  // Clearing and refilling would otherwise signal changes of the current item, and a connected
  // handler could overwrite the selection read below.
  const QSignalBlocker blocker(view);
  view->clear();
  for (const OrderRow& row : list.Rows()) {
    auto* item = new QTreeWidgetItem(view, {QString::fromStdString(row.name), QString::fromStdString(row.description)});
    ListUtils::SetItemIcon(item, row.picture);
  }
  // Rows count from 1, so row 3 is top-level item 2; 0 selects nothing.
  if (const int selected = list.SelectedRow(); selected > 0) {
    QTreeWidgetItem* item = view->topLevelItem(selected - 1);
    view->setCurrentItem(item);
    view->scrollToItem(item);
  }
}

}  // namespace timeslices
