/*
 * Lists the stored batches and turns clicks into commands of a cases::ManageBatchesModel. Show
 * loads the model for the calling button, runs the dialog modally and returns what the model then
 * holds as the result. Commands go through Run, which tells a failure and then has ShowState
 * rebuild the controls from the model. New, copy, edit and load-or-save also receive EditOpener(),
 * through which the model can open the one frmEditBatch kept here. Load must come first, since
 * Db() and the opener both use the model pointer it stores.
 */
#include "cases/forms/frm_manage_batches_of_runs.h"

#include <QPushButton>
#include <QTreeWidget>

#include "cases/forms/frm_edit_batch.h"
#include "database/open_model.h"
#include "ui_frmManageBatchesOfRuns.h"
#include "widgets/event_guard.h"
#include "widgets/form_placement.h"
#include "widgets/list_views.h"
#include "widgets/twips.h"

frmManageBatchesOfRuns::frmManageBatchesOfRuns(const services::Services& services, QWidget* parent)
    : QDialog(parent),
      prompt_(services.Prompt()),
      ui_(std::make_unique<Ui::frmManageBatchesOfRuns>()),
      editBatch_(std::make_unique<frmEditBatch>(services, this)),
      model_(services.Prompt()) {
  ui_->setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  ConnectControls();
}

frmManageBatchesOfRuns::~frmManageBatchesOfRuns() = default;

dao::Database& frmManageBatchesOfRuns::Db() const { return database::DatabaseOf(*openModel_); }

cases::EditBatchOpener frmManageBatchesOfRuns::EditOpener() {
  // openModel_ is read when the opener is called, not when it is made. SetupAndShow is modal, so
  // the model's command waits here until the edit dialog closes and gets the stored name, or
  // nothing.
  return [this](int mode, const std::string& name, const std::string& description,
                const std::vector<std::string>& casesToAdd) {
    return editBatch_->SetupAndShow(*openModel_, mode, name, description, "", casesToAdd);
  };
}

void frmManageBatchesOfRuns::ConnectControls() {
  Ui::frmManageBatchesOfRuns& ui = *ui_;
  connect(ui.lvBatches, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    // The row number has to be taken inside the command, because ShowState afterwards clears the
    // list and deletes the item.
    if (!showing_) Run("lvBatches_ItemClick", [&] { model_.lvBatches_ItemClick(static_cast<size_t>(ui_->lvBatches->indexOfTopLevelItem(item))); });
  });
  connect(ui.cmdNew, &QPushButton::clicked, this,
          [this] { Run("cmdNew_Click", [this] { model_.cmdNew_Click(Db(), EditOpener()); }); });
  connect(ui.cmdCopy, &QPushButton::clicked, this,
          [this] { Run("cmdCopy_Click", [this] { model_.cmdCopy_Click(Db(), EditOpener()); }); });
  connect(ui.cmdEdit, &QPushButton::clicked, this,
          [this] { Run("cmdEdit_Click", [this] { model_.cmdEdit_Click(Db(), EditOpener()); }); });
  connect(ui.cmdDelete, &QPushButton::clicked, this,
          [this] { Run("cmdDelete_Click", [this] { model_.cmdDelete_Click(Db()); }); });
  connect(ui.cmdLoadOrSave, &QPushButton::clicked, this, [this] {
    // Stays false if the command throws, so the dialog remains open after a failure. Closing
    // through accept() also keeps done() from running the model's cmdOK_Click.
    bool closes = false;
    Run("cmdLoadOrSave_Click", [&] { closes = model_.cmdLoadOrSave_Click(Db(), EditOpener()); });
    if (closes) accept();
  });
  // This button closes the dialog by reject(), so it takes the same path through done() as Esc and
  // the close box.
  connect(ui.cmdOK, &QPushButton::clicked, this, &QDialog::reject);
}

template <class Command>
void frmManageBatchesOfRuns::Run(const char* procedure, Command command) {
  widgets::RunTellingFailure(prompt_, std::string("frmManageBatchesOfRuns::") + procedure, command);
  // Runs after a failure as well, so that the controls match the model even if the command stopped
  // halfway.
  ShowState();
}

void frmManageBatchesOfRuns::Load(const database::OpenModel& model, int callingButton,
                                  const std::vector<std::string>& casesToAdd) {
  openModel_ = &model;
  model_.CallingButton = callingButton;
  model_.CollectionOfCasesToAdd = casesToAdd;
  // The dialog is kept between uses; without this, a batch chosen last time could be returned
  // again after a plain close.
  model_.SelectedBatchForLoad.clear();
  Run("Form_Load", [this] { model_.Load(Db()); });
}

cases::BatchManagementResult frmManageBatchesOfRuns::Show(const database::OpenModel& model, int callingButton,
                                                          const std::vector<std::string>& casesToAdd) {
  Load(model, callingButton, casesToAdd);
  exec();
  // Read after exec() returns, when done() has already given the model its chance to handle a
  // close.
  return {model_.SelectedBatchForLoad, model_.BatchAdded};
}

void frmManageBatchesOfRuns::ShowState() {
  showing_ = true;
  Ui::frmManageBatchesOfRuns& ui = *ui_;
  setWindowTitle(QString::fromStdString(model_.Caption()));
  ui.cmdLoadOrSave->setVisible(model_.LoadOrSaveVisible());
  ui.cmdLoadOrSave->setText(QString::fromStdString(model_.LoadOrSaveCaption()));
  // font() gives no way to change the button in place, so a copy is made bold and set back.
  QFont bold = ui.cmdLoadOrSave->font();
  bold.setBold(true);
  ui.cmdLoadOrSave->setFont(bold);
  ui.cmdOK->setText(QString::fromStdString(model_.CloseCaption()));
  ui.lvBatches->clear();
  for (const cases::StoredBatchRow& row : model_.Rows()) {
    auto* item = new QTreeWidgetItem(ui.lvBatches, {QString::fromStdString(row.name), QString::fromStdString(row.description),
                                                    QString::fromStdString(row.created), QString::fromStdString(row.modified)});
    ListUtils::SetItemKey(item, row.name);
    ListUtils::SetItemIcon(item, row.icon);
  }
  // clear() dropped the list's own selection, so it is put back from the model. The index fits
  // because the rows were added in the model's order.
  if (const std::optional<size_t> selected = model_.Selected()) {
    QTreeWidgetItem* item = ui.lvBatches->topLevelItem(static_cast<int>(*selected));
    ui.lvBatches->setCurrentItem(item);
    item->setSelected(true);
    ui.lvBatches->scrollToItem(item);
  }
  for (QPushButton* button : {ui.cmdCopy, ui.cmdDelete, ui.cmdEdit}) button->setEnabled(model_.RowCommandsEnabled());
  ui.cmdLoadOrSave->setEnabled(model_.LoadOrSaveEnabled());
  showing_ = false;
}

void frmManageBatchesOfRuns::SizeColumns() {
  QTreeWidget* list = ui_->lvBatches;
  const int name = widgets::Pixels(2400);
  const int date = widgets::Pixels(1500);
  list->setColumnWidth(0, name);
  // The description takes what the fixed columns leave, and at least 0. With a list 700 pixels
  // wide, a name column of 160, two date columns of 100 and a margin of 20, it gets 320.
  list->setColumnWidth(1, std::max(0, list->width() - name - 2 * date - widgets::Pixels(300)));
  list->setColumnWidth(2, date);
  list->setColumnWidth(3, date);
}

void frmManageBatchesOfRuns::showEvent(QShowEvent* event) {
  // Only the first show restores the saved position.
  if (!placed_) {
    placed_ = true;
    modFormUtilities::RestoreFormPosition(this);
  }
  QDialog::showEvent(event);
  SizeColumns();
}

void frmManageBatchesOfRuns::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SizeColumns();
}

void frmManageBatchesOfRuns::done(int result) {
  // Tells the model of a close without a load or save, before exec() returns and Show reads the
  // result.
  if (result == QDialog::Rejected) model_.cmdOK_Click();
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}
