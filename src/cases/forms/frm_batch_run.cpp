/*
 * Turns clicks into commands on the batch case list held by the run watcher's state, and rebuilds
 * the list view from it after each one. Form_Load has to come before any command, because the
 * handlers dereference the model, settings and selection it stores. Run Batch numbers the entries
 * and submits them; the watcher then reports back through SetProgress, SetRunIcon, ShowBatchOver
 * and Unload. The caption of the cancel button carries the running state, and done() consults it
 * before letting the dialog close.
 */
#include "cases/forms/frm_batch_run.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

#include "database/open_model.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "runs/batch_case_list.h"
#include "runs/batch_job.h"
#include "runs/run_state.h"
#include "runs/run_watcher.h"
#include "runs/stop_watching.h"
#include "ui_frmBatchRun.h"
#include "widgets/event_guard.h"
#include "widgets/form_placement.h"
#include "widgets/list_views.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"

namespace {

constexpr int kDefaultWidth = 12075;  // twips
constexpr int kDefaultHeight = 7350;
constexpr const char* kStopRun = "Stop Run";

using widgets::Q;

}  // namespace

frmBatchRun::frmBatchRun(const services::Services& services, QWidget* parent)
    : QDialog(parent), services_(services), ui_(std::make_unique<Ui::frmBatchRun>()) {
  // The widgets exist only after setupUi, so the progress label and the connections come later.
  ui_->setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  progress_ = std::make_unique<widgets::LabelProgress>(ui_->lblProgress, noCancel_);
  ConnectControls();
}

frmBatchRun::~frmBatchRun() {
  // At the program's end the watcher, and its run state, may be gone already.
  if (!services_.runWatcher) return;
  runs::RunState& run = services_.runWatcher->State();
  // The pointers are cleared only if they still lead to this dialog, so a registration that
  // another dialog has made since then survives.
  if (run.BatchWindow == this) run.BatchWindow = nullptr;
  if (run.BatchProgress == progress_.get()) run.BatchProgress = nullptr;
}

// Each list button gives RunListCommand a function that takes the selected row and returns the row
// to select afterwards. The model and settings pointers are read at the click, not at the
// connection, so a later Form_Load takes effect without connecting again.
void frmBatchRun::ConnectControls() {
  Ui::frmBatchRun& ui = *ui_;
  connect(ui.cmdAddCase, &QPushButton::clicked, this, [this] {
    RunListCommand("cmdAddCase_Click",
                   [this](std::optional<size_t> row) {
                     return runs::cmdAddCase_Click(services_.Prompt(), services_.CaseDialogs(), *model_, Cases(),
                                                   *settings_, row);
                   });
  });
  connect(ui.cmdRemoveCase, &QPushButton::clicked, this,
          [this] {
            RunListCommand("cmdRemoveCase_Click",
                           [this](std::optional<size_t> row) {
                             return runs::cmdRemoveCase_Click(*model_, Cases(), row);
                           });
          });
  connect(ui.cmdRemoveAllCases, &QPushButton::clicked, this, [this] {
    RunListCommand("cmdRemoveAllCases_Click", [this](std::optional<size_t>) {
      runs::cmdRemoveAllCases_Click(*model_, Cases());
      // Nothing is selected after the list has been emptied.
      return std::optional<size_t>();
    });
  });
  connect(ui.cmdMoveUp, &QPushButton::clicked, this, [this] {
    RunListCommand("cmdMoveUp_Click",
                   [this](std::optional<size_t> row) {
                     return runs::cmdMoveUp_Click(services_.Prompt(), *model_, Cases(), row);
                   });
  });
  connect(ui.cmdMoveDown, &QPushButton::clicked, this,
          [this] {
            RunListCommand("cmdMoveDown_Click",
                           [this](std::optional<size_t> row) {
                             return runs::cmdMoveDown_Click(services_.Prompt(), *model_, Cases(), row);
                           });
          });
  connect(ui.cmdLoadBatch, &QPushButton::clicked, this, [this] {
    RunListCommand("cmdLoadBatch_Click",
                   [this](std::optional<size_t> row) {
                     return runs::cmdLoadBatch_Click(services_.Prompt(), services_.CaseDialogs(), *model_, Cases(),
                                                     *settings_, row);
                   });
  });
  connect(ui.cmdSaveBatch, &QPushButton::clicked, this, [this] {
    RunListCommand("cmdSaveBatch_Click", [this](std::optional<size_t> row) {
      runs::cmdSaveBatch_Click(services_.Prompt(), services_.CaseDialogs(), *model_, Cases());
      // Saving gives back the row it received, so the redrawn list keeps its selection.
      return row;
    });
  });
  // Builds a toggled handler from one setter of the options. After the setter all three boxes are
  // written again, so that whatever it changed in the other options or in their enabled flags
  // becomes visible.
  const auto option = [this](void (runs::BatchRunOptions::*set)(bool)) {
    return [this, set](bool ticked) {
      // setChecked in ShowOptions emits toggled as well; without this test, showing the options
      // would call the setters again.
      if (showing_) return;
      (options_.*set)(ticked);
      ShowOptions();
    };
  };
  connect(ui.chkImportResultsIntoZorvel, &QCheckBox::toggled, this,
          option(&runs::BatchRunOptions::SetImportResultsIntoZorvel));
  connect(ui.chkImportResultsAutomatically, &QCheckBox::toggled, this,
          option(&runs::BatchRunOptions::SetImportResultsAutomatically));
  connect(ui.chkAutoRepairAndCompact, &QCheckBox::toggled, this,
          option(&runs::BatchRunOptions::SetAutoRepairAndCompact));
  connect(ui.cmdRun, &QPushButton::clicked, this, &frmBatchRun::cmdRun_Click);
  connect(ui.cmdCancel, &QPushButton::clicked, this, &frmBatchRun::cmdCancel_Click);
}

// The selection is replaced only when the command returns a row. If the command throws, the
// assignment does not happen and selected still holds the row chosen before.
template <class Command>
void frmBatchRun::RunListCommand(const char* procedure, Command command) {
  std::optional<size_t> selected = SelectedRow();
  widgets::RunTellingFailure(services_.Prompt(), std::string("frmBatchRun::") + procedure,
                             [&] { selected = command(selected); });
  ShowRows(selected);
}

std::vector<runs::BatchCaseEntry>& frmBatchRun::Cases() const { return services_.RunWatcher().State().BatchCases; }

std::optional<size_t> frmBatchRun::SelectedRow() const {
  QTreeWidgetItem* item = ui_->lvCases->currentItem();
  // In Qt the current item can be unselected, for instance after the selection was cleared; such
  // an item does not count as a chosen row.
  if (!item || !item->isSelected()) return std::nullopt;
  return static_cast<size_t>(ui_->lvCases->indexOfTopLevelItem(item));
}

// Clearing the view also loses its selection, so callers work out the row to select beforehand and
// pass it in. One item is added for each entry in list order, which lets SetRunIcon use an entry's
// index as its row.
void frmBatchRun::ShowRows(std::optional<size_t> selected) {
  QTreeWidget* list = ui_->lvCases;
  list->clear();
  for (const runs::BatchCaseEntry& entry : runs::BatchCaseList(Cases(), *model_)) {
    auto* item = new QTreeWidgetItem(list, {Q(entry.CaseName), Q(entry.Description), Q(entry.ScenarioList),
                                            Q(folders::GetFileBaseNameToFirstDot(entry.RestartFile)),
                                            Q(folders::GetFileBaseNameToFirstDot(entry.SaveFile))});
    ListUtils::SetItemKey(item, entry.CaseName);
    // Icons are looked up by run number rather than by row, so an entry keeps its run's icon after
    // it is moved. A number with no recorded icon gets the ordinary case icon.
    const auto run = runIcons_.find(entry.BatchRunNumber);
    ListUtils::SetItemIcon(item, run == runIcons_.end() ? runs::kBatchCaseIcon : run->second);
  }
  // A row past the end selects nothing: with three rows, 2 is selected and 3 is ignored.
  if (selected && *selected < static_cast<size_t>(list->topLevelItemCount())) {
    QTreeWidgetItem* item = list->topLevelItem(static_cast<int>(*selected));
    list->setCurrentItem(item);
    item->setSelected(true);
    list->scrollToItem(item);
  }
}

void frmBatchRun::ShowOptions() {
  showing_ = true;
  Ui::frmBatchRun& ui = *ui_;
  ui.chkImportResultsIntoZorvel->setChecked(options_.ImportResultsIntoZorvel);
  ui.chkImportResultsAutomatically->setChecked(options_.ImportResultsAutomatically);
  ui.chkImportResultsAutomatically->setEnabled(options_.ImportResultsAutomaticallyEnabled);
  ui.chkAutoRepairAndCompact->setChecked(options_.AutoRepairAndCompact);
  ui.chkAutoRepairAndCompact->setEnabled(options_.AutoRepairAndCompactEnabled);
  showing_ = false;
}

void frmBatchRun::Form_Load(database::OpenModel& model, const core::Settings& settings,
                            scenarios::Selection& selection) {
  model_ = &model;
  settings_ = &settings;
  selection_ = &selection;
  options_ = runs::LoadBatchRunOptions();
  ShowOptions();
  ui_->chkDoNotRun->setChecked(false);
  widgets::RunTellingFailure(services_.Prompt(), "frmBatchRun::Form_Load",
                             [this, &model] { runs::DropDeletedCases(model, Cases()); });
  // The icons of an earlier batch must go before ShowRows, which would otherwise draw them on
  // entries that still have their old run numbers.
  runIcons_.clear();
  const size_t count = runs::BatchCaseList(Cases(), model).size();
  // The last row is selected, so four cases give row 3. Zero is handled apart because count is
  // unsigned and 0 - 1 would wrap around to a huge number.
  ShowRows(count == 0 ? std::nullopt : std::optional<size_t>(count - 1));
  ui_->lblProgress->clear();
  SetRunning(false);
  runs::RunState& run = services_.RunWatcher().State();
  run.BatchWindow = this;
  run.BatchProgress = progress_.get();
}

void frmBatchRun::Show(database::OpenModel& model, const core::Settings& settings, scenarios::Selection& selection) {
  Form_Load(model, settings, selection);
  exec();
}

// The caption is the only record of the state, so any code that changes it by other means than
// SetRunning also changes whether the dialog may close.
bool frmBatchRun::Running() const { return ui_->cmdCancel->text() == kStopRun; }

void frmBatchRun::SetRunning(bool running) {
  Ui::frmBatchRun& ui = *ui_;
  ui.cmdRun->setEnabled(!running);
  ui.cmdCancel->setText(running ? kStopRun : "Close");
}

void frmBatchRun::cmdRun_Click() {
  if (ui_->lvCases->topLevelItemCount() == 0) {
    services_.Prompt().Say("You cannot do 'Run Batch' when there are no Cases!", ui::Buttons::OK,
                           ui::Icon::Exclamation);
    return;
  }
  widgets::RunTellingFailure(services_.Prompt(), "frmBatchRun::cmdRun_Click",
                             [this] { runs::SaveBatchRunOptions(options_); });
  std::vector<runs::BatchCaseEntry>& entries = runs::BatchCaseList(Cases(), *model_);
  // Numbers start at 1 in list order: row 0 becomes run 1 and row 2 becomes run 3. They stay with
  // the entries, so when run 3 is moved to the top, the watcher's icon for run 3 still finds it
  // there.
  for (size_t index = 0; index < entries.size(); ++index) entries[index].BatchRunNumber = static_cast<int>(index + 1);
  // Run numbers start again at 1, so icons kept from the previous batch would land on the new
  // runs.
  runIcons_.clear();
  for (int row = 0; row < ui_->lvCases->topLevelItemCount(); ++row)
    ListUtils::SetItemIcon(ui_->lvCases->topLevelItem(row), runs::kBatchCaseIcon);
  const bool doNotRun = ui_->chkDoNotRun->isChecked();
  runs::CreateAndSubmitBatchJob(services_, *model_, Cases(), *settings_, *selection_, doNotRun, *progress_);
  // The argument is evaluated before ShowRows clears the view, so the user's selection survives
  // the redraw.
  ShowRows(SelectedRow());
  cancel_ = false;
  // The focus is moved before Run Batch is disabled, because Qt passes the focus of a disabled
  // widget on to another one by itself.
  ui_->cmdCancel->setFocus();
  ui_->cmdRun->setEnabled(false);
  // When the files are only generated, the caption still reads "Close" and done() lets the dialog
  // go. Entering the Running state first would make it refuse.
  if (doNotRun)
    accept();
  else
    SetRunning(true);
}

void frmBatchRun::cmdCancel_Click() {
  if (!Running()) {
    reject();
    return;
  }
  runs::RunWatcher& watcher = services_.RunWatcher();
  // The question is asked only while the watcher is polling. If it is answered in the negative,
  // the polling and the Running state both go on unchanged.
  if (watcher.PollingGams() && !runs::AskToStopWatchedBatch(services_.Prompt(), watcher)) return;
  watcher.SetPollingGams(false);
  SetRunning(false);
  repaint();
}

void frmBatchRun::SetProgress(const std::string& text) { progress_->Show(text, -1); }

void frmBatchRun::SetRunIcon(int run, int icon) {
  // The icon is recorded even if no row has this run number now, so a later ShowRows can still
  // draw it.
  runIcons_[run] = icon;
  const std::vector<runs::BatchCaseEntry>& entries = runs::BatchCaseList(Cases(), *model_);
  // The item is tested because topLevelItem gives null for an index beyond the rows in the view.
  for (size_t index = 0; index < entries.size(); ++index)
    if (QTreeWidgetItem* item = ui_->lvCases->topLevelItem(static_cast<int>(index));
        item && entries[index].BatchRunNumber == run)
      ListUtils::SetItemIcon(item, icon);
}

void frmBatchRun::ShowBatchOver() {
  SetRunning(false);
  repaint();
}

void frmBatchRun::Unload() {
  // The Running state has to end first, because reject() leads to done(), which refuses to close
  // while a batch runs.
  SetRunning(false);
  reject();
}

void frmBatchRun::SizeColumns() {
  // Resize events can arrive before the first Form_Load, when there is no model to give the name
  // width.
  if (!model_) return;
  QTreeWidget* list = ui_->lvCases;
  const int name = widgets::Pixels(model_->ScenarioNameWidth * 156);
  const int description = widgets::Pixels(3200);
  const int file = widgets::Pixels(1140);
  list->setColumnWidth(0, name);
  list->setColumnWidth(1, description);
  // The scenario column takes what the others leave: in a viewport of 1000 pixels with name 200,
  // description 210 and each file column 75, it gets 1000 - 200 - 210 - 150 = 440. In a narrow
  // window the result is held at 0.
  list->setColumnWidth(2, std::max(0, list->viewport()->width() - name - description - 2 * file));
  list->setColumnWidth(3, file);
  list->setColumnWidth(4, file);
}

void frmBatchRun::showEvent(QShowEvent* event) {
  // The stored place is applied at the first showing only; later showings keep the place the
  // window has.
  if (!placed_) {
    placed_ = true;
    modFormUtilities::RestoreFormPosition(this, widgets::Pixels(kDefaultWidth), widgets::Pixels(kDefaultHeight));
  }
  QDialog::showEvent(event);
  SizeColumns();
}

void frmBatchRun::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SizeColumns();
}

// accept(), reject() and the window's close button all end here, so this one test keeps the dialog
// open during a run. A refused closing returns before anything is changed, which leaves the
// watcher's pointers to this dialog in place.
void frmBatchRun::done(int result) {
  if (Running()) {
    services_.Prompt().Say(std::string("Click on the '") + kStopRun + "' button if you wish to exit this form.");
    return;
  }
  runs::RunState& run = services_.RunWatcher().State();
  run.BatchRun = false;
  if (run.BatchWindow == this) run.BatchWindow = nullptr;
  if (run.BatchProgress == progress_.get()) run.BatchProgress = nullptr;
  cancel_ = true;
  // The position is saved while the window is still shown, before QDialog::done hides it.
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}
