// The events of the item panels: clicks, keys and header clicks in the item lists with the delay
// before the selection is applied, the right-click popup, the panel's combos and option buttons,
// the shared tabs' choosers, and the commands that act on the current list.
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <exception>

#include "core/error_text.h"
#include "regions/region_management.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "selector/forms/home_window.h"
#include "services/services.h"
#include "widgets/event_guard.h"

namespace selector {

namespace {

// Keys that change no selection when pressed alone.
bool IsModifierKey(int key) {
  // Pressing Shift or Ctrl ahead of another key must not count as a selection change. A
  // combination such as Ctrl+A arrives as key A and still passes.
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Connects one panel's controls. The handlers act on the selector that is current when the signal
// arrives, not on the panel passed here.
void DataPage::ConnectItemPanel(const ItemPanel& panel) {
  QTreeWidget* list = panel.lvItems;
  // Keys go to the list itself and mouse events to its viewport, so both need the filter;
  // eventFilter tells them apart by the watched object.
  list->installEventFilter(this);
  list->viewport()->installEventFilter(this);
  list->header()->setSectionsClickable(true);
  // Typing searches the current column: it stays the first, the item's name, whatever cell was clicked.
  connect(list->selectionModel(), &QItemSelectionModel::currentChanged, list, [list](const QModelIndex& current) {
    // Setting the index raises currentChanged again, this time with column 0, so the test also
    // ends the recursion. NoUpdate moves the current cell without touching the selection.
    if (current.isValid() && current.column() != 0)
      list->selectionModel()->setCurrentIndex(current.siblingAtColumn(0), QItemSelectionModel::NoUpdate);
  });
  connect(list->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    widgets::RunTellingFailure(Services().Prompt(), "frmHome::lvItems_ColumnClick", [&] {
      // Qt counts columns from 0 and ColumnClick is given them from 1, so a click on the first
      // header passes 1.
      if (m_cselCurrent) m_cselCurrent->ColumnClick(column + 1);
    });
  });
  // Wraps an action so that it is skipped while SuppressControlEvents is set or no selector is
  // current. The handler's name is captured as a bare pointer, so pass string literals, which
  // outlive the connection.
  const auto unlessSuppressed = [this](const char* handler, const std::function<void(CSelector&)>& action) {
    return [this, handler, action] {
      widgets::RunTellingFailure(Services().Prompt(), handler, [&] {
        if (!SuppressControlEvents && m_cselCurrent) action(*m_cselCurrent);
      });
    };
  };
  // QComboBox emits activated for the user's choice and not when code sets the index, so filling
  // the combo does not come back here.
  connect(panel.cboCluster, qOverload<int>(&QComboBox::activated), this,
          unlessSuppressed("frmHome::cboCluster_Click", [](CSelector& selector) { selector.ChangePage(); }));
  connect(panel.cboGroups, qOverload<int>(&QComboBox::activated), this,
          unlessSuppressed("frmHome::cboGroups_Click", [](CSelector& selector) { selector.ChangeGroup(); }));
  const auto toggle = [](CSelector& selector) { selector.ToggleToAlternateFilterType(); };
  connect(panel.cboFilterType, qOverload<int>(&QComboBox::activated), this,
          unlessSuppressed("frmHome::cboFilterType_Click", toggle));
  connect(panel.optSetsFilter, &QRadioButton::clicked, this, unlessSuppressed("frmHome::optSetsFilter_Click", toggle));
  connect(panel.optNamedFilter, &QRadioButton::clicked, this,
          unlessSuppressed("frmHome::optNamedFilter_Click", toggle));
}

void DataPage::ConnectChooser(QComboBox* chooser, int index) {
  // The captured index later picks the chooser from choosers_ and its tab from m_asTabComponents,
  // so it has to fit the order of both.
  connect(chooser, qOverload<int>(&QComboBox::activated), this, [this, index] {
    widgets::RunTellingFailure(Services().Prompt(), "frmHome::cboChangeGroup_Click",
                               [&] { cboChangeGroup_Click(index); });
  });
}

// Looks at the current selector's list alone; events of other panels' lists pass straight through.
// Both ways out give the base class's answer, so the list still handles the event itself.
bool DataPage::eventFilter(QObject* watched, QEvent* event) {
  QTreeWidget* list = m_cselCurrent ? m_cselCurrent->mlvItems : nullptr;
  if (!list) return QObject::eventFilter(watched, event);
  if (watched == list->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      // The event object is gone when the queued call runs, so position and modifiers are copied
      // now.
      const QPoint position = mouse->position().toPoint();
      const Qt::KeyboardModifiers modifiers = mouse->modifiers();
      // After the list has handled the release, and with it the click's selection.
      QMetaObject::invokeMethod(
          this,
          [this, position, modifiers] {
            widgets::RunTellingFailure(Services().Prompt(), "frmHome::lvItems_MouseUp",
                                       [&] { lvItems_MouseUp(position, modifiers); });
          },
          Qt::QueuedConnection);
    }
  } else if (watched == list->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton)
      if (auto* popup = home_.Window()->findChild<QMenu*>("mnuPopupItems"))
        if (m_cselCurrent) m_cselCurrent->MouseDown(*popup, mouse->globalPosition().toPoint());
  } else if (watched == list && event->type() == QEvent::KeyPress) {
    // The filter sees the key before the list does, so the selection has not moved yet; that is
    // why ItemClick is handed the delay timer.
    const int key = static_cast<QKeyEvent*>(event)->key();
    widgets::RunTellingFailure(Services().Prompt(), "frmHome::lvItems_KeyDown", [&] { lvItems_KeyDown(key); });
  }
  return QObject::eventFilter(watched, event);
}

// Runs from the event queue, so the current selector is tested again. A release on a row other
// than the current one is ignored; one on empty space, where itemAt gives null, goes straight to
// ItemClick.
void DataPage::lvItems_MouseUp(const QPoint& position, Qt::KeyboardModifiers modifiers) {
  if (!m_cselCurrent) return;
  QTreeWidget* list = m_cselCurrent->mlvItems;
  QTreeWidgetItem* row = list->itemAt(position);
  if (row && row != list->currentItem()) return;
  if (row) {
    // A click never leaves the list without a selected item.
    if (m_cselCurrent->miNumItemsSelected == 1 && !row->isSelected()) row->setSelected(true);
    m_cselCurrent->CheckAndFixLVBug(modifiers);
  }
  m_cselCurrent->ItemClick(*tmrItemDelay_, false);
}

void DataPage::lvItems_KeyDown(int key) {
  if (m_cselCurrent && !IsModifierKey(key)) m_cselCurrent->ItemClick(*tmrItemDelay_, true);
}

void DataPage::tmrItemDelay_Timer() {
  // Stopped first so that a repeating timer cannot fire again while the update runs.
  tmrItemDelay_->stop();
  try {
    if (m_cselCurrent) m_cselCurrent->UpdateLVSelection(true);
  } catch (const std::exception& error) {
    tmrItemDelay_->stop();
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(Services().Prompt(), "Unexpected error in frmHome::tmrItemDelay_Timer - " +
                                               std::to_string(info.number) + " " + info.description +
                                               ".\nPlease contact Veltrane!");
  }
}

void DataPage::cboChangeGroup_Click(int index) {
  // The shared tabs come after the others: with lastComponentTabPosition_ 6, chooser 0 belongs to
  // position 7 and chooser 1 to position 8.
  const int position = lastComponentTabPosition_ + 1 + index;
  if (position < 0 || position >= static_cast<int>(m_asTabComponents.size())) return;
  const QComboBox* chooser = choosers_[index];
  // The entry's data is a character code, so 80 becomes the one-letter component "P".
  m_asTabComponents[position] = std::string(1, static_cast<char>(chooser->currentData().toInt()));
  // For a tab that is not selected, storing the component is enough. The selected one is shown
  // again at once, with itself as the previous tab.
  if (SelectedTab() == position) ShowComponentTab(position, position);
}

// --- Commands on the current list ---

void DataPage::cmdItemInfo_Click() {
  if (m_cselCurrent) m_cselCurrent->GetItemInfo();
}

std::optional<ParameterInformation> DataPage::GetClusterInfo2() {
  return m_cselCurrent ? m_cselCurrent->GetClusterInfo2() : std::nullopt;
}

int DataPage::SelectAllItems(bool prompt) { return m_cselCurrent && m_cselCurrent->SelectAllItems(prompt) ? 1 : 0; }

std::optional<PrintoutInputs> DataPage::CurrentTabPrintoutInputs() {
  if (!m_cselCurrent) return std::nullopt;
  return m_cselCurrent->PrintoutInputsOfTab();
}

void DataPage::AfterRegionManagement(bool rebuildLists, bool regionAdded) {
  const regions::RegionManagementReaction reaction = regions::ReactionAfterRegionManagement(
      {rebuildLists, regionAdded}, DataMode(),
      m_cselCurrent &&
          (m_cselCurrent->IsOnParameterTab() || m_cselCurrent->IsOnGlobalTab() || m_cselCurrent->IsOnTradeTab()));
  // Selectors are marked dirty before the current list is rebuilt, so the rebuild already finds
  // the marks.
  if (reaction.markAllDirty) MarkAllSelectorsDirty();
  for (const std::string& component : reaction.dirtyComponents) MarkComponentSelectorsDirty(component);
  if (reaction.rebuildCurrentList) ChangeCurrentGroup();
}

void DataPage::ReloadCurrentSelection() {
  if (m_cselCurrent && !m_cselCurrent->IsOnGlobalTab()) m_cselCurrent->UpdateLVSelection(false);
}

}  // namespace selector
