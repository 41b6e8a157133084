// The main window's layout at every size: the places of shell::LayoutMainWindow applied to the
// named controls, with the copies of the first tab's item-panel controls sized alike.
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "selector/data_page_port.h"
#include "shell/frm_home.h"
#include "shell/home_layout.h"
#include "ui_frmHome.h"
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

// Names with no control in the window are skipped, so a layout may hold more names than the form
// has.
void Place(const shell::NamedControls& named, const shell::Layout& layout) {
  for (const auto& [name, box] : layout)
    if (QWidget* control = named.Control(name)) control->setGeometry(PixelRect(box));
}

// The view of the current tab's grids; 0 without a tab.
int GridView(const selector::DataPagePort& page) {
  const std::optional<selector::SelectorFacts> current = page.CurrentSelectorFacts();
  return current ? current->gridView : 0;
}

using widgets::IndexedName;

}  // namespace

// The base class handles the event first, so the main window's own parts have their new size when
// Form_Resize measures client_ and the status bar.
void frmHome::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

// Works in twips for the layout rules and in pixels for the controls: measures the client area,
// asks for the layout of the current grid view, places the named controls, then sizes the copies
// and the list columns.
void frmHome::Form_Resize() {
  // A minimized window has no useful size to lay out, and a resize while a form position is being
  // saved is left alone too.
  if (modFormUtilities::SavingFormPosition() || isMinimized()) return;
  const QSize outer = frameGeometry().size();
  const shell::OuterSize allowed = shell::ClampToMinimumSize({Twips(outer.width()), Twips(outer.height())});
  const QSize smallest(Pixels(allowed.width), Pixels(allowed.height));
  // The minimum applies to the frame, while resize sets the size without it, so just the shortfall
  // is added. With an outer size of 500 x 400 and a minimum of 600 x 300, expandedTo gives 600 x
  // 400, the difference is 100 x 0, and the window grows 100 pixels wider at the same height.
  if (outer.width() < smallest.width() || outer.height() < smallest.height())
    resize(size() + smallest.expandedTo(outer) - outer);
  Page().RestoreDroppedDown();

  shell::ClientArea client;
  client.width = Twips(client_->width());
  client.statusBarHeight = Twips(statusBar()->height());
  // The client widget does not include the status bar, so the bar's height is added back: the
  // layout gets a total height with the bar's share beside it.
  client.height = Twips(client_->height()) + client.statusBarHeight;
  // Room for two lines of text and 2 pixels more: a line spacing of 16 gives 34 pixels, then
  // converted to twips.
  client.itemLabelHeight = Twips(2 * data_.lblItemName->fontMetrics().lineSpacing() + 2);
  const int view = GridView(Page());
  const shell::Layout layout = shell::LayoutMainWindow(client, view);
  Place(*named_, layout);
  lastGridView_ = view;

  // The further tabs' copies of the item list, the sets combo and the cluster combo.
  const QRect items = PixelRect(layout.at("lvItems(0)"));
  const QRect groups = PixelRect(layout.at("cboGroups(0)"));
  const QRect cluster = PixelRect(layout.at("cboCluster(0)"));
  // Copy 0 has been placed above, so the loop starts at 1 and ends at the first index without a
  // cboGroups control; the indexes must have no gap. Set combos take just the new width, item
  // lists the full size, and cluster combos keep their own x and height.
  for (int i = 1; QWidget* groupsCopy = named_->Control(IndexedName("cboGroups", i)); ++i) {
    groupsCopy->resize(groups.width(), groupsCopy->height());
    if (QWidget* itemsCopy = named_->Control(IndexedName("lvItems", i))) itemsCopy->resize(items.size());
    if (QWidget* clusterCopy = named_->Control(IndexedName("cboCluster", i)))
      clusterCopy->setGeometry(clusterCopy->x(), cluster.y(), cluster.width(), clusterCopy->height());
  }
  for (QTreeWidget* list : {ui_->lvScenarios, ui_->lvSelectedScenarios, ui_->lvCases, ui_->lvSelectedCases})
    ListUtils::SizeScenarioOrCaseListColumns(list);
  const database::OpenModel* model = OpenModelOrNull();
  // Starts at 0, because the first tab's list needs its columns sized too. Without an open model
  // the default name width is used.
  for (int i = 0; auto* itemList = qobject_cast<QTreeWidget*>(named_->Control(IndexedName("lvItems", i))); ++i)
    ListUtils::ResizeListViewColumns(itemList, model ? model->ItemNameWidth : database::kDefaultItemNameWidth);
}

// Places the grids again without a full layout, reading the cluster button and the data frame
// where they now stand. Unless forced, it does so just when the view differs from the one last
// laid out, which Form_Resize records as well.
void frmHome::ResizeTables(bool bForceResize) {
  const int view = GridView(Page());
  if (bForceResize || view != lastGridView_) {
    const shell::Box clusterRow = TwipsBox(data_.cmdClusterInfo);
    const shell::Box data = TwipsBox(data_.fraData);
    Place(*named_, shell::LayoutGrids(view, clusterRow, data));
  }
  lastGridView_ = view;
}
