#pragma once
// Acting on a modal dialog that the code under test shows and waits for.

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace testsupport {

// Runs `act` on the modal dialog of type T as soon as it shows; call before the code that shows it.
// The poll ends when it has acted; a test that expects no dialog deletes the returned poll itself,
// so that it cannot act on a later test's dialog.
template <class T>
QPointer<QTimer> WhenModalShows(std::function<void(T&)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      act(*dialog);
    }
  });
  poll->start(10);
  return poll;
}

}  // namespace testsupport
