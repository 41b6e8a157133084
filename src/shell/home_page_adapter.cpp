/*
 * Lets the scenario and case operations act on the main window without knowing its widgets. Calls
 * about captions and menus are passed to the window, those about items to the data page, and
 * buttons or entries are reached by name through the named controls. The window, page and named
 * controls are held by reference, so they must outlive the adapter.
 */
#include "shell/home_page_adapter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTreeWidget>

#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "selector/tab_clusters.h"
#include "shell/frm_home.h"
#include "shell/menu_state_apply.h"
#include "shell/named_controls.h"
#include "ui_frmHome.h"

namespace shell {

// listEvents_ is declared last and so is built last: the four lists already exist when it receives
// *this.
HomePageAdapter::HomePageAdapter(frmHome& window, Ui::frmHome& form, selector::DataPage& page,
                                 const NamedControls& named)
    : window_(window),
      named_(named),
      page_(page),
      lvScenarios_(form.lvScenarios),
      lvSelectedScenarios_(form.lvSelectedScenarios),
      lvCases_(form.lvCases),
      lvSelectedCases_(form.lvSelectedCases),
      listEvents_(window, *this, *form.mnuScenariosPopup) {}

void HomePageAdapter::SetEnabled(const scenarios::CommandStates& states) {
  MenuState menuState;
  for (const auto& [name, enabled] : states) menuState[name].enabled = enabled;
  ApplyMenuState(named_, menuState);
}

void HomePageAdapter::SetCaption(const std::string& message) { window_.SetCaption(message); }

void HomePageAdapter::ClearItems() { page_.ClearItems(); }

void HomePageAdapter::UpdateMenus() { window_.UpdateMenus(); }

// The cast gives null for a control that isn't a button, and then, as for a disabled button, the
// focus stays where it is.
void HomePageAdapter::FocusCommand(const std::string& name) {
  auto* button = qobject_cast<QAbstractButton*>(named_.Control(name));
  if (button && button->isEnabled()) button->setFocus();
}

// Selectors may share a component; its clusters are read from the database for the first one and
// skipped for the rest.
ListUtils::TabItemPositions HomePageAdapter::DataTabItemPositions() {
  ListUtils::TabItemPositions tabs;
  for (const auto& selector : page_.Selectors())
    if (!tabs.Contains(selector->Component()))
      tabs.Add(selector->Component(),
               selector::ReadTabClusters(database::DatabaseOf(page_.Model()), selector->Component()));
  return tabs;
}

// Needs both the keyboard focus and a current row in the same list; the name is the text of column
// 0.
std::optional<std::string> HomePageAdapter::FocusedScenario() const {
  const QWidget* focus = QApplication::focusWidget();
  for (const HomeListView* list : {&lvScenarios_, &lvSelectedScenarios_})
    if (focus == list->View() && list->View()->currentItem()) return list->View()->currentItem()->text(0).toStdString();
  return std::nullopt;
}

}  // namespace shell
