#pragma once
// "Export Scenario": writes one scenario, for chosen regions and years, as a scenario file of the
// work folder in the old or the new layout (the layout remembered between openings). The dialog
// stays open after an export; while one runs only Close can be pressed, and it stops the export.

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/open_model.h"
#include "scenarios/selection/selection.h"

namespace ui {
class Prompt;
}

namespace Ui {
class frmExportScenario;
}

class frmExportScenario : public QDialog {
  Q_OBJECT

 public:
  // A dialog on the model, with the settings and the selection the main window holds.
  frmExportScenario(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                    const scenarios::Selection& selection, QWidget* parent = nullptr);
  ~frmExportScenario() override;

  void FormLoad();
  Ui::frmExportScenario& Controls() { return *ui_; }

  void cboScenario_Click();
  void txtScenarioDisk_Change();
  void filScenarios_Click();
  void cmdRegions_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

  const std::vector<std::string>& SelectedRegions() const { return selectedRegions_; }

 protected:
  void reject() override;

 private:
  void UpdateExportButton();
  void RefreshFileList();
  void OfferAllRegions();
  void SetRunning(bool running);

  ui::Prompt& prompt_;
  database::OpenModel& model_;
  const core::Settings& settings_;
  const scenarios::Selection& selection_;
  std::unique_ptr<Ui::frmExportScenario> ui_;
  std::vector<std::string> offeredRegions_;
  std::vector<std::string> selectedRegions_;
  bool running_ = false;
  bool cancelRequested_ = false;
};
