#pragma once
// The data dictionary import without its window: the state of the dialog and its two steps. Each
// step checks the inputs, writes its relay into the work folder and starts it through the run
// starter, without waiting; Poll, which the window's timer calls once a second (and tests call
// directly), looks for the run's marker and, once found, reads what the run left: after run 1 the
// model's longest name and periods, the refusals, the new or compared database; after run 2 the
// question and the import of the scenario file and its units into the target scenario.
//
// While a run is awaited both steps are disabled; Close ends the wait, the script goes on and
// leaves its files. A change of either file after step 1 makes step 1 not done, so that step 2
// never imports a file whose names, periods and currencies were not checked.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/progress.h"
#include "core/settings.h"
#include "database/open_model.h"
#include "database/session_port.h"
#include "newdb/gamsdd/dd_check.h"
#include "newdb/gamsdd/dd_import_inputs.h"
#include "platform/folders/files_in_use.h"
#include "platform/launcher/run_starter.h"
#include "platform/prompt/prompt.h"

namespace launcher {
class Launcher;
}

namespace newdb {

// What the new-database dialog is preset with, and the template width it must not go below.
struct NewDatabaseRequest {
  int maxItemLen = 0;
  std::string initialDescription;
  std::string dataTimePeriods;     // years joined by ","
  std::string resultsTimePeriods;
  // What the new database must not replace: the open model's files, the DD file and the RUN file.
  std::vector<folders::FileInUse> filesInUse;
};
// Shows the preset new-database dialog: the file of the database created, nothing when cancelled.
using NewDatabaseChooser = std::function<std::optional<std::string>(const NewDatabaseRequest&)>;

class ImportTIMESGAMSDD {
 public:
  // The open model, asked for at each use since creating a new database puts another in its place;
  // null while none is open.
  using CurrentModelOf = std::function<database::OpenModel*()>;

  // An import with the program's settings, whose folders it keeps when it creates a new database;
  // `session` opens the database it creates in place of the open one; `launcher` starts the text
  // editor that shows the import's logs (none: asking to see one raises naming it). It speaks
  // through `prompt`.
  ImportTIMESGAMSDD(ui::Prompt& prompt, core::Settings& settings, CurrentModelOf model,
                    database::SessionPort* session, launcher::Launcher* launcher, launcher::RunStarter& starter,
                    NewDatabaseChooser chooser);

  // --- The dialog's controls ---
  void SetDDText(const std::string& text);
  void SetRunText(const std::string& text);
  void SetScenarioText(const std::string& text) { scenarioText_ = text; }
  void SetSparse(bool sparse) { sparse_ = sparse; }
  bool Sparse() const { return sparse_; }
  void SetDigits(int digits) { digits_ = digits; }
  void SetCreateNewDatabase(bool create) { newDatabase_ = create; }
  // Where the scenario import reports its progress and takes a cancel.
  void SetImportProgress(core::Progress* progress) { importProgress_ = progress; }

  bool Step1Enabled() const;
  bool Step2Enabled() const;
  bool Step1Done() const { return step1Done_; }
  bool Waiting() const { return importRun_ != 0; }
  // The line of lblProgress.
  const std::string& Progress() const { return progress_; }

  // The step buttons: where the focus goes after a failed check.
  InputFocus Step1();
  InputFocus Step2();
  // One tick of the wait: true when the awaited run's marker was found and handled. A tick that
  // comes while an earlier one still shows a message does nothing.
  bool Poll();
  // Close: the wait ends.
  void Close() { importRun_ = 0; }

  // The files of the last step.
  const std::string& WorkPath() const { return workPath_; }
  const std::string& IMPName() const { return impName_; }
  const std::string& IMPFile() const { return impFile_; }
  const std::string& DDFolder() const { return ddFolder_; }
  int MaxItemLen() const { return maxItemLen_; }
  const std::string& DataTimePeriods() const { return dataTimePeriods_; }
  const std::string& ResultsTimePeriods() const { return resultsTimePeriods_; }

  // The refusal of a template whose item names are narrower than the model's, for the new-database
  // dialog's OK.
  std::optional<Refusal> TemplateRefusal(int templateItemWidth) const;

  // Reads the run-1 information; false with the reasons in `message`.
  bool GetInformationFromTIMES_GAMS_DD_Run1(std::string& message);
  // Imports the scenario file and its units in one transaction; true when committed.
  bool CarryOutImportOfIMPFile();

 private:
  InputFocus StartStep(int step);
  void SetImportFileNames(int step);
  bool InitiateRun(int run);
  void AfterRun1();
  void AfterRun2();
  bool CompleteImportStep1();
  std::optional<Refusal> RefusalAfterRun1();
  bool CreateNewDatabaseFromDDInfo(std::string& message);
  bool CompareDDInfoWithCurrentDatabase();
  void SetProgress(std::string text) { progress_ = std::move(text); }
  std::string CheckPath() const { return workPath_ + "/DDCHECK.TXT"; }
  // The open model; raises error 91 while none is open.
  database::OpenModel& Model() const { return database::Required(model_()); }

  ui::Prompt& prompt_;
  core::Settings& settings_;
  CurrentModelOf model_;
  database::SessionPort* session_;
  launcher::Launcher* launcher_;
  launcher::RunStarter& starter_;
  NewDatabaseChooser chooser_;
  core::Progress* importProgress_ = nullptr;

  std::string ddText_;
  std::string runText_;
  std::string scenarioText_ = "BASE";
  bool sparse_ = true;
  int digits_ = 8;
  bool newDatabase_ = true;

  int importRun_ = 0;  // the run awaited, 0 when none
  bool polling_ = false;
  bool step1Done_ = false;
  bool createdHere_ = false;  // the open database was created by this import
  DDCheck check_;             // what run 1 found of the model's names and currencies
  std::string workPath_;
  std::string ddFile_;
  std::string ddFolder_;
  std::string impName_;
  std::string scenario_;
  std::string maxItemLenFile_;
  std::string impFile_;
  int maxItemLen_ = 0;
  std::string dataTimePeriods_;
  std::string resultsTimePeriods_;
  std::string progress_;
};

// The relay's name and its script, by run.
std::string RelayFileName(int run);

}  // namespace newdb
