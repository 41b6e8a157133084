/*
 * Shows a deletion request modally and hands back how the user closed it and what the two boxes
 * held. Show first resets the state to cancelled, then fills the controls and blocks in exec. The
 * OK handler clears that state before it closes the dialog, and Show reads it once exec has
 * returned.
 */
#include "scenarios/forms/frm_delete_case.h"

#include <QLayout>
#include <QPushButton>
#include <QStyle>

#include "ui_frmDeleteCase.h"
#include "widgets/form_placement.h"

frmDeleteCase::frmDeleteCase(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::frmDeleteCase>()) {
  ui_->setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The window takes the size its layout asks for, so it grows with the message while the user
  // cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  ui_->lblMessage->setMinimumWidth(380);
  ui_->imgIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
  // OK is not the default button: Enter presses the button with the focus.
  for (QPushButton* button : {ui_->cmdOK, ui_->cmdCancel}) button->setAutoDefault(false);
  connect(ui_->cmdOK, &QPushButton::clicked, this, [this] {
    cancel_ = false;
    accept();
  });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmDeleteCase::~frmDeleteCase() = default;

scenarios::DeleteCaseChoice frmDeleteCase::Show(const scenarios::DeleteCaseRequest& request) {
  cancel_ = true;
  setWindowTitle(QString::fromStdString(request.FormCaption));
  ui_->lblMessage->setText(QString::fromStdString(request.Message));
  ui_->chkRememberCaseDefn->setChecked(request.RememberCaseDefn);
  ui_->chkAutoRepairAndCompact->setChecked(request.AutoRepairAndCompact);
  exec();
  // The boxes are read after a cancel too, so the options mean something only when Cancel is
  // false.
  return {cancel_, ui_->chkRememberCaseDefn->isChecked(), ui_->chkAutoRepairAndCompact->isChecked()};
}

void frmDeleteCase::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  modFormUtilities::CentreForm(this);
  // The same window is shown repeatedly, so the focus returns to OK wherever the last showing left
  // it.
  ui_->cmdOK->setFocus();
}
