/*
 * Lets the user choose a scenario, file name, regions, years, layout and mode, and runs the
 * workbook export with them. FormLoad has to follow construction, as it fills the lists and the
 * region choice that cmdOK_Click reads. Choosing a scenario or a listed file sets the name box,
 * whose change updates the button and the path label. During an export, running_ turns Close from
 * leaving the dialog into setting cancelRequested_, which the progress object was given.
 * SetRunning changes running_ and clears the request at both ends of a run.
 */
#include "exchange/forms/frm_export_data_xl.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QStyle>

#include "exchange/export_data_xl.h"
#include "exchange/export_workbook_file.h"
#include "exchange/forms/export_dialog_parts.h"
#include "exchange/scenario_file_dialogs.h"
#include "platform/prompt/prompt.h"
#include "platform/settings/user_settings.h"
#include "scenarios/forms/scenario_combo.h"
#include "ui_frmExportDataXL.h"
#include "widgets/event_guard.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"
#include "widgets/label_progress.h"

namespace {

// The stored layout read as a number: 1 is "Old"; anything else leaves "New".
bool StoredLayoutIsOld() {
  const std::string stored = settings::GetSetting(exchange::kExportXLFormatSection, exchange::kExportXLFormatKey, "0");
  try {
    // stoi throws on text that does not start with a number and on one too large for an int; both
    // count as the new layout.
    return std::stoi(stored) == 1;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

frmExportDataXL::frmExportDataXL(ui::Prompt& prompt, launcher::Launcher& launcher, database::OpenModel& model,
                                 const core::Settings& settings, const scenarios::Selection& selection, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      launcher_(launcher),
      model_(model),
      settings_(settings),
      selection_(selection),
      ui_(std::make_unique<Ui::frmExportDataXL>()) {
  ui_->setupUi(this);
  ui_->Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(32, 32));
  // cmdOK_Click passes checkedId on as the mode index, so the buttons need the ids 0 to 2; a
  // QButtonGroup would otherwise hand out negative ones.
  for (int index = 0; index < 3; ++index)
    ui_->optExportMode->setId(findChild<QAbstractButton*>("optExportMode_" + QString::number(index)), index);
  widgets::InstallItemNameFilter(prompt_, ui_->txtScenarioDisk, "", "an Item");
  modFormUtilities::PutCaretAtEndOnFocus(*ui_->txtScenarioDisk);
  connect(ui_->cboScenario, &QComboBox::currentIndexChanged, this, &frmExportDataXL::cboScenario_Click);
  connect(ui_->txtScenarioDisk, &QLineEdit::textChanged, this, [this] {
    UpdateExportButton();
    ShowExportFilePath();
  });
  connect(ui_->filScenarios, &QListWidget::itemSelectionChanged, this, &frmExportDataXL::filScenarios_Click);
  connect(ui_->cmdRegions, &QPushButton::clicked, this, [this] {
    widgets::RunTellingFailure(prompt_, "frmExportDataXL::cmdRegions_Click", [this] { cmdRegions_Click(); });
  });
  connect(ui_->cmdOK, &QPushButton::clicked, this,
          [this] { widgets::RunTellingFailure(prompt_, "frmExportDataXL::cmdOK_Click", [this] { cmdOK_Click(); }); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmExportDataXL::cmdCancel_Click);
}

frmExportDataXL::~frmExportDataXL() = default;

void frmExportDataXL::FormLoad() {
  modFormUtilities::CentreForm(this);
  ListUtils::PopulateScenarioCombo(prompt_, model_, ui_->cboScenario, selection_.CurrentScenarioName(), {}, false,
                                   false);
  cboScenario_Click();
  exchange::OfferAllPeriods(model_.Periods, *ui_->cboStartYear, *ui_->cboFinalYear);
  ShowExportFilePath();
  RefreshFileList();
  OfferAllRegions();
  (StoredLayoutIsOld() ? ui_->optOldFormat : ui_->optNewFormat)->setChecked(true);
  ui_->lblProgress->clear();
  ui_->chkExportLibraryOperatorInfo->setVisible(model_.LibraryRegionDatabase);
}

void frmExportDataXL::UpdateExportButton() {
  ui_->cmdOK->setEnabled(!running_ && exchange::ExportEnabled(ui_->txtScenarioDisk->text().toStdString(),
                                                              ui_->cboScenario->currentIndex() >= 0));
}

void frmExportDataXL::ShowExportFilePath() {
  ui_->lblScenarioDisk->setText(QString::fromStdString(
      exchange::ExcelExportAsLine(exchange::WorkFolderPath(settings_), ui_->txtScenarioDisk->text().toStdString())));
}

void frmExportDataXL::RefreshFileList() {
  exchange::ListWorkFiles(*ui_->filScenarios, exchange::WorkFolderPath(settings_), exchange::kWorkbookExtension);
}

void frmExportDataXL::OfferAllRegions() {
  offeredRegions_ = model_.gcolRegions.Items();
  selectedRegions_ = offeredRegions_;
}

// With no scenario selected the typed name stays. The two updates are called here as well because
// setText raises no textChanged when the text is the same.
void frmExportDataXL::cboScenario_Click() {
  if (ui_->cboScenario->currentIndex() >= 0) ui_->txtScenarioDisk->setText(ui_->cboScenario->currentText());
  UpdateExportButton();
  ShowExportFilePath();
}

// Changes only the file name; the scenario exported is still the one in the combo box.
void frmExportDataXL::filScenarios_Click() {
  exchange::TakeNameOfSelectedFile(*ui_->filScenarios, *ui_->txtScenarioDisk);
}

void frmExportDataXL::cmdRegions_Click() {
  exchange::PickRegionsToExport(prompt_, database::DatabaseOf(model_), core::IsTimesFamily(settings_.Family),
                                offeredRegions_, selectedRegions_);
}

// running_ has to be set before UpdateExportButton, which reads it. Clearing the request keeps a
// Close pressed in one run from stopping the next. The Close button is absent from the list and so
// stays usable.
void frmExportDataXL::SetRunning(bool running) {
  running_ = running;
  cancelRequested_ = false;
  for (QWidget* control : std::initializer_list<QWidget*>{
           ui_->cboScenario, ui_->cmdRegions, ui_->cboStartYear, ui_->cboFinalYear, ui_->txtScenarioDisk,
           ui_->filScenarios, ui_->fraExportFormat, ui_->fraExportMode, ui_->chkExportLibraryOperatorInfo})
    control->setEnabled(!running);
  UpdateExportButton();
}

void frmExportDataXL::cmdOK_Click() {
  exchange::ExcelExportChoices choices;
  choices.ScenarioName = ui_->cboScenario->currentText().toStdString();
  choices.TypedName = ui_->txtScenarioDisk->text().toStdString();
  choices.Regions = selectedRegions_;
  choices.OldLayout = ui_->optOldFormat->isChecked();
  choices.StartIndex = ui_->cboStartYear->currentIndex();
  choices.FinalIndex = ui_->cboFinalYear->currentIndex();
  choices.ModeIndex = ui_->optExportMode->checkedId();
  // The check box is hidden, not cleared, for other databases, so its tick counts only with a
  // library region database.
  choices.LibraryOperatorInfo =
      model_.LibraryRegionDatabase && ui_->chkExportLibraryOperatorInfo->isChecked();
  const std::string path = exchange::ExcelExportPath(exchange::WorkFolderPath(settings_), choices.TypedName);
  switch (exchange::CheckExcelExport(prompt_, model_, choices, path)) {
    case exchange::ExcelExportStop::None: break;
    case exchange::ExcelExportStop::NoRegions: ui_->cmdRegions->setFocus(); return;
    case exchange::ExcelExportStop::FinalBeforeStart: ui_->cboFinalYear->setFocus(); return;
    default: return;
  }
  exchange::ExportScenarioSettings settings = exchange::ExcelExportSettings(model_, settings_, choices, path);
  // The settings are given the addresses of workbook and progress, so both must live until
  // RunExport returns.
  exchange::ExportWorkbookFile workbook(path, launcher_);
  widgets::LabelProgress progress(ui_->lblProgress, cancelRequested_);
  settings.Workbook = &workbook;
  settings.Progress = &progress;
  SetRunning(true);
  {
    ui::BusyCursor busy(prompt_);
    exchange::RunExport(prompt_, model_, settings);
  }
  SetRunning(false);
  RefreshFileList();
  ui_->cboScenario->setFocus();
  // A narrowed region choice thus lasts for one run; a stop in the checks above keeps it.
  OfferAllRegions();
}

// During a run the dialog must not close, since cmdOK_Click is still using its members.
// QDialog::reject is named in full because the override below calls back here and would recurse.
void frmExportDataXL::cmdCancel_Click() {
  if (running_)
    cancelRequested_ = true;
  else
    QDialog::reject();
}

// Escape and the window's close button reach reject in Qt, so they follow the same rule as Close.
void frmExportDataXL::reject() { cmdCancel_Click(); }
