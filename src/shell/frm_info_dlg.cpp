/*
 * Shows a parameter's texts in a modal dialog that is laid out by hand at each change of size.
 * ShowParameterInformation builds the dialog, fills it through the property methods, which keep no
 * copy beside the controls, and runs it. The first showing restores the saved place and done
 * stores it again at the end. Key presses in the two text boxes pass through eventFilter, which
 * answers typing with a beep.
 */
#include "shell/frm_info_dlg.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/prompt/prompt.h"
#include "widgets/form_placement.h"
#include "widgets/twips.h"

#include "ui_frmInfoDlg.h"

using widgets::Pixels;

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmInfoDlg::frmInfoDlg(ui::Prompt& prompt, QWidget* parent)
    : QDialog(parent), prompt_(prompt), ui_(std::make_unique<Ui::frmInfoDlg>()) {
  ui_->setupUi(this);  // Close is the default button for Enter; Esc closes the dialog as well
  // Key events go to the box that has the focus, not to its viewport, so the filter is set on the
  // box.
  for (QPlainTextEdit* box : {ui_->txtTS, ui_->txtTID}) box->installEventFilter(this);
  connect(ui_->cmdClose, &QPushButton::clicked, this, &frmInfoDlg::cmdClose_Click);
}

// Defined here because the header only declares Ui::frmInfoDlg, and unique_ptr needs the complete
// type to delete it.
frmInfoDlg::~frmInfoDlg() = default;

std::string frmInfoDlg::FormCaption() const { return windowTitle().toStdString(); }
void frmInfoDlg::SetFormCaption(const std::string& text) { setWindowTitle(Text(text)); }
std::string frmInfoDlg::Title() const { return ui_->lblTitle->text().toStdString(); }
void frmInfoDlg::SetTitle(const std::string& text) { ui_->lblTitle->setText(Text(text)); }
std::string frmInfoDlg::TitleTS() const { return ui_->lblTS->text().toStdString(); }
void frmInfoDlg::SetTitleTS(const std::string& text) { ui_->lblTS->setText(Text(text)); }
std::string frmInfoDlg::TextTS() const { return ui_->txtTS->toPlainText().toStdString(); }
void frmInfoDlg::SetTextTS(const std::string& text) { ui_->txtTS->setPlainText(Text(text)); }
std::string frmInfoDlg::TitleTID() const { return ui_->lblTID->text().toStdString(); }
void frmInfoDlg::SetTitleTID(const std::string& text) { ui_->lblTID->setText(Text(text)); }
std::string frmInfoDlg::TextTID() const { return ui_->txtTID->toPlainText().toStdString(); }
void frmInfoDlg::SetTextTID(const std::string& text) { ui_->txtTID->setPlainText(Text(text)); }

void frmInfoDlg::Form_Resize() {
  const int innerWidth = width();
  const int innerHeight = height();
  // Below these limits the earlier layout stays, so the heights worked out further down do not
  // turn negative in a very small window.
  if (isMinimized() || modFormUtilities::SavingFormPosition() || innerHeight < Pixels(2000) || innerWidth < Pixels(1000))
    return;
  // The left margin is repeated on the right: at a width of 400 a control at x 10 becomes 380
  // wide. txtTID is missing here because it takes its width from txtTS below.
  for (QWidget* control : std::initializer_list<QWidget*>{ui_->lblTitle, ui_->lblTS, ui_->txtTS, ui_->lblTID})
    control->resize(innerWidth - 2 * control->x(), control->height());
  // The height the two boxes share. The 180 twips cover three gaps of 60: above lblTID, above the
  // Close button and below it.
  const int freeHeight = innerHeight - (ui_->cmdClose->height() + ui_->txtTS->y() + ui_->lblTID->height() + Pixels(180));
  // The upper box gets two thirds, rounded down, and the lower one the remainder, so no pixel is
  // lost: 400 is split into 266 and 134. From here on each control is placed from the one above
  // it, so the order matters.
  ui_->txtTS->resize(ui_->txtTS->width(), freeHeight * 2 / 3);
  // bottom() is the last row inside the rectangle, so 1 is added to reach the first free one: a
  // box at y 50 with height 266 has bottom 315 and ends at 316.
  ui_->lblTID->move(ui_->lblTID->x(), ui_->txtTS->geometry().bottom() + 1 + Pixels(60));
  ui_->txtTID->setGeometry(ui_->txtTID->x(), ui_->lblTID->geometry().bottom() + 1, ui_->txtTS->width(), freeHeight - ui_->txtTS->height());
  ui_->cmdClose->move(ui_->txtTID->geometry().right() + 1 - ui_->cmdClose->width(), ui_->txtTID->geometry().bottom() + 1 + Pixels(60));
}

void frmInfoDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Form_Resize();
}

void frmInfoDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog can be shown more than once; restoring just the first time keeps it where the user
  // has moved it since.
  if (placed_) return;
  placed_ = true;
  modFormUtilities::RestoreFormPosition(this);
}

// Accepting and rejecting both come through here, so the place is saved whichever way the dialog
// ends, and before the base class hides it.
void frmInfoDlg::done(int result) {
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

bool frmInfoDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Typing means a key that yields text, without Ctrl or Alt. Arrow keys have no text and Ctrl+C
    // has a modifier, so moving and copying still work; Tab, Enter and Esc pass on to the dialog.
    // A plain or shifted letter beeps and is swallowed.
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

namespace shell {

// The headings above the two texts are not set here and keep the wording of the form.
void ShowParameterInformation(ui::Prompt& prompt, QWidget* parent, const selector::ParameterInformation& info) {
  frmInfoDlg dialog(prompt, parent);
  dialog.SetFormCaption(info.caption);
  dialog.SetTextTID(info.textTID);
  dialog.SetTextTS(info.textTS);
  dialog.SetTitle(info.legend);
  dialog.exec();
}

}  // namespace shell
