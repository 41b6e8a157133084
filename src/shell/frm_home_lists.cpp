// The home page's four lists: their clicks, double-clicks, popups and column sorts go to the
// scenario and case handlers.
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

#include "scenarios/home_events.h"
#include "shell/frm_home.h"
#include "widgets/event_guard.h"
#include "widgets/list_views.h"

void frmHome::ConnectListEvents() {
  // Joins one list's itemClicked signal to its handler. The row is worked out at the time of the
  // click, since sorting can move an item, and the handler's name goes along for the failure
  // report. The name is kept as a bare pointer, so it must be a string literal or live as long as
  // the window.
  const auto onClick = [this](shell::HomeListView& list, const char* handler, std::function<void(int)> click) {
    QTreeWidget* view = list.View();
    connect(view, &QTreeWidget::itemClicked, this, [this, view, handler, click](QTreeWidgetItem* item) {
      widgets::RunTellingFailure(services_.Prompt(), std::string("frmHome::") + handler,
                                 [&] { click(view->indexOfTopLevelItem(item)); });
    });
  };
  onClick(homePage_->lvScenarios(), "lvScenarios_ItemClick",
          [this](int row) { scenarios::lvScenarios_ItemClick(*homePage_, Selection(), row); });
  // The row is dropped here and for lvSelectedCases, whose handlers work from the page alone.
  onClick(homePage_->lvSelectedScenarios(), "lvSelectedScenarios_ItemClick",
          [this](int) { scenarios::lvSelectedScenarios_ItemClick(*homePage_); });
  onClick(homePage_->lvCases(), "lvCases_ItemClick",
          [this](int row) { scenarios::lvCases_ItemClick(services_.Prompt(), *homePage_, row); });
  onClick(homePage_->lvSelectedCases(), "lvSelectedCases_ItemClick", [this](int) { scenarios::lvSelectedCases_ItemClick(*homePage_); });
  // Mouse events of an item view arrive at its viewport, not at the view itself, so the filter has
  // to sit there. lvSelectedCases is left out, as eventFilter has no case for it.
  for (shell::HomeListView* list : {&homePage_->lvScenarios(), &homePage_->lvSelectedScenarios(), &homePage_->lvCases()})
    list->View()->viewport()->installEventFilter(this);
  ConnectColumnClicks();
}

void frmHome::ConnectColumnClicks() {
  // The position in this array is also the index into sortMemory_, so each list keeps its own last
  // sorted column and order. A new list needs a slot there too.
  const std::pair<shell::HomeListView*, const char*> lists[] = {{&homePage_->lvScenarios(), "lvScenarios_ColumnClick"},
                                                                {&homePage_->lvSelectedScenarios(), "lvSelectedScenarios_ColumnClick"},
                                                                {&homePage_->lvCases(), "lvCases_ColumnClick"},
                                                                {&homePage_->lvSelectedCases(), "lvSelectedCases_ColumnClick"}};
  for (size_t i = 0; i < std::size(lists); ++i) {
    QTreeWidget* view = lists[i].first->View();
    const char* handler = lists[i].second;
    // A header sends sectionClicked only while its sections are clickable.
    view->header()->setSectionsClickable(true);
    connect(view->header(), &QHeaderView::sectionClicked, this, [this, view, handler, i](int column) {
      // Looked up at each click and handed to the sort together with the clicked column, so a sort
      // can depend on the one before it in the same list.
      SortMemory& memory = sortMemory_[i];
      const auto sort = [&] { ListUtils::SortListViewByColumn(view, column, memory.column, memory.order); };
      // lvCases reports its own failures; the other lists' go the way of every command.
      if (view == homePage_->lvCases().View())
        scenarios::ReportingFailure(services_.Prompt(), handler, sort);
      else
        widgets::RunTellingFailure(services_.Prompt(), std::string("frmHome::") + handler, sort);
    });
  }
}

// Watches the viewports of three lists for button releases and double-clicks. Handlers that may
// change a list are queued, and the event always goes on to the base class, so the list still does
// its own work with it.
bool frmHome::eventFilter(QObject* watched, QEvent* event) {
  QTreeWidget* cases = homePage_->lvCases().View();
  QTreeWidget* scenarioLists[] = {homePage_->lvScenarios().View(), homePage_->lvSelectedScenarios().View()};
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == cases->viewport()) {
      // Stays empty when the button is released below the last row. The row is fixed now and
      // copied into the queued call, so a mouse move before that call runs does not change it.
      std::optional<int> row;
      if (QTreeWidgetItem* item = cases->itemAt(mouse->position().toPoint())) row = cases->indexOfTopLevelItem(item);
      // After the list has handled the release, and with it its click.
      QMetaObject::invokeMethod(
          this, [this, row] { scenarios::lvCases_MouseUp(services_.Prompt(), *homePage_, row); }, Qt::QueuedConnection);
    }
    // The popup needs the right button and a current row. popup returns at once, unlike exec, so
    // the release still reaches the list without waiting for the menu to close.
    for (QTreeWidget* list : scenarioLists)
      if (watched == list->viewport() && mouse->button() == Qt::RightButton && list->currentItem())
        findChild<QMenu*>("mnuScenariosPopup")->popup(mouse->globalPosition().toPoint());
  } else if (event->type() == QEvent::MouseButtonDblClick && watched == homePage_->lvSelectedScenarios().View()->viewport()) {
    // The first click of the two has made the row under the mouse the current row.
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Runs from the event loop once the list has finished with the double-click, so the
          // handler is free to change the list or open a dialog outside the event's delivery.
          widgets::RunTellingFailure(services_.Prompt(), "frmHome::lvSelectedScenarios_DblClick", [this] {
            scenarios::lvSelectedScenarios_DblClick(Services(), database::DatabaseOf(Model()), Selection());
          });
        },
        Qt::QueuedConnection);
  }
  return QMainWindow::eventFilter(watched, event);
}

// Gives the first column's text of the current row in whichever of the two scenario lists has the
// keyboard focus. The result is empty when the focus is elsewhere or the focused list has no
// current row.
std::optional<std::string> frmHome::FocusedScenario() const {
  const QWidget* focus = QApplication::focusWidget();
  for (const shell::HomeListView* list : {&homePage_->lvScenarios(), &homePage_->lvSelectedScenarios()})
    if (focus == list->View() && list->View()->currentItem()) return list->View()->currentItem()->text(0).toStdString();
  return std::nullopt;
}
