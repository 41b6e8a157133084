/*
 * Runs one update of a ZORVEL database from a workbook, as a chain of steps that each need the one
 * before. The database is opened, its version checked and its columns widened before the workbook
 * is read; the commands then run against both. The open database, the sheet and its date system
 * are members shared by the steps, and CloseUpdateObjects releases the first two at every way out.
 * A failed check tells the user and returns false, while an unexpected error is passed on as an
 * exception.
 */
#include "newdb/zor_update.h"

#include <QFileInfo>

#include "core/error_text.h"
#include "core/external_viewers.h"
#include "database/schema_version.h"
#include "database/universal_settings.h"
#include "newdb/system_table_update.h"
#include "platform/dao/db_error.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "platform/workbook/workbook.h"
#include "services/services.h"

namespace newdb {

namespace {

void Refuse(ui::Prompt& prompt, const std::string& text, const std::string& title) {
  prompt.Say(text, ui::Buttons::OK, ui::Icon::Exclamation, title);
}

// `size` is the least width the column must have, not an exact one; a wider column is left alone.
struct Widening {
  const char* table;
  const char* field;
  int size;
};

constexpr Widening kWidenings[] = {{"tblParamResults", "Description", 100}, {"tblGAMSTOZORVEL", "GAMSParam", 20}};

// The version of a DbValue, nothing when it is no dotted number.
std::optional<std::int32_t> VersionOf(const dao::Value& value) {
  // Null, empty and unreadable versions all give nothing, so the caller has a single test for "not
  // our database". Only DbError is caught; another exception goes on to the caller.
  if (value.IsNullOrEmpty() || value.ToText().empty()) return std::nullopt;
  try {
    return modDatabase::GetVersionNumber(value.ToText());
  } catch (const dao::DbError&) {
    return std::nullopt;
  }
}

// Writes the log whole; the reason when it could not be written.
std::optional<std::string> WriteLog(const std::string& path, const std::string& text) {
  folders::FileWriter file;
  std::string error;
  if (!file.Open(path, error)) return error;
  file.Write(text);
  if (!file.Commit(error)) return error;
  return std::nullopt;
}

}  // namespace

bool FileExists(const std::string& name) { return !name.empty() && QFileInfo(QString::fromStdString(name)).isFile(); }

std::string UpdateLogPath(const core::Settings& settings) {
  return folders::JoinPath(folders::ProgramPath(settings.WorkFolder), "UpdateSystemTables.log");
}

// OpenAndCheckDatabase closes the target itself when it refuses, so only the later refusals close
// it here. The widening comes before the command transaction, so rolling the commands back does
// not undo it.
UpdateOutcome ZorUpdateRun::UpdateSystemTables(const std::string& databaseFile, const std::string& workbookFile,
                                               const core::Settings& settings) {
  try {
    if (!OpenAndCheckDatabase(databaseFile, settings.MinDatabaseVersion)) return UpdateOutcome::DatabaseRefused;
    if (!WidenColumns(databaseFile)) {
      CloseUpdateObjects();
      return UpdateOutcome::DatabaseRefused;
    }
    if (!OpenUpdateWorkbook(workbookFile)) {
      CloseUpdateObjects();
      return UpdateOutcome::WorkbookRefused;
    }
    ProcessUpdateWorkbook(UpdateLogPath(settings), settings.TextEditorPath);
    return UpdateOutcome::Completed;
  } catch (...) {
    CloseUpdateObjects();
    throw;
  }
}

// This also runs while another exception is being handled, so an error from Close is swallowed to
// let the first one reach the caller. The pointer is reset even then, which makes a second call do
// nothing.
void ZorUpdateRun::CloseUpdateObjects() {
  sheet_.reset();
  if (target_) {
    try {
      target_->Close();
    } catch (...) {
    }
    target_.reset();
  }
}

bool ZorUpdateRun::OpenAndCheckDatabase(const std::string& file, const std::string& minDatabaseVersion) {
  if (!FileExists(file)) {
    Refuse(prompt_,
           "The specified ZORVEL Database does not exist. Please provide a valid ZORVEL Database filename.",
           "ZORVEL Database does not exist");
    return false;
  }
  dao::Value version;
  // Opening and reading the version share one handler: a file that opens but whose version lookup
  // throws gets the same message as one that does not open.
  try {
    target_ = dao::Database::Open(file, dao::OpenMode::Shared);
    version = basGlob::GetTblUniversalValueFromDatabase(*target_, "DbValue");
  } catch (const std::exception&) {
    CloseUpdateObjects();
    Refuse(prompt_, "Unable to open " + file + ". Perhaps it is not an Access database, or it is already in use?",
           "Not Access Database");
    return false;
  }
  const std::optional<std::int32_t> number = VersionOf(version);
  if (!number) {
    CloseUpdateObjects();
    Refuse(prompt_, "I can't recognise this as an ZORVEL database!", "Not Zorvel Database");
    return false;
  }
  // Versions are compared as numbers because text order would put "10.0" before "6.3". A version
  // equal to the minimum is accepted.
  if (*number < modDatabase::GetVersionNumber(minDatabaseVersion)) {
    CloseUpdateObjects();
    Refuse(prompt_,
           "This ZORVEL database is version " + version.ToText() + ". The database must be version " +
               minDatabaseVersion + " or greater.",
           "Incorrect Database Version");
    return false;
  }
  return true;
}

// Two passes: the first checks that every table and field exists, the second changes them. If the
// second column is missing, the first has not yet been touched.
bool ZorUpdateRun::WidenColumns(const std::string& file) {
  for (const Widening& widening : kWidenings) {
    std::string reason;
    if (!target_->TableExists(widening.table))
      reason = "the table does not exist";
    else if (!target_->FieldExists(widening.table, widening.field))
      reason = "the field does not exist";
    if (!reason.empty()) {
      Refuse(prompt_,
             "Unable to widen " + std::string(widening.table) + "." + widening.field + " of " + file + ": " + reason,
             "Unable to widen columns");
      return false;
    }
  }
  for (const Widening& widening : kWidenings) {
    try {
      // Columns only ever grow: a Description of 50 characters is resized to 100, one of 255 stays
      // as it is.
      if (target_->FieldSize(widening.table, widening.field) < widening.size)
        target_->ResizeTextField(widening.table, widening.field, widening.size);
    } catch (const std::exception& error) {
      Refuse(prompt_,
             "Unable to widen " + std::string(widening.table) + "." + widening.field + " of " + file + ": " +
                 core::ErrorOf(error).description,
             "Unable to widen columns");
      return false;
    }
  }
  return true;
}

bool ZorUpdateRun::OpenUpdateWorkbook(const std::string& file) {
  if (!FileExists(file)) {
    Refuse(prompt_,
           "The specified Excel Update File does not exist. Please provide a valid Excel Update filename.",
           "Excel Update file does not exist");
    return false;
  }
  // The workbook object lives only inside this block, so the sheet and the date system are taken
  // into members before it goes. The date system matters because the same serial number means
  // dates 1462 days apart in the 1900 and 1904 systems.
  try {
    const std::unique_ptr<workbook::Workbook> book = workbook::Open(file);
    sheet_ = book->ReadSheet(book->ActiveSheet());
    date1904_ = book->Date1904();
    return true;
  } catch (const std::exception&) {
    Refuse(prompt_, "'" + file + "' does not appear to be a valid Excel Workbook.", "Not Excel Workbook");
    return false;
  }
}

// `update` holds references to the target and the sheet, so both must be open on entry and stay so
// until ProcessCommands has returned.
void ZorUpdateRun::ProcessUpdateWorkbook(const std::string& logPath, const std::string& textEditor) {
  SystemTableUpdate update(*target_, *sheet_, date1904_);
  {
    // The commands change the database whole or not at all: a run that ends halfway (a crash, a
    // kill, an unexpected error) leaves it as it was. A refused command still leaves the others.
    dao::TransactionGuard transaction(*target_);
    update.ProcessCommands();
    transaction.Commit();
  }
  // Closing comes after the guard's block, so the transaction has ended by then, and before the
  // message box, so the database is not held open while the user reads. From here on `update` may
  // only be asked for its counts, last row and log text, which it owns; its references no longer
  // point to anything.
  CloseUpdateObjects();
  // A run that logs nothing leaves the log of an earlier run in place.
  const std::optional<std::string> logFailure =
      update.LogText().empty() ? std::nullopt : WriteLog(logPath, update.LogText());
  const UpdateCounts& counts = update.Counts();
  const ui::Answer answer = prompt_.Say(UpdateSummaryText(counts, update.LastRow()), ui::Buttons::YesNo,
                                        ui::Icon::Question, "Update Completed", UpdateSummaryDefaultButton(counts));
  // A log failure is kept until the summary has been answered and then takes the place of the log
  // display, whatever the answer. The launcher is needed only when the user says Yes and a log
  // file exists, so a run without one can still complete.
  if (logFailure)
    prompt_.Say("The log " + logPath + " could not be written: " + *logFailure, ui::Buttons::OK, ui::Icon::Exclamation);
  else if (answer == ui::Answer::Yes && FileExists(logPath))
    modFormUtilities::DisplayTextEditor(prompt_, services::Need(launcher_, "Launcher"), textEditor, logPath);
}

}  // namespace newdb
