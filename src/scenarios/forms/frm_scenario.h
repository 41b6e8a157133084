#pragma once
// The scenario dialog's window: New, Edit and Copy of a scenario. The boxes go to the dialog's logic
// (scenarios/scenario_dialog.h) on every change and on OK; the window only shows what it answers.
// The main window keeps one for the whole run and installs it as the scenario commands' dialog.

#include <QDialog>

#include <memory>

#include "scenarios/scenario_dialog.h"

namespace Ui {
class frmScenario;
}

class frmScenario : public QDialog, public scenarios::ScenarioDialog {
 public:
  // OK's refusals and failures are told through `prompt`.
  explicit frmScenario(ui::Prompt& prompt, QWidget* parent = nullptr);
  ~frmScenario() override;

  void BeforeShow(database::OpenModel& model, scenarios::ScenarioDialogMode nMode, const std::string& sScenario,
                  const std::string& sDescription) override;
  // Modal, at the position saved in section "frmScenario", OK taking the focus when both boxes are
  // filled and it is enabled; returns when the dialog has closed.
  void Show() override;
  bool m_bCancelled() const override { return logic_.m_bCancelled; }
  std::string m_sNewScenario() const override { return logic_.m_sNewScenario; }

  Ui::frmScenario& Controls() { return *ui_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  scenarios::ScenarioBoxes Boxes() const;
  void EnableOK();
  void cmdOK_Click();

  ui::Prompt& prompt_;
  std::unique_ptr<Ui::frmScenario> ui_;
  scenarios::ScenarioDialogLogic logic_;
};
