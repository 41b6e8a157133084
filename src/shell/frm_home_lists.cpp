// The home page's four lists: their clicks go to the scenario and case handlers, and the enabled
// states those work out are applied to the named buttons and menu entries.
#include <QEvent>
#include <QMouseEvent>
#include <QTreeWidget>

#include "scenarios/home_events.h"
#include "shell/frm_home.h"
#include "widgets/event_guard.h"

void frmHome::ConnectListEvents() {
  const auto onClick = [this](shell::HomeListView& list, const char* handler, std::function<void(int)> click) {
    QTreeWidget* view = list.View();
    connect(view, &QTreeWidget::itemClicked, this, [view, handler, click](QTreeWidgetItem* item) {
      widgets::RunTellingFailure(std::string("frmHome::") + handler, [&] { click(view->indexOfTopLevelItem(item)); });
    });
  };
  onClick(*lvScenarios_, "lvScenarios_ItemClick", scenarios::lvScenarios_ItemClick);
  onClick(*lvSelectedScenarios_, "lvSelectedScenarios_ItemClick", [](int) { scenarios::lvSelectedScenarios_ItemClick(); });
  onClick(*lvCases_, "lvCases_ItemClick", scenarios::lvCases_ItemClick);
  onClick(*lvSelectedCases_, "lvSelectedCases_ItemClick", [](int) { scenarios::lvSelectedCases_ItemClick(); });
  lvCases_->View()->viewport()->installEventFilter(this);
}

bool frmHome::eventFilter(QObject* watched, QEvent* event) {
  QTreeWidget* cases = lvCases_->View();
  if (watched == cases->viewport() && event->type() == QEvent::MouseButtonRelease) {
    std::optional<int> row;
    if (QTreeWidgetItem* item = cases->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
      row = cases->indexOfTopLevelItem(item);
    // After the list has handled the release, and with it its click.
    QMetaObject::invokeMethod(this, [row] { scenarios::lvCases_MouseUp(row); }, Qt::QueuedConnection);
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmHome::SetEnabled(const scenarios::CommandStates& states) {
  shell::MenuState menuState;
  for (const auto& [name, enabled] : states) menuState[name].enabled = enabled;
  ApplyMenuState(menuState);
}
