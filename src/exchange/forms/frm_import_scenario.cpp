/*
 * Imports a scenario file picked from the work folder into a scenario named in the combo box.
 * Regions and OK both start with Examine, which keeps its result in examination_ together with the
 * row and file name it belongs to; RefreshFileList drops it when that row shows another file. The
 * region picker edits the selection inside examination_, and cmdOK_Click builds its command from
 * there. During the run running_ holds the controls off, and Close only sets cancelRequested_,
 * which the progress object is given.
 */
#include "exchange/forms/frm_import_scenario.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTimer>

#include "core/text_helpers.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "regions/forms/frm_select_regions.h"
#include "scenarios/forms/scenario_combo.h"
#include "scenarios/list_upkeep.h"
#include "ui_frmImportScenario.h"
#include "widgets/event_guard.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"
#include "widgets/label_progress.h"

frmImportScenario::frmImportScenario(const services::Services& services, database::OpenModel& model,
                                     const core::Settings& settings, scenarios::Selection& selection, QWidget* parent)
    : QDialog(parent),
      services_(services),
      model_(model),
      settings_(settings),
      selection_(selection),
      ui_(std::make_unique<Ui::frmImportScenario>()) {
  ui_->setupUi(this);
  ui_->Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
  widgets::InstallComboItemNameFilter(services_.Prompt(), ui_->cboScenario);
  ui_->cboScenario->installEventFilter(this);
  connect(ui_->filScenarios, &QListWidget::itemSelectionChanged, this, &frmImportScenario::filScenarios_Click);
  // Typing and picking from the list raise different signals, so both are connected to keep the
  // Import button in step.
  connect(ui_->cboScenario, &QComboBox::editTextChanged, this, &frmImportScenario::cboScenario_Change);
  connect(ui_->cboScenario, &QComboBox::currentIndexChanged, this, &frmImportScenario::cboScenario_Change);
  // Wraps a handler so that it runs inside RunTellingFailure under its own name. The pointers are
  // copied, so the wrapper stays valid after the constructor ends.
  const auto guarded = [this](const char* where, void (frmImportScenario::*handler)()) {
    return [this, where, handler] {
      widgets::RunTellingFailure(services_.Prompt(), where, [this, handler] { (this->*handler)(); });
    };
  };
  connect(ui_->cmdRegions, &QPushButton::clicked, this,
          guarded("frmImportScenario::cmdRegions_Click", &frmImportScenario::cmdRegions_Click));
  connect(ui_->cmdOK, &QPushButton::clicked, this,
          guarded("frmImportScenario::cmdOK_Click", &frmImportScenario::cmdOK_Click));
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmImportScenario::cmdCancel_Click);
}

frmImportScenario::~frmImportScenario() = default;

// Forgets any earlier examination and fills the lists anew. chkUseImpName is unticked before
// filScenarios_Click, so opening does not replace the scenario name just filled in.
void frmImportScenario::FormLoad() {
  modFormUtilities::CentreForm(this);
  examinedRow_ = -1;
  RefreshFileList();
  ui_->chkUseImpName->setChecked(false);
  FillScenarioCombo();
  ui_->lblProgress->clear();
  filScenarios_Click();
}

// An empty text means that no file is selected; UpdateButtons and filScenarios_Click rely on this.
std::string frmImportScenario::SelectedFile() const {
  const QList<QListWidgetItem*> selected = ui_->filScenarios->selectedItems();
  return selected.isEmpty() ? "" : selected.front()->text().toStdString();
}

int frmImportScenario::SelectedRow() const {
  const QList<QListWidgetItem*> selected = ui_->filScenarios->selectedItems();
  return selected.isEmpty() ? -1 : ui_->filScenarios->row(selected.front());
}

std::string frmImportScenario::ShownPath() const {
  return exchange::ShownFilePath(exchange::WorkFolderPath(settings_), SelectedFile());
}

// Regions needs only a selected file, while Import also needs a scenario name that ImportEnabled
// accepts. Both stay off during a run, whatever is selected.
void frmImportScenario::UpdateButtons() {
  const bool fileSelected = !SelectedFile().empty();
  ui_->cmdOK->setEnabled(!running_ &&
                         exchange::ImportEnabled(ui_->cboScenario->currentText().toStdString(), fileSelected));
  ui_->cmdRegions->setEnabled(!running_ && fileSelected);
  ui_->lblScenarioDisk->setText(
      QString::fromStdString(exchange::ImportFromLine(exchange::WorkFolderPath(settings_), SelectedFile())));
}

// Reads the folder again and selects the same file by name, if it is still there. Signals are
// blocked meanwhile, or the change of selection would run filScenarios_Click and could overwrite
// the scenario name; UpdateButtons is called at the end instead.
void frmImportScenario::RefreshFileList() {
  const std::string selected = SelectedFile();
  QListWidget* list = ui_->filScenarios;
  list->blockSignals(true);
  list->clear();
  for (const std::string& name : exchange::WorkFilesEndingIn(exchange::WorkFolderPath(settings_), ".imp"))
    list->addItem(QString::fromStdString(name));
  const QList<QListWidgetItem*> again = list->findItems(QString::fromStdString(selected), Qt::MatchExactly);
  if (!selected.empty() && !again.isEmpty()) again.front()->setSelected(true);
  list->blockSignals(false);
  // The examination belongs to a list position: it holds while that position shows the same file.
  const QListWidgetItem* examined = list->item(examinedRow_);
  // If row 2 was examined and a new file listed above pushes it to row 3, row 2 shows another name
  // and the result is dropped. With no examination the row is -1, for which item returns null.
  if (!examined || examined->text().toStdString() != examinedFile_) examinedRow_ = -1;
  UpdateButtons();
}

void frmImportScenario::FillScenarioCombo() {
  ListUtils::PopulateScenarioCombo(services_.Prompt(), model_, ui_->cboScenario, selection_.CurrentScenarioName(), {},
                                   false, false);
}

// Setting the edit text raises cboScenario_Change, so the buttons are updated again for the new
// name.
void frmImportScenario::filScenarios_Click() {
  UpdateButtons();
  const std::string file = SelectedFile();
  if (ui_->chkUseImpName->isChecked() && !file.empty())
    ui_->cboScenario->setEditText(QString::fromStdString(exchange::ScenarioNameOfFile(file)));
}

void frmImportScenario::cboScenario_Change() { UpdateButtons(); }

// Returns true when examination_ describes the selected row, reading the file only if that row was
// not examined already. A failure is shown to the user and leaves the kept result as it was.
bool frmImportScenario::Examine() {
  const int row = SelectedRow();
  if (row >= 0 && row == examinedRow_) return true;
  const std::string file = SelectedFile();
  exchange::ScenarioFileExamination examination = exchange::ExamineScenarioFile(
      services_.Prompt(), folders::JoinPath(exchange::WorkFolderPath(settings_), file), model_.gcolRegions.Items());
  if (examination.Outcome != exchange::ScenarioFileExamination::Result::Valid) {
    exchange::ShowExaminationFailure(services_.Prompt(), examination, ShownPath());
    return false;
  }
  examination_ = std::move(examination);
  examinedRow_ = row;
  examinedFile_ = file;
  return true;
}

// Needs a successful Examine first, as it offers the regions found there. Leaving the picker
// without OK keeps the earlier selection.
void frmImportScenario::ChooseRegions() {
  frmSelectRegions picker;
  picker.PopulateLV(database::DatabaseOf(model_), core::IsTimesFamily(settings_.Family), examination_.FileRegions);
  picker.SelectRegions(examination_.SelectedRegions);
  picker.SetOperation(exchange::kImportScenarioTitle);
  picker.SetDescription(examination_.SingleRegion ? "Select Single Region To Import Into" : "Select Regions To Import");
  picker.SetListViewItemCheckDisabled(false);
  picker.Show(services_.Prompt());
  if (picker.OKPressed()) examination_.SelectedRegions = picker.RegionsSelected().Items();
}

void frmImportScenario::cmdRegions_Click() {
  if (!Examine()) {
    RefreshFileList();
    // Has to follow RefreshFileList, whose UpdateButtons would turn the button on again while a
    // file is selected.
    ui_->cmdRegions->setEnabled(false);
    return;
  }
  ChooseRegions();
}

// Clears cancelRequested_ at both ends of a run, so an old press of Close cannot stop the next
// one. cmdCancel is left on throughout.
void frmImportScenario::SetRunning(bool running) {
  running_ = running;
  cancelRequested_ = false;
  for (QWidget* control : std::initializer_list<QWidget*>{ui_->filScenarios, ui_->cboScenario, ui_->chkUseImpName,
                                                          ui_->chkStrongChecking})
    control->setEnabled(!running);
  UpdateButtons();
}

void frmImportScenario::cmdOK_Click() {
  if (!Examine()) return;
  exchange::ScenarioImportCommand command;
  // May call ChooseRegions again, so the selected regions are copied into the command only after
  // this check.
  if (!exchange::CheckImportRegions(
          services_.Prompt(), model_, examination_, [this] { ChooseRegions(); }, command.RegionsToCreate))
    return;
  const std::string scenario = modUtilities::TrimBlanks(ui_->cboScenario->currentText().toStdString());
  if (!exchange::MayImportInto(services_.Prompt(), services_.ScenarioDialogs(), database::DatabaseOf(model_),
                               selection_, scenario))
    return;
  // Case counts here: with "Base" in the list, "BASE" is taken as new. The answer is kept in a
  // local because the command is moved away before it is needed again.
  const bool newScenario =
      ui_->cboScenario->findText(QString::fromStdString(scenario), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0;
  command.NewScenario = newScenario;
  command.Description = examination_.Description;
  const std::string folder = exchange::WorkFolderPath(settings_);
  widgets::LabelProgress progress(ui_->lblProgress, cancelRequested_);
  ListUtils::ImportScenarioArguments& arguments = command.Arguments;
  arguments.Format = examination_.Format;
  arguments.FilePath = folders::JoinPath(folder, SelectedFile());
  arguments.LogPath = folders::JoinPath(folder, "ImportScenario.log");
  arguments.Scenario = scenario;
  arguments.SingleRegion = examination_.SingleRegion;
  arguments.Regions = examination_.SelectedRegions;
  arguments.StrongChecking = ui_->chkStrongChecking->isChecked();
  arguments.Family = settings_.Family;
  arguments.TextEditor = settings_.TextEditorPath;
  arguments.Launcher = services_.launcher;
  arguments.Progress = &progress;
  arguments.RefreshScenarioLists = [this](const std::string& imported) {
    ListUtils::RefreshScenarioListsAndSelect(services_.Prompt(), services_.HomePage(), database::DatabaseOf(model_),
                                             selection_, imported);
  };
  // Comes after the command has been filled from the controls and just before the work starts;
  // progress, a local, stays alive until the call below returns.
  SetRunning(true);
  std::string target;
  {
    ui::BusyCursor busy(services_.Prompt());
    exchange::RunScenarioImportCommand(services_, model_, selection_, std::move(command), target);
  }
  SetRunning(false);
  if (newScenario) FillScenarioCombo();
  RefreshFileList();
}

// Calls QDialog::reject by name because the reject of this class leads back here and would recurse
// without end.
void frmImportScenario::cmdCancel_Click() {
  if (running_)
    cancelRequested_ = true;
  else
    QDialog::reject();
}

void frmImportScenario::reject() { cmdCancel_Click(); }

// The selection is put off until the focus event has been handled, as Qt's own handling could undo
// it. The event is still passed on, and the timer does nothing if the combo box is gone by then.
bool frmImportScenario::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->cboScenario && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, ui_->cboScenario, [combo = ui_->cboScenario] { combo->lineEdit()->selectAll(); });
  return QDialog::eventFilter(watched, event);
}
