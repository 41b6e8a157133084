/*
 * Shows the process items filters in a list and passes each button and row change to a
 * filters::ItemsFilterManager, which holds the rows, the selection and what is enabled. After New,
 * Copy, Edit and Delete the whole list is redrawn from that manager, so the widgets keep no state
 * of their own. Load creates a fresh manager and has to come before any command, because the
 * manager and the model pointer are unset until then. Show does the load, runs the dialog and
 * takes its answer from the manager.
 */
#include "filters/forms/frm_items_filter_management.h"

#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

#include "filters/forms/frm_items_filter.h"
#include "selector/grid_page.h"
#include "selector/selector_state.h"
#include "services/services.h"
#include "ui_frmItemsFilterManagement.h"
#include "widgets/form_placement.h"
#include "widgets/list_views.h"
#include "widgets/twips.h"

// Both functions keep a reference to the services, which therefore have to outlive them. The tab
// is looked up anew at each call, and one that is not found is passed over. The first marks the
// "T" tab dirty; the second tells the tab of the given component to rebuild its filter.
filters::SelectorRefresh SelectorsToRefresh(const services::Services& services) {
  return {[&services] {
            if (selector::SelectorState* technology = services.GridPage().FindSelector("T"))
              technology->SetIsDirty(true);
          },
          [&services](const char* component) {
            if (selector::SelectorState* tab = services.GridPage().FindSelector(component))
              tab->SetRebuildFilter(true);
          }};
}

// The editor has this dialog as its Qt parent and is also owned by editor_. That works because
// members are destroyed before the QDialog base: the editor takes itself off the parent's list of
// children before the parent deletes what is left there.
frmItemsFilterManagement::frmItemsFilterManagement(ui::Prompt& prompt, int spreadTextTipDelay,
                                                   filters::SelectorRefresh tabs, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      ui_(std::make_unique<Ui::frmItemsFilterManagement>()),
      editor_(std::make_unique<frmItemsFilter>(prompt, spreadTextTipDelay, this)),
      tabs_(std::move(tabs)) {
  ui_->setupUi(this);
  // The designed size, just set by setupUi, becomes the smallest the user can shrink the window
  // to.
  setMinimumSize(size());
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(QString::fromStdString(filters::ItemsFilterManager::Caption()));
  ui_->lblBatches->setText(QString::fromStdString(filters::ItemsFilterManager::ListLabel()));
  ConnectControls();
}

frmItemsFilterManagement::~frmItemsFilterManagement() = default;

// The function reads the model and family when it is called, not when it is made, so it acts on
// those of the last Load. The filter's comment is passed empty.
filters::ItemsFilterEditorOpener frmItemsFilterManagement::EditorOpener() {
  return [this](filters::ItemsFilterDialogMode mode, const std::string& name, const std::string& description,
                const std::string& elsewhere) -> const filters::ItemsFilterEditor& {
    return editor_->SetupAndShow(*openModel_, timesFamily_, mode, name, description, "", elsewhere);
  };
}

void frmItemsFilterManagement::ConnectControls() {
  Ui::frmItemsFilterManagement& ui = *ui_;
  // The current row, however the user reached it (a click, the arrow keys, Home, End, a typed
  // letter), is the filter the commands act on.
  connect(ui.lvItemsFilters, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { FollowRow(item); });
  // A click on the row that is already current changes no current item, so it needs this second
  // signal. A click on another row runs FollowRow twice, with the same result.
  connect(ui.lvItemsFilters, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { FollowRow(item); });
  // Wraps a command so that the list is redrawn after it. The action is captured by value, because
  // the connected function outlives this method's local variables.
  const auto command = [this](auto action) {
    return [this, action] {
      action();
      ShowState();
    };
  };
  connect(ui.cmdNew, &QPushButton::clicked, this, command([this] { model_->cmdNew_Click(EditorOpener()); }));
  connect(ui.cmdCopy, &QPushButton::clicked, this, command([this] { model_->cmdCopy_Click(EditorOpener()); }));
  connect(ui.cmdEdit, &QPushButton::clicked, this,
          command([this] { model_->cmdEdit_Click(EditorOpener(), tabs_); }));
  connect(ui.cmdDelete, &QPushButton::clicked, this, command([this] { model_->cmdDelete_Click(); }));
  // Apply goes without the wrapper: the dialog closes at once, so there is nothing to redraw.
  connect(ui.cmdLoadOrSave, &QPushButton::clicked, this, [this] {
    model_->cmdLoadOrSave_Click();
    accept();
  });
  // cmdOK only closes the list. Whether a filter is to be applied is read from the manager in
  // Show, not from the dialog's result code.
  connect(ui.cmdOK, &QPushButton::clicked, this, &QDialog::reject);
}

void frmItemsFilterManagement::Load(database::OpenModel& openModel, scenarios::Selection& selection,
                                    const core::FamilyConstants& family, const std::string& selectedItem,
                                    const std::string& callerCode) {
  openModel_ = &openModel;
  timesFamily_ = core::IsTimesFamily(family);
  // Replaces the manager of an earlier Load, and its state with it.
  model_.emplace(prompt_, database::DatabaseOf(openModel), selection, family);
  // The selected name and the caller are handed over before the manager loads, so they are in
  // place when it builds its list.
  model_->SelectedItem = selectedItem;
  model_->ComponentTabCalling = callerCode;
  model_->Load();
  ShowState();
}

filters::ItemsFilterManagementResult frmItemsFilterManagement::Show(database::OpenModel& openModel,
                                                                    scenarios::Selection& selection,
                                                                    const core::FamilyConstants& family,
                                                                    const std::string& selectedItem,
                                                                    const std::string& callerCode) {
  Load(openModel, selection, family, selectedItem, callerCode);
  exec();
  return {model_->ApplyFilterPressed, model_->SelectedItem};
}

// Takes the row's index in the list as its index in the manager's rows, which holds only while
// ShowState adds them in that order; sorting the widget would select the wrong filter. Only the
// buttons are refreshed, since redrawing the list would delete the item whose signal is being
// handled.
void frmItemsFilterManagement::FollowRow(QTreeWidgetItem* item) {
  if (showing_ || !item) return;
  model_->ItemClick(static_cast<size_t>(ui_->lvItemsFilters->indexOfTopLevelItem(item)));
  ShowButtons();
}

void frmItemsFilterManagement::ShowState() {
  // Clearing the list and setting the current item below both emit currentItemChanged. While this
  // flag is set FollowRow ignores them, so a redraw cannot alter the manager's selection.
  showing_ = true;
  Ui::frmItemsFilterManagement& ui = *ui_;
  ui.lvItemsFilters->clear();
  // The text's height leaves no room for an underscore below its baseline ("_ALLPROC").
  const QSize rowSize(0, ui.lvItemsFilters->fontMetrics().height() + widgets::Pixels(60));
  for (const filters::ItemsFilterRow& row : model_->Rows()) {
    auto* item = new QTreeWidgetItem(ui.lvItemsFilters, {QString::fromStdString(row.name),
                                                         QString::fromStdString(row.description),
                                                         QString::fromStdString(row.modified)});
    ListUtils::SetItemKey(item, row.name);
    ListUtils::SetItemIcon(item, row.icon);
    item->setSizeHint(0, rowSize);
  }
  if (const std::optional<size_t> selected = model_->Selected()) {
    QTreeWidgetItem* item = ui.lvItemsFilters->topLevelItem(static_cast<int>(*selected));
    ui.lvItemsFilters->setCurrentItem(item);
    item->setSelected(true);
    ui.lvItemsFilters->scrollToItem(item);
  }
  ShowButtons();
  // Has to be reached on each path through the method, or later row changes would be ignored.
  showing_ = false;
}

void frmItemsFilterManagement::ShowButtons() {
  Ui::frmItemsFilterManagement& ui = *ui_;
  ui.cmdCopy->setEnabled(model_->CopyEnabled());
  ui.cmdLoadOrSave->setEnabled(model_->ApplyEnabled());
  ui.cmdDelete->setEnabled(model_->DeleteEnabled());
  ui.cmdEdit->setEnabled(model_->EditEnabled());
}

// Name and date have fixed widths and the description takes the rest. If name, date and margin
// come to 260 pixels, a list of 500 leaves 240 for it; a list of 200 gives 0 rather than -60.
void frmItemsFilterManagement::SizeColumns() {
  QTreeWidget* list = ui_->lvItemsFilters;
  const int name = widgets::Pixels(2000);
  const int date = widgets::Pixels(1500);
  list->setColumnWidth(0, name);
  list->setColumnWidth(1, std::max(0, list->width() - name - date - widgets::Pixels(300)));
  list->setColumnWidth(2, date);
}

void frmItemsFilterManagement::showEvent(QShowEvent* event) {
  // The stored position is restored at the first showing only; later ones leave the window where
  // it is.
  if (!placed_) {
    placed_ = true;
    modFormUtilities::RestoreFormPosition(this);
  }
  QDialog::showEvent(event);
  SizeColumns();
}

void frmItemsFilterManagement::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SizeColumns();
}

// Accepting, rejecting and closing the window all end here, so the position is saved whichever way
// the dialog is left.
void frmItemsFilterManagement::done(int result) {
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}
