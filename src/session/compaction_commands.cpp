/*
 * Compacts a model database file, either on request or as an offer after a large database is
 * closed. The file must not be held open by this session, so an open database is prepared, closed,
 * compacted and, if asked, opened again. The offer closes the database first and then goes through
 * the same compaction as a closed file, with the path it kept.
 */
#include "session/compaction_commands.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>

#include "core/error_text.h"
#include "database/compaction.h"
#include "database/temp_tables.h"
#include "database/universal_settings.h"
#include "platform/dao/db_error.h"
#include "platform/prompt/prompt.h"
#include "session/close_database.h"
#include "session/database_file_dialog.h"
#include "session/open_database.h"

namespace session {

namespace {

// The system's medium date form, as "09-Mar-24".
std::string MediumDate(const dao::DateTime& date) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[16];
  // For 9 March 2024, month 3 picks kMonths[2] and 2024 % 100 gives 24. The month must lie in 1 to
  // 12, or the index leaves the table.
  std::snprintf(text, sizeof text, "%02d-%s-%02d", date.day, kMonths[date.month - 1], date.year % 100);
  return text;
}

void ReportCompactionFailure(ui::Prompt& prompt, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  // A locked file or one in use gets advice the user can act on; other errors show their number
  // and description.
  if (info.number == dao::err::kFileLocked || info.number == dao::err::kFileInUse)
    core::ShowWarning(prompt,
                      "Unable to repair and compact this database because it is currently open. Please close the "
                      "database and try again!");
  else
    core::ShowWarning(prompt, "Unable to repair and compact the database: " + std::to_string(info.number) + " " +
                                  info.description);
}

}  // namespace

void PromptToCompactThenCloseDB(MainWindowSession& session) {
  if (!session.IsOpen()) return;
  // The path and the limit are copied now because CloseDatabase ends the model they are read from.
  const std::string path = session.Model().ModelDatabasePath;
  const std::int16_t compactSize = session.Model().AutoCompact.AutoDBCompactSize;  // the closed model's
  CloseDatabase(session);
  if (!session.Home().AutoDBCompactEnabled()) return;
  const long long size = database::FileSizeInMegabytes(path);
  const std::string limit = std::to_string(compactSize);
  // The size must exceed the limit: with a limit of 100, a file of 100MB brings no question and
  // one of 101MB does.
  if (size <= compactSize) return;
  ui::Prompt& prompt = session.Prompt();
  const ui::Answer answer =
      prompt.Say("The size of the database " + path + " that you just closed is " + std::to_string(size) + "MB.\n" +
                     "This exceeds the size of " + limit + "MB at which Automatic Repair and Compact is suggested.\n" +
                     "(To alter this value of " + limit + "MB, invoke 'Tools, Options...' from the menu bar.)\n\n" +
                     "Do you wish to Repair and Compact now?",
                 ui::Buttons::YesNo, ui::Icon::Question, "Repair and Compact Database?");
  // The session is closed by now, so the call takes its closed-file branch with this path. It
  // neither reopens nor shows its own message, as the one below gives both sizes. Answering No
  // short-circuits before any compaction.
  if (answer != ui::Answer::Yes || !CompactAndRepairZorvelDatabase(session, false, true, path)) return;
  prompt.Say("The database " + path + " has been Repaired and Compacted.\n\n" +
                 "Size of this database before Repair&Compact = " + std::to_string(size) + "MB.\n" +
                 "Size of this database after Repair&Compact = " +
                 std::to_string(database::FileSizeInMegabytes(path)) + "MB.",
             ui::Buttons::OK, ui::Icon::Information, "Database Repaired and Compacted");
}

bool CompactAndRepairZorvelDatabase(MainWindowSession& session, bool blnReopenAfterCompact, bool bNoMsgbox,
                                    const std::string& strFilenameOfClosedDatabaseToBeCompacted,
                                    const dao::CompactOptions& options) {
  ui::Prompt& prompt = session.Prompt();
  // Kept from the start because CloseDatabase changes what IsOpen answers, and the reopen at the
  // end depends on it.
  const bool wasOpen = session.IsOpen();
  std::string path;
  if (wasOpen) {
    database::OpenModel& model = session.Model();
    // The date stamp, the path and the emptying of the work tables all use the open model, so they
    // must come before CloseDatabase.
    basGlob::SetTblUniversalValue(prompt, model, "DateLastCompacted",
                                  dao::Value(MediumDate(dao::DateTime::Now())));
    path = model.ModelDatabasePath;
    modDatabase::DeleteAllRecordsFromAllTempTables(prompt, database::DatabaseOf(model), path);
    CloseDatabase(session);
  } else {
    path = strFilenameOfClosedDatabaseToBeCompacted;
    // An empty path means that the user is asked; cancelling the dialog returns false without a
    // message.
    if (path.empty()) {
      const std::optional<std::string> chosen =
          prompt.OpenFile(DatabaseFileDialog("Repair and Compact Database",
                                             session.Home().ProgramSettings().Family.DefaultDatabasesFolder));
      if (!chosen) return false;
      path = *chosen;
    }
    modDatabase::OpenDatabaseDeleteRecordsFromTempTablesCloseDatabase(prompt, path);
  }

  try {
    // The cursor object lives only inside the try block, so it is gone before either the warning
    // or the success message appears.
    ui::BusyCursor busy(prompt);
    database::CompactDatabaseFile(path, options);
  } catch (const std::exception& error) {
    ReportCompactionFailure(prompt, error);
    // Returning here also skips the reopen, so a database that was open stays closed after a
    // failed compaction.
    return false;
  }
  if (!bNoMsgbox)
    prompt.Say("The database has been Repaired and Compacted.", ui::Buttons::OK, ui::Icon::Information);
  // A file that was closed at the start is not opened, even when the caller asks for a reopen.
  if (blnReopenAfterCompact && wasOpen) OpenDatabase(session, path);
  return true;
}

}  // namespace session
