#pragma once
// The launch of a model run from the run dialog's OK: the input is tested, the case is stored, the
// run files are written, the run control file may be edited, and the run is started and watched.
//
// Everything from the deletion of overwritten cases to the remembered options is one database
// transaction: a failure, a cancel or an abort in the editor leaves the database as it was before OK
// (the files written so far stay, each complete). The cases are stored as "Run Pending..." and
// become "GAMS Running..." only once the run has started.

#include <functional>
#include <string>
#include <vector>

#include "core/progress.h"
#include "core/settings.h"
#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "runs/gen_editor_files.h"
#include "runs/run_dialog_state.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace runs {

// What the launch asks of the run dialog when it refuses the input.
class RunDialogPort {
 public:
  virtual ~RunDialogPort() = default;
  // The name box gets the focus, the caret after its last character.
  virtual void FocusName() = 0;
  virtual void FocusScenarios() = 0;
  // The buttons "Specify Milestone Years", "Regions..." and the restart file's "Modify...": focus
  // and click.
  virtual void SpecifyMilestoneYears() = 0;
  virtual void SpecifyRegions() = 0;
  virtual void ChooseRestartFile() = 0;
  // The run's files were refused, after the warning `text` saying why; the dialog stays open.
  virtual void FilesRefused(const std::string& text) { (void)text; }
};

// One use of the GEN editor on a file, modal, starting from the caller's do-not-run choice.
using GenEditor = std::function<GenEditorDecision(const std::string& path, bool doNotRun)>;

// Refills the derived emissions summary for the run's regions, which a run may put into its
// data-dictionary files.
using DerivedEmissionsFill = std::function<void(const std::vector<std::string>& regions)>;

struct LaunchPorts {
  RunDialogPort& dialog;
  GenEditor editor;
  // The dialog's progress line; its cancel ends the work at the next report.
  core::Progress& progress;
  // Called before the files are written when the run asks for the summary and the model enables
  // it. The headless tools keep no summary and leave it empty: their runs fill nothing.
  DerivedEmissionsFill fillDerivedEmissions = {};
};

// Counts the rows of the scenarios and regions that hold the placeholder item "-none-" and, when
// there are any, asks whether to go on. True to go on.
bool ConfirmPlaceholderRecords(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& scenarioNames,
                               const std::vector<std::string>& regions);

// After an editor use: an abort says so (true); a choice that differs from doNotRun is asked about
// and the answer becomes doNotRun.
bool ApplyEditorOutcome(ui::Prompt& prompt, const GenEditorDecision& decision, bool& doNotRun);

// OK of the run dialog. True when the run was launched (or its files generated) and the dialog
// closes; false keeps it open. The files go to the settings' folders, in their run mode and null
// mappings. The launch speaks through the services' prompt; the launched cases join the case list
// of the services' home page, and a started run is watched by the services' run watcher.
bool LaunchModelRun(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
                    scenarios::Selection& selection, RunDialogState& state, LaunchPorts& ports);

}  // namespace runs
