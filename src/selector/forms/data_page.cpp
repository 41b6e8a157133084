// The data page's tabs and selectors: building them for an open database, finding a tab's
// selector, the run-time members of the tabs' control arrays, and the commands that mark or
// rebuild lists.
#include "selector/forms/data_page.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <exception>

#include "core/error_text.h"
#include "database/open_model.h"
#include "selector/paramgrid/forms/frm_filter.h"
#include "grid/forms/sheet_grid_view.h"
#include "selector/paramgrid/grid_controller.h"
#include "platform/dao/db_error.h"
#include "selector/data_modes.h"
#include "selector/data_tabs.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_grid_listener.h"
#include "selector/forms/home_window.h"
#include "services/services.h"
#include "widgets/control_arrays.h"
#include "widgets/event_guard.h"
#include "widgets/indexed_names.h"
#include "widgets/twips.h"

namespace selector {

namespace {

// The old runtime's error for a member of a control array that the design does not hold.
constexpr int kNoSuchControlArrayElement = 340;

using widgets::IndexedQName;

// The array's name: the member's name without "(index)".
QString ArrayName(const QObject* member) { return member->objectName().section('(', 0, 0); }

// Takes the first menu among the objects the action was added to, passing over other holders such
// as a toolbar. Null when no menu holds it; AddMenuMember then makes the new entry without placing
// it.
QMenu* MenuOf(QAction* entry) {
  for (QObject* holder : entry->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
  return nullptr;
}

dao::DbError NoSuchMember(int index, const QString& array) {
  return dao::DbError(kNoSuchControlArrayElement, "Control array element '" + std::to_string(index) + "' doesn't exist",
                      array.toStdString());
}

// Member `index` must be the next one of an array that grows without gaps.
void RequireNextMember(size_t members, int index, const QString& array) {
  // Indexes start at 0, so the next index equals the count: with 3 members only index 3 passes,
  // and 2 or 4 raises error 340.
  if (index != static_cast<int>(members)) throw NoSuchMember(index, array);
}

}  // namespace

// Collects member 0 of every control array from the designed window before anything is built.
// Later members are modelled on it through front() or index 0, so these vectors must never become
// empty.
DataPage::DataPage(HomeWindow& home) : home_(home), tmrItemDelay_(new QTimer(this)) {
  QWidget* window = home_.Window();
  tmrItemDelay_->setObjectName("tmrItemDelay");
  tmrItemDelay_->setSingleShot(true);
  connect(tmrItemDelay_, &QTimer::timeout, this, [this] { tmrItemDelay_Timer(); });
  tabs_ = window->findChild<QTabWidget*>("tabDataTabs");
  panels_.push_back(FindItemPanel(Control("fraData"), 0));
  choosers_.push_back(window->findChild<QComboBox*>("cboChangeGroup(0)"));
  navEntries_.push_back(MenuEntry("mnuNavComponent(0)"));
  unitDefaultEntries_.push_back(MenuEntry("mnuEditUnitDefaults(0)"));
  linkedItems_.push_back(MenuEntry("mnuLinkedItem(0)"));
  // Member 0 is connected here once and stays for the page's life; members made later are
  // connected where they are made.
  ConnectCheckedEntry(navEntries_[0], "mnuNavComponent_Click", [this] { mnuNavComponent_Click(0); });
  ConnectCheckedEntry(linkedItems_[0], "mnuLinkedItem_Click", [this] { mnuLinkedItem_Click(0); });
  ConnectUnitDefaultsEntry(unitDefaultEntries_[0]);
  ConnectItemPanel(panels_[0]);
  ConnectChooser(choosers_[0], 0);
  const std::pair<const char*, GridSide> grids[] = {{"vasT", GridSide::TimeSeries},
                                                    {"vasTID", GridSide::TimeIndependent}};
  for (size_t i = 0; i < gridListeners_.size(); ++i)
    gridListeners_[i] = std::make_unique<DataGridListener>(
        *this, grids[i].second, window->findChild<grid::SheetGridView*>(grids[i].first)->Grid());

  // The signal also comes when the program changes the current tab, so code that adds or removes
  // tabs must block the strip's signals if the tab change is not to run.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    widgets::RunTellingFailure(Services().Prompt(), "frmHome::tabDataTabs_Click",
                               [&] { tabDataTabs_CurrentChanged(index); });
  });
  const std::pair<const char*, void (DataPage::*)()> combos[] = {
      {"cboHomeBrowseWhere", &DataPage::cboHomeBrowseWhere_Click},
      {"cboHomeDisplayWhat", &DataPage::cboHomeDisplayWhat_Click},
      {"cboDisplayParams", &DataPage::cboDisplayParams_Click}};
  // QComboBox::activated comes only from a choice by the user, even of the entry already shown;
  // setting the index in code does not start these handlers.
  for (const auto& [name, handler] : combos)
    connect(window->findChild<QComboBox*>(name), qOverload<int>(&QComboBox::activated), this,
            [this, name = std::string(name), handler = handler] {
              widgets::RunTellingFailure(Services().Prompt(), "frmHome::" + name + "_Click",
                                         [&] { (this->*handler)(); });
            });
}

// Defaulted here and not in the header, because the unique_ptr members need the complete types of
// the selector, filter form and grid listener to destroy them.
DataPage::~DataPage() = default;

database::OpenModel& DataPage::Model() const { return home_.Model(); }

const core::Settings& DataPage::ProgramSettings() const { return home_.ProgramSettings(); }

scenarios::Selection& DataPage::Selection() const { return home_.Selection(); }

services::Services& DataPage::Services() const { return home_.Services(); }

QWidget* DataPage::Control(const char* name) const { return home_.Window()->findChild<QWidget*>(name); }

QAction* DataPage::MenuEntry(const std::string& name) const {
  return home_.Window()->findChild<QAction*>(QString::fromStdString(name));
}

void DataPage::UpdateMenus() { home_.UpdateMenus(); }

void DataPage::Repaint() { home_.Window()->repaint(); }

// --- Members of the arrays made at run time ---

QAction* DataPage::AddMenuMember(std::vector<QAction*>& members) {
  // The new entry takes its parent, its array name and whether it is checkable from member 0.
  // Text, data and handler are left to the caller.
  QAction* design = members.front();
  auto* entry = new QAction(design->parent());
  entry->setObjectName(IndexedQName(ArrayName(design), static_cast<int>(members.size())));
  entry->setCheckable(design->isCheckable());
  if (QMenu* menu = MenuOf(design)) {
    const QList<QAction*> entries = menu->actions();
    const qsizetype last = entries.indexOf(members.back());
    // Keeps the array's entries together by inserting before whatever follows the last member.
    // With the last member at place 3 of a longer menu, the new one goes before the entry at place
    // 4; when the last member ends the menu, nullptr appends it.
    menu->insertAction(last + 1 < entries.size() ? entries[last + 1] : nullptr, entry);
  }
  members.push_back(entry);
  return entry;
}

QComboBox* DataPage::AddChooser() {
  QComboBox* design = choosers_.front();
  auto* chooser = new QComboBox(design->parentWidget());
  chooser->setObjectName(IndexedQName(ArrayName(design), static_cast<int>(choosers_.size())));
  chooser->setGeometry(design->geometry());
  chooser->setVisible(false);
  if (QLayout* layout = design->parentWidget()->layout()) layout->addWidget(chooser);
  // The size before push_back is the index the chooser is about to get, the same one its object
  // name carries.
  ConnectChooser(chooser, static_cast<int>(choosers_.size()));
  choosers_.push_back(chooser);
  return chooser;
}

// A checked entry does nothing when chosen again: the handler reads the mark the entry had when
// the user chose it, not the one Qt gives it on the way.
void DataPage::ConnectCheckedEntry(QAction* entry, const char* handlerName, const std::function<void()>& handler) {
  connect(entry, &QAction::triggered, this, [this, entry, name = std::string(handlerName), handler](bool checkedNow) {
    // Qt has already flipped the mark when triggered arrives. For an unmarked entry checkedNow is
    // true, so the mark is set back to false and mnuLinkedItem_Click sees an entry that is not yet
    // chosen.
    entry->setChecked(!checkedNow);
    widgets::RunTellingFailure(Services().Prompt(), "frmHome::" + name, handler);
  });
}

void DataPage::ConnectUnitDefaultsEntry(QAction* entry) {
  connect(entry, &QAction::triggered, this, [this, entry] {
    // The component is read from the entry's data at the time of the click, since each build of
    // the tabs gives the same entry a new component.
    widgets::RunTellingFailure(Services().Prompt(), "frmHome::mnuEditUnitDefaults_Click",
                               [&] { home_.EditUnitDefault(entry->data().toString().toStdString()); });
  });
}

// Fills the array up to k without gaps: with one member and k = 3 it makes members 1, 2 and 3.
// Each handler captures its own index by value, so it does not follow the loop.
QAction* DataPage::LinkedItem(int k, bool create) {
  while (create && k >= LinkedItemCount()) {
    const int index = LinkedItemCount();
    QAction* entry = AddMenuMember(linkedItems_);
    entry->setData(index);
    ConnectCheckedEntry(entry, "mnuLinkedItem_Click", [this, index] { mnuLinkedItem_Click(index); });
  }
  return k < LinkedItemCount() ? linkedItems_[k] : nullptr;
}

// Returns the arrays to their designed member 0, which is reset and not deleted. The selectors
// were given these panels and choosers, so they must be destroyed first, as BuildTabsAndSelectors
// does. The linked items are left alone because they outlast a change of database.
void DataPage::UnloadRunTimeMembers() {
  for (size_t i = 1; i < panels_.size(); ++i) UnloadItemPanel(panels_[i]);
  panels_.resize(1);
  ListUtils::UnloadAllButFirst(navEntries_);
  ListUtils::UnloadAllButFirst(choosers_);
  choosers_[0]->setVisible(false);
  choosers_[0]->clear();
  ListUtils::UnloadAllButFirst(unitDefaultEntries_);
  // Disabled marks member 0 as free; the next build looks at this to decide whether to use it or
  // add a member.
  unitDefaultEntries_[0]->setEnabled(false);
}

// --- Building the tabs ---

void DataPage::BuildTabsAndSelectors() {
  // The plain pointers are dropped before the selectors are destroyed, so that none is left
  // pointing into the old collection.
  m_cselCurrent = nullptr;
  m_ctblTS = m_ctblTID = nullptr;
  m_colCsels.clear();
  m_bDataPageShown = false;
  m_asTabComponents.clear();
  {
    // Without the blocker the strip would report a new current tab for each page removed, and the
    // tab change would run with no selectors. Deleting a page also takes its tab out of the strip,
    // which is what ends the loop.
    const QSignalBlocker quiet(tabs_);
    while (tabs_->count() > 0) delete tabs_->widget(0);
  }
  tabChosen_ = false;
  currentTab_ = -1;
  UnloadRunTimeMembers();

  try {
    const TabLayout layout = ReadTabLayout(database::DatabaseOf(Model()));
    lastComponentTabPosition_ = layout.lastComponentTabPosition;
    int i = 0;
    int previousPosition = -1;
    QComboBox* chooser = nullptr;
    // One row makes one panel and one selector, but rows with the same position share a tab; i
    // counts rows and position counts tabs. Equal positions must stand next to each other, because
    // only the previous row is compared. Say the last component tab is 4 and rows 5 to 7 have
    // positions 5, 5 and 6: rows 5 and 6 share tab 5 and chooser 0, and row 7 gets tab 6 and
    // chooser 6 - 4 - 1 = 1.
    for (const TabComponent& row : layout.components) {
      const int position = row.tabPosition;
      const bool newTab = position != previousPosition;
      // Row 0 uses the designed panel and navigation entry, so only later rows make new ones.
      if (i > 0) {
        panels_.push_back(MakeItemPanel(Control("fraData"), i, &panels_[0]));
        ConnectItemPanel(panels_.back());
        panels_.back().lvItems->setVisible(true);
        if (newTab) {
          // A View entry's index is its tab's position, so positions must rise by one; a gap
          // raises here and ends the build.
          RequireNextMember(navEntries_.size(), position, ArrayName(navEntries_[0]));
          QAction* entry = AddMenuMember(navEntries_);
          ConnectCheckedEntry(entry, "mnuNavComponent_Click", [this, position] { mnuNavComponent_Click(position); });
        }
      }
      if (newTab) {
        if (position == lastComponentTabPosition_ + 1) {
          chooser = choosers_[0];
        } else if (position > lastComponentTabPosition_ + 1) {
          RequireNextMember(choosers_.size(), position - lastComponentTabPosition_ - 1, ArrayName(choosers_[0]));
          chooser = AddChooser();
        }
        if (static_cast<int>(m_asTabComponents.size()) <= position) m_asTabComponents.resize(position + 1);
        // On a shared tab the first row's component is entered, which matches the chooser starting
        // on its first item.
        m_asTabComponents[position] = row.component;
        // The first tab added becomes current at once, and its signal would start the tab change
        // before the selector below exists.
        const QSignalBlocker quiet(tabs_);
        const int tab = tabs_->addTab(new QWidget, QString::fromStdString(row.caption));
        tabs_->tabBar()->setTabData(tab, QString::fromStdString(row.requiresCluster));
        if (position >= static_cast<int>(navEntries_.size()))  // a first tab after position 0
          throw NoSuchMember(position, ArrayName(navEntries_[0]));
        QAction* entry = navEntries_[position];
        entry->setText(QString::fromStdString(row.caption));
        entry->setData(position);
        entry->setVisible(true);
      }
      // Tabs up to the last component position have no chooser. Beyond it, every row of a shared
      // tab passes the same one.
      CreateSelectorForTab(row.component, panels_[i], position > lastComponentTabPosition_ ? chooser : nullptr,
                           row.hasDefaultUnits, position);
      if (position > lastComponentTabPosition_) {
        // The item carries the component's first character as a number, so the component must not
        // be empty. The chooser was set when this tab was begun.
        chooser->addItem(QString::fromStdString(row.description), static_cast<int>(row.component.front()));
        if (chooser->count() == 1) chooser->setCurrentIndex(0);
      }
      if (row.hasDefaultUnits) {
        QAction* entry = unitDefaultEntries_.back();
        // Member 0 is used first and further members are added after it. The first component with
        // default units finds one disabled entry and takes it; the second finds it enabled and
        // adds member 1; from then on the size alone decides.
        if (unitDefaultEntries_.size() > 1 || entry->isEnabled()) {
          entry = AddMenuMember(unitDefaultEntries_);
          ConnectUnitDefaultsEntry(entry);
        }
        entry->setText(QString::fromStdString(row.plural));
        entry->setEnabled(true);
        entry->setVisible(true);
        entry->setData(QString::fromStdString(row.component));
      }
      previousPosition = position;
      ++i;
    }
    // The results selector needs a panel no component uses. After 7 rows i is 7 and a panel 7 is
    // made; with no rows i is 0 and the designed panel serves. Either way panels_[i] is the last
    // one.
    if (i > 0) {
      panels_.push_back(MakeItemPanel(Control("fraData"), i, &panels_[0]));
      ConnectItemPanel(panels_.back());
    }
    panels_.back().lvItems->setVisible(true);
    // The results selector shares the tab of "P", so that selector must have been made by now;
    // FindTabNo raises without it and the handler below reports it.
    CreateSelectorForTab("R", panels_[i], nullptr, false, FindTabNo("P"));
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(Services().Prompt(),
                      "Error in SetupTabsAndCsels: " + std::to_string(info.number) + " " + info.description);
  }
}

// Makes a selector with two tables, time series first, then time independent. Every selector's
// tables are built on the same two grid controls, so selectors differ in their tables but not in
// the grids on screen.
void DataPage::CreateSelectorForTab(const std::string& component, const ItemPanel& panel, QComboBox* chooser,
                                    bool hasDefaultUnits, int parentsTabIndex) {
  // Components are the keys of the collection. Checking first leaves the existing selector
  // untouched when one comes twice.
  if (GetCsel(component))
    throw dao::DbError(dao::err::kDuplicateCollectionKey,
                       "This key is already associated with an element of this collection", component);
  auto selector = std::make_unique<CSelector>(*this, panel, chooser, qobject_cast<QComboBox*>(Control("cboTypeData")),
                                              component, hasDefaultUnits, parentsTabIndex);
  for (const char* gridName : {"vasT", "vasTID"}) {
    grid::SheetGrid& grid = home_.Window()->findChild<grid::SheetGridView*>(gridName)->Grid();
    auto table = std::make_unique<CTable>(home_.GridControllerInputs(dataMode_));
    table->Construct(std::string(gridName) == "vasTID", &grid, &grid);
    table->Place().SetDesign(&GridDesign);
    selector->AddTable(std::move(table));
  }
  // Added only when complete, so a failure while making a table leaves no half-built selector for
  // GetCsel to find.
  m_colCsels.push_back(std::move(selector));
}

// --- Finding selectors ---

CSelector* DataPage::GetCsel(std::string_view sComponent) const {
  // Gives null for an unknown component, where FindTabNo raises; callers choose by whether a
  // missing selector is an error.
  for (const auto& selector : m_colCsels)
    if (selector->Component() == sComponent) return selector.get();
  return nullptr;
}

int DataPage::FindTabNo(std::string_view sComponent) const {
  const CSelector* selector = GetCsel(sComponent);
  if (!selector) throw dao::DbError(dao::err::kNotInCollection, "Invalid procedure call or argument", std::string(sComponent));
  return selector->miParentsTabIndex;
}

CSelector* DataPage::GetCselForTab(int iTab) const {
  if (iTab < 0 || iTab >= static_cast<int>(m_asTabComponents.size())) return nullptr;
  // The letter is worked out from the tab's component and the data mode as it stands, so a change
  // of mode must be stored before this is called. Null also when the letter has no selector.
  return GetCsel(SelectorLetterForTab(m_asTabComponents[iTab], DataMode()));
}

// The strip has a current tab as soon as one is added, so tabChosen_ is needed to tell that from a
// tab really chosen.
int DataPage::SelectedTab() const { return tabChosen_ ? tabs_->currentIndex() : -1; }

std::string DataPage::CurrentItem() const { return m_cselCurrent ? m_cselCurrent->CurrentItem() : std::string(); }

void DataPage::ClearItems() {
  for (const auto& selector : m_colCsels) selector->ClearItems();
}

void DataPage::ChangeItemByName(const std::string& sComponent, const std::string& sItem) {
  if (!m_cselCurrent || m_cselCurrent->Component() != sComponent) {
    // Looked up before the item is stored, so an unknown component raises without leaving an item
    // waiting.
    const int position = FindTabNo(sComponent);
    // The item is held in the field only while SelectTab runs, as the tab change takes no item
    // argument. Cleared afterwards, it cannot affect a later change of tab.
    m_sItemToSelect = sItem;
    SelectTab(position);
    m_sItemToSelect.clear();
  } else {
    m_cselCurrent->SelectSingleLVItem(sItem, true);
  }
}

// --- Commands that mark or rebuild lists ---

void DataPage::MarkAllSelectorsDirty() {
  for (const auto& selector : m_colCsels) selector->SetIsDirty(true);
}

void DataPage::MarkComponentSelectorsDirty(const std::string& component) {
  // A component without a selector is passed over silently.
  if (CSelector* selector = GetCsel(component)) selector->SetIsDirty(true);
}

void DataPage::ChangeCurrentGroup() {
  if (m_cselCurrent) m_cselCurrent->ChangeGroup();
}

void DataPage::mnuViewRefresh_Click() {
  if (m_cselCurrent) m_cselCurrent->RefreshLV();
}

void DataPage::cmdEnhanceSubsetItems_Click() {
  if (m_cselCurrent) m_cselCurrent->EnhanceSubsetItems();
}

void DataPage::cmdEditNamedFilter_Click() {
  if (m_cselCurrent) m_cselCurrent->EditNamedFilter();
}

void DataPage::mnuLinkedItem_Click(int index) {
  QAction* entry = LinkedItem(index, false);
  // A marked entry is the page already shown, so choosing it does nothing. The lookup does not
  // create, so an index past the end is ignored too.
  if (entry && !entry->isChecked() && m_cselCurrent) m_cselCurrent->ChangePageByMenu(index);
}

void DataPage::SetupTabsAndCsels() {
  BuildTabsAndSelectors();
  // Runs after all selectors exist, so one may look up another. A failed build is reported inside
  // BuildTabsAndSelectors and does not raise, so the loop then covers the selectors made before
  // the failure.
  for (const auto& selector : m_colCsels) selector->ChangeDatabase();
}

}  // namespace selector
