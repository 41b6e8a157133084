#pragma once
// The progress window: two lines that its caller keeps up to date while long work runs. Not modal.

#include <QDialog>

class QLabel;

class frmShowProgress : public QDialog {
  Q_OBJECT

 public:
  explicit frmShowProgress(QWidget* parent = nullptr);

  QLabel* lblProgress() const { return lblProgress_; }
  QLabel* lblUserInfo() const { return lblUserInfo_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* lblProgress_;
  QLabel* lblUserInfo_;
};
