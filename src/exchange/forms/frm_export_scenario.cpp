/*
 * Exports one scenario for chosen regions and years to an .imp file of the work folder and keeps
 * the dialog open afterwards. FormLoad fills the controls after construction; changes to the
 * scenario or the name box then meet in UpdateExportButton. cmdOK_Click checks the regions and
 * years itself, builds the settings and leaves the rest to RunScenarioExportCommand. While that
 * runs, SetRunning has the inputs disabled and cmdCancel_Click only records a request to stop.
 */
#include "exchange/forms/frm_export_scenario.h"

#include <QListWidget>

#include <ctime>

#include "exchange/forms/export_dialog_parts.h"
#include "exchange/import_run.h"
#include "exchange/scenario_file_dialogs.h"
#include "platform/prompt/prompt.h"
#include "platform/settings/user_settings.h"
#include "scenarios/forms/scenario_combo.h"
#include "ui_frmExportScenario.h"
#include "widgets/event_guard.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"
#include "widgets/label_progress.h"

frmExportScenario::frmExportScenario(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                                     const scenarios::Selection& selection, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      model_(model),
      settings_(settings),
      selection_(selection),
      ui_(std::make_unique<Ui::frmExportScenario>()) {
  ui_->setupUi(this);
  widgets::InstallItemNameFilter(prompt_, ui_->txtScenarioDisk, "", "an Item");
  modFormUtilities::PutCaretAtEndOnFocus(*ui_->txtScenarioDisk);
  connect(ui_->cboScenario, &QComboBox::currentIndexChanged, this, &frmExportScenario::cboScenario_Click);
  connect(ui_->txtScenarioDisk, &QLineEdit::textChanged, this, &frmExportScenario::txtScenarioDisk_Change);
  connect(ui_->filScenarios, &QListWidget::itemSelectionChanged, this, &frmExportScenario::filScenarios_Click);
  // Qt does not support exceptions leaving a slot, so the handlers for the region picker and the
  // export run through RunTellingFailure.
  connect(ui_->cmdRegions, &QPushButton::clicked, this, [this] {
    widgets::RunTellingFailure(prompt_, "frmExportScenario::cmdRegions_Click", [this] { cmdRegions_Click(); });
  });
  connect(ui_->cmdOK, &QPushButton::clicked, this,
          [this] { widgets::RunTellingFailure(prompt_, "frmExportScenario::cmdOK_Click", [this] { cmdOK_Click(); }); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmExportScenario::cmdCancel_Click);
}

// Defined here, where the generated header makes Ui::frmExportScenario complete; unique_ptr needs
// the complete type to delete it.
frmExportScenario::~frmExportScenario() = default;

void frmExportScenario::FormLoad() {
  modFormUtilities::CentreForm(this);
  ListUtils::PopulateScenarioCombo(prompt_, model_, ui_->cboScenario, selection_.CurrentScenarioName(), {}, false,
                                   false);
  // Called directly too, so that the name, button and label are set even if filling the combo
  // raised no index change.
  cboScenario_Click();
  exchange::OfferAllPeriods(model_.Periods, *ui_->cboStartYear, *ui_->cboFinalYear);
  txtScenarioDisk_Change();
  RefreshFileList();
  OfferAllRegions();
  // Compared as text: a missing setting reads "0" and picks the new layout, while a value other
  // than "0" or "1" leaves the button the form came with.
  const std::string layout = settings::GetSetting(exchange::kExportFormatSection, exchange::kExportFormatKey, "0");
  if (layout == "0") ui_->optNewFormat->setChecked(true);
  else if (layout == "1") ui_->optOldFormat->setChecked(true);
  ui_->lblProgress->clear();
  ui_->chkExportLibraryOperatorInfo->setVisible(model_.LibraryRegionDatabase);
}

// Also rewrites the label with the target path, so one call after a change of name keeps button
// and label in step.
void frmExportScenario::UpdateExportButton() {
  ui_->cmdOK->setEnabled(!running_ && exchange::ExportEnabled(ui_->txtScenarioDisk->text().toStdString(),
                                                              ui_->cboScenario->currentIndex() >= 0));
  ui_->lblScenarioDisk->setText(QString::fromStdString(
      exchange::ExportAsLine(exchange::WorkFolderPath(settings_), ui_->txtScenarioDisk->text().toStdString(), ".imp")));
}

void frmExportScenario::RefreshFileList() {
  exchange::ListWorkFiles(*ui_->filScenarios, exchange::WorkFolderPath(settings_), ".imp");
}

void frmExportScenario::OfferAllRegions() {
  offeredRegions_ = model_.gcolRegions.Items();
  selectedRegions_ = offeredRegions_;
}

void frmExportScenario::cboScenario_Click() {
  if (ui_->cboScenario->currentIndex() >= 0) ui_->txtScenarioDisk->setText(ui_->cboScenario->currentText());
  UpdateExportButton();
}

void frmExportScenario::txtScenarioDisk_Change() { UpdateExportButton(); }

void frmExportScenario::filScenarios_Click() {
  exchange::TakeNameOfSelectedFile(*ui_->filScenarios, *ui_->txtScenarioDisk);
}

void frmExportScenario::cmdRegions_Click() {
  exchange::PickRegionsToExport(prompt_, database::DatabaseOf(model_), core::IsTimesFamily(settings_.Family),
                                offeredRegions_, selectedRegions_);
}

// The Export button is not in the list because UpdateExportButton sets it from running_, which
// must therefore change first.
void frmExportScenario::SetRunning(bool running) {
  running_ = running;
  cancelRequested_ = false;
  for (QWidget* control : std::initializer_list<QWidget*>{
           ui_->cboScenario, ui_->txtScenarioDisk, ui_->filScenarios, ui_->fraExportFormat, ui_->cboStartYear,
           ui_->cboFinalYear, ui_->chkExportLibraryOperatorInfo, ui_->cmdRegions})
    control->setEnabled(!running);
  UpdateExportButton();
}

void frmExportScenario::cmdOK_Click() {
  if (selectedRegions_.empty()) {
    prompt_.Say("You have not selected any regions to export!", ui::Buttons::OK, ui::Icon::Exclamation,
                "No Regions Selected");
    ui_->cmdRegions->setFocus();
    return;
  }
  const bool oldLayout = ui_->optOldFormat->isChecked();
  // Saved before the years are compared, so a refused range still keeps the layout.
  settings::SaveSetting(exchange::kExportFormatSection, exchange::kExportFormatKey, oldLayout ? "1" : "0");
  // Each item's data is its position from 0, so the first and third years give periods 1 and 3;
  // equal periods pass the check below.
  const int startPeriod = ui_->cboStartYear->currentData().toInt() + 1;
  const int finalPeriod = ui_->cboFinalYear->currentData().toInt() + 1;
  if (finalPeriod < startPeriod) {
    prompt_.Say(
        "The Final Year for Export of TS Data is less than the Start Year. Please adjust the Final Year "
        "and/or the Start Year!",
        ui::Buttons::OK, ui::Icon::Exclamation, "Final Year cannot be less than Start Year");
    ui_->cboFinalYear->setFocus();
    return;
  }
  // Has to outlive the export call, since the settings take its address; it is given the flag that
  // cmdCancel_Click sets.
  widgets::LabelProgress progress(ui_->lblProgress, cancelRequested_);
  exchange::ExportScenarioSettings settings;
  settings.Mode = 0;
  // The layout code does not depend on the model family here, unlike in the workbook export.
  settings.Format = oldLayout ? exchange::kOldLayout : exchange::kNewLayout;
  settings.ScenarioName = ui_->cboScenario->currentText().toStdString();
  settings.FilePath =
      exchange::ExportFilePath(exchange::WorkFolderPath(settings_), ui_->txtScenarioDisk->text().toStdString(), ".imp");
  settings.Regions = selectedRegions_;
  settings.StartPeriod = startPeriod;
  settings.FinalPeriod = finalPeriod;
  settings.LibraryOperatorInfo =
      model_.LibraryRegionDatabase && ui_->chkExportLibraryOperatorInfo->isChecked();
  settings.Progress = &progress;
  settings.Clock = std::time(nullptr);
  settings.DatabaseFileName = model_.ModelDatabasePath;
  settings.ProgramVersion = settings_.ProgramVersion;
  SetRunning(true);
  // Declared outside the braces because it is read after them; they end the busy cursor before the
  // controls come back.
  exchange::ExportCommandResult result;
  {
    ui::BusyCursor busy(prompt_);
    result = exchange::RunScenarioExportCommand(prompt_, model_, settings);
  }
  SetRunning(false);
  // Declined returns before the regions are reset, so the user's choice of regions is kept for
  // another try.
  if (result == exchange::ExportCommandResult::Declined) return;
  RefreshFileList();
  ui_->cboScenario->setFocus();
  OfferAllRegions();
}

void frmExportScenario::cmdCancel_Click() {
  if (running_)
    cancelRequested_ = true;
  else
    QDialog::reject();
}

// Without this override Escape would close the dialog in the middle of an export.
void frmExportScenario::reject() { cmdCancel_Click(); }
