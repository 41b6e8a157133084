/*
 * Shows a grid::FilterSave and passes the buttons on to it; the dialog itself decides nothing.
 * PopupFilterSave prepares the choice, fills the widgets from it and blocks until the dialog
 * closes, and the button handlers reach the same object through choice_. Since Prepare clears the
 * pressed flags, closing by the title bar leaves the same flags as Cancel.
 */
#include "grid/forms/frm_filter_save.h"

#include <QLineEdit>

#include "ui_frmFilterSave.h"

frmFilterSave::frmFilterSave(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::frmFilterSave>()) {
  ui_->setupUi(this);
  // CustomizeWindowHint turns off the default decorations, leaving the title and the close button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  ui_->cboFilterName->lineEdit()->setMaxLength(grid::FilterSave::kMaxNameLength);
  ui_->txtDescription->setMaxLength(grid::FilterSave::kMaxDescriptionLength);
  connect(ui_->cmdSave, &QPushButton::clicked, this, &frmFilterSave::cmdSave_Click);
  connect(ui_->cmdApplyAsTemp, &QPushButton::clicked, this, &frmFilterSave::cmdApplyAsTemp_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmFilterSave::cmdCancel_Click);
}

frmFilterSave::~frmFilterSave() = default;

void frmFilterSave::PopupFilterSave(grid::FilterSave& choice, bool blnCalledFromApply, bool blnSelectAllPressed,
                                    const std::string& strLocalComponentPlural, const std::string& strLocalDataMode) {
  // Kept for the handlers, so `choice` must live at least as long as the dialog is shown.
  choice_ = &choice;
  // Must run before Names and Captions are read, as it produces both.
  choice.Prepare(blnCalledFromApply, blnSelectAllPressed, strLocalComponentPlural, strLocalDataMode);
  ui_->cboFilterName->clear();
  for (const std::string& name : choice.Names()) ui_->cboFilterName->addItem(QString::fromStdString(name));
  // Adding items to an empty combo box selects the first one; this undoes that, so the edit text
  // below is not taken for a chosen entry.
  ui_->cboFilterName->setCurrentIndex(-1);
  ui_->cboFilterName->setEditText(QString::fromStdString(choice.FilterName()));
  ui_->txtDescription->setText(QString::fromStdString(choice.FilterDescription()));
  const grid::FilterSaveCaptions& captions = choice.Captions();
  setWindowTitle(QString::fromStdString(captions.window));
  ui_->cmdSave->setText(QString::fromStdString(captions.save));
  ui_->cmdApplyAsTemp->setText(QString::fromStdString(captions.applyTemp));
  ui_->cmdApplyAsTemp->setVisible(captions.applyTempVisible);
  ui_->cboFilterName->lineEdit()->selectAll();
  ui_->cboFilterName->setFocus();
  exec();
}

void frmFilterSave::cmdSave_Click() {
  const QString text = ui_->cboFilterName->currentText();
  // The items were added in the order of Names, so the position found is valid there too. A name
  // that differs in case gives -1, and Save then looks for it without regard to case.
  const int listed = ui_->cboFilterName->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (choice_->Save(text.toStdString(), listed, ui_->txtDescription->text().toStdString())) {
    accept();
    return;
  }
  // The name was refused, so the dialog stays open with the cursor back in the name box.
  ui_->cboFilterName->setFocus();
}

void frmFilterSave::cmdApplyAsTemp_Click() {
  choice_->ApplyTemp();
  accept();
}

void frmFilterSave::cmdCancel_Click() {
  choice_->Cancel();
  reject();
}
