/*
 * Drives one modal pick of scenarios or cases in three stages: settings and entries go into a
 * window made on first need, the window's handlers write the outcome into the picker that owns it,
 * and Show destroys the window while the outcome stays. The window holds a reference to the
 * picker, so the picker must outlive it. calledForCase_ has to be set before the list is filled,
 * because filling decides whether the details button shows. A cancelled pick leaves the earlier
 * selection in place, so Cancel has to be read before SelectedCases.
 */
#include "items/forms/frm_case_scen.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "items/case_scen_entries.h"
#include "regions/regions_with_data.h"
#include "scenarios/forms/scenario_details.h"
#include "ui_frm_case_scen.h"
#include "widgets/form_placement.h"
#include "widgets/list_views.h"
#include "widgets/twips.h"

class frmCaseScen::View : public QDialog {
 public:
  explicit View(frmCaseScen& picker) : picker_(picker) {
    ui.setupUi(this);
    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName("mnuPopup");
    QAction* regionsWithData = mnuPopup->addAction("Regions with data in this scenario...");
    regionsWithData->setObjectName("mnuPopupRegionsWithDataInScenario");
    connect(regionsWithData, &QAction::triggered, this, [this] {
      if (const QTreeWidgetItem* current = ui.lvScenariosOrCases->currentItem())
        modMultiRegion::ShowRegionsWithDataInScenario(picker_.prompt_, database::DatabaseOf(picker_.model_),
                                                      current->text(0).toStdString());
    });
    // Both filters are needed: resizing is watched on the list itself, while mouse events over the
    // rows go to its viewport.
    ui.lvScenariosOrCases->installEventFilter(this);
    ui.lvScenariosOrCases->viewport()->installEventFilter(this);
    ui.lvScenariosOrCases->header()->setSectionsClickable(true);
    // The sort column and order belong to the picker, not to this window, so a window made later
    // by the same picker continues from them.
    connect(ui.lvScenariosOrCases->header(), &QHeaderView::sectionClicked, this, [this](int column) {
      ListUtils::SortListViewByColumn(ui.lvScenariosOrCases, column, picker_.sortColumn_, picker_.sortOrder_);
    });
    connect(ui.lvScenariosOrCases, &QTreeWidget::itemClicked, this, [this] { ui.cmdOK->setEnabled(true); });
    connect(ui.cmdScenarioDetails, &QPushButton::clicked, this, [this] { ShowScenarioDetails(); });
    connect(ui.cmdOK, &QPushButton::clicked, this, [this] { OK(); });
    // Cancel, Esc and the window frame write nothing to the picker; cancel_ simply keeps the True
    // that EnsureWindow gave it.
    connect(ui.cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  }

  void SizeColumns() {
    const items::CaseScenColumnWidths widths =
        items::CaseScenColumns(widgets::Twips(ui.lvScenariosOrCases->width()), picker_.model_.ScenarioNameWidth);
    // A list too narrow for its columns can give a negative width, which is raised to 0 before
    // rounding: -120 twips becomes 0 pixels.
    const auto pixels = [](double twips) { return widgets::Pixels(static_cast<int>(std::lround(std::max(twips, 0.0)))); };
    ui.lvScenariosOrCases->setColumnWidth(0, pixels(widths.name));
    ui.lvScenariosOrCases->setColumnWidth(1, pixels(widths.description));
    ui.lvScenariosOrCases->setColumnWidth(2, pixels(widths.date));
  }

  Ui::frmCaseScen ui;
  QMenu* mnuPopup = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QTreeWidget* list = ui.lvScenariosOrCases;
    if (watched == list && event->type() == QEvent::Resize) SizeColumns();
    // The menu is for scenario picks only and acts on the current entry, not on the point clicked,
    // so without a current entry it stays closed. Returning true keeps the handled release from
    // the list.
    if (watched == list->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && !picker_.calledForCase_ &&
        list->currentItem()) {
      mnuPopup->exec(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      return true;
    }
    return QDialog::eventFilter(watched, event);
  }

 private:
  void ShowScenarioDetails() {
    const QTreeWidgetItem* current = ui.lvScenariosOrCases->currentItem();
    // No current entry and a name of blanks only are treated alike: both end in the warning, with
    // the picker still open.
    const std::string name = current ? modUtilities::TrimBlanks(current->text(0).toStdString()) : std::string();
    if (name.empty()) {
      core::ShowWarning(picker_.prompt_, items::kNoCaseForDetailsMessage, items::kNoCaseForDetailsTitle);
      ui.lvScenariosOrCases->setFocus();
      return;
    }
    scenarios::ShowScenarioDetails(database::DatabaseOf(picker_.model_), name);
  }

  void OK() {
    // Clearing first makes each OK replace the previous result. Walking the rows from the top
    // gives the order on screen, sorted or not, rather than the order of clicking.
    picker_.selectedCases_.Clear();
    for (int i = 0; i < ui.lvScenariosOrCases->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* entry = ui.lvScenariosOrCases->topLevelItem(i);
      if (!entry->isSelected()) continue;
      const std::string name = entry->text(0).toStdString();
      picker_.selectedCases_.Add(name, name);
    }
    picker_.cancel_ = false;
    accept();
  }

  frmCaseScen& picker_;
};

frmCaseScen::frmCaseScen(ui::Prompt& prompt, database::OpenModel& model) : prompt_(prompt), model_(model) {}

frmCaseScen::~frmCaseScen() {
  // A widget can't be destroyed once the application object is gone, so a picker that outlives it
  // leaves the window alone. The pointer is null when Show has already deleted the window.
  if (window_ && QCoreApplication::instance()) delete window_.data();
}

std::optional<std::vector<std::string>> frmCaseScen::Pick(ui::Prompt& prompt, database::OpenModel& model,
                                                          const cases::CaseScenPickerRequest& request) {
  frmCaseScen picker(prompt, model);
  // The two settings made before SetCaption are only stored; SetCaption creates the window, which
  // then takes up the selection mode.
  picker.SetCalledForCase(request.calledForCase);
  picker.SetMultiSelect(request.multiSelect);
  picker.SetCaption(request.caption);
  std::vector<items::CaseScenEntry> entries;
  for (const cases::CaseScenPickerRow& row : request.rows)
    entries.push_back(items::MakeCaseScenEntry(row.name, row.description, row.date));
  picker.ShowEntries(entries, request.dateHeading, request.nameToSelect);
  picker.Show();
  // Cancel gives no value at all, whereas OK with every row deselected gives an empty vector, so
  // callers can tell the two apart.
  if (picker.Cancel()) return std::nullopt;
  return picker.SelectedCases().Items();
}

frmCaseScen::View& frmCaseScen::EnsureWindow() {
  if (!window_) {
    // window_ must be set before SetMultiSelect is called, since that applies the mode only to an
    // existing window. Resetting cancel_ here covers each showing, because Show deletes its window
    // and the next use comes through here again.
    window_ = new View(*this);
    cancel_ = true;
    SetMultiSelect(multiSelect_);
  }
  return *window_;
}

QDialog* frmCaseScen::Window() const { return window_.data(); }

void frmCaseScen::SetMultiSelect(bool multiSelect) {
  multiSelect_ = multiSelect;
  if (window_)
    window_->ui.lvScenariosOrCases->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                                                 : QAbstractItemView::SingleSelection);
}

void frmCaseScen::SetCaption(const std::string& caption) {
  EnsureWindow().setWindowTitle(QString::fromStdString(caption));
}

void frmCaseScen::AddItems(dao::Recordset& records, const std::string& nameField, const std::string& dateField,
                           const std::string& dateCaption, const std::string& nameToSelect) {
  // The records are read completely before the list is touched, so a read that throws leaves the
  // entries shown so far.
  ShowEntries(items::ReadCaseScenEntries(records, nameField, dateField), dateCaption, nameToSelect);
}

void frmCaseScen::ShowEntries(const std::vector<items::CaseScenEntry>& entries, const std::string& dateCaption,
                              const std::string& nameToSelect) {
  View& window = EnsureWindow();
  QTreeWidget* list = window.ui.lvScenariosOrCases;
  // The columns are sized here as well as on resize, so they fit even if the list gets no resize
  // event before it is shown.
  window.SizeColumns();
  list->headerItem()->setText(2, QString::fromStdString(dateCaption));
  list->clear();
  window.ui.cmdScenarioDetails->setVisible(calledForCase_);
  window.ui.cmdScenarioDetails->setEnabled(!entries.empty());
  // With no entries there is nothing to make current, so the function ends here with OK disabled.
  if (entries.empty()) {
    OkEnable(false);
    return;
  }
  for (const items::CaseScenEntry& entry : entries) {
    auto* item = new QTreeWidgetItem(list, {QString::fromStdString(entry.name), QString::fromStdString(entry.description),
                                            QString::fromStdString(entry.date)});
    ListUtils::SetItemKey(item, entry.name);
    ListUtils::SetItemIcon(item, entry.icon);
  }
  // The rows were appended in the order of the entries, so an index into the entries is also a row
  // number. This would not hold after a sort by column.
  QTreeWidgetItem* current = list->topLevelItem(static_cast<int>(items::CaseScenCurrentEntry(entries, nameToSelect)));
  // Making the entry current also selects it, so OK pressed without any click returns this entry.
  list->setCurrentItem(current);
  OkEnable(true);
  list->scrollToItem(current);
}

void frmCaseScen::OkEnable(bool enabled) { EnsureWindow().ui.cmdOK->setEnabled(enabled); }

void frmCaseScen::Show() {
  View& window = EnsureWindow();
  modFormUtilities::RestoreFormPosition(&window);
  window.exec();
  // The place is saved while the window still exists. Deleting it then sets window_ to null, and
  // the next member that needs a window builds a new, empty one.
  modFormUtilities::SaveFormPosition(&window);
  delete window_.data();
}
