/*
 * Shows a data row's text beside its comment in a modal dialog and hands back how the dialog ended
 * and which comment to keep. comment_ is the reference text: SetComment fills it, the change
 * handler compares the box with it to enable OK, and cmdOK_Click replaces it, so a cancelled edit
 * leaves the caller's text. ShowParameterDetails makes the calls in order and reads the answer
 * after exec returns.
 */
#include "selector/forms/frm_parameter_info.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "platform/prompt/prompt.h"
#include "ui_frmParameterInfo.h"
#include "widgets/form_placement.h"

frmParameterInfo::frmParameterInfo(ui::Prompt& prompt, QWidget* parent)
    : QDialog(parent), prompt_(prompt), ui_(std::make_unique<Ui::frmParameterInfo>()) {
  ui_->setupUi(this);
  QPalette buttonFace = ui_->txtInfo->palette();
  buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
  ui_->txtInfo->setPalette(buttonFace);
  ui_->txtInfo->installEventFilter(this);
  // OK is enabled only while the box differs from comment_: changing "ab" to "abc" enables it, and
  // typing back to "ab" disables it again.
  connect(ui_->txtComment, &QPlainTextEdit::textChanged, this, [this] {
    ui_->cmdOK->setEnabled(ui_->txtComment->toPlainText().toStdString() != comment_);
  });
  connect(ui_->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmParameterInfo::~frmParameterInfo() = default;

void frmParameterInfo::SetMessage(const std::string& text) { ui_->txtInfo->setPlainText(QString::fromStdString(text)); }

void frmParameterInfo::SetComment(const std::string& text) {
  // Stored before the box is filled, because setPlainText fires textChanged at once and its
  // handler compares with comment_; the other way round OK would be judged against the previous
  // comment.
  comment_ = text;
  ui_->txtComment->setPlainText(QString::fromStdString(text));
}

void frmParameterInfo::SetEditAllowed(bool allowed) {
  ui_->txtComment->setEnabled(true);
  ui_->txtComment->setReadOnly(!allowed);
  ui_->cmdOK->setVisible(allowed);
  ui_->cmdCancel->setText(allowed ? "Cancel" : "Close");
}

void frmParameterInfo::cmdOK_Click() {
  cancel_ = false;
  comment_ = ui_->txtComment->toPlainText().toStdString();
  accept();
}

// Every way out but OK (Cancel, Close, Esc, the title bar) leaves Cancel True.
void frmParameterInfo::done(int result) {
  if (result != QDialog::Accepted) cancel_ = true;
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

void frmParameterInfo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show event comes from the window system, for example after minimising; restoring
  // the position then would move a dialog the user has already placed.
  if (!event->spontaneous()) modFormUtilities::RestoreFormPosition(this);
}

// The attributes are for reading: a typed character only beeps.
bool frmParameterInfo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->txtInfo && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Tab and Backtab pass so that the keyboard can leave the box, and keys without text, such as
    // the arrows, pass so that it can be scrolled.
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab && !key->text().isEmpty()) {
      prompt_.Beep();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

namespace selector {

ParameterDetailsAnswer ShowParameterDetails(ui::Prompt& prompt, const std::string& message, const std::string& comment,
                                            bool editAllowed) {
  frmParameterInfo dialog(prompt, QApplication::activeWindow());
  dialog.SetEditAllowed(editAllowed);
  dialog.SetMessage(message);
  dialog.SetComment(comment);
  dialog.exec();
  return {dialog.Cancel(), dialog.Comment()};
}

}  // namespace selector
