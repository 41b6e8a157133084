#pragma once
// Acting on a modal dialog that the code under test shows and waits for.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <functional>

namespace testsupport {

// Runs `act`, a test's steps on `window`, a modal window whose event loop is running. When one of
// its assertions fails, or it throws, the window (and whatever shows above it) is closed, so that
// the loop ends and the test goes on to report the failure under its name instead of waiting or
// crashing inside the loop. Check what the steps saw after the call that showed the window returns.
inline void ActInsideModal(QWidget& window, const std::function<void()>& act) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const int partsBefore = test ? test->result()->total_part_count() : 0;
  const QPointer<QWidget> acted = &window;
  try {
    act();
  } catch (const std::exception& e) {
    ADD_FAILURE() << "Exception inside a modal window: " << e.what();
  } catch (...) {
    ADD_FAILURE() << "Exception inside a modal window";
  }
  bool failed = false;
  for (int i = partsBefore; test && i < test->result()->total_part_count(); ++i)
    failed = failed || test->result()->GetTestPartResult(i).failed();
  while (failed && acted && acted->isVisible()) {
    QPointer<QWidget> top = QApplication::activeModalWidget();
    if (!top) top = acted;
    top->close();
    if (top && top->isVisible()) top->hide();  // a window that refuses to close
  }
}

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
      ActInsideModal(*dialog, [&] { act(*dialog); });
    }
  });
  poll->start(10);
  return poll;
}

// Runs `show`, which shows a modal window and returns when it has closed, and `act` on the window
// once it is up.
inline void ShowAndThen(const std::function<void()>& show, const std::function<void()>& act) {
  const QPointer<QTimer> poll = WhenModalShows<QWidget>([&act](QWidget&) { act(); });
  show();
  delete poll.data();  // `show` showed no window: the test's own checks tell
}

}  // namespace testsupport
