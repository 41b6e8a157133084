/*
 * Turns the entries of the batch case list into numbered GAMS runs and starts them.
 * CreateAndSubmitBatchJob sets aside the entries that NotRunReason refuses, WriteBatch stores the
 * cases and writes the files inside one transaction, and StartBatch launches MASTER.sh after the
 * commit. The run number, an entry's position among the accepted entries plus 1, ties the steps
 * together: it names the relay, the log and the end marker, so the order of the entries must stay
 * the same throughout. The list of BatchCaseChange runs parallel to the entries and carries the
 * case names to StartBatch and the home page.
 */
#include "runs/batch_job.h"

#include <exception>

#include "cases/case_rows.h"
#include "core/error_text.h"
#include "core/import_fields.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "database/overwrite_refusal.h"
#include "platform/dao/db_error.h"
#include "platform/dao/sql_text.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/launcher/run_starter.h"
#include "platform/launcher/shell_word.h"
#include "platform/prompt/prompt.h"
#include "runs/dd_driver.h"
#include "runs/end_marker.h"
#include "runs/launched_cases.h"
#include "runs/relay_files.h"
#include "runs/run_control_file.h"
#include "runs/run_folders.h"
#include "runs/run_state.h"
#include "runs/run_watcher.h"
#include "runs/run_watcher_settings.h"
#include "runs/scenario_file_names.h"
#include "runs/stem_cases.h"
#include "scenarios/case_deletion.h"
#include "scenarios/case_queries.h"
#include "scenarios/case_records.h"

namespace runs {

namespace {

constexpr const char* kJob = "frmBatchRun::CreateAndSubmitBatchJob";
using dao::err::kPathFileAccessError;
constexpr size_t kMostScenarios = 100;

void Say(ui::Prompt& prompt, const std::string& text, ui::Icon icon) { prompt.Say(text, ui::Buttons::OK, icon); }

// The entry's scenarios in run order.
const std::vector<std::string>& ScenariosOf(const BatchCaseEntry& entry) {
  // A list of 100 names passes and one of 101 raises error 9. HandleBatchCase asks for the
  // scenarios before it deletes anything, so an oversized list fails while the old case is still
  // there.
  if (entry.ScenarioNames.size() > kMostScenarios) throw dao::DbError(9, "Subscript out of range");
  return entry.ScenarioNames;
}

ListUtils::CaseRecord EntryCaseRecord(const BatchCaseEntry& entry) {
  ListUtils::CaseRecord record;
  record.Description = entry.Description;
  record.Comment = entry.Comment;
  record.ModelName = entry.ModelName;
  record.ModelDesc = entry.ModelDesc;
  record.FIXBOH = entry.FIXBOH;
  record.FIXBOHRestartFile = entry.FIXBOHRestartFile;
  record.TimeStep = entry.TimeStep;
  record.Overlap = entry.Overlap;
  record.ObjSetting = entry.ObjSetting;
  record.DiscountSetting = entry.DiscountSetting;
  // The case is stored as pending whatever status it had before; StartBatch raises it once the
  // script has started.
  record.Status = scenarios::CaseStatus::RunPending;
  return record;
}

// frmBatchRun::AddBatchCaseScenarios: the entry's scenarios in run order for every case.
bool AddBatchCaseScenarios(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& caseNames,
                           const std::vector<std::string>& scenarios) {
  // Appended in the entry's order, because that order is the run order the new cases receive.
  modCaseAndRunModelUtils::CaseScenarioList list;
  for (const std::string& scenario : scenarios) list.Append({.name = scenario});
  return modCaseAndRunModelUtils::AddNewCaseScenarios(prompt, db, list, caseNames);
}

modRunModelUtils::RunInputs EntryRunInputs(const BatchCaseEntry& entry) {
  modRunModelUtils::RunInputs run;
  run.runName = BatchRunName(entry);
  run.runDescription = entry.Description;
  run.scenarios = entry.ScenarioNames;
  run.modelDescription = entry.ModelDesc;
  // The import choice is read from the saved batch options when the control file is written, not
  // from the entry, and counts as ticked when nothing is stored.
  run.importResults = ReadRunFlag(kBatchRunOptionSection, kImportResultsIntoZorvelKey, true) ? "YES" : "NO";
  run.suppressPureZeroResults = "YES";
  run.milestoneYears = entry.MilestoneYears;
  run.startWord = "START";
  run.regions = entry.Regions;
  // Without a FIXBOH value the run sets SPOINT to 1; with one it names the restart file instead. A
  // restart file "base1" gives $SET LPOINT 'base1'.
  run.savepointLoadpointLines =
      entry.FIXBOH.empty() ? std::string("$SET SPOINT 1") : "$SET LPOINT '" + entry.FIXBOHRestartFile + "'";
  run.fixboh = entry.FIXBOH;
  run.timeStep = entry.TimeStep;
  run.overlap = entry.Overlap;
  run.objSetting = entry.ObjSetting;
  run.discountSetting = entry.DiscountSetting;
  return run;
}

modRunModelUtils::RelayRun EntryRelay(const core::Settings& settings, const BatchCaseEntry& entry, int run) {
  const std::string program = modRunModelUtils::WindowsProgramFolderText();
  modRunModelUtils::RelayRun relay;
  relay.batchNumber = std::to_string(run);
  // MasterFileText and MasterShellText build this name again on their own, so the pattern must
  // change in all three places. Run 2 gives ZORRUN2 with the extension of the run mode.
  relay.relayFileName =
      "ZORRUN" + relay.batchNumber + "." + modRunModelUtils::RunModeExtensions(settings).RelayFileExtension;
  relay.multiRegion = entry.IsMultiRegion;
  relay.stochastic = entry.IsStochastic;
  relay.runName = BatchRunName(entry);
  relay.regions = entry.Regions;
  relay.sourcePath = modRunModelUtils::WindowsFolderText(program, settings.GamsSourceFolder);
  relay.saveFile = entry.SaveFile;
  relay.saveFolder = modRunModelUtils::WindowsFolderText(program, settings.GamsSaveFolder);
  relay.restartFile = entry.RestartFile;
  relay.exitLine = false;
  return relay;
}

// The plain inter-regional file of a scenario and run n's own ("<s>+TRADE<n>"), BASE's with ".DD".
std::pair<std::string, std::string> TradeFiles(const std::string& scenario, int run) {
  // The first name of the pair is the run's own file, the second the plain one. For run 2, BASE
  // gives BASE+TRADE2.DD and BASE+TRADE.DD, while a scenario DEMO gives DEMO+TRADE2.DDS and
  // DEMO+TRADE.DDS. The test for BASE ignores letter case, but the name keeps the case it came
  // with.
  const std::string extension = modUtilities::UpperCase(scenario) == "BASE" ? ".DD" : ".DDS";
  return {scenario + "+TRADE" + std::to_string(run) + extension, scenario + "+TRADE" + extension};
}

// Turns a failed write into an exception, which leaves WriteBatch and is reported by
// CreateAndSubmitBatchJob, whose transaction is then not committed.
void WriteFile(const std::string& path, const std::string& text, const std::vector<folders::FileInUse>& kept) {
  std::string error;
  if (!folders::WriteWholeFile(path, text, error, kept))
    throw dao::DbError(kPathFileAccessError, "Path/File access error (" + path + ": " + error + ")", path);
}

// Everything inside the transaction: the cases, the run files and the master files. False after
// the failure's messages.
bool WriteBatch(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                std::vector<BatchCaseEntry>& entries, core::Progress& progress, std::vector<BatchCaseChange>& changes) {
  // Taken by reference because HandleBatchCase puts the new CreateDate into the entry. One change
  // is appended per entry, so changes[i] belongs to entries[i]; later code indexes both with the
  // same number.
  for (BatchCaseEntry& entry : entries) {
    if (!HandleBatchCase(prompt, model, core::IsTimesFamily(settings.Family), entry, &progress,
                         changes.emplace_back())) {
      Say(prompt, "Exiting frmBatchRun because of unexpected error in frmBatchRun.HandleBatchCase!",
          ui::Icon::Critical);
      return false;
    }
  }
  // The data-dictionary files are written after all cases are stored and in one call for all runs,
  // so the list is gathered first.
  std::vector<DdRun> ddRuns;
  for (const BatchCaseEntry& entry : entries)
    ddRuns.push_back({BatchRunName(entry), entry.IsStochastic, entry.Description, entry.ScenarioList, entry.Regions});
  // A refusal has said why in its own warning.
  std::string refusal;
  if (!modRunModelUtils::CreateDDSFilesNew(prompt, model, settings, true, ddRuns,
                                           DdRegenerateOptions{true, true, true}, &progress, &refusal)) {
    if (refusal.empty())
      Say(prompt,
          std::string("Exiting ") + kJob + " because of unexpected error in modRunModelUtils::CreateDDSFilesNew!",
          ui::Icon::Critical);
    return false;
  }
  // The run number is index + 1 here and in both master texts. If one of them counted differently,
  // the master script would call another entry's relay.
  for (size_t index = 0; index < entries.size(); ++index) {
    const BatchCaseEntry& entry = entries[index];
    if (!modRunModelUtils::CreateTIMESGenFile(prompt, model, settings, EntryRunInputs(entry))) {
      Say(prompt, std::string("Exiting ") + kJob + " because of error in CreateTIMESGenFile!", ui::Icon::Exclamation);
      return false;
    }
    std::string error, shellRelay;
    if (!modRunModelUtils::CreateRunBatchFiles(prompt, settings,
                                               EntryRelay(settings, entry, static_cast<int>(index + 1)), error,
                                               shellRelay, database::FilesInUse(&model))) {
      Say(prompt, std::string("Exiting ") + kJob + error, ui::Icon::Critical);
      return false;
    }
  }
  const std::string program = modRunModelUtils::WindowsProgramFolderText();
  const std::string extension = modRunModelUtils::RunModeExtensions(settings).RelayFileExtension;
  // The master files come last, when the relays they call have been written for each entry.
  WriteFile(GamsWorkFile(settings, "MASTER." + extension),
                  MasterFileText(entries, modRunModelUtils::WindowsFolderText(program, settings.WorkFolder),
                                 modRunModelUtils::WindowsFolderText(program, settings.GamsWorkFolder), extension),
                  database::FilesInUse(&model));
  WriteFile(GamsWorkFile(settings, "MASTER.sh"),
                  MasterShellText(entries, folders::ProgramPath(settings.WorkFolder), GamsWorkPath(settings)),
                  database::FilesInUse(&model));
  return true;
}

// Starts the committed batch: the markers of an earlier batch go, the watcher's snapshot is taken,
// MASTER.sh is started, the cases become "GAMS Running..." and the watcher is switched on. False,
// after the message, when the batch could not be started; the cases then stay "Run Pending...".
bool StartBatch(const services::Services& services, dao::Database& db, const core::Settings& settings,
                const std::vector<BatchCaseEntry>& entries, const std::vector<BatchCaseChange>& changes) {
  ui::Prompt& prompt = services.Prompt();
  try {
    const std::string workPath = GamsWorkPath(settings);
    // Must happen before the start: a marker left by an earlier batch, such as END_GAMS.1, would
    // otherwise look like the end of the new run 1.
    RemoveBatchEndMarkers(workPath);
    RunState& run = services.RunWatcher().State();
    // The run state belongs to the watcher, so the tables of the previous batch are cleared before
    // one row per entry is added in run order.
    run.BatchRunTables.clear();
    for (const BatchCaseEntry& entry : entries)
      run.BatchRunTables.push_back({entry.CaseName, entry.ScenarioList, entry.IsStochastic, entry.Regions});
    const launcher::RunStart started = services.RunStarter().Start(GamsWorkFile(settings, "MASTER.sh"), workPath);
    if (!started.Ok()) {
      Say(prompt, std::string("Error occurred trying to run the batch file:") + kLineBreak + started.error,
          ui::Icon::Critical);
      return false;
    }
    // Recorded only after a successful start, so a failed one leaves the earlier process values
    // untouched.
    run.RunProcessGroup = started.pid;
    run.RunInTerminal = started.inTerminal;
    std::vector<std::string> cases;
    // Gathers the names actually created, which for a stochastic entry are its cases per state of
    // the world and not the entry's own name.
    for (const BatchCaseChange& change : changes) cases.insert(cases.end(), change.created.begin(), change.created.end());
    dao::Params params;
    const std::string list = dao::BindInList(cases, params);
    // Status 2 is "GAMS Running...". BindInList fills the parameters that the statement needs, and
    // the statement is skipped when no case was created.
    if (!cases.empty()) db.Execute("UPDATE tblCases SET Status = 2 WHERE CaseName IN (" + list + ")", params);
    // Switched on last, when the snapshot, the process and the case statuses are in place for the
    // watcher to work with.
    services.RunWatcher().SetPollingGams(true);
    return true;
  } catch (const std::exception& error) {
    Say(prompt,
        std::string("Error occurred trying to run the batch file:") + kLineBreak + core::ErrorOf(error).description,
        ui::Icon::Critical);
    return false;
  }
}

// Why the batch cannot run the entry, or "": a scenario whose name its files cannot carry; a
// stochastic case is stored again as one case per state of the world of its scenarios, so without
// any its cases would be deleted and none made.
std::string NotRunReason(dao::Database& db, const BatchCaseEntry& entry) {
  // The file name checks come first and apply to both kinds of case; the database is read only for
  // a stochastic entry.
  if (const std::optional<std::string> unfit = ScenarioUnfitForFileNames(entry.ScenarioNames))
    return UnfitScenarioNameReason(*unfit) + ".";
  if (!FitsFileNames(BatchRunName(entry))) return UnfitRunNameReason(BatchRunName(entry)) + ".";
  if (!entry.IsStochastic) return "";
  const std::optional<std::vector<std::string>> worlds = ListUtils::GetStatesOfWorld(db, ScenariosOf(entry));
  // States that could not be read are no reason to leave the entry out. It stays in the batch, and
  // HandleBatchCase then raises error 3021, which ends the whole batch before the commit.
  if (!worlds || !worlds->empty()) return "";
  return "it is stochastic, but none of its scenarios (" + entry.ScenarioList + ") holds states of the world.";
}

}  // namespace

// The same name goes into the data-dictionary runs, the run control file and the relay, so those
// files agree on it.
std::string BatchRunName(const BatchCaseEntry& entry) {
  return entry.IsStochastic ? StemOfCase(entry.CaseName) : entry.CaseName;
}

// First works out which case names go and which come, then deletes, then adds the case, its
// scenarios, regions and items. Exceptions do not leave this method; they become a message and
// false, and the caller must then not commit, since rows may already be deleted.
bool HandleBatchCase(ui::Prompt& prompt, const database::OpenModel& model, bool timesFamily, BatchCaseEntry& entry,
                     core::Progress* progress, BatchCaseChange& change) {
  dao::Database& db = database::DatabaseOf(model);
  try {
    const std::string stem = BatchRunName(entry);
    const std::vector<std::string> scenarioNames = ScenariosOf(entry);
    if (entry.IsStochastic) {
      // All cases of the stem go, not just those about to be created, so a state of the world that
      // no longer exists leaves no case behind.
      change.deleted = CasesOfStem(db, stem);
      const std::optional<std::vector<std::string>> worlds = ListUtils::GetStatesOfWorld(db, scenarioNames);
      if (!worlds) throw dao::DbError(3021, "The states of the world of " + stem + " could not be read.");
      // A stem DEMO with the states 1 and 2 creates DEMO-1 and DEMO-2.
      for (const std::string& world : *worlds) change.created.push_back(stem + "-" + world);
    } else {
      // Only a case that exists is listed as deleted, so a first-time entry reports no deletion to
      // the home page.
      if (db.Scalar("SELECT Count(*) FROM tblCases WHERE CaseName = ?", {entry.CaseName}).ToLong() > 0)
        change.deleted = {entry.CaseName};
      change.created = {entry.CaseName};
    }
    // Deletion comes before AddNewCase because the new case usually carries the same name as the
    // old one.
    for (const std::string& caseName : change.deleted)
      scenarios::DeleteCaseRows(db, timesFamily, modUtilities::TrimBlanks(caseName), false, progress);
    if (progress) progress->Show("Please wait: Adding records for new Case " + entry.CaseName, -1);
    dao::DateTime created;
    if (!ListUtils::AddNewCase(prompt, model, change.created, EntryCaseRecord(entry), entry.MilestoneYears,
                               entry.IsStochastic, created))
      return false;
    // Changes only the entry passed in. CreateAndSubmitBatchJob works on copies and transfers the
    // date to the real list after the commit.
    entry.CreateDate = dao::Value(created);
    if (!AddBatchCaseScenarios(prompt, db, change.created, scenarioNames)) return false;
    ListUtils::AddNewCaseRegions(db, change.created, entry.Regions);
    ListUtils::AddNewCaseItems(model, change.created, entry.Regions, scenarioNames);
    return true;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    Say(prompt,
        "Unexpected error in frmBatchRun.HandleBatchCase " + std::to_string(info.number) + " " + info.description +
            "." + kLineBreak + "Please contact Veltrane!",
        ui::Icon::Exclamation);
    return false;
  }
}

// Writes one block per entry: clear the old marker and logs, put the run's trade files in place,
// call the relay, keep its log, rename its end marker. For the second entry these are ZORRUN2,
// BATCH2.LOG and END_GAMS.2.
std::string MasterFileText(const std::vector<BatchCaseEntry>& entries, const std::string& workFolder,
                           const std::string& gamsWorkFolder, const std::string& extension) {
  std::string text = "@echo off\r\n";
  const auto line = [&text](const std::string& content) { text += content + kLineBreak; };
  for (size_t index = 0; index < entries.size(); ++index) {
    const int run = static_cast<int>(index + 1);
    const std::string n = std::to_string(run);
    const std::string marker = "END_GAMS." + n;
    const std::string log = workFolder + "\\BATCH" + n + ".LOG";
    line("if exist " + marker + " del " + marker);
    // Each run logs to the same BATCH.LOG. Without this deletion, a run that wrote no log would
    // have its predecessor's copied under its own number.
    line("if exist BATCH.LOG del BATCH.LOG");
    line("if exist " + log + " del " + log);
    for (const std::string& scenario : ScenariosOf(entries[index])) {
      const auto [own, plain] = TradeFiles(scenario, run);
      // The plain trade name is shared by the runs, so each run's own file is copied over it just
      // before the relay is called.
      line("if exist \"" + own + "\" copy \"" + own + "\" \"" + plain + "\" > nul");
    }
    // CALL makes control return here after the relay; starting a batch file without it would end
    // the master at the first run.
    line("CALL " + gamsWorkFolder + "\\ZORRUN" + n + "." + extension);
    line("if exist BATCH.LOG copy BATCH.LOG " + log + " > nul");
    // The rename fails if the target exists, so the numbered marker is removed once more after the
    // run.
    line("if exist " + marker + " del " + marker);
    line("if exist END_GAMS rename END_GAMS " + marker);
    line("");
  }
  line("@exit");
  return text;
}

std::string MasterShellText(const std::vector<BatchCaseEntry>& entries, const std::string& workPath,
                            const std::string& gamsWorkPath) {
  using launcher::ShellWord;
  // The names that follow are relative, so the script gives up if the folder cannot be entered;
  // otherwise its rm lines would act in whatever folder it was started from.
  std::string text = "#!/bin/sh\ncd " + ShellWord(gamsWorkPath) + " || exit 1\n";
  const auto line = [&text](const std::string& content) { text += content + "\n"; };
  for (size_t index = 0; index < entries.size(); ++index) {
    const int run = static_cast<int>(index + 1);
    const std::string n = std::to_string(run);
    const std::string marker = ShellWord("END_GAMS." + n);
    const std::string log = ShellWord(folders::JoinPath(workPath, "BATCH" + n + ".LOG"));
    // With -f a missing file is no error, so the existence tests of the Windows text are not
    // needed here.
    line("rm -f " + marker + " BATCH.LOG " + log);
    for (const std::string& scenario : ScenariosOf(entries[index])) {
      const auto [own, plain] = TradeFiles(scenario, run);
      line("[ -f " + ShellWord(own) + " ] && cp " + ShellWord(own) + " " + ShellWord(plain));
    }
    // The relay runs in a shell of its own, so an exit inside it ends only that run. Its exit
    // status is not looked at, and the next entry runs even after a failed one.
    line("/bin/sh " + ShellWord("ZORRUN" + n + ".sh"));
    line("[ -f BATCH.LOG ] && cp BATCH.LOG " + log);
    line("rm -f " + marker);
    line("[ -f END_GAMS ] && mv END_GAMS " + marker);
    line("");
  }
  // Fixes the script's status at 0; otherwise a last test that finds no END_GAMS would make the
  // whole batch report 1.
  line("exit 0");
  return text;
}

// Works in three stages with separate error handling: prepare and commit, start, then show the
// result. Once the commit is done, a later failure no longer undoes the stored cases.
bool CreateAndSubmitBatchJob(const services::Services& services, database::OpenModel& model,
                             std::vector<BatchCaseEntry>& batchCases, const core::Settings& settings,
                             scenarios::Selection& selection, bool doNotRun, core::Progress& progress) {
  ui::Prompt& prompt = services.Prompt();
  dao::Database& db = database::DatabaseOf(model);
  std::vector<BatchCaseEntry>& list = BatchCaseList(batchCases, model);
  std::vector<BatchCaseEntry> entries;  // those the batch runs, in list order
  // With three listed cases and the second refused, places holds 0 and 2, so entries[1] belongs to
  // list[2].
  std::vector<size_t> places;           // their places in the list
  std::vector<BatchCaseChange> changes;
  try {
    std::string notRun;
    for (size_t place = 0; place < list.size(); ++place) {
      const std::string reason = NotRunReason(db, list[place]);
      if (!reason.empty()) {
        notRun += kLineBreak + list[place].CaseName + ": " + reason;
        continue;
      }
      entries.push_back(list[place]);
      places.push_back(place);
    }
    if (!notRun.empty()) Say(prompt, "These cases are kept as they are and not run:" + notRun, ui::Icon::Exclamation);
    // With every entry refused, nothing has been stored or written yet.
    if (entries.empty()) return false;
    ui::BusyCursor busy(prompt);
    // Leaving this block before Commit, by return or exception, gives up the changes of all
    // entries together.
    dao::TransactionGuard transaction(db);
    if (!WriteBatch(prompt, model, settings, entries, progress, changes)) return false;
    transaction.Commit();
    // The dates reach the list only after the commit, so a failed batch leaves the list with its
    // old ones.
    for (size_t index = 0; index < entries.size(); ++index) list[places[index]].CreateDate = entries[index].CreateDate;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    Say(prompt, "Error in frmBatchRun CreateAndSubmitBatchJob: " + std::to_string(info.number) + " " + info.description,
        ui::Icon::Exclamation);
    return false;
  }
  // Starts only after the commit, so a started script always belongs to cases that are stored.
  const bool started = !doNotRun && StartBatch(services, db, settings, entries, changes);
  try {
    std::vector<std::string> deleted;
    std::vector<LaunchedCases> runs;
    for (size_t index = 0; index < entries.size(); ++index) {
      // Also runs when the start failed or was not wanted, because the cases were re-created in
      // any event.
      deleted.insert(deleted.end(), changes[index].deleted.begin(), changes[index].deleted.end());
      runs.push_back({changes[index].created, entries[index].Description, entries[index].CreateDate.ToDate()});
    }
    ShowLaunchedCases(prompt, services.HomePage(), db, selection, deleted, runs, started);
  } catch (const std::exception& error) {
    // A failure to refresh the home page is told but does not change the result, as the batch may
    // already be running.
    Say(prompt, core::UnexpectedErrorText(kJob, error), ui::Icon::Exclamation);
  }
  return doNotRun || started;
}

}  // namespace runs
