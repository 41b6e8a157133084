// The home page's four lists: their clicks, double-clicks, popups and column sorts go to the
// scenario and case handlers, and the enabled states those work out are applied to the named
// buttons and menu entries.
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

#include "scenarios/home_events.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "selector/tab_clusters.h"
#include "shell/frm_home.h"
#include "widgets/event_guard.h"
#include "widgets/list_views.h"

void frmHome::ConnectListEvents() {
  const auto onClick = [this](shell::HomeListView& list, const char* handler, std::function<void(int)> click) {
    QTreeWidget* view = list.View();
    connect(view, &QTreeWidget::itemClicked, this, [this, view, handler, click](QTreeWidgetItem* item) {
      widgets::RunTellingFailure(services_.Prompt(), std::string("frmHome::") + handler,
                                 [&] { click(view->indexOfTopLevelItem(item)); });
    });
  };
  onClick(*lvScenarios_, "lvScenarios_ItemClick",
          [this](int row) { scenarios::lvScenarios_ItemClick(*this, Selection(), row); });
  onClick(*lvSelectedScenarios_, "lvSelectedScenarios_ItemClick",
          [this](int) { scenarios::lvSelectedScenarios_ItemClick(*this); });
  onClick(*lvCases_, "lvCases_ItemClick",
          [this](int row) { scenarios::lvCases_ItemClick(services_.Prompt(), *this, row); });
  onClick(*lvSelectedCases_, "lvSelectedCases_ItemClick", [this](int) { scenarios::lvSelectedCases_ItemClick(*this); });
  for (shell::HomeListView* list : {lvScenarios_.get(), lvSelectedScenarios_.get(), lvCases_.get()})
    list->View()->viewport()->installEventFilter(this);
  ConnectColumnClicks();
}

void frmHome::ConnectColumnClicks() {
  const std::pair<shell::HomeListView*, const char*> lists[] = {{lvScenarios_.get(), "lvScenarios_ColumnClick"},
                                                                {lvSelectedScenarios_.get(), "lvSelectedScenarios_ColumnClick"},
                                                                {lvCases_.get(), "lvCases_ColumnClick"},
                                                                {lvSelectedCases_.get(), "lvSelectedCases_ColumnClick"}};
  for (size_t i = 0; i < std::size(lists); ++i) {
    QTreeWidget* view = lists[i].first->View();
    const char* handler = lists[i].second;
    view->header()->setSectionsClickable(true);
    connect(view->header(), &QHeaderView::sectionClicked, this, [this, view, handler, i](int column) {
      SortMemory& memory = sortMemory_[i];
      const auto sort = [&] { ListUtils::SortListViewByColumn(view, column, memory.column, memory.order); };
      // lvCases reports its own failures; the other lists' go the way of every command.
      if (view == lvCases_->View())
        scenarios::ReportingFailure(services_.Prompt(), handler, sort);
      else
        widgets::RunTellingFailure(services_.Prompt(), std::string("frmHome::") + handler, sort);
    });
  }
}

bool frmHome::eventFilter(QObject* watched, QEvent* event) {
  QTreeWidget* cases = lvCases_->View();
  QTreeWidget* scenarioLists[] = {lvScenarios_->View(), lvSelectedScenarios_->View()};
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == cases->viewport()) {
      std::optional<int> row;
      if (QTreeWidgetItem* item = cases->itemAt(mouse->position().toPoint())) row = cases->indexOfTopLevelItem(item);
      // After the list has handled the release, and with it its click.
      QMetaObject::invokeMethod(
          this, [this, row] { scenarios::lvCases_MouseUp(services_.Prompt(), *this, row); }, Qt::QueuedConnection);
    }
    for (QTreeWidget* list : scenarioLists)
      if (watched == list->viewport() && mouse->button() == Qt::RightButton && list->currentItem())
        findChild<QMenu*>("mnuScenariosPopup")->popup(mouse->globalPosition().toPoint());
  } else if (event->type() == QEvent::MouseButtonDblClick && watched == lvSelectedScenarios_->View()->viewport()) {
    // The first click of the two has made the row under the mouse the current row.
    QMetaObject::invokeMethod(
        this,
        [this] {
          widgets::RunTellingFailure(services_.Prompt(), "frmHome::lvSelectedScenarios_DblClick", [this] {
            scenarios::lvSelectedScenarios_DblClick(Services(), database::DatabaseOf(Model()), Selection());
          });
        },
        Qt::QueuedConnection);
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmHome::SetEnabled(const scenarios::CommandStates& states) {
  shell::MenuState menuState;
  for (const auto& [name, enabled] : states) menuState[name].enabled = enabled;
  ApplyMenuState(menuState);
}

void frmHome::ClearItems() { dataPage_->ClearItems(); }

void frmHome::FocusCommand(const std::string& name) {
  auto* button = client_->findChild<QAbstractButton*>(QString::fromStdString(name));
  if (button && button->isEnabled()) button->setFocus();
}

ListUtils::TabItemPositions frmHome::DataTabItemPositions() {
  ListUtils::TabItemPositions tabs;
  for (const auto& selector : dataPage_->Selectors())
    if (!tabs.Contains(selector->Component()))
      tabs.Add(selector->Component(), selector::ReadTabClusters(database::DatabaseOf(Model()), selector->Component()));
  return tabs;
}

std::optional<std::string> frmHome::FocusedScenario() const {
  const QWidget* focus = QApplication::focusWidget();
  for (const shell::HomeListView* list : {lvScenarios_.get(), lvSelectedScenarios_.get()})
    if (focus == list->View() && list->View()->currentItem()) return list->View()->currentItem()->text(0).toStdString();
  return std::nullopt;
}
