#pragma once
// "Import Scenario": lists the scenario files of the work folder and imports one into an existing
// or a new scenario. The dialog stays open after an import so that further files can follow;
// while an import runs only Close can be pressed, and it stops the import.

#include <QDialog>

#include <memory>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"
#include "exchange/scenario_file_dialogs.h"

namespace Ui {
class frmImportScenario;
}

class frmImportScenario : public QDialog {
  Q_OBJECT

 public:
  // A dialog on the model, with the services, the settings and the selection the main window holds.
  frmImportScenario(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
                    scenarios::Selection& selection, QWidget* parent = nullptr);
  ~frmImportScenario() override;

  void FormLoad();
  Ui::frmImportScenario& Controls() { return *ui_; }

  void filScenarios_Click();
  void cboScenario_Change();
  void cmdRegions_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

  const exchange::ScenarioFileExamination& Examination() const { return examination_; }

 protected:
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string SelectedFile() const;
  int SelectedRow() const;
  std::string ShownPath() const;
  void UpdateButtons();
  void RefreshFileList();
  void FillScenarioCombo();
  bool Examine();
  void ChooseRegions();
  void SetRunning(bool running);

  const services::Services& services_;
  database::OpenModel& model_;
  const core::Settings& settings_;
  scenarios::Selection& selection_;
  std::unique_ptr<Ui::frmImportScenario> ui_;
  int examinedRow_ = -1;
  std::string examinedFile_;
  exchange::ScenarioFileExamination examination_;
  bool running_ = false;
  bool cancelRequested_ = false;
};
