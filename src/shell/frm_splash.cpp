/*
 * Shows the product picture with the version and family lines, then closes on a one-shot timer and
 * brings up the main window. The constructor builds the labels and the timer and ends with
 * Form_Load, which fills them and starts the countdown. A Ctrl-click in the corner either stops
 * that countdown or, once it is stopped, runs the timer's handler directly.
 */
#include "shell/frm_splash.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "platform/prompt/prompt.h"
#include "shell/product_picture.h"
#include "shell/program_version.h"
#include "widgets/form_placement.h"
#include "widgets/twips.h"

using widgets::Pixels;

namespace {

constexpr int kUnloadInterval = 4000;  // milliseconds

// Takes its place in twips and converts each side to pixels. The label starts hidden and appears
// when Form_Load has set its text.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect twips, int pointSize) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(Pixels(twips.x()), Pixels(twips.y()), Pixels(twips.width()), Pixels(twips.height()));
  QFont font("Arial", pointSize);
  font.setBold(true);
  label->setFont(font);
  label->setStyleSheet("color: white; background: transparent;");
  label->setVisible(false);
  return label;
}

}  // namespace

frmSplash::frmSplash(ui::Prompt& prompt, QWidget* mainWindow, bool timesFamily)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), prompt_(prompt), mainWindow_(mainWindow) {
  setObjectName("frmSplash");
  // Closing deletes the window, so it must be created with new and its pointer not used
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Pixels(7500), Pixels(4560));
  auto* picture = new QLabel(this);
  picture->setGeometry(rect());
  picture->setPixmap(shell::ProductPicture(size()));
  lblZorvelProductSummary_ = MakeLabel(this, "lblZorvelProductSummary", {1800, 1380, 5355, 315}, 12);
  lblVersion_ = MakeLabel(this, "lblVersion", {1890, 1770, 5175, 255}, 9);
  tmrUnload_ = new QTimer(this);
  tmrUnload_->setObjectName("tmrUnload");
  tmrUnload_->setSingleShot(true);
  connect(tmrUnload_, &QTimer::timeout, this, &frmSplash::tmrUnload_Timer);
  modFormUtilities::CentreForm(this);
  // Must come last, as it uses the timer and both labels.
  Form_Load(timesFamily);
}

void frmSplash::Form_Load(bool timesFamily) {
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  tmrUnload_->stop();
  tmrUnload_->setInterval(kUnloadInterval);
  lblVersion_->setText(QString::fromStdString("Version " + shell::ProgramVersionText()));
  lblVersion_->setVisible(true);
  const char* family = timesFamily ? "TIMES" : "MARKAL";
  lblZorvelProductSummary_->setText(QString(family) + " Energy Modelling for Windows");
  lblZorvelProductSummary_->setVisible(true);
  tmrUnload_->start();
}

void frmSplash::tmrUnload_Timer() {
  tmrUnload_->stop();
  // The deletion that follows close() is deferred, so the members can still be read here and in
  // Form_MouseDown. A null main window is skipped.
  close();
  if (mainWindow_) mainWindow_->show();
}

void frmSplash::Form_MouseDown(Qt::MouseButtons, Qt::KeyboardModifiers shift, int x, int y) {
  // The bounds are in twips, not pixels, and include their end values.
  const bool inCorner = x >= 12 && x <= 78 && y >= 12 && y <= 38;
  // Ctrl must be the only key held, so Ctrl+Shift is ignored; the keypad flag is masked out and
  // does not matter.
  if (!inCorner || (shift & ~Qt::KeypadModifier) != Qt::ControlModifier) return;
  if (tmrUnload_->isActive()) {
    tmrUnload_->stop();
  } else {
    tmrUnload_->start();
    tmrUnload_Timer();
  }
  prompt_.Beep();
}

void frmSplash::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Form_MouseDown(event->buttons(), event->modifiers(), widgets::Twips(at.x()), widgets::Twips(at.y()));
}

