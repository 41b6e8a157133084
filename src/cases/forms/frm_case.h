#pragma once
// The case dialog: a case's name, description, comment, model variant, milestone years, regions
// and scenarios in run order, for a new case, a copy or an edit (cases::CaseDialogState holds the
// rules). OK checks and stores the case; a refused or failed OK keeps the dialog open as typed.
// Cancel, Esc and the close box store nothing. The program keeps one as the case dialog of its
// services' ScenarioDialogs; it picks scenarios and model variants through their CaseDialogs.

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "cases/case_dialog.h"
#include "core/settings.h"
#include "scenarios/case_dialog.h"
#include "services/services.h"

namespace Ui {
class frmCase;
}

class frmCase : public QDialog, public scenarios::CaseDialog {
  Q_OBJECT

 public:
  // The open model each time the dialog is prepared or used; the dialog outlives a model.
  using ModelOf = std::function<database::OpenModel&()>;

  // The milestone-year dialog it opens takes its colours from the options; OK checks the case by the
  // rules of `family`. Both are the program's settings, which outlive the dialog, as do `services`.
  frmCase(const services::Services& services, ModelOf model, const core::ProgramOptions& options, const core::FamilyConstants& family,
          QWidget* parent = nullptr);
  ~frmCase() override;

  void BeforeShow(scenarios::CaseDialogMode nMode, const std::string& sCaseName) override;
  void Show() override;
  bool mbCancelled() const override { return state_.mbCancelled; }
  std::string SelectedCase() const override { return state_.SelectedCase; }

  const cases::CaseDialogState& State() const { return state_; }
  Ui::frmCase& Controls() { return *ui_; }

  void cmdOK_Click();
  void cmdSpecifyModelVariant_Click();
  void cmdSpecifyMilestoneYears_Click();
  void cmdRegions_Click();
  void mnuPopupRegionsWithDataInScenario_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  void ConnectControls();
  // Runs a command (a failure told as an unexpected error of the procedure), then shows the state.
  template <class Command>
  void Run(const char* procedure, Command command);
  void ShowBoxes();
  void ShowScenarioList();
  void SizeColumns();
  void WidenToDescriptions();

  const services::Services& services_;
  ModelOf model_;
  const core::ProgramOptions& options_;
  const core::FamilyConstants& family_;
  std::unique_ptr<Ui::frmCase> ui_;
  cases::CaseDialogState state_;
  bool placed_ = false;
  bool showing_ = false;
};
