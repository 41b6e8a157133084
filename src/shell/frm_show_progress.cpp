/*
 * Builds a small non-modal window with two stacked labels, which the caller fills through the
 * accessors, and centres it at each showing.
 */
#include "shell/frm_show_progress.h"

#include <QLabel>
#include <QVBoxLayout>

#include "widgets/form_placement.h"

frmShowProgress::frmShowProgress(QWidget* parent) : QDialog(parent) {
  setObjectName("frmShowProgress");
  setWindowTitle("ZORVEL Show Progress");
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  // Created without a parent; adding the labels to the layout makes the dialog their owner.
  lblUserInfo_ = new QLabel;
  lblUserInfo_->setObjectName("lblUserInfo");
  lblProgress_ = new QLabel;
  lblProgress_->setObjectName("lblProgress");
  lblUserInfo_->setMinimumWidth(360);
  layout->addWidget(lblUserInfo_);
  layout->addWidget(lblProgress_);
}

void frmShowProgress::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  modFormUtilities::CentreForm(this);
}
