/*
 * Carries out the OK button of the Excel import dialog: it checks the target, puts its questions
 * to the user, imports the workbooks in turn and reports the outcome, within one outer database
 * transaction. cmdOK_Click runs Prepare, ImportWorkbooks and CloseRun in that order, and the steps
 * of Prepare set the target name, case list, option numbers and file count that later steps read.
 * One committed workbook is enough to commit the whole run; with none, the database is rolled
 * back. Member flags record what the run has changed, so that the undo can bring the memory and
 * the main window back into line.
 */
#include "exchange/excel_import/import_data_xl_run.h"

#include "core/collections.h"
#include "core/error_text.h"
#include "core/external_viewers.h"
#include "core/line_break.h"
#include "core/quoted_sql_list.h"
#include "core/text_helpers.h"
#include "database/open_model.h"
#include "database/overwrite_refusal.h"
#include "database/scenario_lookups.h"
#include "exchange/excel_import/import_cleanups.h"
#include "exchange/excel_import/import_log_header.h"
#include "exchange/excel_import/sheet_readers.h"
#include "exchange/excel_import/target_scenario_cases.h"
#include "exchange/excel_import/workbook_import_run.h"
#include "exchange/scenario_file_dialogs.h"
#include "platform/dao/nocase.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"
#include "scenarios/base_model_password.h"
#include "scenarios/case_queries.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_page.h"
#include "scenarios/list_fill.h"
#include "scenarios/list_upkeep.h"

namespace exchange {

namespace {

constexpr const char* kNothingChanged = "Nothing was changed in the database.";

void Inform(ui::Prompt& prompt, const std::string& text, const std::string& title) {
  prompt.Say(text, ui::Buttons::OK, ui::Icon::Information, title);
}

// The option's number, or 0 when it is out of range (no button of its group is chosen).
int ChosenOption(int value) { return value >= 0 && value <= 2 ? value : 0; }

std::string YesNo(bool value) { return value ? "YES" : "NO"; }

// A number that matches neither deletion option gets the merge caption. The result refers into
// `captions`, which must outlive its use.
const std::string& MergeDeleteCaption(const DataImport::OptionCaptions& captions, int option) {
  return option == DataImport::kDeleteAllScenarioDataBeforeImport ? captions.DeleteAllScenarioDataBeforeImport
         : option == DataImport::kDeleteDataForItemsOnSheets     ? captions.DeleteDataForItemsOnSheets
                                                                 : captions.MergeOverwrite;
}

const std::string& ErrorOptionCaption(const ImportDataXLCaptions& captions, int option) {
  return option == DataImport::kPromptUserToDecide     ? captions.PromptUserToDecideWhetherToImport
         : option == DataImport::kImportErrorFreeFiles ? captions.ImportErrorFreeExcelFiles
                                                       : captions.ImportErrorFreeRecords;
}

}  // namespace

ImportDataXLRun::ImportDataXLRun(const services::Services& services, database::OpenModel& model,
                                 const core::Settings& settings, scenarios::Selection& selection,
                                 ImportDataXLDialog& dialog, ImportDataXLRunPorts ports)
    : services_(services),
      prompt_(services.Prompt()),
      model_(model),
      db_(database::DatabaseOf(model)),
      settings_(settings),
      selection_(selection),
      dialog_(dialog),
      ports_(std::move(ports)) {
  // A supplied importer is kept. The default one holds the prompt and the model by reference, so
  // both must live as long as this object.
  if (!ports_.Importer)
    ports_.Importer = [&prompt = prompt_, &model](const std::string& path,
                                                  const DataImport::ExcelImportOptions& options,
                                                  modNewImportExcel::ImportLookups& lookups) {
      return DataImport::ImportExcelData(prompt, model, path, options, lookups, DataImport::StandardSheetReaders());
    };
}

void ImportDataXLRun::ShowProgress(const std::string& text) {
  dialog_.ShowProgress(text);
  if (ports_.Progress) ports_.Progress->Show(text, -1);
}

// The state of an earlier click is cleared first, because the flags steer the undo and the counts
// feed the final message. The lookups are closed before the transaction ends on each path, and the
// catch may close them a second time when the failure came later.
void ImportDataXLRun::cmdOK_Click() {
  counts_ = {};
  results_.clear();
  committed_ = anyCommitted_ = scenarioCreated_ = settingsSaved_ = casesDeleted_ = listChanged_ = false;
  summary_.reset();
  lastResult_.clear();
  // A database rollback does not restore the model's selected regions in memory, so they are
  // copied before any step can change them.
  const dao::KeyedCollection<std::string> selectedRegionsBefore = model_.gcolSelectedRegions;
  dao::TransactionGuard transaction(db_);
  // Once set, this turns `undo` into a no-op. An exception from CloseRun after the commit
  // therefore cannot roll back or reload anything.
  bool ended = false;  // committed or rolled back
  // The order matters: the rollback comes first, then Undo reloads memory and lists from the
  // restored database, and the settings are written last so that they fall outside the transaction
  // that was rolled back.
  const auto undo = [&] {
    if (ended) return;
    ended = true;
    transaction.Rollback();
    model_.gcolSelectedRegions = selectedRegionsBefore;
    Undo();
    // A run remembers its settings even when it keeps nothing else; the rollback took them with
    // it, so they are written again, unless the target went with the run.
    if (settingsSaved_ && !scenarioCreated_) dialog_.SaveLastSettingsForScenario(target_);
  };
  // The recordsets are opened for both families, since the call stands first in the condition; its
  // false result stops the run just for the other family.
  try {
    // The other family's data sheets are read by its time slices: without any, nothing is read.
    if (!lookups_.OpenImportLookupRecordsets(db_) && !core::IsTimesFamily(settings_.Family)) {
      core::ShowWarning(prompt_,
                        "This ZORVEL database does not have any TimeSlices. Before attempting Import from Excel, go "
                        "to the TimeSlice tab and define TimeSlices.");
      lookups_.CloseImportLookupRecordsets();
      undo();
      return;
    }
    if (Prepare() == Step::Stop) {
      lookups_.CloseImportLookupRecordsets();
      undo();
      return;
    }
    ImportWorkbooks();
    lookups_.CloseImportLookupRecordsets();
    // Of three workbooks with one kept and two cancelled, the run commits. The commit also covers
    // a newly created scenario, deleted cases and the deletion made before the first workbook.
    if (anyCommitted_) {
      transaction.Commit();
      committed_ = ended = true;
    } else {
      undo();
    }
    // The messages come after the commit or rollback, so the user is told of a settled result and
    // a failure while showing it leaves the database as it is.
    CloseRun(!committed_);
    // The list shows the workbooks as imported now: the date of the import and their statuses.
    if (committed_ && dialog_.State().RememberSettingsAware) dialog_.RefreshForTargetScenario();
  } catch (const std::exception& error) {
    lookups_.CloseImportLookupRecordsets();
    undo();
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt_, "Unexpected error in frmImportDataXL::cmdOK_Click: Error No. " +
                                   std::to_string(info.number) + " - " + info.description);
  }
}

// After the run's rollback: the regions, the lookups and the main window's lists as the database is.
void ImportDataXLRun::Undo() {
  modMultiRegion::LoadRegionCollections(model_, core::IsTimesFamily(settings_.Family));
  // The full refill of both lists also covers a scenario that was created and has now gone, so the
  // narrower refresh is needed just when neither flag is set.
  if (casesDeleted_ || listChanged_)
    scenarios::FillScenarioAndCaseLists(prompt_, services_.HomePage(), db_, selection_);
  else if (scenarioCreated_)
    scenarios::ShowScenarioGone(prompt_, services_.HomePage(), db_, selection_, target_);
}

// The order carries data: CheckTargetScenario sets the target and its cases, and OnlyModified sets
// the option numbers that ConfirmDeleteAll and StartLogs use. StartLogs comes last because it
// deletes the old log files, which no rollback brings back. Database changes made by an earlier
// step are undone by cmdOK_Click when a later one stops.
ImportDataXLRun::Step ImportDataXLRun::Prepare() {
  if (CheckLogsSpareFilesInUse() == Step::Stop) return Step::Stop;
  if (CheckTargetScenario() == Step::Stop) return Step::Stop;
  if (CheckDependencies() == Step::Stop) return Step::Stop;
  if (!dialog_.ExamineExcelFiles()) return Step::Stop;
  if (!dialog_.CheckImportRegionsExist(core::IsTimesFamily(settings_.Family))) return Step::Stop;
  if (OnlyModified() == Step::Stop) return Step::Stop;
  if (AskOnlineCases() == Step::Stop) return Step::Stop;
  if (ConfirmDeleteAll() == Step::Stop) return Step::Stop;
  return StartLogs();
}

// The logs are deleted and written in the work folder before and while the workbooks are read.
ImportDataXLRun::Step ImportDataXLRun::CheckLogsSpareFilesInUse() {
  std::vector<folders::FileInUse> workbooks;
  // The chosen workbooks count as files in use, so a log about to be replaced is refused when it
  // is one of them.
  for (const std::string& path : dialog_.WorkbookPaths()) workbooks.push_back({path, "a workbook to be imported"});
  const std::vector<folders::FileInUse> inUse = database::FilesInUse(&model_, std::move(workbooks));
  for (const std::string& log : ImportLogFilesReplaced(WorkFolderPath(settings_)))
    if (database::RefusedOverwrite(prompt_, log, inUse)) return Step::Stop;
  return Step::Go;
}

// Settles the name the rest of the run uses. Blanks around the typed text are dropped, and "base"
// in whatever case becomes "BASE" and needs permission before anything else is done.
ImportDataXLRun::Step ImportDataXLRun::CheckTargetScenario() {
  const ImportDataXLState& state = dialog_.State();
  target_ = modUtilities::TrimBlanks(state.ScenarioText);
  base_ = dao::EqualsNoCase(target_, "BASE");
  if (base_) {
    target_ = "BASE";
    if (!ListUtils::MayChangeBase(services_.ScenarioDialogs(), db_, selection_)) {
      prompt_.Say("Importing into BASE scenario is not permitted if you do not know the password.", ui::Buttons::OK,
                  ui::Icon::Exclamation);
      return Step::Stop;
    }
  }
  bool exists = false;
  // Names are compared without regard to case and the listed spelling wins: typing "demo" for a
  // listed "Demo" makes the target "Demo".
  for (const std::string& name : state.ScenarioNames)
    if (dao::EqualsNoCase(name, target_)) {
      target_ = name;
      exists = true;
      break;
    }
  onlineCases_.clear();
  if (!exists) {
    // A name that is not in the list is created at once, inside the outer transaction, so that a
    // later stop removes it again.
    if (!scenarios::NewScenario(services_, model_, selection_, target_, "")) return Step::Stop;
    scenarioCreated_ = true;
    // The selection's current scenario, when there is one, replaces the typed name, so that later
    // steps work on the scenario that is actually selected.
    if (!selection_.CurrentScenarioName().empty())
      target_ = selection_.CurrentScenarioName();
  } else if (state.Options.DeleteOnlineResultsForTargetScenario) {
    // The cases are kept when at least one of them has a run status. Otherwise the list stays
    // empty and AskOnlineCases goes on without a question. Nothing is deleted yet.
    const std::string cases = ListUtils::GetCasesOfScenario(db_, target_, ",");
    if (!cases.empty() && ListUtils::AnyCaseHasRunStatus(db_, ListUtils::SplitCommaList(cases))) onlineCases_ = cases;
  }
  return Step::Go;
}

// Returns Go untested unless both the remembered settings and the dependency check are switched
// on. A missing name or file puts the focus back on the browse button, so the user can correct it
// and click OK again.
ImportDataXLRun::Step ImportDataXLRun::CheckDependencies() {
  const ImportDataXLState& state = dialog_.State();
  if (!state.RememberSettingsAware || !state.CheckDependencyXLS) return Step::Go;
  const std::string name = modUtilities::TrimBlanks(state.DependencyXLS);
  if (name.empty()) {
    Inform(prompt_,
           std::string("You have not specified a Dependency XLS!") + kLineBreak + kLineBreak +
               "Either click on the [Browse...] button to specify a Dependency XLS, or uncheck the 'Check "
               "DependencyXLS Information checkbox'.",
           "Dependency XLS not specified");
    dialog_.FocusBrowse();
    return Step::Stop;
  }
  XlsDependencyInputs inputs;
  inputs.DependencyText = name;
  inputs.DatabaseFolder = dialog_.DatabaseFolder();
  // Folder and name are joined as they stand, so the folder has to bring its own trailing
  // separator.
  inputs.DependencyWorkbook = inputs.DatabaseFolder + name;
  inputs.WorkFolder = WorkFolderPath(settings_);
  inputs.TextEditor = settings_.TextEditorPath;
  inputs.Prompt = &prompt_;
  inputs.Launcher = services_.launcher;
  inputs.LocalNow = ports_.Clock.LocalNow;
  if (!folders::FileExists(inputs.DependencyWorkbook)) {
    Inform(prompt_,
           std::string("The Dependency XLS does not exist (or is not accessible).") + kLineBreak + kLineBreak +
               "Please click on the [Browse...] button to specify a Dependency XLS.",
           "Dependency XLS does not exist");
    dialog_.FocusBrowse();
    return Step::Stop;
  }
  // The same check object answers both calls: it must first find dependency information, and then
  // decides whether the run goes on.
  const std::unique_ptr<XlsDependencyCheck> check = ports_.DependencyCheck();
  if (!check->GetChildAndParentXLSInfo(inputs)) {
    Inform(prompt_,
           "Either the Dependency XLS does not contain a sheet with the keyword Dependencies in cell A1, or the "
           "Dependencies sheet does not specify any Child-Parent Dependency information.",
           "Serious problem with Dependency XLS");
    return Step::Stop;
  }
  return check->CheckXLSDependencyAndProceed(inputs) ? Step::Go : Step::Stop;
}

// Sets the option numbers and the file count even when it goes on at once, so it has to run before
// the steps that read them.
ImportDataXLRun::Step ImportDataXLRun::OnlyModified() {
  const ImportDataXLState& state = dialog_.State();
  const int workbooks = static_cast<int>(state.Workbooks.size());
  mergeDeleteOption_ = ChosenOption(state.Options.MergeDeleteOption);
  errorOption_ = ChosenOption(state.Options.ErrorOption);
  // The count starts as the whole list and is lowered to the marked files below; the final summary
  // measures success against it.
  countToImport_ = workbooks;
  // Option 2 over several workbooks deletes the data of all their regions first, so all are imported.
  const bool allAgain = mergeDeleteOption_ == DataImport::kDeleteAllScenarioDataBeforeImport && workbooks >= 2;
  // A single workbook with option 2 still goes through the modified check, because its deletion
  // belongs to its own import and is not done when the file is passed over.
  if (!state.ImportOnlyModifiedXLS || allAgain) return Step::Go;
  countToImport_ = dialog_.MarkModifiedOrAddedFiles();
  if (countToImport_ > 0) return Step::Go;
  Inform(prompt_,
         "There are no Modified or Added files in the list of Excel Files to be Imported, so there is nothing to do! "
         "If you want to import these files, change the setting of the '" +
             dialog_.Captions().ImportOnlyModifiedXLS + "' checkbox to unchecked.",
         "No Modified or Added files to Import");
  return Step::Stop;
}

// Yes deletes the cases and goes on, No asks once more whether to import without deleting, and
// Cancel stops the run.
ImportDataXLRun::Step ImportDataXLRun::AskOnlineCases() {
  if (onlineCases_.empty()) return Step::Go;
  const std::string note = std::string(kLineBreak) + kLineBreak + "Note that Case Definitions will be remembered.";
  // For BASE the text speaks of all online cases and does not list them; for another target the
  // affected cases are named.
  const std::string question =
      base_ ? "The Target Scenario is the BASE scenario. Before Import, do you wish to delete ALL online Cases?" + note
            : "Before Import, do you wish to delete the following online Cases involving the Target Scenario " +
                  target_ + ": " + kLineBreak + kLineBreak + onlineCases_ + note;
  switch (prompt_.Say(question, ui::Buttons::YesNoCancel, ui::Icon::Question,
                      "Delete Online Results involving Target Scenario?")) {
    case ui::Answer::Yes: {
      const ui::BusyCursor busy(prompt_);
      scenarios::HomePage& home = services_.HomePage();
      modNewImportExcel::DeleteCasesAndResultsForTargetScenario(
          prompt_, home, db_, core::IsTimesFamily(settings_.Family), selection_, target_,
          ListUtils::SplitCommaList(onlineCases_), home.DataTabItemPositions());
      // Tells Undo to refill the scenario and case lists, since a rollback brings the deleted
      // cases back.
      casesDeleted_ = true;
      return Step::Go;
    }
    case ui::Answer::No:
      return prompt_.Say(
                 "Do you wish to proceed with the Import without deleting any online Results for the Target Scenario?",
                 ui::Buttons::YesNo, ui::Icon::Question,
                 "Import without deleting any online Results?") == ui::Answer::Yes
                 ? Step::Go
                 : Step::Stop;
    // Cancel lands here, as would an answer other than Yes or No, so nothing is deleted without a
    // clear Yes.
    default:
      return Step::Stop;
  }
}

// Asks before option 2 deletes anything; the deletion itself follows in StartLogs for several
// workbooks, or in the importer for one.
ImportDataXLRun::Step ImportDataXLRun::ConfirmDeleteAll() {
  if (mergeDeleteOption_ != DataImport::kDeleteAllScenarioDataBeforeImport) return Step::Go;
  const ImportDataXLState& state = dialog_.State();
  std::string question = "Are you sure that before Import, you wish to delete all information ";
  if (base_)
    question += std::string("in the BASE Scenario?") + kLineBreak + kLineBreak +
                "NOTE:  You will not be able to undo this deletion of all information from the BASE Scenario.";
  else
    question += "in the non-BASE Scenario " + target_ + "?" + kLineBreak + kLineBreak +
                "You will not be able to undo this change.";
  // OnlyModified ignores the modified-only setting in this case, so the user is told before
  // agreeing.
  if (state.ImportOnlyModifiedXLS && state.Workbooks.size() >= 2)
    question += std::string(kLineBreak) + kLineBreak + "All listed Excel Files will be imported, modified or not.";
  // For BASE the second button, Cancel, is the default, so accepting the default deletes nothing.
  const ui::Answer answer = base_ ? prompt_.Say(question, ui::Buttons::OKCancel, ui::Icon::Exclamation,
                                                "Delete all information in BASE Scenario?", 2)
                                  : prompt_.Say(question, ui::Buttons::OKCancel, ui::Icon::Question,
                                                "Delete all information in non-BASE Scenario?");
  return answer == ui::Answer::OK ? Step::Go : Step::Stop;
}

ImportDataXLRun::Step ImportDataXLRun::StartLogs() {
  const ImportDataXLState& state = dialog_.State();
  const std::string workFolder = WorkFolderPath(settings_);
  // The old logs have to go before the summary is created, or the new summary would be deleted
  // with them.
  DeleteExistingImportFromExcelLogFiles(prompt_, workFolder);
  // A single workbook gets no summary log. Later steps test whether `summary_` holds a value to
  // tell the two kinds of run apart.
  if (state.Workbooks.size() >= 2) {
    const ImportDataXLCaptions& captions = dialog_.Captions();
    const DataImport::OptionCaptions& options = captions.Options;
    std::vector<std::string> header = {
        "Summary Log File created on " + DataImport::LogDateAndTime(ports_.Clock.LocalNow()),
        "",
        "Regions selected for import: " + ListUtils::BuildQuotedSqlList(state.SelectedRegions),
        "Target Scenario: " + target_,
        "",
        options.IEOptCodeSpecified + ": " + YesNo(state.IEOptCodeSpecified),
        captions.ImportOnlyModifiedXLS + ": " + YesNo(state.ImportOnlyModifiedXLS),
        options.StrongChecking + ": " + YesNo(state.StrongChecking),
        "User option: " + MergeDeleteCaption(options, mergeDeleteOption_),
        options.UseLifeToSetResid + ": " + YesNo(state.Options.UseLifeToSetResid),
        options.SetIBONDUPwhereRESID + ": " + YesNo(state.Options.SetIBONDUPwhereRESID),
        options.IgnoreTechnologyWhereFPRESID0 + ": " + YesNo(state.Options.IgnoreTechnologyWhereFPRESID0),
        options.CreateCompulsoryParams + ": " + YesNo(state.Options.CreateCompulsoryParams),
        "User option: " + ErrorOptionCaption(captions, errorOption_),
        "",
        "No. of Excel files to be imported = " + std::to_string(countToImport_) + ":",
    };
    const std::vector<std::string> paths = dialog_.WorkbookPaths();
    // The number printed here is the one in the name of the workbook's own log and in its summary
    // heading. The marks run parallel to the paths, and at() raises if there are fewer marks than
    // paths.
    for (size_t i = 0; i < paths.size(); ++i)
      header.push_back("    " + std::to_string(i + 1) + ": " + paths[i] +
                       (state.ImportMarks.at(i) ? "" : " import not attempted (Import only Modified)"));
    summary_.emplace(folders::JoinPath(workFolder, kSummaryLogName));
    if (!summary_->Create(prompt_, header)) return Step::Stop;
    // For a longer list the data is deleted once, here. Deleting again with each workbook would
    // remove what the workbooks before it had just brought in.
    if (mergeDeleteOption_ == DataImport::kDeleteAllScenarioDataBeforeImport)
      modNewImportExcel::DeleteAllTargetScenarioData(
          prompt_, db_, [this](const std::string& caption) { ShowProgress(caption); },
          [this](const std::string& line) { summary_->PrintToSummaryLog(line); }, target_, state.SelectedRegions);
  }
  // The settings are saved inside the outer transaction; the flag lets the undo write them again
  // after a rollback.
  if (state.RememberSettingsAware) {
    dialog_.SaveLastSettingsForScenario(target_);
    settingsSaved_ = true;
  }
  return Step::Go;
}

// Builds the options for the workbook at a zero-based position from the dialog's state and the
// values settled in Prepare, so it gives the right target and option numbers after Prepare has
// finished.
DataImport::ExcelImportOptions ImportDataXLRun::WorkbookOptions(size_t position) const {
  const ImportDataXLState& state = dialog_.State();
  DataImport::ExcelImportOptions options;
  options.Format = state.LayoutCode;
  // The sole workbook of a run logs to ImportDataExcel.log; position 2 in a longer list logs to
  // ImportDataExcel-3.log, so workbooks of one run do not overwrite each other's log.
  const std::string logName = state.Workbooks.size() == 1
                                  ? std::string("ImportDataExcel.log")
                                  : "ImportDataExcel-" + std::to_string(position + 1) + ".log";
  options.LogPath = folders::JoinPath(WorkFolderPath(settings_), logName);
  options.TargetScenario = target_;
  options.SelectedRegions = state.SelectedRegions;
  options.IEOptCodeSpecified = state.IEOptCodeSpecified;
  options.StrongChecking = state.StrongChecking;
  options.MergeDeleteOption = mergeDeleteOption_;
  // This is the counterpart of the deletion in StartLogs: one of the two places applies, depending
  // on the number of workbooks.
  options.DeleteAllTargetScenarioDataForSingleWorkbook = state.Workbooks.size() == 1;
  options.UseLifeToSetResid = state.Options.UseLifeToSetResid;
  options.SetIBONDUPwhereRESID = state.Options.SetIBONDUPwhereRESID;
  options.IgnoreTechnologyWhereFPRESID0 = state.Options.IgnoreTechnologyWhereFPRESID0;
  options.CreateCompulsoryParams = state.Options.CreateCompulsoryParams;
  options.OldFormatImportFile = false;
  options.ErrorOption = errorOption_;
  options.LibraryOperatorInfo = false;
  options.Captions = dialog_.Captions().Options;
  options.Clock = ports_.Clock;
  options.Progress = ports_.Progress;
  options.Family = settings_.Family;
  options.TextEditor = settings_.TextEditorPath;
  options.Launcher = services_.launcher;
  return options;
}

// Imports the marked workbooks in list order, sharing the opened lookups. Each result is counted,
// shown and logged before the next file begins.
void ImportDataXLRun::ImportWorkbooks() {
  const ui::BusyCursor busy(prompt_);
  const std::vector<std::string> paths = dialog_.WorkbookPaths();
  const std::vector<bool> marks = dialog_.State().ImportMarks;
  // Counts the marked workbooks from `position` to the end, that position included. With marks
  // yes, no, yes, yes, position 2 gives 2 and position 3 gives 1.
  const auto notProcessedAfter = [&](size_t position) {
    int count = 0;
    for (size_t j = position; j < paths.size(); ++j) count += marks.at(j) ? 1 : 0;
    return count;
  };
  for (size_t i = 0; i < paths.size(); ++i) {
    // Unmarked files are counted apart and do not appear as cancelled, since they were left out of
    // the number to import.
    if (!marks.at(i)) {
      ++counts_.NotAttempted;
      continue;
    }
    // The request is tested before a workbook is started, so this one counts as not processed,
    // while workbooks committed earlier are kept.
    if (ports_.Progress && ports_.Progress->CancelRequested()) {
      counts_.NotProcessed = notProcessedAfter(i);
      break;
    }
    const std::string fileName = folders::GetFileName(paths[i]);
    DataImport::ExcelImportOptions options = WorkbookOptions(i);
    if (summary_) {
      summary_->PrintToSummaryLog("");
      summary_->PrintToSummaryLog("Excel Import File " + std::to_string(i + 1) + ": " + paths[i]);
    }
    // The reference points into `results_` and is used before the next pass adds another element,
    // which could move it.
    const DataImport::ExcelImportResult& result = results_.emplace_back(ports_.Importer(paths[i], options, lookups_));
    // ResultText also updates the counters and the commit flag, so it must be called exactly once
    // for a result.
    lastResult_ = ResultText(fileName, result);
    ShowProgress(lastResult_);
    if (summary_) summary_->PrintToSummaryLog("    " + lastResult_);
    // The workbook that asked for the abort has been counted by ResultText already, so the
    // remainder starts at the next position.
    if (result.AbortFurtherImports) {
      counts_.NotProcessed = notProcessedAfter(i + 1);
      break;
    }
  }
}

// Words one workbook's result and books it under cancelled, imported with problems or imported
// without problems. A committed result also stamps the target as modified and refreshes the lists.
std::string ImportDataXLRun::ResultText(const std::string& fileName, const DataImport::ExcelImportResult& result) {
  const std::string records = std::to_string(result.ImportCount);
  const std::string errors = std::to_string(result.ErrorCount);
  const std::string skipped = std::to_string(result.SkippedSheets);
  if (!result.Committed) {
    ++counts_.Cancelled;
    return fileName + ": Import was cancelled." +
           (result.SkippedSheets > 0 ? " " + skipped + " ZORVEL sheets would have been skipped." : "") +
           " No records were imported. " + records + " records could have been imported. There were " + errors +
           " errors.";
  }
  // This flag makes cmdOK_Click commit the outer transaction at the end.
  anyCommitted_ = true;
  basGlob::StampScenarioModified(db_, target_);
  ListUtils::RefreshScenarioListsAndSelect(prompt_, services_.HomePage(), db_, selection_, target_);
  // The lists now reflect uncommitted work. Should a later workbook raise, Undo sees this flag and
  // refills them.
  listChanged_ = true;
  // A skipped sheet counts as a problem even without errors: 120 records, 0 errors and 1 skipped
  // sheet go under imported with problems.
  if (result.ErrorCount != 0 || result.SkippedSheets != 0) {
    ++counts_.ImportedWithProblems;
    return fileName + ":" + (result.SkippedSheets > 0 ? " " + skipped + " ZORVEL sheets were skipped." : "") + " " +
           records + " records were imported. There were " + errors + " errors.";
  }
  ++counts_.ImportedWithoutProblems;
  return fileName + ": " + records + " records were imported. There were no skipped ZORVEL sheets and no errors.";
}

// With a summary log the final message sums up the whole list; without one it repeats the single
// workbook's result, adding what the rollback left behind.
void ImportDataXLRun::CloseRun(bool rolledBack) {
  if (!summary_) {
    // The result is empty when the workbook was never started, for example after an early cancel,
    // and then no message appears.
    if (lastResult_.empty()) return;
    ui::Inform(prompt_, rolledBack ? lastResult_ + kLineBreak + kLineBreak + RolledBackText() : lastResult_);
    return;
  }
  PutOutFinalSummaryMessageAndInviteToViewImportDataExcelSummaryLog(rolledBack);
}

// What a run that kept no workbook leaves in the database: nothing, or the import settings of an
// existing target, which the run remembers before it reads the workbooks.
std::string ImportDataXLRun::RolledBackText() const {
  // A created scenario goes with the rollback and its settings are not written again, so the
  // wording about saved settings holds for an existing target alone.
  if (settingsSaved_ && !scenarioCreated_)
    return "Nothing was imported: only the import settings remembered for the scenario " + target_ + " were saved.";
  return kNothingChanged;
}

// Compares the counters with the number of files to import, not with the length of the list. Of 3
// files to import, 2 clean and 1 with errors give the second message; 1 clean, 1 with errors and 1
// cancelled give the third.
void ImportDataXLRun::PutOutFinalSummaryMessageAndInviteToViewImportDataExcelSummaryLog(bool rolledBack) {
  const ImportDataXLCounts& c = counts_;
  const int imported = c.ImportedWithoutProblems + c.ImportedWithProblems;
  std::string text;
  int defaultButton = 1;
  if (c.ImportedWithoutProblems == countToImport_) {
    text = "All Excel Files selected for Import were imported and were error-free.";
    // An error-free run makes No the default answer to viewing the log; in the other cases Yes
    // stays the default.
    defaultButton = 2;
  } else if (imported == countToImport_) {
    text = "All Excel Files selected for Import were imported; of these " + std::to_string(c.ImportedWithProblems) +
           " had errors.";
  } else {
    text = std::to_string(imported) + " of the Excel Files selected for Import were imported; of these " +
           std::to_string(c.ImportedWithProblems) + " had errors." + kLineBreak + std::to_string(c.Cancelled) +
           " of the Excel Files selected for Import were processed but their import was cancelled.";
  }
  // Files left over after a cancel request or an abort are reported apart from those that were
  // processed and then cancelled.
  if (c.NotProcessed > 0)
    text += kLineBreak + std::to_string(c.NotProcessed) +
            " of the Excel Files selected for Import were not processed because further Imports were aborted.";
  if (rolledBack) text += kLineBreak + RolledBackText();
  summary_->PrintToSummaryLog("");
  summary_->PrintToSummaryLog(text);
  // A failure to write the summary is held by the log object and reported here, after the last
  // line has been written.
  if (!summary_->Failure().empty())
    prompt_.Say(
        "Unexpected error in frmImportDataXL::PutOutFinalSummaryMessageAndInviteToViewImportDataExcelSummaryLog" +
            std::string(kLineBreak) + "Error No. 0 - " + summary_->Failure() + kLineBreak +
            "Unable to put out final summary to ImportDataExcelSummary.log file!",
        ui::Buttons::OK, ui::Icon::Exclamation);
  if (prompt_.Say(text + kLineBreak + kLineBreak + "Do you wish to see the summary logfile?", ui::Buttons::YesNo,
                  ui::Icon::Question, {}, defaultButton) == ui::Answer::Yes)
    modFormUtilities::DisplayTextEditor(prompt_, services_.Launcher(), settings_.TextEditorPath, summary_->Path());
}

}  // namespace exchange
