/*
 * Puts one batch on screen for editing and passes what the user does to a cases::EditBatchModel,
 * which holds the data. SetupAndShow has Setup fill the model and then the controls, runs the
 * dialog modally and takes its answer from the model. The list buttons go through RunListCommand,
 * which changes the model and redraws the rows from it, while typed text goes straight into the
 * model's fields. Setup has to come before any command that needs the database, because Db() goes
 * through the model pointer that Setup keeps.
 */
#include "cases/forms/frm_edit_batch.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <exception>

#include "core/error_text.h"
#include "database/open_model.h"
#include "ui_frmEditBatch.h"
#include "widgets/event_guard.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"
#include "widgets/list_views.h"
#include "widgets/twips.h"

frmEditBatch::frmEditBatch(const services::Services& services, QWidget* parent)
    : QDialog(parent), services_(services), ui_(std::make_unique<Ui::frmEditBatch>()), model_(services.Prompt()) {
  ui_->setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  widgets::InstallIdentifierFilter(services_.Prompt(), ui_->txtName);
  widgets::InstallNoQuotesFilter(services_.Prompt(), ui_->txtDescription);
  widgets::InstallNoQuotesFilter(services_.Prompt(), ui_->txtComment);
  for (QLineEdit* box : {ui_->txtName, ui_->txtDescription, ui_->txtComment})
    modFormUtilities::SelectAllTextOnFocus(box);
  // Connected last, so that nothing done to the controls above reaches the model.
  ConnectControls();
}

frmEditBatch::~frmEditBatch() = default;

void frmEditBatch::ConnectControls() {
  Ui::frmEditBatch& ui = *ui_;
  // Makes the slot for one text box from a pointer to the model field it fills: typing B1 into
  // txtName puts B1 into model_.Name and then asks the model again whether OK is enabled. The
  // inner lambda holds its own copy of the pointer, so it still works after follow has returned.
  const auto follow = [this](std::string cases::EditBatchModel::*text) {
    return [this, text](const QString& typed) {
      if (showing_) return;
      model_.*text = typed.toStdString();
      ui_->cmdOK->setEnabled(model_.EnableOKButton());
    };
  };
  connect(ui.txtName, &QLineEdit::textChanged, this, follow(&cases::EditBatchModel::Name));
  connect(ui.txtDescription, &QLineEdit::textChanged, this, follow(&cases::EditBatchModel::Description));
  connect(ui.txtComment, &QLineEdit::textChanged, this, follow(&cases::EditBatchModel::Comment));
  // The item is null when the list is left without a current row, and then there is no index to
  // pass on.
  connect(ui.lvCases, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!showing_ && item) model_.SetCurrent(static_cast<size_t>(ui_->lvCases->indexOfTopLevelItem(item)));
  });
  connect(ui.cmdAddCase, &QPushButton::clicked, this,
          [this] { RunListCommand("cmdAddCase_Click", [this] { model_.cmdAddCase_Click(services_.CaseDialogs(), Db()); }); });
  connect(ui.cmdRemoveCase, &QPushButton::clicked, this,
          [this] { RunListCommand("cmdRemoveCase_Click", [this] { model_.cmdRemoveCase_Click(); }); });
  connect(ui.cmdRemoveAllCases, &QPushButton::clicked, this,
          [this] { RunListCommand("cmdRemoveAllCases_Click", [this] { model_.cmdRemoveAllCases_Click(); }); });
  connect(ui.cmdMoveUp, &QPushButton::clicked, this,
          [this] { RunListCommand("cmdMoveUp_Click", [this] { model_.cmdMoveUp_Click(); }); });
  connect(ui.cmdMoveDown, &QPushButton::clicked, this,
          [this] { RunListCommand("cmdMoveDown_Click", [this] { model_.cmdMoveDown_Click(); }); });
  connect(ui.cmdOK, &QPushButton::clicked, this, &frmEditBatch::cmdOK_Click);
  connect(ui.cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

dao::Database& frmEditBatch::Db() const { return database::DatabaseOf(*openModel_); }

template <class Command>
void frmEditBatch::RunListCommand(const char* procedure, Command command) {
  widgets::RunTellingFailure(services_.Prompt(), std::string("frmEditBatch::") + procedure, command);
  // The redraw follows a failed command too, so the list shows whatever the model holds by then.
  ShowRows();
  ui_->cmdOK->setEnabled(model_.EnableOKButton());
}

bool frmEditBatch::Setup(const database::OpenModel& model, int mode, const std::string& batch,
                         const std::string& description, const std::string& comment,
                         const std::vector<std::string>& casesToAdd) {
  // Only the address is kept, so the model has to live as long as Db() and SizeColumns may use it.
  openModel_ = &model;
  try {
    model_.Setup(database::DatabaseOf(model), mode, batch, description, comment, casesToAdd);
  } catch (const std::exception& error) {
    core::ShowWarning(services_.Prompt(),
                      core::UnexpectedErrorText("frmEditBatch::SetupAndShow", error, core::ContactNote::OwnLine));
    return false;
  }
  // Without the flag, each setText that changes a box would run its follow slot, which writes to
  // the model and works out OK's state while the other boxes still hold old text.
  showing_ = true;
  setWindowTitle(QString::fromStdString(model_.Caption()));
  ui_->lblTitle->setText(QString::fromStdString(model_.Title()));
  ui_->txtName->setText(QString::fromStdString(model_.Name));
  ui_->txtDescription->setText(QString::fromStdString(model_.Description));
  ui_->txtComment->setText(QString::fromStdString(model_.Comment));
  showing_ = false;
  // Comes after showing_ is cleared because ShowRows sets and clears the flag itself; called any
  // earlier, it would end the guard too soon.
  ShowRows();
  ui_->cmdOK->setEnabled(model_.EnableOKButton());
  return true;
}

std::optional<std::string> frmEditBatch::SetupAndShow(const database::OpenModel& model, int mode,
                                                      const std::string& batch, const std::string& description,
                                                      const std::string& comment,
                                                      const std::vector<std::string>& casesToAdd) {
  if (!Setup(model, mode, batch, description, comment, casesToAdd)) return std::nullopt;
  ui_->txtName->setFocus();
  exec();
  // The model, not the result of exec(), decides whether a name is returned.
  if (!model_.OKPressed()) return std::nullopt;
  return model_.NewBatchName();
}

void frmEditBatch::cmdOK_Click() {
  // Stays false when the command throws, so a failed store leaves the dialog open just as a
  // refused one does.
  bool stored = false;
  widgets::RunTellingFailure(services_.Prompt(), "frmEditBatch::cmdOK_Click",
                             [this, &stored] { stored = model_.cmdOK_Click(Db()); });
  // The boxes are written again from the model, so any change the command made to the texts
  // becomes visible.
  showing_ = true;
  ui_->txtName->setText(QString::fromStdString(model_.Name));
  ui_->txtDescription->setText(QString::fromStdString(model_.Description));
  ui_->txtComment->setText(QString::fromStdString(model_.Comment));
  showing_ = false;
  ui_->cmdOK->setEnabled(model_.EnableOKButton());
  if (stored) accept();
}

void frmEditBatch::ShowRows() {
  // Clearing and refilling moves the list's current item; without the flag those signals would
  // overwrite the model's current row before it is restored below.
  showing_ = true;
  QTreeWidget* list = ui_->lvCases;
  list->clear();
  for (const cases::BatchCaseRow& row : model_.Rows()) {
    // The list given as parent owns the item, and the next clear() deletes it.
    auto* item = new QTreeWidgetItem(list, {QString::fromStdString(row.name), QString::fromStdString(row.description),
                                            QString::fromStdString(row.scenarios)});
    ListUtils::SetItemKey(item, row.name);
    ListUtils::SetItemIcon(item, row.icon);
  }
  // Rows are added in the model's order, so the model's index is also the row number in the list.
  if (const std::optional<size_t> current = model_.Current()) {
    QTreeWidgetItem* item = list->topLevelItem(static_cast<int>(*current));
    list->setCurrentItem(item);
    list->scrollToItem(item);
  }
  showing_ = false;
}

void frmEditBatch::SizeColumns() {
  // A resize can arrive before the first Setup, when there is no model to give the name width.
  if (!openModel_) return;
  QTreeWidget* list = ui_->lvCases;
  const int name = widgets::Pixels(openModel_->ScenarioNameWidth * 156);
  const int description = widgets::Pixels(3200);
  list->setColumnWidth(0, name);
  list->setColumnWidth(1, description);
  // The last column takes what is left, but never a negative width. With a viewport of 400 pixels,
  // columns of 208 and 213 and a margin of 20, the rest is -41, so the width becomes 0.
  list->setColumnWidth(2, std::max(0, list->viewport()->width() - name - description - widgets::Pixels(300)));
}

void frmEditBatch::showEvent(QShowEvent* event) {
  // The saved position is restored on the first show only; later shows of the same dialog leave it
  // where it is.
  if (!placed_) {
    placed_ = true;
    modFormUtilities::RestoreFormPosition(this);
  }
  QDialog::showEvent(event);
  // Repeated on each show because the next model may have another ScenarioNameWidth, without any
  // resize to bring the columns up to date.
  SizeColumns();
}

void frmEditBatch::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SizeColumns();
}

void frmEditBatch::done(int result) {
  // accept() and reject() both end in done(), so the position is saved however the dialog is
  // closed.
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}
