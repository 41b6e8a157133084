/*
 * Takes the run dialog's state to a stored case, its run files and, if wanted, a started GAMS run.
 * LaunchModelRun has the input checked, then WriteRun does the database and file work inside one
 * transaction. The commit comes before StartRun, which starts the relay and marks the cases as
 * running. WriteRun hands its results on through doNotRun, created and shellRelay, so these are
 * read only after it has succeeded. The case list is brought up to date last, whether or not a run
 * was started.
 */
#include "runs/run_launch.h"

#include <filesystem>
#include <optional>

#include "cases/case_rows.h"
#include "core/error_text.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "platform/dao/sql_text.h"
#include "platform/folders/file_copy.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/launcher/run_starter.h"
#include "platform/prompt/prompt.h"
#include "database/overwrite_refusal.h"
#include "runs/dd_driver.h"
#include "runs/end_marker.h"
#include "runs/launch_checks.h"
#include "runs/launched_cases.h"
#include "runs/relay_files.h"
#include "runs/run_control_file.h"
#include "runs/run_dialog_defaults.h"
#include "runs/run_dialog_options.h"
#include "runs/run_folders.h"
#include "runs/run_state.h"
#include "runs/run_watcher.h"
#include "scenarios/case_deletion.h"
#include "scenarios/case_records.h"
#include "scenarios/case_status.h"

namespace runs {

namespace {

constexpr const char* kReportDirectivesFile = "RUNRPT.INC";

void ShowError(ui::Prompt& prompt, const std::string& text) { prompt.Say(text, ui::Buttons::OK, ui::Icon::Critical); }

// Removes every file of the folder whose name is `name` in any letter case.
void RemoveIgnoringCase(const std::string& folder, const std::string& name) {
  // Names that differ only in letter case can be separate files, so the search repeats until none
  // is found. A remove that returns false found nothing to delete, and stopping there keeps the
  // loop from running forever.
  while (const std::optional<std::string> found = FindEndMarker(folder, modUtilities::UpperCase(name)))
    if (!std::filesystem::remove(*found)) return;
}

// The record starts as RunPending because it is stored before anything runs; StartRun raises the
// status once the relay has started.
ListUtils::CaseRecord RecordOf(const RunDialogState& state) {
  ListUtils::CaseRecord record;
  record.Description = state.Description;
  record.Comment = state.Comment;
  record.ModelName = state.Model.ModelName;
  record.ModelDesc = state.ModelDesc;
  record.FIXBOH = state.Model.FIXBOH;
  record.FIXBOHRestartFile = state.Model.FIXBOHRestartFile;
  record.TimeStep = state.Model.TimeStep;
  record.Overlap = state.Model.Overlap;
  record.ObjSetting = state.Model.ObjSetting;
  record.DiscountSetting = state.Model.DiscountSetting;
  record.Status = scenarios::CaseStatus::RunPending;
  return record;
}

const char* YesNo(bool yes) { return yes ? "YES" : "NO"; }

// The run name is the checked one from `input`, which for a stochastic run is the stem. The two
// YES/NO values come from the check boxes, not from the flags.
modRunModelUtils::RunInputs RunControlInputs(const RunDialogState& state, const LaunchInput& input) {
  modRunModelUtils::RunInputs run;
  run.runName = input.runName;
  run.runDescription = state.Description;
  run.scenarios = state.Scenarios.Names();
  run.modelDescription = state.ModelDesc;
  run.importResults = YesNo(state.Box(RunOption::ImportResultsIntoZorvel).ticked);
  run.suppressPureZeroResults = YesNo(state.Box(RunOption::SuppressPureZeroTSResults).ticked);
  run.milestoneYears = state.RunMilestoneYears;
  run.startWord = "START";
  run.regions = state.RunRegions;
  run.savepointLoadpointLines = SavepointLoadpointLines(state);
  run.fixboh = state.Model.FIXBOH;
  run.timeStep = state.Model.TimeStep;
  run.overlap = state.Model.Overlap;
  run.objSetting = state.Model.ObjSetting;
  run.discountSetting = state.Model.DiscountSetting;
  return run;
}

modRunModelUtils::RelayRun RelayOf(const core::Settings& settings, const RunDialogState& state,
                                   const LaunchInput& input) {
  const modRunModelUtils::RunModeFileExtensions extensions = modRunModelUtils::RunModeExtensions(settings);
  const std::string program = modRunModelUtils::WindowsProgramFolderText();
  modRunModelUtils::RelayRun relay;
  // The run mode's extension completes the name: with an extension of "CMD" it would be
  // "ZORRUN.CMD".
  relay.relayFileName = "ZORRUN." + extensions.RelayFileExtension;
  relay.stochastic = input.stochastic;
  relay.runName = input.runName;
  relay.regions = state.RunRegions;
  relay.sourcePath = modRunModelUtils::WindowsFolderText(program, settings.GamsSourceFolder);
  relay.saveFolder = modRunModelUtils::WindowsFolderText(program, settings.GamsSaveFolder);
  // The full name of a stochastic run, not its stem.
  relay.saveFile = modRunModelUtils::WindowsSaveFileText(relay.saveFolder, state.Name, extensions.BasisFileExtension);
  relay.exitLine = true;
  return relay;
}

// The edit of a run file; false when the user gave the run up.
bool Edit(ui::Prompt& prompt, LaunchPorts& ports, const std::string& path, bool& doNotRun) {
  // The busy cursor is lifted while the editor is open, so that the user can work in it, and set
  // again for the steps that follow.
  prompt.SetBusy(false);
  const GenEditorDecision decision = ports.editor(path, doNotRun);
  prompt.SetBusy(true);
  // ApplyEditorOutcome answers true for giving up, Edit answers true for going on, hence the
  // negation.
  return !ApplyEditorOutcome(prompt, decision, doNotRun);
}

// The other family's report directives file: copied from the GAMS source folder and edited.
bool EditReportDirectives(ui::Prompt& prompt, const core::Settings& settings, LaunchPorts& ports, bool& doNotRun) {
  const std::string source =
      folders::FindFileIgnoringCase(folders::JoinPath(GamsSourcePath(settings), kReportDirectivesFile));
  if (!folders::FileExists(source)) {
    ShowError(prompt, std::string("Your Report Directives File ") + kReportDirectivesFile +
              "is missing from the current Gams Source folder " + settings.GamsSourceFolder +
              ". Check your current File Location settings. If unable to resolve problem, contact Veltrane!");
    return false;
  }
  // The user edits the copy in the work folder; the file in the source folder stays as it is.
  const std::string copy = GamsWorkFile(settings, kReportDirectivesFile);
  folders::CopyFileComplete(source, copy);
  return Edit(prompt, ports, copy, doNotRun);
}

// What is written inside the transaction: the case, the run files, the edits and the options.
// False when the launch stops (after its message); the caller rolls back.
bool WriteRun(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings, RunDialogState& state,
              const LaunchInput& input, LaunchPorts& ports, bool& doNotRun, dao::DateTime& created,
              std::string& shellRelay) {
  dao::Database& db = database::DatabaseOf(model);
  // The overwritten cases go first, so that their names are free for the new records. This happens
  // inside the caller's transaction, so a later stop brings the old rows back.
  for (const std::string& caseName : input.overwritten)
    scenarios::DeleteCaseRows(db, core::IsTimesFamily(settings.Family), caseName, false, &ports.progress);

  ports.progress.Show("Please wait: Adding records for new Case " + input.caseNames.front(), -1);
  if (!ListUtils::AddNewCase(prompt, model, input.caseNames, RecordOf(state), state.RunMilestoneYears,
                             input.stochastic, created))
    return false;
  if (!modCaseAndRunModelUtils::AddNewCaseScenarios(prompt, db, state.Scenarios, input.caseNames))
    return false;
  ListUtils::AddNewCaseRegions(db, input.caseNames, state.RunRegions);
  // Item records are added only for a run whose results are to be imported.
  if (state.Flag(RunOption::ImportResultsIntoZorvel))
    ListUtils::AddNewCaseItems(model, input.caseNames, state.RunRegions, input.scenarioNames);

  // All three must hold: the option's flag, the model's own setting, and a fill function in the
  // ports, which may be empty.
  if (state.Flag(RunOption::DerivedEmissionsInDDFile) && model.DerivedEmissionsEnabled && ports.fillDerivedEmissions)
    ports.fillDerivedEmissions(state.RunRegions);
  const DdRun ddRun{input.runName, input.stochastic, state.Description, BuildScenarioList(state.Scenarios, "+", ""),
                    state.RunRegions};
  const DdRegenerateOptions regenerate{state.Flag(RunOption::RegenerateBaseDD), state.Flag(RunOption::RegenerateNonBaseDDs),
                                       state.Flag(RunOption::RegenerateRuleBasedDDs)};
  // A refusal has said why in its own warning.
  std::string refusal;
  // `refusal` tells two failures apart: with text, the user has been warned and the dialog is only
  // told; left empty, the general error message is shown here.
  if (!modRunModelUtils::CreateDDSFilesNew(prompt, model, settings, false, {ddRun}, regenerate,
                                           &ports.progress, &refusal)) {
    if (refusal.empty())
      ShowError(prompt,
                "Exiting frmGams::cmdOK_Click because of unexpected error in modRunModelUtils::CreateDDSFilesNew!");
    else
      ports.dialog.FilesRefused(refusal);
    return false;
  }
  if (!modRunModelUtils::CreateTIMESGenFile(prompt, model, settings, RunControlInputs(state, input))) {
    ShowError(prompt, "Exiting frmGAMS::cmdOK_Click because of serious error attempting to create file needed for "
                      "running model!");
    return false;
  }

  // Work goes on with a copy of the dialog's choice, because the editor steps below may change it;
  // the state keeps what the user ticked.
  doNotRun = state.DoNotRun;
  if (state.EditGams && !Edit(prompt, ports, GamsWorkFile(settings, input.runName + ".GEN"), doNotRun)) return false;
  // Done even when no edit is asked for, so that directives left by an earlier run do not stay in
  // the work folder. It must come before EditReportDirectives, which puts a new copy there.
  RemoveIgnoringCase(GamsWorkPath(settings), kReportDirectivesFile);
  if (state.EditRunRptInc && !EditReportDirectives(prompt, settings, ports, doNotRun)) return false;

  std::string error;
  // Fills shellRelay, which StartRun passes to the run starter.
  if (!modRunModelUtils::CreateRunBatchFiles(prompt, settings, RelayOf(settings, state, input), error, shellRelay,
                                             database::FilesInUse(&model))) {
    ShowError(prompt, "Exiting frmGams::cmdOK_Click" + error);
    return false;
  }
  // The last step, so a launch that stops earlier leaves the remembered options alone.
  RememberRunOptions(state);
  return true;
}

// Starts the run whose files are committed: the old end marker goes, the relay is started, the
// cases become "GAMS Running..." and the watcher is switched on. False, after the message, when
// the run could not be started; the cases then stay "Run Pending...".
bool StartRun(const services::Services& services, dao::Database& db, const std::string& gamsWorkPath,
              const RunDialogState& state, const LaunchInput& input, const std::string& shellRelay) {
  ui::Prompt& prompt = services.Prompt();
  try {
    // The old marker has to go before the start; removed later, it could be the new run's own
    // marker that is deleted.
    RemoveIgnoringCase(gamsWorkPath, EndMarkerName(0));
    RunState& run = services.RunWatcher().State();
    run.RunCaseName = state.Name;
    // The stem stays empty for an ordinary run, the same sign by which StoreRunStatus picks a
    // single case rather than a stem's cases.
    run.RunStochasticStem = input.stochastic ? input.runName : std::string();
    const launcher::RunStart started = services.RunStarter().Start(shellRelay, gamsWorkPath);
    if (!started.Ok()) {
      ShowError(prompt, std::string("Error occurred trying to run the batch file:") + kLineBreak + started.error);
      return false;
    }
    run.RunProcessGroup = started.pid;
    run.RunInTerminal = started.inTerminal;
    dao::Params params;
    // BindInList puts the names into `params` and returns the matching SQL text, so the two belong
    // together in the Execute below.
    const std::string cases = dao::BindInList(input.caseNames, params);
    db.Execute("UPDATE tblCases SET Status = 2 WHERE CaseName IN (" + cases + ")", params);
    // Polling starts last, when the run's names, process group and case status are all in place.
    services.RunWatcher().SetPollingGams(true);
    return true;
  } catch (const std::exception& error) {
    ShowError(prompt,
              std::string("Error occurred trying to run the batch file:") + kLineBreak + core::ErrorOf(error).description);
    return false;
  }
}

}  // namespace

// Returns true when the user gives the run up. Otherwise doNotRun holds the final choice, after a
// question if editor and dialog disagree.
bool ApplyEditorOutcome(ui::Prompt& prompt, const GenEditorDecision& decision, bool& doNotRun) {
  if (decision.Abort) return true;
  if (decision.DoNotRun == doNotRun) return false;
  const std::string question = std::string("You previously indicated that you ") +
                               (doNotRun ? "did not want" : "wanted") + " to carry out " +
                               "a model run, but have just indicated differently. Do you wish to carry out a model run?";
  // Example: doNotRun is false and the editor reports true, so the text says "wanted"; Yes keeps
  // it false, while any other answer makes it true.
  doNotRun = prompt.Say(question, ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes;
  return false;
}

bool LaunchModelRun(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
                    scenarios::Selection& selection, RunDialogState& state, LaunchPorts& ports) {
  ui::Prompt& prompt = services.Prompt();
  dao::Database& db = database::DatabaseOf(model);
  std::optional<LaunchInput> input;
  bool doNotRun = state.DoNotRun;
  dao::DateTime created;
  std::string shellRelay;
  try {
    input = CheckLaunchInput(prompt, db, core::IsTimesFamily(settings.Family), state, ports.dialog);
    if (!input) return false;
    // Both guards end with this block: a return or a throw before Commit rolls the rows back, and
    // the busy state ends before StartRun.
    ui::BusyCursor busy(prompt);
    dao::TransactionGuard transaction(db);
    if (!WriteRun(prompt, model, settings, state, *input, ports, doNotRun, created, shellRelay)) return false;
    // StartRun updates the rows stored here, and a start that fails must leave them as "Run
    // Pending...", so the commit cannot wait for it.
    transaction.Commit();
  } catch (const std::exception& error) {
    ShowError(prompt, core::UnexpectedErrorText("frmGAMS::cmdOK_Click", error));
    return false;
  }
  const bool started = !doNotRun && StartRun(services, db, GamsWorkPath(settings), state, *input, shellRelay);
  // A separate try, because the case is already committed and the run may be going: a failure to
  // show it is reported but does not change the result.
  try {
    ShowLaunchedCases(prompt, services.HomePage(), db, selection, input->overwritten,
                      {{input->caseNames, state.Description, created}}, started);
  } catch (const std::exception& error) {
    ShowError(prompt, core::UnexpectedErrorText("frmGAMS::cmdOK_Click", error));
  }
  // True when nothing more was asked for or the run has started; false when a wanted run could not
  // be started, though its case is stored.
  return doNotRun || started;
}

}  // namespace runs
