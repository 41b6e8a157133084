/*
 * Connects the controls of the dialog to import_, which holds the state of the import and decides
 * which step may run. Edits in the boxes go to import_ through the change handlers, and
 * EnableStepButtons then asks it again for the state of both buttons. A step may leave the import
 * waiting: AfterStep then shows the busy state and starts the timer, and tmrImport_Timer polls
 * until the wait is over. When the import needs a new database it calls back into
 * CreateNewDatabase, which runs the other dialog modally. Every way of closing goes through done,
 * which ends a wait and saves the settings.
 */
#include "newdb/forms/frm_import_times_gams_dd.h"

#include <cmath>

#include "core/text_helpers.h"
#include "newdb/forms/frm_new_database_times.h"
#include "newdb/template_choices.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "platform/settings/user_settings.h"
#include "scenarios/forms/scenario_combo.h"
#include "ui_frmImportTIMESGAMSDD.h"
#include "widgets/form_placement.h"
#include "widgets/qt_text.h"

namespace {

constexpr const char* kSection = "Import TIMES DD Option";
// The digits box lists 8 to 14 in order, so an entry's index is its digits minus 8: 8 is index 0
// and 14 is index 6.
constexpr int kFewestDigits = 8;
constexpr int kMostDigits = 14;

using widgets::BoxText;

}  // namespace

// The model function is copied, not moved, into model_, because import_ takes it as well. The last
// argument is the callback by which the import asks this dialog for a new database.
frmImportTIMESGAMSDD::frmImportTIMESGAMSDD(ui::Prompt& prompt, core::Settings& settings,
                                           newdb::ImportTIMESGAMSDD::CurrentModelOf model,
                                           database::SessionPort* session, launcher::Launcher* launcher,
                                           launcher::RunStarter& starter, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      settings_(settings),
      model_(model),
      ui_(std::make_unique<Ui::frmImportTIMESGAMSDD>()),
      import_(prompt, settings, model, session, launcher, starter,
              [this](const newdb::NewDatabaseRequest& request) { return CreateNewDatabase(request); }) {
  ui_->setupUi(this);
  // The label exists only after setupUi, hence the late creation. The import gets a plain pointer;
  // progress_ is declared before import_, so it is destroyed after it.
  progress_ = std::make_unique<LabelProgress>(ui_->lblProgress);
  import_.SetImportProgress(progress_.get());
  tmrImport_.setInterval(1000);
  connect(&tmrImport_, &QTimer::timeout, this, [this] { tmrImport_Timer(); });
  connect(ui_->cmdStep1, &QPushButton::clicked, this, [this] { cmdStep1_Click(); });
  connect(ui_->cmdStep2, &QPushButton::clicked, this, [this] { cmdStep2_Click(); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(ui_->cmdMoreFiles, &QPushButton::clicked, this, [this] { Browse(true); });
  connect(ui_->cmdMoreFilesRun, &QPushButton::clicked, this, [this] { Browse(false); });
  connect(ui_->cmdRegions, &QPushButton::clicked, this, [this] { ShowRegionsNote(); });
  // These handlers are connected before Form_Load runs, so the texts it restores reach import_ the
  // same way as typed ones.
  connect(ui_->txtGAMSDD, &QLineEdit::textChanged, this, [this](const QString& text) {
    import_.SetDDText(text.toStdString());
    EnableStepButtons();
  });
  connect(ui_->txtRunFile, &QLineEdit::textChanged, this, [this](const QString& text) {
    import_.SetRunText(text.toStdString());
    EnableStepButtons();
  });
  connect(ui_->cboScenario, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    import_.SetScenarioText(text.trimmed().toStdString());
    EnableStepButtons();
  });
  connect(ui_->optSparseData, &QRadioButton::toggled, this, [this](bool on) { import_.SetSparse(on); });
  connect(ui_->optNewDatabase, &QRadioButton::toggled, this, [this](bool on) { import_.SetCreateNewDatabase(on); });
}

frmImportTIMESGAMSDD::~frmImportTIMESGAMSDD() = default;

// Repaints at once, because setText alone waits for the event loop, which does not turn while the
// import is working in this thread. The number passed along is not shown.
void frmImportTIMESGAMSDD::LabelProgress::Show(const std::string& text, double) {
  label_->setText(QString::fromStdString(text));
  label_->repaint();
}

void frmImportTIMESGAMSDD::Form_Load() {
  // A remembered path is used only while its file still exists; otherwise the box starts empty.
  const auto remembered = [](const char* key) {
    const std::string path = settings::GetSetting(kSection, key, "");
    return folders::FileExists(path) ? path : std::string();
  };
  ui_->txtGAMSDD->setText(QString::fromStdString(remembered("TIMES GAMS DD")));
  ui_->txtRunFile->setText(QString::fromStdString(remembered("TIMES RUN File")));
  // Sparse is the default: a stored text other than exactly "False" counts as sparse.
  const bool sparse = settings::GetSetting(kSection, "Sparse Import", "True") != "False";
  (sparse ? ui_->optSparseData : ui_->optDenseData)->setChecked(true);
  // Told directly as well, since toggled is not emitted when the button already had the state it
  // is set to.
  import_.SetSparse(sparse);
  ui_->optNewDatabase->setChecked(true);
  // The dialog may import into a new database while none is open.
  if (const database::OpenModel* model = model_())
    ListUtils::PopulateScenarioCombo(prompt_, *model, ui_->cboScenario, "BASE", {}, false, false);
  else
    ui_->cboScenario->clear();
  ui_->cboScenario->setEnabled(false);
  ui_->cboNumSignificantDigits->clear();
  for (int digits = kFewestDigits; digits <= kMostDigits; ++digits)
    ui_->cboNumSignificantDigits->addItem(QString::number(digits));
  bool number = false;
  // The stored text may be missing, no number or out of range. "10.4" is rounded to 10 and selects
  // index 2; "abc" falls back to 8 digits and "20" lies above 14, so both select index 0.
  const double stored =
      QString::fromStdString(settings::GetSetting(kSection, "No. Significant Digits", "8")).toDouble(&number);
  const long digits = number ? std::lround(stored) : kFewestDigits;
  ui_->cboNumSignificantDigits->setCurrentIndex(digits >= kFewestDigits && digits <= kMostDigits
                                                    ? static_cast<int>(digits - kFewestDigits)
                                                    : 0);
  ui_->lblProgress->clear();
  // Needed even though the change handlers do the same: a box set to the text it already holds
  // emits no signal.
  EnableStepButtons();
}

// Called from done, so the entries are kept after Cancel too, not just after an import.
void frmImportTIMESGAMSDD::Form_Unload() {
  settings::SaveSetting(kSection, "TIMES GAMS DD", BoxText(ui_->txtGAMSDD));
  settings::SaveSetting(kSection, "TIMES RUN File", BoxText(ui_->txtRunFile));
  settings::SaveSetting(kSection, "Sparse Import", ui_->optSparseData->isChecked() ? "True" : "False");
  settings::SaveSetting(kSection, "No. Significant Digits", ui_->cboNumSignificantDigits->currentText().toStdString());
}

void frmImportTIMESGAMSDD::done(int result) {
  // The timer stops first so that no poll reaches an import that has been closed.
  tmrImport_.stop();
  // Takes back the busy state that AfterStep set for a wait still going on. Waiting is asked
  // before Close ends the import; without this the program would stay busy after the dialog has
  // gone.
  if (import_.Waiting()) prompt_.SetBusy(false);
  import_.Close();
  Form_Unload();
  QDialog::done(result);
}

void frmImportTIMESGAMSDD::EnableStepButtons() {
  ui_->cmdStep1->setEnabled(import_.Step1Enabled());
  ui_->cmdStep2->setEnabled(import_.Step2Enabled());
}

void frmImportTIMESGAMSDD::cmdStep1_Click() {
  AfterStep(import_.Step1());
}

void frmImportTIMESGAMSDD::cmdStep2_Click() {
  // The digits box has no change handler, so its value is handed over here, right before the step
  // that follows.
  import_.SetDigits(ui_->cboNumSignificantDigits->currentText().toInt());
  AfterStep(import_.Step2());
}

// Common end of both steps. The focus goes to the browse button of the file box the step
// complained about; other values leave it where it is. If the import now waits, the busy state set
// here is taken back by tmrImport_Timer or by done.
void frmImportTIMESGAMSDD::AfterStep(newdb::InputFocus focus) {
  if (focus == newdb::InputFocus::BrowseDD) ui_->cmdMoreFiles->setFocus();
  if (focus == newdb::InputFocus::BrowseRun) ui_->cmdMoreFilesRun->setFocus();
  ui_->lblProgress->setText(QString::fromStdString(import_.Progress()));
  if (import_.Waiting()) {
    prompt_.SetBusy(true);
    tmrImport_.start();
  }
  EnableStepButtons();
}

void frmImportTIMESGAMSDD::tmrImport_Timer() {
  // While Poll returns false nothing changes and the timer simply fires again a second later.
  if (import_.Poll()) {
    tmrImport_.stop();
    // Once the wait is over the option buttons are set from import_, whose sparse choice may
    // differ from what the dialog showed.
    prompt_.SetBusy(false);
    (import_.Sparse() ? ui_->optSparseData : ui_->optDenseData)->setChecked(true);
    ui_->lblProgress->setText(QString::fromStdString(import_.Progress()));
    EnableStepButtons();
    // A disabled button cannot take the focus, so this comes after EnableStepButtons has brought
    // its state up to date.
    if (ui_->cmdStep2->isEnabled()) ui_->cmdStep2->setFocus();
  }
}

void frmImportTIMESGAMSDD::Browse(bool ddFile) {
  ui::FileDialog dialog;
  dialog.folder = folders::ProgramPath(settings_.WorkFolder);
  if (ddFile) {
    dialog.title = "Select Data Dictionary";
    dialog.filters = {"GAMS Data Dictionary (*.dd)|*.dd", "All Files (*.*)|*"};
  } else {
    dialog.title = "Select RUN File specifying SET ALL_TS, SET MILESTONYR";
    dialog.filters = {"RUN File (*.run)|*.run", "All Files (*.*)|*"};
  }
  dialog.refuseReadOnly = true;
  // No choice leaves the box as it is. A chosen path goes in through setText, whose change handler
  // passes it to import_ and updates the step buttons.
  if (const auto chosen = prompt_.OpenFile(dialog))
    (ddFile ? ui_->txtGAMSDD : ui_->txtRunFile)->setText(QString::fromStdString(*chosen));
}

void frmImportTIMESGAMSDD::ShowRegionsNote() {
  prompt_.Say(
      "Right now, the [Regions...] button is not operational, and the Import TIMES GAMS DD facility will create an IMP "
      "file that contains ALL Regions in the GAMS DD.\r\n\r\nIf you want to import for a subset of Regions in the GAMS "
      "DD, proceed as follows:\r\n*  Respond 'No' when asked 'Proceed with import?' of the IMP file created by the "
      "Import TIMES GAMS DD facility.\r\n*  Manually invoke 'File, Import Scenario' to import the IMP file.\r\n*  Use "
      "the [Regions...] button on the 'Import Scenario' form to specify the subset of Regions to be imported.",
      ui::Buttons::OK, ui::Icon::Information);
}

// Returns the file name of the new database, or nothing when the user cancelled. The request's
// values are set before BeforeShow and exec, and the outcome is read after exec returns, while the
// dialog object still exists.
std::optional<std::string> frmImportTIMESGAMSDD::CreateNewDatabase(const newdb::NewDatabaseRequest& request) {
  frmNewDatabaseTIMES dialog(prompt_, settings_.Family, parentWidget());
  dialog.SetCalledForImportTIMESGamsDD(true);
  dialog.SetMaxItemLen(static_cast<std::int16_t>(request.maxItemLen));
  dialog.SetInitialDescription(request.initialDescription);
  dialog.SetDataTimePeriodsString(request.dataTimePeriods);
  dialog.SetResultsTimePeriodsString(request.resultsTimePeriods);
  dialog.SetIsLibraryDatabase(false);
  dialog.SetFilesInUse(request.filesInUse);
  // Returns true when the template may be used. A refusal by the import, judged by the template's
  // item width, is shown to the user and answered with false.
  dialog.SetTemplateCheck([this](const std::string& templatePath) {
    const auto refusal = import_.TemplateRefusal(newdb::TemplateItemWidth(templatePath));
    if (refusal) prompt_.Say(refusal->text, ui::Buttons::OK, ui::Icon::Exclamation, refusal->title);
    return !refusal;
  });
  dialog.BeforeShow();
  // Centred on this dialog's parent, which is also the new dialog's parent, rather than on this
  // dialog.
  modFormUtilities::CentreForm(&dialog, dialog.parentWidget());
  dialog.exec();
  if (dialog.Cancel()) return std::nullopt;
  return dialog.Filename();
}
