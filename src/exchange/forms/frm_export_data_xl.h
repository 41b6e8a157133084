#pragma once
// "Export Scenario Data to Excel": writes one scenario, for chosen regions and years, as a workbook
// of the work folder in the "New" or "Old" layout (the layout remembered between openings). The
// dialog stays open after an export; while one runs only Close can be pressed, and it stops the
// export without touching an earlier workbook of that name.

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/open_model.h"
#include "scenarios/selection/selection.h"

namespace launcher {
class Launcher;
}
namespace ui {
class Prompt;
}
namespace Ui {
class frmExportDataXL;
}

class frmExportDataXL : public QDialog {
  Q_OBJECT

 public:
  // A dialog on the model, with the settings and the selection the main window holds; `launcher`
  // opens a workbook shown when finished.
  frmExportDataXL(ui::Prompt& prompt, launcher::Launcher& launcher, database::OpenModel& model,
                  const core::Settings& settings, const scenarios::Selection& selection, QWidget* parent = nullptr);
  ~frmExportDataXL() override;

  void FormLoad();
  Ui::frmExportDataXL& Controls() { return *ui_; }

  void cboScenario_Click();
  void filScenarios_Click();
  void cmdRegions_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

  const std::vector<std::string>& SelectedRegions() const { return selectedRegions_; }

 protected:
  void reject() override;

 private:
  void UpdateExportButton();
  void ShowExportFilePath();
  void RefreshFileList();
  void OfferAllRegions();
  void SetRunning(bool running);

  ui::Prompt& prompt_;
  launcher::Launcher& launcher_;
  database::OpenModel& model_;
  const core::Settings& settings_;
  const scenarios::Selection& selection_;
  std::unique_ptr<Ui::frmExportDataXL> ui_;
  std::vector<std::string> offeredRegions_;
  std::vector<std::string> selectedRegions_;
  bool running_ = false;
  bool cancelRequested_ = false;
};
