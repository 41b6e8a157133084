#pragma once
// The progress window of long work: a heading, a line the work keeps up to date with a bar of the
// share done, and a Cancel button. Shown window-modal over its owner, so that no other command of
// that window runs inside the work; the work asks it whether Cancel was pressed.

#include <QDialog>

#include <string>

#include "core/progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

class frmShowProgress : public QDialog, public core::Progress {
  Q_OBJECT

 public:
  explicit frmShowProgress(QWidget* parent = nullptr);

  QLabel* lblProgress() const { return lblProgress_; }
  QLabel* lblUserInfo() const { return lblUserInfo_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }

  // Shows the window with the heading, Cancel offered or not, without blocking, and repaints it.
  void ShowWindowModal(const std::string& userInfo, bool cancellable);

  // The line under the heading and the bar (hidden for a negative fraction); lets pending window
  // events run, so that Cancel can be pressed.
  void Show(const std::string& text, double fraction) override;
  bool CancelRequested() override { return cancelled_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* lblProgress_;
  QLabel* lblUserInfo_;
  QProgressBar* bar_;
  QPushButton* cmdCancel_;
  bool cancelled_ = false;
};
