/*
 * Guards one line edit through an event filter: as focus leaves the box, the filter runs the same
 * Check that an owning dialog can call at OK. A refusal shows its message and puts the focus back.
 */
#include "items/forms/factor_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <utility>

#include "core/error_text.h"
#include "items/unit_conflict.h"
#include "platform/prompt/prompt.h"
#include "widgets/key_filters.h"

namespace items {

FactorBox::FactorBox(ui::Prompt& prompt, QLineEdit* box, QWidget* cancelButton, std::string capacityCaption)
    : QObject(box), prompt_(prompt), box_(box), cancel_(cancelButton), capacityCaption_(std::move(capacityCaption)) {
  // Being a child of the box, this object is deleted with it, so the owner needs no delete.
  widgets::InstallNumberFilter(prompt_, box);
  box->installEventFilter(this);
}

bool FactorBox::Check() {
  // isVisibleTo asks whether the box itself is hidden within its window, so the answer holds even
  // before the window is shown.
  if (!box_->isVisibleTo(box_->window())) return true;
  if (!box_->isEnabled() || IsFactorNumber(box_->text().toStdString())) return true;
  // The warning and the return of focus can raise further FocusOut events; the flag stops them
  // from starting a second Check inside this one.
  checking_ = true;
  prompt_.Beep();
  core::ShowWarning(prompt_, InvalidFactorMessage(capacityCaption_));
  box_->setFocus();
  checking_ = false;
  return false;
}

bool FactorBox::eventFilter(QObject* watched, QEvent* event) {
  // Leaving the window (a message box, another program) is no leaving of the box.
  if (event->type() == QEvent::FocusOut && !checking_ && QApplication::focusWidget() != cancel_) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Check();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace items
