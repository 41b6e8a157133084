/*
 * Runs the Excel import without a window: operands become the import dialog's state, the dialog
 * and its run object do the import, and their results and log become a CommandResult. Files and
 * target scenario are checked before anything is imported, so a refusal leaves the database as it
 * was. With --log an outer transaction ties the import's commit to the writing of that file. The
 * fuzz target skips the dialog, imports one generated workbook directly and checks what must hold
 * after any input. Two functions at the end register the command and the fuzz target.
 */
#include "xchg/excel_commands.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "core/collections.h"
#include "core/settings.h"
#include "exchange/excel_import/import_data_xl_run.h"
#include "exchange/excel_import/workbook_import_run.h"
#include "exchange/scenario_file_dialogs.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "scenarios/scenario_combo_entries.h"
#include "scenarios/selection/selection.h"
#include "xchg/answers_prompt.h"
#include "xchg/command_checks.h"
#include "xchg/fuzz.h"
#include "xchg/fuzz_checks.h"
#include "xchg/headless_home.h"

namespace xchg {

namespace {

namespace fs = std::filesystem;

// Leaves out the region named `-`. The fuzz target selects all the others.
std::vector<std::string> AllRegions(dao::Database& db) {
  std::vector<std::string> regions;
  for (auto row = db.OpenReader("SELECT Region FROM tblRegions WHERE Region <> '-' ORDER BY Region"); row.Next();)
    regions.push_back(row.Get(0).TextOr());
  return regions;
}

// Accepts exactly one character, so `3`, `01` and `+1` are refused while `2` gives 2. The
// exception ends the run as a usage error.
int OptionNumber(const std::string& flag, const std::string& value) {
  if (value.size() != 1 || value[0] < '0' || value[0] > '2') throw std::invalid_argument(flag + " takes 0, 1 or 2");
  return value[0] - '0';
}

// One workbook, as the import dialog imports a list of one.
DataImport::ExcelImportResult ImportOneWorkbook(ui::Prompt& prompt, database::OpenModel& model,
                                                const core::Settings& settings, const std::string& book,
                                                DataImport::ExcelImportOptions& options) {
  // These three fields are overwritten in the caller's own options. The target scenario, log path,
  // regions and error option have to be filled in before the call.
  options.DeleteAllTargetScenarioDataForSingleWorkbook = true;
  options.Family = settings.Family;
  options.TextEditor = settings.TextEditorPath;
  modNewImportExcel::ImportLookups lookups;
  // The lookups stay open for the whole import, which reads through them. The result is held in a
  // local so that they can be closed before it is returned.
  lookups.OpenImportLookupRecordsets(database::DatabaseOf(model));
  const DataImport::ExcelImportResult result =
      DataImport::ImportExcelData(prompt, model, book, options, lookups, DataImport::StandardSheetReaders());
  lookups.CloseImportLookupRecordsets();
  return result;
}

// True means the operand was a plain switch and has been dealt with; false tells DialogState to
// treat it as an option with a value. A switch can only be turned on, so repeating one is
// harmless.
bool OptionFlag(const std::string& operand, exchange::ImportDataXLOptions& options,
                exchange::ImportDataXLState& state) {
  if (operand == "--delete-online") options.DeleteOnlineResultsForTargetScenario = true;
  else if (operand == "--use-life") options.UseLifeToSetResid = true;
  else if (operand == "--set-ibondup") options.SetIBONDUPwhereRESID = true;
  else if (operand == "--ignore-fpresid0") options.IgnoreTechnologyWhereFPRESID0 = true;
  else if (operand == "--compulsory") options.CreateCompulsoryParams = true;
  else if (operand == "--strong") state.StrongChecking = true;
  else if (operand == "--ie") state.IEOptCodeSpecified = true;
  else return false;
  return true;
}

// The import dialog's state for the workbooks and options of the command line, every workbook
// "Added"; `logFile` is the --log value, empty when not given.
exchange::ImportDataXLState DialogState(Context& context, const std::vector<std::string>& operands,
                                        std::optional<std::string>& regions, std::string& logFile) {
  exchange::ImportDataXLState state;
  state.RememberSettingsAware = context.model.Flags.ExcelImportSettings;
  state.ScenarioNames =
      scenarios::ScenarioComboEntriesOf(context.db, context.model.ItemNameWidth, "BASE", {}, false, false).texts;
  // Set before the operands are read, so that `--ie` and `--errors` can override them.
  state.IEOptCodeSpecified = false;
  state.Options.ErrorOption = DataImport::kImportErrorFreeRecords;
  for (std::size_t i = 0; i < operands.size(); ++i) {
    const std::string& operand = operands[i];
    if (!operand.starts_with("--")) {
      state.Workbooks.push_back({operand, operand, exchange::WorkbookModifiedText(operand),
                                 exchange::kWorkbookAdded.text, exchange::kWorkbookAdded.icon});
      continue;
    }
    if (OptionFlag(operand, state.Options, state)) continue;
    // This test precedes the one for a known name, so an unknown option in last place is reported
    // as lacking a value.
    if (i + 1 >= operands.size()) throw std::invalid_argument(operand + " takes a value");
    // Steps onto the value so that the loop does not take it for a workbook: with `--scenario NEW
    // a.xlsx`, `NEW` is consumed here and the next round sees `a.xlsx`. When an option is
    // repeated, the last value wins.
    const std::string& value = operands[++i];
    if (operand == "--scenario") state.ScenarioText = value;
    else if (operand == "--regions") regions = value;
    else if (operand == "--merge") state.Options.MergeDeleteOption = OptionNumber(operand, value);
    else if (operand == "--errors") state.Options.ErrorOption = OptionNumber(operand, value);
    else if (operand == "--log") logFile = value;
    else throw std::invalid_argument("import-excel does not know " + operand);
  }
  if (state.Workbooks.empty() || state.ScenarioText.empty())
    throw std::invalid_argument("import-excel takes FILE... and --scenario S");
  return state;
}

// Why the workbooks cannot be read or the log cannot be written over what the command reads or
// works on, before anything is imported.
std::optional<std::string> FilesRefusal(const Context& context, const exchange::ImportDataXLState& state,
                                        const std::string& logFile) {
  // Starts from the model database, its working copy and any sidecar, then adds every workbook, so
  // the log may not replace one of them. Without --log only the workbooks are checked, and the
  // first refusal is returned.
  std::vector<folders::FileInUse> inputs = context.modelFiles;
  for (const exchange::ImportWorkbook& workbook : state.Workbooks) {
    if (const auto refused = InputFileRefusal(workbook.path)) return refused;
    inputs.push_back({workbook.path, "the workbook"});
  }
  if (!logFile.empty()) return folders::WriteRefusal(logFile, inputs);
  return std::nullopt;
}

CommandResult ImportExcelCommand(Context& context, const std::vector<std::string>& operands) {
  std::optional<std::string> regions;
  std::string logFile;
  exchange::ImportDataXLState state = DialogState(context, operands, regions, logFile);
  if (const auto refused = FilesRefusal(context, state, logFile)) return Refused(*refused);
  if (const auto refused = TargetScenarioRefusal(context.model, state.ScenarioText, true)) return Refused(*refused);
  // The logs go to the work folder under the driver's own folder.
  folders::SetProgramRoot(context.workFolder);
  // The run's log is read back from this same folder further down.
  fs::create_directories(exchange::WorkFolderPath(context.settings));
  // Stays alive to the end of the function, so the dialog and the run have a home page for as long
  // as they work.
  const HeadlessHome home(context.services);
  exchange::ImportDataXLDialog dialog(context.services.Prompt(), context.model,
                                      {});  // --regions narrows the regions: no picker is asked
  dialog.SetState(state);
  if (regions) {
    // Regions... narrowing the examined regions to some the workbooks name.
    if (!dialog.ExamineExcelFiles()) throw std::runtime_error("the workbooks could not be examined");
    // The examination fills in the found regions in the dialog's own state, so that state is
    // fetched again, narrowed and handed back. Setting the selection on the earlier copy would
    // lose them.
    state = dialog.State();
    state.SelectedRegions = ListUtils::SplitCommaList(*regions);
    const auto unnamed = [](const std::string& name) { return "the workbooks name no region " + name; };
    // With workbooks naming R1 and R2, `--regions R1,R9` is refused because of R9, before the
    // import starts.
    if (const auto refused = ChoiceRefusal("--regions", *regions, state.SelectedRegions, state.FoundRegions, unnamed))
      return Refused(*refused);
    dialog.SetState(state);
  }
  scenarios::Selection selection;  // the headless run has no lists to select from
  exchange::ImportDataXLRun run(context.services, context.model, context.settings, selection, dialog,
                                {.Progress = &context.progress});

  // A log to write holds the import's commit until it is written: nothing is committed that ends in
  // an error.
  std::optional<dao::TransactionGuard> untilLogged;
  // Begun before the click, so the import's own transaction runs inside this one. Without --log
  // there is no outer transaction and the import's commit is final.
  if (!logFile.empty()) untilLogged.emplace(context.db);
  context.progress.Event("begin");
  run.cmdOK_Click();
  context.progress.Event("end");

  CommandResult result;
  result.committed = run.Committed();
  result.outcome = result.committed ? "committed" : "rolled back";
  result.counts = true;
  // Counts are summed over the workbooks, so 10 and 5 good records give 15, while the reason is
  // the first one that is not empty.
  for (const DataImport::ExcelImportResult& imported : run.Results()) {
    result.good += imported.ImportCount;
    result.bad += imported.ErrorCount;
    result.lines.push_back("workbook: " + imported.Outcome);
    result.lines.push_back("format: " + std::to_string(imported.Format));
    result.lines.push_back("skipped: " + std::to_string(imported.SkippedSheets));
    if (result.reason.empty()) result.reason = imported.Reason;
  }
  // More than one workbook leaves its overall result in a summary log; a single one has just its
  // own.
  const bool several = state.Workbooks.size() > 1;
  result.log = ReadWholeFile(folders::JoinPath(exchange::WorkFolderPath(context.settings),
                                           several ? exchange::kSummaryLogName : "ImportDataExcel.log"));
  if (untilLogged) {
    std::string error;
    // The log is written even when the import rolled back. The guard then commits, but the result
    // stays uncommitted.
    if (folders::WriteWholeFile(logFile, result.log, error)) {
      untilLogged->Commit();
      result.lines.push_back("log file: " + logFile);
    } else {
      untilLogged->Rollback();
      result.lines.push_back("log file not written: " + error);
      // The write error becomes the reason only if the import had succeeded; otherwise the
      // import's own reason stands. This has to be tested before `committed` is cleared.
      if (result.committed) result.reason = error;
      result.committed = false;
      result.outcome = "rolled back";
    }
  }
  return result;
}

// An input imported as a workbook into BASE of every region, with questions given their safe
// answer: the run must end with its transaction closed, its log complete and its counts whole.
int ExcelTarget(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = FuzzScratchFolder();
  const std::string book = WriteFuzzInput("input.xlsx", data, size);
  dao::Database& db = FuzzDatabase();
  AnswersPrompt prompt;
  // The depth is compared with its value at the start and not with zero, so the check also holds
  // inside a transaction opened by the caller.
  const int depth = db.TransactionDepth();
  DataImport::ExcelImportOptions options;
  options.TargetScenario = "BASE";
  options.LogPath = (folder / "excel.log").string();
  options.SelectedRegions = AllRegions(db);
  options.ErrorOption = DataImport::kImportErrorFreeFiles;
  const TableContents before = ContentsOf(db, {"tblTDATA"});
  const DataImport::ExcelImportResult result = ImportOneWorkbook(prompt, FuzzModel(), FuzzSettings(), book, options);
  Require(db.TransactionDepth() == depth, "the workbook's transaction is closed");
  Require(result.ImportCount >= 0 && result.ErrorCount >= 0 && result.SkippedSheets >= 0, "counts are not negative");
  // Going from 40 rows to 43 needs at least 3 records counted good. More are allowed, because not
  // every good record has to add a row to this table.
  Require(ContentsOf(db, {"tblTDATA"}).at("tblTDATA").first - before.at("tblTDATA").first <= result.ImportCount,
          "each time-series row added is a record counted good");
  // The time line is looked for as the sign that the import got as far as finishing its log.
  Require(ReadWholeFile(options.LogPath).find("Time taken for Import Model Data from Excel = ") != std::string::npos,
          "the log is complete");
  return 0;
}

}  // namespace

void RegisterExcelCommands() { RegisterCommand("import-excel", ImportExcelCommand); }

// Kept apart from the command's registration because targets go into the fuzz registry, not the
// command map.
void RegisterExcelFuzzTarget() { RegisterFuzzTarget("excel", ExcelTarget, GeneratedWorkbooks); }

}  // namespace xchg
