/*
 * Drives a two-step import in which external command files do the processing and the program waits
 * by polling. A step checks its inputs, fixes the file names in members, writes and starts the
 * relay, and returns at once; Poll later finds the marker and hands over to AfterRun1 or
 * AfterRun2. Run 1 supplies lengths, periods and checks, which may lead to a new database; run 2
 * supplies the scenario file that is imported after a question. The members set by run 1, such as
 * sparse_, check_ and createdHere_, shape run 2 and its import, so step 2 needs a completed step
 * 1.
 */
#include "newdb/gamsdd/times_gams_dd_import.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "core/error_text.h"
#include "core/gams_source_files.h"
#include "core/import_fields.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "database/overwrite_refusal.h"
#include "database/schema_queries.h"
#include "database/session_port.h"
#include "database/universal_settings.h"
#include "newdb/dd_text_extraction.h"
#include "newdb/gamsdd/dd_scenario_import.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "runs/relay_files.h"
#include "runs/run_folders.h"

namespace newdb {

namespace {

namespace fs = std::filesystem;

// The marker only tells that a run has ended. Whether it succeeded is judged by the result file
// that InitiateRun deletes beforehand.
std::string MarkerName(int run) { return run == 1 ? "END_IMPDD1.TXT" : "END_IMPDD2.TXT"; }

// The marker of the run in the folder, its name in any letter case.
bool MarkerFound(const std::string& folder, int run) {
  const std::string wanted = modUtilities::UpperCase(MarkerName(run));
  std::error_code error;
  // With an error code given, a folder that can't be read yields an empty iteration instead of an
  // exception, so the answer is then "not found" and the next tick tries again.
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (modUtilities::UpperCase(entry.path().filename().string()) == wanted) return true;
  return false;
}

// A file that is not there is no error, which is the usual case on a first run.
void RemoveFile(const std::string& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

void Say(ui::Prompt& prompt, const std::string& text, const std::string& title, ui::Icon icon) {
  prompt.Say(text, ui::Buttons::OK, icon, title);
}

void Show(ui::Prompt& prompt, const Refusal& refusal) {
  Say(prompt, refusal.text, refusal.title, ui::Icon::Exclamation);
}

// The import's unexpected failures are worded with " - " between the procedure and the number.
void ShowUnexpected(ui::Prompt& prompt, const std::string& procedure, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  core::ShowWarning(prompt, "Unexpected error in frmImportTIMESGAMSDD::" + procedure + " - " +
                                std::to_string(info.number) + " " + info.description + "\nPlease contact Veltrane!");
}

// Years are joined without blanks, so 2010 and 2020 give "2010,2020", and no years give "". The
// result is compared as text with the period strings read after run 1, so the format must match
// theirs exactly.
std::string YearsJoined(const std::vector<std::int32_t>& years) {
  std::string text;
  for (const std::int32_t year : years) text += (text.empty() ? "" : ",") + std::to_string(year);
  return text;
}

}  // namespace

std::string RelayFileName(int run) { return run == 1 ? "ZORIMPDD1.CMD" : "ZORIMPDD2.CMD"; }

// The prompt, settings and starter are held by reference and the session and launcher as plain
// pointers, so the caller must keep them alive as long as this object.
ImportTIMESGAMSDD::ImportTIMESGAMSDD(ui::Prompt& prompt, core::Settings& settings, CurrentModelOf model,
                                     database::SessionPort* session, launcher::Launcher* launcher,
                                     launcher::RunStarter& starter, NewDatabaseChooser chooser)
    : prompt_(prompt),
      settings_(settings),
      model_(std::move(model)),
      session_(session),
      launcher_(launcher),
      starter_(starter),
      chooser_(std::move(chooser)) {}

// Setting the same text again keeps step 1 done; only a real change calls for a new run 1.
void ImportTIMESGAMSDD::SetDDText(const std::string& text) {
  if (text != ddText_) step1Done_ = false;
  ddText_ = text;
}

void ImportTIMESGAMSDD::SetRunText(const std::string& text) {
  if (text != runText_) step1Done_ = false;
  runText_ = text;
}

// False while a run is awaited, because starting another step would overwrite the paths and file
// names that Poll and the After methods still need.
bool ImportTIMESGAMSDD::Step1Enabled() const {
  return !Waiting() && !scenarioText_.empty() && !runText_.empty() && !ddText_.empty();
}

bool ImportTIMESGAMSDD::Step2Enabled() const { return step1Done_ && Step1Enabled(); }

InputFocus ImportTIMESGAMSDD::Step1() { return StartStep(1); }
InputFocus ImportTIMESGAMSDD::Step2() { return StartStep(2); }

// The returned focus is only meaningful for a failed input check. When the relay can't be made or
// started, InitiateRun has already shown a warning, and None is returned just as after a good
// start.
InputFocus ImportTIMESGAMSDD::StartStep(int step) {
  try {
    const std::optional<InputProblem> problem =
        CheckImportTIMES_GAMS_DDInputs(runs::GamsSourcePath(settings_), folders::ProgramPath(settings_.WorkFolder),
                                       ddText_, runText_);
    if (problem) {
      Say(prompt_, "Exiting Import Step" + std::to_string(step) + " because " + problem->message, problem->title,
          ui::Icon::Exclamation);
      return problem->focus;
    }
    SetImportFileNames(step);
    InitiateRun(step);
  } catch (const std::exception& error) {
    // An exception may have left the busy state on, so it is cleared before the message is shown.
    prompt_.SetBusy(false);
    ShowUnexpected(prompt_, "cmdStep" + std::to_string(step) + "_Click", error);
  }
  return InputFocus::None;
}

// Takes a copy of the names for the run about to start, so text edited during the wait does not
// change which files are handled afterwards.
void ImportTIMESGAMSDD::SetImportFileNames(int step) {
  ddFile_ = modUtilities::TrimBlanks(ddText_);
  ddFolder_ = DDFolderOf(ddFile_);
  impName_ = IMPNameOf(ddFile_);
  workPath_ = folders::ProgramPath(settings_.WorkFolder);
  // Run 1 does not use a scenario, so the target is fixed only when step 2 starts.
  if (step == 2) scenario_ = modUtilities::TrimBlanks(scenarioText_);
}

// False means that nothing is awaited: importRun_ is set only after the relay was written and
// started, so a failure leaves the step buttons usable.
bool ImportTIMESGAMSDD::InitiateRun(int run) {
  const std::string relay = RelayFileName(run);
  const std::vector<std::string> words =
      run == 1 ? Run1Arguments(ddFile_, runs::GamsSourcePath(settings_), ddFolder_)
               : Run2Arguments(ddFile_, impName_, scenario_, sparse_, digits_, runs::GamsSourcePath(settings_),
                               ddFolder_);
  const char* script = run == 1 ? core::kImportDDScript1 : core::kImportDDScript2;
  if (!modRunModelUtils::CreateZorRunShellFile(prompt_, settings_, settings_.WorkFolder, relay, script, words, false,
                                               database::FilesInUse(model_()))) {
    core::ShowWarning(prompt_, "Exiting InitiateImportTIMES_GAMS_DD_Run" + std::to_string(run) +
                                   " because unable to create command file " + relay +
                                   " needed for processing DD file!");
    return false;
  }
  // A marker left by an earlier run would make the next Poll take this run as finished at once, so
  // it must go before the relay starts.
  RemoveFile(folders::JoinPath(workPath_, MarkerName(run)));
  // The reference selects the member that the matching After method tests later. For run 2 with
  // impName_ "MODEL" it becomes MODEL.IMP in the work folder; the old file is deleted so that its
  // presence afterwards proves this run made it.
  std::string& successFile = run == 1 ? maxItemLenFile_ : impFile_;
  successFile = folders::JoinPath(workPath_, run == 1 ? "MAXITEMLEN.TXT" : impName_ + ".IMP");
  RemoveFile(successFile);
  const launcher::RunStart started = starter_.Start(folders::JoinPath(workPath_, relay), workPath_);
  if (!started.Ok()) {
    core::ShowWarning(prompt_, "Exiting InitiateImportTIMES_GAMS_DD_Run" + std::to_string(run) +
                                   " because unable to start " + relay + ": " + started.error);
    return false;
  }
  importRun_ = run;
  const std::string fileName = folders::GetFileName(ddFile_);
  SetProgress(run == 1 ? "Initiating Import TIMES GAMS DD run 1 to carry out preliminary processing of " + fileName + "."
                       : "Initiating GAMS run to process DD file " + fileName);
  return true;
}

// Three cases do nothing: an earlier tick still being handled, no run awaited, and a marker not
// yet there. The folder is searched last, only when the two cheap tests have passed.
bool ImportTIMESGAMSDD::Poll() {
  if (polling_ || importRun_ == 0 || !MarkerFound(workPath_, importRun_)) return false;
  polling_ = true;
  const int run = importRun_;
  // The wait ends before the results are handled, so the marker is handled once even if the
  // handling fails. The handlers show messages during which the timer may tick again; polling_
  // keeps such a tick out.
  importRun_ = 0;
  try {
    run == 1 ? AfterRun1() : AfterRun2();
  } catch (const std::exception& error) {
    // Caught here so that polling_ is reset below; otherwise every later tick would be ignored.
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt_, std::to_string(info.number) + " " + info.description);
  }
  polling_ = false;
  return true;
}

void ImportTIMESGAMSDD::AfterRun1() {
  if (!folders::FileExists(maxItemLenFile_)) {
    // Step 1 may have been done by an earlier run, whose results no longer count after this
    // failure.
    step1Done_ = false;
    SetProgress("Import TIMES GAMS DD run 1 failed - check file " + folders::JoinPath(workPath_, "RUNIMPDD1.LST") + ".");
    core::ShowWarning(prompt_, progress_ + kLineBreak + kLineBreak +
                                   "If unable to resolve why Import TIMES GAMS DD run 1 failed, contact Veltrane!");
    return;
  }
  SetProgress("Finished Import TIMES GAMS DD run 1 to carry out preliminary processing of " +
              folders::GetFileName(ddFile_) + ".");
  // The only place where step 1 becomes done: the run's files were readable, no refusal applied, a
  // requested database was created and the user accepted any differences in periods.
  step1Done_ = CompleteImportStep1();
}

void ImportTIMESGAMSDD::AfterRun2() {
  if (!folders::FileExists(impFile_)) {
    SetProgress("Import TIMES GAMS DD run 2 failed - check file " + folders::JoinPath(workPath_, "RUNIMPDD2.LST") + ".");
    core::ShowWarning(prompt_, progress_ + kLineBreak + kLineBreak +
                                   "If unable to resolve why the Import TIMES GAMS DD run 2 failed, contact Veltrane!");
    return;
  }
  SetProgress("Finished Import TIMES GAMS DD run 2 to carry out processing of " + folders::GetFileName(ddFile_) + ".");
  const std::string listing = folders::JoinPath(workPath_, "RUNIMPDD2.LST");
  // Lines that were not held are only reported; the question about importing follows in either
  // case.
  if (const auto warning = NotHeldWarning(NotHeldLines(listing), listing)) Show(prompt_, *warning);
  // Any answer but Yes keeps the scenario file on disk and leaves the database as it is.
  const ui::Answer answer = prompt_.Say("Text file " + impFile_ + " created on disk for importing into scenario " +
                                            scenario_ + "." + kLineBreak + "Proceed with import?",
                                        ui::Buttons::YesNo, ui::Icon::Question, "Proceed with import?");
  if (answer == ui::Answer::Yes) {
    CarryOutImportOfIMPFile();
    return;
  }
  Say(prompt_, "Use the Import Scenario facility if you later wish to import " + impFile_ + " into ZORVEL.", "",
      ui::Icon::Information);
}

// The order protects the open database: information is read and refusals are tested before a new
// database takes its place. The comparison comes last because it must see the database that will
// receive the import, new or old.
bool ImportTIMESGAMSDD::CompleteImportStep1() {
  std::string message;
  if (!GetInformationFromTIMES_GAMS_DD_Run1(message)) {
    Say(prompt_,
        "There was a problem getting information from TIMES GAMS DD Run 1:" + std::string(kLineBreak) + kLineBreak +
            message,
        "Insufficient information available from TIMES GAMS DD Run 1", ui::Icon::Information);
    return false;
  }
  if (const auto refusal = RefusalAfterRun1()) {
    Show(prompt_, *refusal);
    return false;
  }
  if (newDatabase_) {
    if (!CreateNewDatabaseFromDDInfo(message)) {
      Say(prompt_,
          "There was a problem Creating the New Database from DD information:" + std::string(kLineBreak) + kLineBreak +
              message,
          "Problem Creating New Database", ui::Icon::Information);
      return false;
    }
  }
  return CompareDDInfoWithCurrentDatabase();
}

bool ImportTIMESGAMSDD::GetInformationFromTIMES_GAMS_DD_Run1(std::string& message) {
  try {
    std::string lengthError, dataError, resultsError;
    const std::string length = GetStringFromFile(workPath_, false, "MAXITEMLEN", "MAXITEMLEN.TXT", lengthError);
    // The number is limited before rounding because 1e9 still fits an int, while a larger value in
    // the file could not be converted. A text of "24.6" gives 25, and an empty one gives 0.
    maxItemLen_ = length.empty() ? 0 : static_cast<int>(std::lround(std::clamp(ListUtils::ReadFieldNumber(length).value, -1e9, 1e9)));
    resultsTimePeriods_ = GetStringFromFile(workPath_, true, "MILESTONYR", "MILESTONYR.TXT", resultsError);
    // Dense import has no data years of its own, so the milestone years serve for both and
    // DATAYEAR.TXT is not read.
    dataTimePeriods_ =
        sparse_ ? GetStringFromFile(workPath_, true, "DATAYEAR", "DATAYEAR.TXT", dataError) : resultsTimePeriods_;
    // The errors of all the files are gathered, so the user sees every problem at once. An empty
    // message is what counts as success.
    message = lengthError;
    for (const std::string* error : {&dataError, &resultsError})
      if (!error->empty()) message += kLineBreak + *error;
    return message.empty();
  } catch (const std::exception& error) {
    ShowUnexpected(prompt_, "GetInformationFromTIMES_GAMS_DD_Run1", error);
    return false;
  }
}

// The model is refused before any change when a region name is too long for any database, an item
// name too long for the widest template, or entries are in a second currency.
std::optional<Refusal> ImportTIMESGAMSDD::RefusalAfterRun1() {
  check_ = ReadDDCheck(CheckPath());
  // A new database has no template yet, so names are measured against the widest one here;
  // TemplateRefusal repeats the test with the width of the template chosen. Otherwise the limit is
  // the Item field of the open database.
  const int width =
      newDatabase_ ? kWidestItemTemplate
                   : basGlob::CurrentFieldSize(prompt_, database::DatabaseOf(Model()), "tblItems", "Item");
  if (auto refusal = NamesRefusal(check_, width, CheckPath())) return refusal;
  return CurrencyRefusal(check_, CheckPath());
}

std::optional<Refusal> ImportTIMESGAMSDD::TemplateRefusal(int templateItemWidth) const {
  return NamesRefusal(check_, templateItemWidth, CheckPath());
}

// False with a message when the user cancels, in which case the open database has not been
// switched. Other failures are raised and reach Poll.
bool ImportTIMESGAMSDD::CreateNewDatabaseFromDDInfo(std::string& message) {
  message.clear();
  // Copied before the switch, so that the folders of this session can be written back whatever
  // settings come with the new database.
  const std::string workFolder = settings_.WorkFolder;
  const std::string sourceFolder = settings_.GamsSourceFolder;
  const std::string gamsWorkFolder = settings_.GamsWorkFolder;
  // The DD and RUN files are added to the files in use, so the dialog can refuse to create the
  // database over its own sources.
  const std::optional<std::string> created =
      chooser_({maxItemLen_, impName_, dataTimePeriods_, resultsTimePeriods_,
                database::FilesInUse(model_(), {{ddFile_, "the DD file"},
                                                {modUtilities::TrimBlanks(runText_), "the RUN file"}})});
  if (!created) {
    message = "User Cancelled New Database Creation.";
    return false;
  }
  database::OpenModel* opened = database::RequiredSession(session_).SwitchMainDatabase(*created);
  // From here on the import may set the database's money unit from check_, which it does not do
  // for a database that existed before.
  createdHere_ = true;
  database::OpenModel& model = database::Required(opened);
  // The folders go both into the new database and into the settings in memory, so the two agree
  // and run 2 works in the same folder as run 1.
  basGlob::SetTblUniversalValue(prompt_, model, "ZorvelWorkPath", dao::Value(workFolder));
  basGlob::SetTblUniversalValue(prompt_, model, "GamsSourcePath", dao::Value(sourceFolder));
  basGlob::SetTblUniversalValue(prompt_, model, "GamsWorkPath", dao::Value(gamsWorkFolder));
  settings_.WorkFolder = workFolder;
  settings_.GamsSourceFolder = sourceFolder;
  settings_.GamsWorkFolder = gamsWorkFolder;
  return true;
}

// True when nothing differs or the user accepts; a No leaves step 1 not done.
bool ImportTIMESGAMSDD::CompareDDInfoWithCurrentDatabase() {
  const auto& periods = Model().Periods;
  // The comparison is exact text, so a different order or one additional year counts as a
  // difference.
  const bool dataDiffer = dataTimePeriods_ != YearsJoined(periods.PeriodYears);
  const bool resultsDiffer = resultsTimePeriods_ != YearsJoined(periods.ResultsPeriodYears);
  std::string text;
  if (dataDiffer && sparse_)
    text += std::string("You have specified Sparse import of TS Data, but the Data Time Periods in the Current ") +
            "Database do not match SET DATAYEAR in the TIMES GAMS DD." + kLineBreak +
            "If you proceed with the Import, Dense import of TS Data will occur." + kLineBreak + kLineBreak;
  if (resultsDiffer)
    text += std::string("The Results Time Periods in the Current Database do not match SET MILESTONYR ") +
            "in the *.RUN file." + kLineBreak +
            "If you proceed with the Import, parameters B and E (begining and ending of periods) " +
            "in the TIMES GAMS DD will be ignored and it will be your responsibility to define them " +
            "in the Current Database." + kLineBreak + kLineBreak;
  if (text.empty()) return true;
  const bool yes = prompt_.Say(text + "Do you wish to proceed with the Import?", ui::Buttons::YesNo,
                               ui::Icon::Information, "Import Warning Message") == ui::Answer::Yes;
  // Changed only after a Yes, as the message announced. InitiateRun passes sparse_ to run 2, which
  // is how the dense import comes about.
  if (yes && dataDiffer && sparse_) sparse_ = false;
  return yes;
}

// Needs the names and scenario fixed by step 2 and an open model. False covers both an import that
// was rolled back and an unexpected error, which is shown here and not raised.
bool ImportTIMESGAMSDD::CarryOutImportOfIMPFile() {
  ui::BusyCursor busy(prompt_);
  try {
    // The model's files as run 2 read them: the RUN file's sets, then the DD.
    const dd::ModelCalendar calendar = dd::ReadCalendar(
        {folders::JoinPath(workPath_, "ALL_TS.ZOR"), folders::JoinPath(workPath_, "MILESTONYR.ZOR"), ddFile_});
    // The money unit is left empty unless this import created the database, so an existing
    // database keeps its own.
    return ImportDDScenarioFile(prompt_, Model(),
                                {.impFile = impFile_,
                                 .scenario = scenario_,
                                 .logFolder = folders::ProgramPath(settings_.WorkFolder),
                                 .moneyUnit = createdHere_ ? check_.money : "",
                                 .progress = importProgress_,
                                 .calendar = calendar,
                                 .family = settings_.Family,
                                 .textEditor = settings_.TextEditorPath,
                                 .launcher = launcher_});
  } catch (const std::exception& error) {
    ShowUnexpected(prompt_, "CarryOutImportOfIMPFile", error);
    return false;
  }
}

}  // namespace newdb
