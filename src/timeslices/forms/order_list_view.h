#pragma once
// An order list of the time-slice dialogs shown in its list view: name and description, the mark
// as the row's picture, the selected row current and scrolled into view.

class QTreeWidget;

namespace timeslices {

class OrderList;

void ShowOrderList(QTreeWidget* view, const OrderList& list);

}  // namespace timeslices
