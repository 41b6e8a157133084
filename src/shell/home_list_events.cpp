/*
 * Connects the mouse and header events of the four home page lists to the scenario and case
 * handlers. Item and column clicks arrive as signals, while releases and double clicks are caught
 * by an event filter on the lists' viewports. Handlers that must see the list's finished state are
 * queued until the current event is done. The lists must exist before construction, because the
 * constructor makes all the connections.
 */
#include "shell/home_list_events.h"

#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

#include <functional>
#include <optional>
#include <string>

#include "scenarios/home_events.h"
#include "services/services.h"
#include "shell/frm_home.h"
#include "shell/home_page_adapter.h"
#include "widgets/event_guard.h"
#include "widgets/list_views.h"

namespace shell {

HomeListEvents::HomeListEvents(frmHome& window, HomePageAdapter& home, QMenu& scenariosPopup)
    : window_(window), home_(home), scenariosPopup_(scenariosPopup) {
  ConnectClicks();
  ConnectColumnClicks();
}

ui::Prompt& HomeListEvents::Prompt() const { return window_.Services().Prompt(); }

void HomeListEvents::ConnectClicks() {
  const auto onClick = [this](HomeListView& list, const char* handler, std::function<void(int)> click) {
    QTreeWidget* view = list.View();
    // The view, the handler name and the function are captured by value, since the connection
    // outlives this method's locals. The handlers work with row positions, so the clicked item is
    // turned into its index first.
    connect(view, &QTreeWidget::itemClicked, this, [this, view, handler, click](QTreeWidgetItem* item) {
      widgets::RunTellingFailure(Prompt(), std::string("frmHome::") + handler,
                                 [&] { click(view->indexOfTopLevelItem(item)); });
    });
  };
  onClick(home_.lvScenarios(), "lvScenarios_ItemClick",
          [this](int row) { scenarios::lvScenarios_ItemClick(home_, window_.Selection(), row); });
  onClick(home_.lvSelectedScenarios(), "lvSelectedScenarios_ItemClick",
          [this](int) { scenarios::lvSelectedScenarios_ItemClick(home_); });
  onClick(home_.lvCases(), "lvCases_ItemClick",
          [this](int row) { scenarios::lvCases_ItemClick(Prompt(), home_, row); });
  onClick(home_.lvSelectedCases(), "lvSelectedCases_ItemClick",
          [this](int) { scenarios::lvSelectedCases_ItemClick(home_); });
  // Mouse events of an item view go to its viewport, so a filter on the tree widget itself would
  // miss them. The list of selected cases needs no filter, as it has no release, popup or
  // double-click handling here.
  for (HomeListView* list : {&home_.lvScenarios(), &home_.lvSelectedScenarios(), &home_.lvCases()})
    list->View()->viewport()->installEventFilter(this);
}

void HomeListEvents::ConnectColumnClicks() {
  const std::pair<HomeListView*, const char*> lists[] = {{&home_.lvScenarios(), "lvScenarios_ColumnClick"},
                                                         {&home_.lvSelectedScenarios(), "lvSelectedScenarios_ColumnClick"},
                                                         {&home_.lvCases(), "lvCases_ColumnClick"},
                                                         {&home_.lvSelectedCases(), "lvSelectedCases_ColumnClick"}};
  // The index ties each list to its own entry in sortMemory_, so sorting one list does not disturb
  // the column and order remembered for another. sortMemory_ therefore needs an entry for each row
  // of this table.
  for (size_t i = 0; i < std::size(lists); ++i) {
    QTreeWidget* view = lists[i].first->View();
    const char* handler = lists[i].second;
    // A tree's header is not clickable by default and would not emit sectionClicked.
    view->header()->setSectionsClickable(true);
    connect(view->header(), &QHeaderView::sectionClicked, this, [this, view, handler, i](int column) {
      SortMemory& memory = sortMemory_[i];
      const auto sort = [&] { ListUtils::SortListViewByColumn(view, column, memory.column, memory.order); };
      // lvCases reports its own failures; the other lists' go the way of every command.
      if (view == home_.lvCases().View())
        scenarios::ReportingFailure(Prompt(), handler, sort);
      else
        widgets::RunTellingFailure(Prompt(), std::string("frmHome::") + handler, sort);
    });
  }
}

bool HomeListEvents::eventFilter(QObject* watched, QEvent* event) {
  QTreeWidget* cases = home_.lvCases().View();
  QTreeWidget* scenarioLists[] = {home_.lvScenarios().View(), home_.lvSelectedScenarios().View()};
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == cases->viewport()) {
      // Stays empty when the button is released over the blank area below the rows, and the
      // handler is still called. The row is worked out now and captured by value, because the
      // mouse event no longer exists when the queued call runs.
      std::optional<int> row;
      if (QTreeWidgetItem* item = cases->itemAt(mouse->position().toPoint())) row = cases->indexOfTopLevelItem(item);
      // After the list has handled the release, and with it its click.
      QMetaObject::invokeMethod(
          this, [this, row] { scenarios::lvCases_MouseUp(Prompt(), home_, row); }, Qt::QueuedConnection);
    }
    // The menu opens only for the right button and only when the list has a current row for its
    // commands to act on. popup returns at once, so the event filter is not held up while the menu
    // is open.
    for (QTreeWidget* list : scenarioLists)
      if (watched == list->viewport() && mouse->button() == Qt::RightButton && list->currentItem())
        scenariosPopup_.popup(mouse->globalPosition().toPoint());
  } else if (event->type() == QEvent::MouseButtonDblClick && watched == home_.lvSelectedScenarios().View()->viewport()) {
    // The first click of the two has made the row under the mouse the current row.
    QMetaObject::invokeMethod(
        this,
        [this] {
          // The database and the selection are fetched when the queued call runs, not when the
          // double click arrives, so the handler works on the state at that moment.
          widgets::RunTellingFailure(Prompt(), "frmHome::lvSelectedScenarios_DblClick", [this] {
            scenarios::lvSelectedScenarios_DblClick(window_.Services(), database::DatabaseOf(window_.Model()),
                                                    window_.Selection());
          });
        },
        Qt::QueuedConnection);
  }
  // The events are only observed: the lists still receive them and do their own selecting.
  return QObject::eventFilter(watched, event);
}

}  // namespace shell
