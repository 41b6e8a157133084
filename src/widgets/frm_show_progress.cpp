/*
 * Drives a progress dialog from inside the running work, with no event loop of its own:
 * ShowWindowModal resets the texts and the cancel flag, and each Show call then updates the line
 * and bar. Both pump pending events, which is when a click on Cancel gets through. The click only
 * sets a flag, which the work has to read through CancelRequested.
 */
#include "widgets/frm_show_progress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/form_placement.h"

frmShowProgress::frmShowProgress(QWidget* parent) : QDialog(parent) {
  setObjectName("frmShowProgress");
  setWindowTitle("ZORVEL Show Progress");
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  lblUserInfo_ = new QLabel;
  lblUserInfo_->setObjectName("lblUserInfo");
  lblProgress_ = new QLabel;
  lblProgress_->setObjectName("lblProgress");
  lblUserInfo_->setMinimumWidth(360);
  bar_ = new QProgressBar;
  bar_->setRange(0, 1000);
  bar_->hide();
  cmdCancel_ = new QPushButton("Cancel");
  cmdCancel_->setObjectName("cmdCancel");
  cmdCancel_->hide();
  connect(cmdCancel_, &QPushButton::clicked, this, [this] {
    cancelled_ = true;
    cmdCancel_->setEnabled(false);
  });
  layout->addWidget(lblUserInfo_);
  layout->addWidget(lblProgress_);
  layout->addWidget(bar_);
  layout->addWidget(cmdCancel_, 0, Qt::AlignRight);
}

void frmShowProgress::ShowWindowModal(const std::string& userInfo, bool cancellable) {
  lblUserInfo_->setText(QString::fromStdString(userInfo));
  lblProgress_->clear();
  cmdCancel_->setVisible(cancellable);
  cmdCancel_->setEnabled(true);
  cancelled_ = false;
  // Set before show(), since Qt applies a modality change only to a hidden window.
  setWindowModality(parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
  show();
  repaint();
  QApplication::processEvents();
}

void frmShowProgress::Show(const std::string& text, double fraction) {
  lblProgress_->setText(QString::fromStdString(text));
  bar_->setVisible(fraction >= 0);
  // The bar counts thousandths, cut down to whole steps: 0.5 gives 500. A fraction above 1 is out
  // of range, and QProgressBar ignores it.
  if (fraction >= 0) bar_->setValue(static_cast<int>(fraction * 1000));
  QApplication::processEvents();
}

void frmShowProgress::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  modFormUtilities::CentreForm(this);
}
