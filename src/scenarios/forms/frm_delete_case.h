#pragma once
// The confirmation dialog of case deletions: a message, the options "Remember Case Definition(s)"
// and "Automatically Repair and Compact Database after Delete Case(s)", OK and Cancel. Fixed in
// size, centred on the screen. Every showing starts cancelled: only OK gives Cancel False, so Esc
// and the close box cancel even after an earlier OK. The main window keeps one and installs it.

#include <QDialog>

#include <memory>

#include "scenarios/delete_case_dialog.h"

namespace Ui {
class frmDeleteCase;
}

class frmDeleteCase : public QDialog, public scenarios::DeleteCaseDialog {
 public:
  explicit frmDeleteCase(QWidget* parent = nullptr);
  ~frmDeleteCase() override;

  // Applies the request, shows the dialog modally and returns when it has closed.
  scenarios::DeleteCaseChoice Show(const scenarios::DeleteCaseRequest& request) override;

  Ui::frmDeleteCase& Controls() { return *ui_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::frmDeleteCase> ui_;
  bool cancel_ = true;
};
