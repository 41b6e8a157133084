/*
 * Translates between a QTreeWidget and the plain rows the scenario and case operations work with.
 * Reading goes through Snapshot, which copies the whole list; changes go the other way one call at
 * a time, addressed by row number. Those numbers are positions among the top-level items, so a
 * removal shifts the rows after it.
 */
#include "shell/home_list_view.h"

#include <QTreeWidget>

#include "widgets/list_columns.h"
#include "widgets/list_views.h"

namespace shell {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

std::string HomeListView::Name() const { return view_->objectName().toStdString(); }

// Copies every row in view order, with as many column texts as the view has columns, so the result
// doesn't follow later changes to the list.
scenarios::ListSnapshot HomeListView::Snapshot() const {
  scenarios::ListSnapshot snapshot;
  for (int row = 0; row < view_->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = view_->topLevelItem(row);
    scenarios::ListRow& each = snapshot.rows.emplace_back();
    each.key = ListUtils::ItemKey(item);
    for (int column = 0; column < view_->columnCount(); ++column)
      each.columns.push_back(item->text(column).toStdString());
    each.icon = ListUtils::ItemIcon(item);
    each.highlighted = item->isSelected();
  }
  // Without a current item, snapshot.current keeps its initial value.
  if (QTreeWidgetItem* current = view_->currentItem()) snapshot.current = view_->indexOfTopLevelItem(current);
  return snapshot;
}

void HomeListView::SetColumns(const std::vector<std::string>& captions) {
  view_->clear();
  QStringList labels;
  for (const std::string& caption : captions) labels << Text(caption);
  view_->setColumnCount(static_cast<int>(labels.size()));
  view_->setHeaderLabels(labels);
  ListUtils::SizeScenarioOrCaseListColumns(view_);
}

// Keys are unique in a list: a row whose key is already there is refused with false and the view
// stays as it was.
bool HomeListView::AddRow(const scenarios::ListRow& row) {
  if (ListUtils::ListViewKeyExists(view_, row.key)) return false;
  auto* item = new QTreeWidgetItem;
  ListUtils::SetItemKey(item, row.key);
  for (size_t column = 0; column < row.columns.size(); ++column)
    item->setText(static_cast<int>(column), Text(row.columns[column]));
  ListUtils::SetItemIcon(item, row.icon);
  view_->addTopLevelItem(item);
  // Selection lives in the view, so setSelected has no effect on an item before it has been added.
  item->setSelected(row.highlighted);
  ListUtils::FitColumnsToEntries(view_);
  return true;
}

void HomeListView::RemoveRow(int row) {
  // Found out before the removal, since the item is deleted on the next line.
  const bool current = view_->currentItem() == view_->topLevelItem(row);
  delete view_->takeTopLevelItem(row);
  // The view would make a neighbour current; a removed current row leaves none.
  if (current) SetCurrentRow(std::nullopt);
}

void HomeListView::RemoveAllRows() { view_->clear(); }

void HomeListView::SetHighlighted(int row, bool highlighted) { view_->topLevelItem(row)->setSelected(highlighted); }

// NoUpdate moves the current index without touching the selection, so the highlighted rows stay as
// they are.
void HomeListView::SetCurrentRow(std::optional<int> row) {
  QItemSelectionModel* selection = view_->selectionModel();
  if (row)
    selection->setCurrentIndex(view_->model()->index(*row, 0), QItemSelectionModel::NoUpdate);
  else
    selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void HomeListView::SetIcon(int row, int icon) { ListUtils::SetItemIcon(view_->topLevelItem(row), icon); }

void HomeListView::SetColumnText(int row, int column, const std::string& text) {
  view_->topLevelItem(row)->setText(column, Text(text));
  ListUtils::FitColumnsToEntries(view_);
}

}  // namespace shell
