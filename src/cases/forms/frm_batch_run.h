#pragma once
// "Batch Run": the modal dialog in which the user lists the cases of a batch in run order (the
// batch case list of the run watcher's run state, runs::BatchCaseList), loads or saves them as a stored batch, sets
// the three result options and starts the batch (runs::CreateAndSubmitBatchJob). The program keeps
// one dialog as the batch run dialog of its services' CaseDialogs, through which it picks cases
// and stored batches.
//
// While it is open the dialog is the run watcher's batch window and its progress label the run
// state's batch progress. It is in the Editing state (Run Batch on, "Close") or, after Run Batch
// without "Generate Files, Do Not Run", in the Running state ("Stop Run", Run Batch off, closing
// refused) until Stop Run or the watcher's end of the batch. The list stays open to change while a
// batch runs: the running batch is the one Run Batch started, and the cases listed since wait for
// the next Run Batch.

#include <QDialog>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/settings.h"
#include "runs/batch_case_entry.h"
#include "runs/batch_run_options.h"
#include "runs/run_watcher_ports.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"
#include "widgets/label_progress.h"

namespace database {
struct OpenModel;
}
namespace Ui {
class frmBatchRun;
}

class frmBatchRun : public QDialog, public runs::BatchRunWindow {
  Q_OBJECT

 public:
  // A batch dialog with the program's services: their home page shows the batch's cases, their run
  // watcher watches the batch.
  explicit frmBatchRun(const services::Services& services, QWidget* parent = nullptr);
  ~frmBatchRun() override;

  // Loads the dialog on the model, the settings and the selection (which follows the home page's
  // lists after a batch) and shows it modally.
  void Show(database::OpenModel& model, const core::Settings& settings, scenarios::Selection& selection);
  // What loading does: the options, the relay extension, the model's list without deleted cases,
  // the Editing state, and the dialog as the run state's batch window.
  void Form_Load(database::OpenModel& model, const core::Settings& settings, scenarios::Selection& selection);

  // Set when the dialog closes, cleared by Run Batch.
  bool Cancel() const { return cancel_; }
  bool Running() const;
  Ui::frmBatchRun& Controls() { return *ui_; }

  void cmdRun_Click();
  void cmdCancel_Click();

  // The run watcher's side.
  void SetProgress(const std::string& text) override;
  void SetRunIcon(int run, int icon) override;
  void ShowBatchOver() override;
  void Unload() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;

 private:
  void ConnectControls();
  // Runs a list command on the selected row and shows the list with the row it selects.
  template <class Command>
  void RunListCommand(const char* procedure, Command command);
  void ShowRows(std::optional<size_t> selected);
  std::optional<size_t> SelectedRow() const;
  // The batch case list, which the run watcher's run state holds.
  std::vector<runs::BatchCaseEntry>& Cases() const;
  void ShowOptions();
  void SetRunning(bool running);
  void SizeColumns();

  const services::Services& services_;
  std::unique_ptr<Ui::frmBatchRun> ui_;
  database::OpenModel* model_ = nullptr;        // the model of the last loading
  const core::Settings* settings_ = nullptr;  // the settings of the last loading
  scenarios::Selection* selection_ = nullptr;  // the selection of the last loading
  std::map<int, int> runIcons_;  // the run watcher's icon of each run of the last batch started
  runs::BatchRunOptions options_;
  std::unique_ptr<widgets::LabelProgress> progress_;
  bool cancel_ = false;
  bool noCancel_ = false;  // the job's progress is not cancelled from here
  bool placed_ = false;
  bool showing_ = false;  // while the options are written into the boxes, their signals are no clicks
};
