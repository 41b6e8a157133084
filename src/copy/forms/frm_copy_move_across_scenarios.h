#pragma once
// The across-scenarios dialog: the user chooses the origin and destination scenarios of a copy or
// move of the selected items, and whether only their declarations are copied. The window only
// shows what copyitems::AcrossScenariosDialog holds and passes the clicks on.

#include <QDialog>

#include <memory>

#include "copy/across_scenarios_dialog.h"

namespace Ui {
class frmCopyMoveAcrossScenarios;
}

class frmCopyMoveAcrossScenarios : public QDialog {
  Q_OBJECT

 public:
  // The dialog offers the scenarios of `db`, their names padded to `nameWidth`, and checks the
  // choice there, speaking through `prompt`.
  frmCopyMoveAcrossScenarios(ui::Prompt& prompt, dao::Database& db, int nameWidth,
                             copyitems::AcrossScenariosDialog& model, QWidget* parent = nullptr);
  ~frmCopyMoveAcrossScenarios() override;

  // Activates the model and shows its lists; the caption is the model's operation.
  void Form_Activate();
  Ui::frmCopyMoveAcrossScenarios& Controls() { return *ui_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowCheckBox();
  void cmdOK_Click();

  ui::Prompt& prompt_;
  dao::Database& db_;
  int nameWidth_;
  copyitems::AcrossScenariosDialog& model_;
  std::unique_ptr<Ui::frmCopyMoveAcrossScenarios> ui_;
};
