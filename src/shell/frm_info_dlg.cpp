#include "shell/frm_info_dlg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/prompt/prompt.h"
#include "widgets/form_placement.h"
#include "widgets/twips.h"

using widgets::Pixels;

namespace {

// The design, in pixels of the inner area.
constexpr int kMargin = 8;
constexpr int kLabelHeight = 17;
constexpr int kDesignWidth = 600;
constexpr int kDesignHeight = 420;

QPlainTextEdit* ReadOnlyBox(QWidget* parent, const char* name) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setFont(QFont("Courier", 9));
  return box;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  return label;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmInfoDlg::frmInfoDlg(ui::Prompt& prompt, QWidget* parent) : QDialog(parent), prompt_(prompt) {
  setObjectName("frmInfoDlg");
  setWindowTitle("Parameter Information");
  setSizeGripEnabled(true);
  lblTitle_ = Label(this, "lblTitle", "Title:");
  lblTS_ = Label(this, "lblTS", "Time Series Parameters:");
  txtTS_ = ReadOnlyBox(this, "txtTS");
  lblTID_ = Label(this, "lblTID", "Time Independent Parameters:");
  txtTID_ = ReadOnlyBox(this, "txtTID");
  cmdClose_ = new QPushButton("Close", this);
  cmdClose_->setObjectName("cmdClose");
  cmdClose_->setDefault(true);  // Enter; Esc closes the dialog as well

  const int width = kDesignWidth - 2 * kMargin;
  lblTitle_->setGeometry(kMargin, kMargin, width, kLabelHeight);
  lblTS_->setGeometry(kMargin, 33, width, kLabelHeight);
  txtTS_->setGeometry(kMargin, 52, width, 180);
  lblTID_->setGeometry(kMargin, 236, width, kLabelHeight);
  txtTID_->setGeometry(kMargin, 253, width, 120);
  cmdClose_->setGeometry(kDesignWidth - kMargin - 80, 380, 80, 26);
  resize(kDesignWidth, kDesignHeight);

  for (QPlainTextEdit* box : {txtTS_, txtTID_}) box->installEventFilter(this);
  connect(cmdClose_, &QPushButton::clicked, this, &frmInfoDlg::cmdClose_Click);
}

std::string frmInfoDlg::FormCaption() const { return windowTitle().toStdString(); }
void frmInfoDlg::SetFormCaption(const std::string& text) { setWindowTitle(Text(text)); }
std::string frmInfoDlg::Title() const { return lblTitle_->text().toStdString(); }
void frmInfoDlg::SetTitle(const std::string& text) { lblTitle_->setText(Text(text)); }
std::string frmInfoDlg::TitleTS() const { return lblTS_->text().toStdString(); }
void frmInfoDlg::SetTitleTS(const std::string& text) { lblTS_->setText(Text(text)); }
std::string frmInfoDlg::TextTS() const { return txtTS_->toPlainText().toStdString(); }
void frmInfoDlg::SetTextTS(const std::string& text) { txtTS_->setPlainText(Text(text)); }
std::string frmInfoDlg::TitleTID() const { return lblTID_->text().toStdString(); }
void frmInfoDlg::SetTitleTID(const std::string& text) { lblTID_->setText(Text(text)); }
std::string frmInfoDlg::TextTID() const { return txtTID_->toPlainText().toStdString(); }
void frmInfoDlg::SetTextTID(const std::string& text) { txtTID_->setPlainText(Text(text)); }

void frmInfoDlg::Form_Resize() {
  const int innerWidth = width();
  const int innerHeight = height();
  if (isMinimized() || modFormUtilities::SavingFormPosition() || innerHeight < Pixels(2000) || innerWidth < Pixels(1000))
    return;
  for (QWidget* control : std::initializer_list<QWidget*>{lblTitle_, lblTS_, txtTS_, lblTID_})
    control->resize(innerWidth - 2 * control->x(), control->height());
  const int freeHeight = innerHeight - (cmdClose_->height() + txtTS_->y() + lblTID_->height() + Pixels(180));
  txtTS_->resize(txtTS_->width(), freeHeight * 2 / 3);
  lblTID_->move(lblTID_->x(), txtTS_->geometry().bottom() + 1 + Pixels(60));
  txtTID_->setGeometry(txtTID_->x(), lblTID_->geometry().bottom() + 1, txtTS_->width(), freeHeight - txtTS_->height());
  cmdClose_->move(txtTID_->geometry().right() + 1 - cmdClose_->width(), txtTID_->geometry().bottom() + 1 + Pixels(60));
}

void frmInfoDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Form_Resize();
}

void frmInfoDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (placed_) return;
  placed_ = true;
  modFormUtilities::RestoreFormPosition(this);
}

void frmInfoDlg::done(int result) {
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

bool frmInfoDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool typing = !key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
                        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                        key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter && key->key() != Qt::Key_Escape;
    if (typing) {
      prompt_.Beep();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmInfoDlg::cmdClose_Click() { accept(); }
