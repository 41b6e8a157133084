#pragma once
// "Run Model": the modal dialog in which the user defines a model run for a scenario of the model
// it is made on, with the settings it is given. The opener makes a fresh dialog, sets Scenario and shows it; loading proposes the run (runs::LoadRunDialog)
// and the window then shows runs::RunDialogState and writes every change of its controls into
// it. OK hands the state to the launch.

#include <QDialog>

#include <memory>
#include <string>

#include "runs/run_dialog_state.h"
#include "runs/run_dialog_commands.h"
#include "runs/run_launch.h"

namespace Ui {
class frmGAMS;
}
class QCheckBox;
class QLineEdit;

class frmGAMS : public QDialog, private runs::RunDialogPort {
  Q_OBJECT

 public:
  // A run dialog on the model with the program's services, whose OK hands its state to `launch`
  // (runs::ModelRunLaunch in the program).
  frmGAMS(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
          runs::RunDialogLaunch launch, QWidget* parent = nullptr);
  ~frmGAMS() override;

  // Set by Cancel (or Esc) and cleared by a successful launch; the close box leaves it alone.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  // The scenario to open with: set before the dialog is shown.
  const std::string& Scenario() const { return state_.Scenario; }
  void SetScenario(const std::string& scenario) { state_.Scenario = scenario; }

  // Told by the model-variant dialog (and by Change Run and the load) whether a FIXBOH restart
  // file is given, and its base name.
  void SetBasisRestartOptionButtonAndTextBox(bool blnFIXBOHRestartFileSpecified, const std::string& strFIXBOHRestartFile);

  // What loading does: the option boxes, the proposal and the basis file options. Showing the
  // dialog does it once.
  void Form_Load();

  // The run as the dialog holds it.
  const runs::RunDialogState& State() const { return state_; }
  std::string BuildScenarioList(const std::string& separator, const std::string& quote) const;
  std::string SavepointLoadpointLines() const;
  std::string DefaultBasisFileName() const;

  Ui::frmGAMS& Controls() { return *ui_; }

  // The launch of the run. While it works OK is disabled, its steps show in lblProgress and Cancel
  // asks it to stop at its next report; the dialog closes when the run was launched.
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdAddScen_Click();
  void cmdRemoveScen_Click();
  void cmdMoveUp_Click();
  void cmdMoveDown_Click();
  void cmdChangeCase_Click();
  void cmdRegions_Click();
  void cmdSpecifyMilestoneYears_Click();
  void cmdSpecifyModelVariant_Click();
  void cmdMoreFilesRestart_Click();
  void cmdMoreFilesSave_Click();
  void mnuPopupRegionsWithDataInScenario_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  void ConnectControls();
  // Runs a change of the state, then shows the whole state in the controls.
  template <class Change>
  void Apply(Change change);
  void ShowState();
  void ShowScenarioList();
  void ShowOptionBoxes();
  void ShowBasisFiles();
  static void ShowText(QLineEdit* box, const std::string& text);
  QCheckBox* OptionBox(runs::RunOption option) const;
  void ShowScenarioPopup();
  // What the launch asks of the dialog when it refuses the input.
  void FocusName() override;
  void FocusScenarios() override;
  void SpecifyMilestoneYears() override;
  void SpecifyRegions() override;
  void ChooseRestartFile() override;
  runs::GenEditorDecision EditRunFile(const std::string& path, bool doNotRun);

  const services::Services& services_;
  database::OpenModel& model_;
  const core::Settings& settings_;
  runs::RunDialogLaunch launch_;
  std::unique_ptr<Ui::frmGAMS> ui_;
  runs::RunDialogState state_;
  bool cancel_ = false;
  bool loaded_ = false;
  bool placed_ = false;
  bool showing_ = false;  // while the state is written into the controls, their signals are no changes
  bool launching_ = false;        // OK is at work
  bool cancelRequested_ = false;  // Cancel was pressed while OK was at work
};
