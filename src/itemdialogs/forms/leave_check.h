#pragma once
// The check of a box that the user leaves: it runs once the focus has moved to another control of
// the window, so that its message does not interrupt the move, and is told whether the focus went
// to the dialog's Cancel. A focus lost to another window or a popup is no leaving.

#include <QObject>

#include <functional>

class QWidget;

namespace processes {

class LeaveCheck : public QObject {
 public:
  // Lives as long as the box.
  LeaveCheck(QWidget* box, QWidget* cancel, std::function<void(bool focusGoesToCancel)> check);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* box_;
  QWidget* cancel_;
  std::function<void(bool)> check_;
};

}  // namespace processes
