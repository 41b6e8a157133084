/*
 * Imports the results file of one highlighted case into the model and brings the home page up to
 * date with the outcome. The command clears the message in the shared RunState, and the import
 * step then appends its outcome to that text, marks rows of the case list and notes any error log
 * written. The flags of the same RunState decide whether a missing file ends the command, where
 * progress is shown and whether a closing message appears. Compacting the database comes after all
 * other database work, and only the closing message and the error log viewer follow it.
 */
#include "runs/forms/import_case_command.h"

#include <QApplication>

#include <memory>
#include <optional>

#include "core/error_text.h"
#include "core/external_viewers.h"
#include "core/line_break.h"
#include "core/settings.h"
#include "database/overwrite_refusal.h"
#include "database/session_port.h"
#include "database/universal_settings.h"
#include "platform/dao/value_format.h"
#include "platform/prompt/prompt.h"
#include "platform/settings/user_settings.h"
#include "regions/case_files.h"
#include "runs/import_error_log.h"
#include "runs/results_import.h"
#include "runs/run_folders.h"
#include "runs/run_state.h"
#include "runs/stem_cases.h"
#include "scenarios/case_status.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page.h"
#include "services/services.h"
#include "widgets/frm_show_progress.h"

namespace runs {

namespace {

// Column of lvCases that takes the creation date; the status column has its own constant in
// scenarios.
constexpr int kCreatedColumn = 3;

// The progress of one step: the progress window, or the batch dialog's label while a batch runs.
class StepProgress {
 public:
  // In a batch run no window is made and Get falls back to the run's BatchProgress. Otherwise the
  // window lives exactly as long as this object, so the scope of a StepProgress decides when it
  // goes away. The RunState is held by reference and must outlive it.
  StepProgress(const RunState& run, const std::string& userInfo, bool cancellable) : run_(run) {
    if (run.BatchRun) return;
    window_ = std::make_unique<frmShowProgress>(QApplication::activeWindow());
    window_->ShowWindowModal(userInfo, cancellable);
  }
  // May be null in a batch run that has set no BatchProgress, so a caller that uses the pointer
  // itself has to test it.
  core::Progress* Get() const { return window_ ? window_.get() : run_.BatchProgress; }

 private:
  const RunState& run_;
  std::unique_ptr<frmShowProgress> window_;
};

// The case's row of lvCases shows its status (its picture, its creation date and its status text)
// and becomes the current row.
void ShowCaseStatus(scenarios::HomePage& home, dao::Database& db, const std::string& caseName,
                    scenarios::CaseStatus status) {
  scenarios::ListView& cases = home.lvCases();
  const std::optional<int> row = cases.Snapshot().Find(caseName);
  // A case that is not in the list is passed over, and the current row stays where it was.
  if (!row) return;
  cases.SetCurrentRow(row);
  const scenarios::CaseStatusLook look = scenarios::LookOf(status);
  const dao::Value created = db.Scalar("SELECT CreateDate FROM tblCases WHERE CaseName = ?", {caseName});
  cases.SetIcon(*row, look.icon);
  // In this format mm is the month and nn the minutes: 5 March 2024 at 14:07 reads 2024/03/05
  // 14:07.
  cases.SetColumnText(*row, kCreatedColumn, dao::FormatValue(created, "yyyy/mm/dd hh:nn"));
  cases.SetColumnText(*row, scenarios::kCaseStatusColumn, look.text);
}

// The home page after the import: each filled case imported, highlighted alone, clicked, and added
// to the selected cases.
void ShowCasesImported(ui::Prompt& prompt, scenarios::HomePage& home, dao::Database& db,
                       scenarios::Selection& selection, const std::vector<std::string>& cases) {
  // The order matters: cmdAddCase_Click is given no case name, so the case must be highlighted
  // alone before the call. After several cases the last one stays highlighted.
  for (const std::string& caseName : cases) {
    ShowCaseStatus(home, db, caseName, scenarios::CaseStatus::Imported);
    scenarios::SetCaseAsSingleSelectedCaseInCasesListview(prompt, home, caseName);
    scenarios::EnableCaseMoveButtons(home, true);
    scenarios::cmdAddCase_Click(prompt, home, db, selection);
  }
}

// The results period columns of a MARKAL-family case come from its EndYearOpt and CollapseFlag,
// fields that the databases of this program do not have.
[[noreturn]] void MarkalResultsPeriods() {
  // The exception leaves ImportSelectedCase and is shown by the catch block of
  // cmdHomeImportCase_Click, which ends the command there.
  throw dao::DbError(dao::err::kItemNotFound,
                     "The results periods of a MARKAL-family case (EndYearOpt, CollapseFlag) are not available.");
}

struct CaseImport {
  std::string title;  // of the closing message
  // Takes a path only when the log was really written; while it is empty the closing message makes
  // no offer to view logs.
  std::vector<std::string> errorFiles;
};

// Steps 3 to 9: false when the user's import ends at a missing file.
bool ImportSelectedCase(ui::Prompt& prompt, scenarios::HomePage& home, const database::OpenModel& model,
                        const core::Settings& settings, scenarios::Selection& selection, RunState& run,
                        const std::string& caseName, CaseImport& result) {
  dao::Database& db = database::DatabaseOf(model);
  bool multiRegion = false;
  // Also sets multiRegion, which the file check and both file names below depend on, so this call
  // has to come first.
  const std::vector<std::string> regions = modMultiRegion::GetCaseRegions(db, caseName, true, multiRegion);
  ImportTarget target{caseName, {}};
  // A case with a StateOfWorld is imported through its stem, and the title then names the stem:
  // for stem ABC it ends in "Stochastic Stem ABC-*". Otherwise the stem stays empty and the case
  // stands for itself.
  if (!db.Scalar("SELECT StateOfWorld FROM tblCases WHERE CaseName = ?", {caseName}).IsNullOrEmpty())
    target.stem = StemOfCase(caseName);
  result.title = "Manual Import of Results for " +
                 (target.Stochastic() ? "Stochastic Stem " + target.stem + "-*" : "Case " + caseName);

  std::vector<std::string> found;
  std::string missing;
  const std::string workPath = GamsWorkPath(settings);
  if (!modMultiRegion::CheckCaseFilesExist(prompt, core::IsTimesFamily(settings.Family), workPath,
                                           target.RunName(), regions, kResultsExtension, found, multiRegion,
                                           !run.AutomaticImport, missing)) {
    run.ImportMessage += kLineBreak + std::string("The *.ZOT file associated with Case ") + caseName +
                         " is missing!  Import not attempted.";
    // An automatic import returns true, so the caller still gives its closing message with the
    // text just added. An import by the user returns false, and the caller stops without one.
    return run.AutomaticImport;
  }
  // Placed after the file check, so a missing results file is reported as such for every model
  // family, and before anything is imported.
  if (!core::IsTimesFamily(settings.Family)) MarkalResultsPeriods();

  const std::string file =
      modMultiRegion::GetCaseFileName(workPath, target.RunName(), "", kResultsExtension, multiRegion);
  // Declared outside the block so that it outlasts the progress window, which is gone before the
  // outcome is handled.
  ImportOutcome outcome;
  {
    StepProgress progress(run, "Importing Results for " + target.Label() + "." + kLineBreak + "Please wait ...", true);
    outcome = ImportCaseResults(prompt, model, file, target, progress.Get());
  }
  // Tested before the verdict: a cancelled import writes no error log and changes no row of the
  // case list.
  if (outcome.cancelled) {
    run.ImportMessage += kLineBreak + std::string("Import cancelled: the results of ") + target.Label() +
                         " are as they were.";
    return true;
  }
  if (!outcome.Verdict()) {
    const std::string errorFile = modMultiRegion::GetCaseFileName(workPath, target.RunName(), "", "ERR", multiRegion);
    if (WriteImportErrorLog(prompt, errorFile, outcome.errorText,
                            database::FilesInUse(&model, {{file, "the results file"}})))
      result.errorFiles.push_back(errorFile);
  }
  run.ImportMessage += kLineBreak + outcome.Message();
  // Runs whatever the verdict was, so cases that were filled are marked and selected even when an
  // error log was written.
  ShowCasesImported(prompt, home, db, selection, outcome.filledCases);
  // Kept cases only get their status shown; they are not added to the selected cases.
  for (const std::string& caseName : outcome.keptCases)
    ShowCaseStatus(home, db, caseName, scenarios::CaseStatus::NotImported);
  return true;
}

// Repairs and compacts the model database when the user's setting asks for it: true when done.
bool RepairAndCompact(const RunState& run, database::SessionPort& session) {
  const std::string setting = settings::GetSetting(kRunModelOptionSection, kAutoRepairAndCompactKey,
                                                   kAutoRepairAndCompactDefault);
  // Leaves before any progress is shown, so with the setting off the user sees nothing of this
  // step.
  if (!basGlob::IsTrueText(dao::Value(setting))) return false;
  StepProgress progress(run, std::string("Repairing and Compacting the Database") + kLineBreak + "Please wait ...", false);
  if (core::Progress* shown = progress.Get()) shown->Show("Repairing and Compacting the Database", -1);
  return session.CompactAndReopen().compacted;
}

}  // namespace

// Works in two stages. The import runs under a busy cursor inside a try block, where an exception
// is shown to the user and ends the command. Then come the optional compacting and the closing
// message, which a batch import skips. Of several highlighted cases only the first is imported.
void cmdHomeImportCase_Click(ui::Prompt& prompt, scenarios::HomePage& home, const database::OpenModel& model,
                             const core::Settings& settings, scenarios::Selection& selection,
                             database::SessionPort& session, launcher::Launcher* launcher, RunState& run) {
  // The import step only appends to this text, so what an earlier import left must go first.
  run.ImportMessage.clear();
  CaseImport result{"Manual Import of Results for Case ", {}};
  {
    ui::BusyCursor busy(prompt);
    try {
      if (home.CaseFlags().mbCaseSelected) {
        const std::vector<std::string> selected = scenarios::GetSelectedCaseNames(home);
        if (!selected.empty() &&
            !ImportSelectedCase(prompt, home, model, settings, selection, run, selected.front(), result))
          return;
      }
    } catch (const std::exception& error) {
      const core::ErrorInfo info = core::ErrorOf(error);
      prompt.Say("Unexpected error in frmHome::cmdImportCase_Click: " + std::to_string(info.number) + " " +
                     info.description + "  Please contact Veltrane.",
                 ui::Buttons::OK, ui::Icon::Exclamation);
      return;
    }
  }
  // A batch import ends here without compacting or a closing message; its text stays in
  // run.ImportMessage.
  if (run.BatchImport) return;

  const std::string title =
      run.ImportResultsAutomatically ? "Model Run and Automatic Import of Results" : result.title;
  // An automatic import puts the end message of the GAMS run before the import's own text.
  std::string message = run.AutomaticImport ? run.GamsEndMessage + kLineBreak + run.ImportMessage : run.ImportMessage;
  // Compacting reopens the database, so keep steps that read the model above this line. The
  // sentence is added only when the compacting was done.
  if (RepairAndCompact(run, session))
    message += std::string(kLineBreak) + kLineBreak + "Automatic Repair and Compact of the Database was carried out.";
  if (result.errorFiles.empty()) {
    prompt.Say(message, ui::Buttons::OK, ui::Icon::Information, title);
    return;
  }
  message += std::string(kLineBreak) + kLineBreak + "View error log file(s)?";
  // The launcher is asked for only after a Yes, so an import without one can still run and report.
  if (prompt.Say(message, ui::Buttons::YesNo, ui::Icon::Information, title) == ui::Answer::Yes)
    for (const std::string& file : result.errorFiles)
      modFormUtilities::DisplayTextEditor(prompt, services::Need(launcher, "Launcher"), settings.TextEditorPath, file);
}

}  // namespace runs
