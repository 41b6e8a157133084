// The main window's layout at every size: the places of shell::LayoutMainWindow applied to the
// named controls, with the copies of the first tab's item-panel controls sized alike.
#include <QLabel>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTreeWidget>

#include "shell/frm_home.h"
#include "shell/home_layout.h"
#include "widgets/form_placement.h"
#include "widgets/indexed_names.h"
#include "widgets/list_columns.h"
#include "widgets/twips.h"

using widgets::Pixels;
using widgets::Twips;

namespace {

QRect PixelRect(const shell::Box& box) {
  return {Pixels(box.left), Pixels(box.top), Pixels(box.width), Pixels(box.height)};
}

shell::Box TwipsBox(const QWidget* control) {
  return {Twips(control->x()), Twips(control->y()), Twips(control->width()), Twips(control->height())};
}

void Place(QWidget* client, const shell::Layout& layout) {
  for (const auto& [name, box] : layout)
    if (auto* control = client->findChild<QWidget*>(QString::fromStdString(name))) control->setGeometry(PixelRect(box));
}

using widgets::IndexedQName;

}  // namespace

void frmHome::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

void frmHome::Form_Resize() {
  if (modFormUtilities::SavingFormPosition() || isMinimized()) return;
  const QSize outer = frameGeometry().size();
  const shell::OuterSize allowed = shell::ClampToMinimumSize({Twips(outer.width()), Twips(outer.height())});
  const QSize smallest(Pixels(allowed.width), Pixels(allowed.height));
  if (outer.width() < smallest.width() || outer.height() < smallest.height())
    resize(size() + smallest.expandedTo(outer) - outer);
  Page().RestoreDroppedDown();

  shell::ClientArea client;
  client.width = Twips(client_->width());
  client.statusBarHeight = Twips(statusBar()->height());
  client.height = Twips(client_->height()) + client.statusBarHeight;
  if (const auto* itemLabel = client_->findChild<QLabel*>("lblItemName"))
    client.itemLabelHeight = Twips(2 * itemLabel->fontMetrics().lineSpacing() + 2);
  const int view = GridDisplayView();
  const shell::Layout layout = shell::LayoutMainWindow(client, view);
  Place(client_, layout);
  lastGridView_ = view;

  // The further tabs' copies of the item list, the sets combo and the cluster combo.
  const QRect items = PixelRect(layout.at("lvItems(0)"));
  const QRect groups = PixelRect(layout.at("cboGroups(0)"));
  const QRect cluster = PixelRect(layout.at("cboCluster(0)"));
  for (int i = 1; auto* groupsCopy = client_->findChild<QWidget*>(IndexedQName("cboGroups", i)); ++i) {
    groupsCopy->resize(groups.width(), groupsCopy->height());
    if (auto* itemsCopy = client_->findChild<QWidget*>(IndexedQName("lvItems", i))) itemsCopy->resize(items.size());
    if (auto* clusterCopy = client_->findChild<QWidget*>(IndexedQName("cboCluster", i)))
      clusterCopy->setGeometry(clusterCopy->x(), cluster.y(), cluster.width(), clusterCopy->height());
  }
  for (const char* list : {"lvScenarios", "lvSelectedScenarios", "lvCases", "lvSelectedCases"})
    ListUtils::SizeScenarioOrCaseListColumns(client_->findChild<QTreeWidget*>(list));
  const database::OpenModel* model = OpenModelOrNull();
  for (int i = 0; auto* itemList = client_->findChild<QTreeWidget*>(IndexedQName("lvItems", i)); ++i)
    ListUtils::ResizeListViewColumns(itemList, model ? model->ItemNameWidth : database::kDefaultItemNameWidth);
}

void frmHome::ResizeTables(bool bForceResize) {
  const int view = GridDisplayView();
  if (bForceResize || view != lastGridView_) {
    const shell::Box clusterRow = TwipsBox(client_->findChild<QWidget*>("cmdClusterInfo"));
    const shell::Box data = TwipsBox(client_->findChild<QWidget*>("fraData"));
    Place(client_, shell::LayoutGrids(view, clusterRow, data));
  }
  lastGridView_ = view;
}

int frmHome::GridDisplayView() const {
  const std::optional<selector::SelectorFacts> current = Page().CurrentSelectorFacts();
  return current ? current->gridView : 0;
}
