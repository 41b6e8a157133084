/*
 * Watches a box for loss of focus and reports each leave to a callback.
 */
#include "itemdialogs/forms/leave_check.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace processes {

LeaveCheck::LeaveCheck(QWidget* box, QWidget* cancel, std::function<void(bool)> check)
    : QObject(box), box_(box), cancel_(cancel), check_(std::move(check)) {
  box_->installEventFilter(this);
}

bool LeaveCheck::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_ && event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      const bool toCancel = QApplication::focusWidget() == cancel_;
      // The target is noted now because the focus may move again before the queued call runs; with
      // this object as context, the call is dropped if the object is destroyed first.
      QMetaObject::invokeMethod(this, [this, toCancel] { check_(toCancel); }, Qt::QueuedConnection);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace processes
