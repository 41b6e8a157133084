#pragma once
// A dialog's progress label serving long work: each text is shown at once, and window events run
// at every call, so that the dialog's own button can ask the work to stop.

#include <QCoreApplication>
#include <QLabel>

#include <string>

#include "core/progress.h"

namespace widgets {

class LabelProgress : public core::Progress {
 public:
  // `cancelRequested` is set by the dialog (its Close or Cancel button) while the work runs.
  LabelProgress(QLabel* label, const bool& cancelRequested) : label_(label), cancelRequested_(cancelRequested) {}
  void Show(const std::string& text, double) override {
    label_->setText(QString::fromStdString(text));
    label_->repaint();
    QCoreApplication::processEvents();
  }
  bool CancelRequested() override {
    QCoreApplication::processEvents();
    return cancelRequested_;
  }

 private:
  QLabel* label_;
  const bool& cancelRequested_;
};

}  // namespace widgets
