/*
 * Runs one edit of a text: PopupWithText clears the OK flag and fills the box, then exec() blocks
 * until the dialog closes. Only cmdOK_Click copies the box into zoomText_. That string is static
 * and shared by all instances, so after a cancel it still holds the earlier text and OKPressed has
 * to be checked first.
 */
#include "widgets/frm_zoom.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmZoom::frmZoom(QWidget* parent) : QDialog(parent) {
  setObjectName("frmZoom");
  setWindowTitle("Zoom");
  auto* layout = new QVBoxLayout(this);
  txtZoom_ = new QPlainTextEdit;
  txtZoom_->setObjectName("txtZoom");
  txtZoom_->setFont(QFont("Courier New", 10));
  txtZoom_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtZoom_->setMinimumSize(560, 300);
  layout->addWidget(txtZoom_);
  auto* buttons = new QHBoxLayout;
  auto* cmdOK = new QPushButton("OK");
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  auto* cmdCancel = new QPushButton("Cancel");
  cmdCancel->setObjectName("cmdCancel");
  // Otherwise Enter would press Cancel while it has the focus; this way OK stays the default.
  cmdCancel->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, &frmZoom::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmZoom::cmdCancel_Click);
}

void frmZoom::BeforeShow(const std::string& text) {
  okPressed_ = false;
  txtZoom_->setPlainText(QString::fromStdString(text));
}

void frmZoom::PopupWithText(const std::string& text) {
  BeforeShow(text);
  exec();
}

void frmZoom::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  txtZoom_->setFocus();
}

void frmZoom::cmdOK_Click() {
  zoomText_ = txtZoom_->toPlainText().toStdString();
  okPressed_ = true;
  accept();
}

void frmZoom::cmdCancel_Click() { reject(); }
