#pragma once
// frmCheckLibrary, the library check dialog's window over its model library::LibraryCheck: it
// forwards the buttons, the check boxes, the first activation and the close box to the model, and
// shows the model's rows, captions and button states. A row's status code is drawn as its symbol
// in its colour.

#include <QDialog>

#include <array>
#include <memory>

#include "library/library_check.h"

namespace Ui {
class frmCheckLibrary;
}
class QLabel;

class frmCheckLibrary : public QDialog {
 public:
  // Loads the dialog over the check's set-up.
  explicit frmCheckLibrary(library::LibraryCheck& check, QWidget* parent = nullptr);
  ~frmCheckLibrary() override;

  Ui::frmCheckLibrary& Controls() { return *ui_; }
  // Shows the model's state in the controls.
  void Sync();

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // After each event forwarded to the model: the controls follow it, and the dialog closes when
  // the model asked to.
  void AfterEvent();

  library::LibraryCheck& check_;
  std::unique_ptr<Ui::frmCheckLibrary> ui_;
  std::array<QLabel*, library::kCheckRowCount> descriptions_{};
  std::array<QLabel*, library::kCheckRowCount> statuses_{};
};
