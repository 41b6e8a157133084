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

// Runs `act`, a test's steps inside the event loop of a modal window. When one of its assertions
// fails, or it throws, every modal window is closed, so that the loop ends and the test goes on
// (and ends with its failure reported under its name) instead of waiting or crashing inside the
// loop. Check what the steps saw after the code that showed the window has returned.
inline void ActInsideModal(const std::function<void()>& act) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const int partsBefore = test ? test->result()->total_part_count() : 0;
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
  if (!failed) return;
  while (QWidget* modal = QApplication::activeModalWidget()) {
    modal->close();
    if (modal->isVisible()) modal->hide();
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
      ActInsideModal([&] { act(*dialog); });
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
