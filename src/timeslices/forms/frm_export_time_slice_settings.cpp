/*
 * Runs a dialog that derives a settings file name from the model's path and the chosen region, and
 * lists the settings files already in the work folder. A change of region or text leads to the
 * same proposal routine, which writes the name and has the OK button's state worked out again. The
 * two handlers call each other, and the calls stop once the text equals the proposal.
 */
#include "timeslices/forms/frm_export_time_slice_settings.h"

#include <QApplication>
#include <QSignalBlocker>

#include <utility>

#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "regions/forms/regions_combo_box.h"
#include "timeslices/time_slice_settings_files.h"
#include "ui_frmExportTimeSliceSettings.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"
#include "widgets/qt_text.h"

namespace {

using widgets::StdText;

}  // namespace

// The model is held by reference and must outlive the dialog; the folder name is the dialog's own
// copy.
frmExportTimeSliceSettings::frmExportTimeSliceSettings(ui::Prompt& prompt, const database::OpenModel& model,
                                                       std::string workFolder, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      model_(model),
      workFolder_(std::move(workFolder)),
      ui_(std::make_unique<Ui::frmExportTimeSliceSettings>()) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  widgets::InstallNameWithSpacesFilter(prompt_, ui_->txtTimeSliceSettingsFile);
  connect(ui_->cboRegion, &QComboBox::currentIndexChanged, this, &frmExportTimeSliceSettings::ProposeFileName);
  connect(ui_->txtTimeSliceSettingsFile, &QLineEdit::textChanged, this,
          &frmExportTimeSliceSettings::txtTimeSliceSettingsFile_Change);
  connect(ui_->filTimeSliceSettingsFiles, &QListWidget::itemClicked, this,
          &frmExportTimeSliceSettings::filTimeSliceSettingsFiles_Click);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmExportTimeSliceSettings::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  Form_Load();
}

frmExportTimeSliceSettings::~frmExportTimeSliceSettings() = default;

void frmExportTimeSliceSettings::Form_Load() {
  modFormUtilities::CentreForm(this);
  {
    // Filling the combo box would otherwise fire the region handler for half-finished states. As
    // the signals are blocked, the proposal is requested explicitly afterwards.
    const QSignalBlocker blocker(ui_->cboRegion);
    modMultiRegion::PopulateRegionsCombo(prompt_, ui_->cboRegion, model_, false, nullptr, true);
    if (ui_->cboRegion->count() > 0) ui_->cboRegion->setCurrentIndex(0);
  }
  ProposeFileName();
  // Needed even after the proposal, which returns early when no region is chosen and would then
  // leave the button's state unset.
  txtTimeSliceSettingsFile_Change();
  RefreshFileList();
}

// Without a region the text stays untouched. With one, the proposal replaces whatever the box
// holds, typed text included.
void frmExportTimeSliceSettings::ProposeFileName() {
  const std::string region = ui_->cboRegion->currentIndex() >= 0 ? StdText(ui_->cboRegion->currentText()) : "";
  if (region.empty()) return;
  const QString proposed =
      QString::fromStdString(timeslices::ProposedTimeSliceSettingsFile(model_.ModelDatabasePath, region));
  if (ui_->txtTimeSliceSettingsFile->text() == proposed) return;
  // With the signal blocked, setText does not trigger the change handler; it is called once,
  // directly, after the cursor is placed.
  const QSignalBlocker blocker(ui_->txtTimeSliceSettingsFile);
  ui_->txtTimeSliceSettingsFile->setText(proposed);
  ui_->txtTimeSliceSettingsFile->setCursorPosition(static_cast<int>(proposed.size()));
  txtTimeSliceSettingsFile_Change();
}

// Clearing the box with a region chosen first disables OK; the proposal then refills the text and
// calls back here, which enables OK again. That inner call finds the text equal to the proposal
// and ends the chain.
void frmExportTimeSliceSettings::txtTimeSliceSettingsFile_Change() {
  ui_->cmdOK->setEnabled(!ui_->txtTimeSliceSettingsFile->text().isEmpty() && ui_->cboRegion->currentIndex() >= 0);
  ProposeFileName();
}

// The list is emptied first so that a repeated refresh does not show names twice. The stored
// folder name is resolved to a full path on each call.
void frmExportTimeSliceSettings::RefreshFileList() {
  ui_->filTimeSliceSettingsFiles->clear();
  for (const std::string& name : timeslices::TimeSliceSettingsFiles(folders::ProgramPath(workFolder_)))
    ui_->filTimeSliceSettingsFiles->addItem(QString::fromStdString(name));
}

void frmExportTimeSliceSettings::filTimeSliceSettingsFiles_Click() {
  if (!ui_->filTimeSliceSettingsFiles->currentItem()) return;
  prompt_.Say(timeslices::TimeSliceSettingsFilesNote(), ui::Buttons::OK, ui::Icon::Information);
}

// The dialog is not accepted here and stays open, with the focus back on the region for another
// choice.
void frmExportTimeSliceSettings::cmdOK_Click() {
  RefreshFileList();
  ui_->cboRegion->setFocus();
}

namespace timeslices {

void ShowExportTimeSliceSettings(ui::Prompt& prompt, const database::OpenModel& model, const std::string& workFolder) {
  frmExportTimeSliceSettings dialog(prompt, model, workFolder, QApplication::activeWindow());
  dialog.exec();
}

}  // namespace timeslices
