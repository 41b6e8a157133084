#include "database/compaction.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>

#include "core/error_text.h"
#include "platform/folders/paths.h"
#include "core/program_state.h"
#include "core/universal_settings.h"
#include "database/close_database.h"
#include "database/database_file_dialog.h"
#include "database/open_database.h"
#include "database/temp_tables.h"
#include "platform/dao/db_error.h"
#include "platform/prompt/prompt.h"

namespace database {

namespace fs = std::filesystem;

namespace {

// The system's medium date form, as "09-Mar-24".
std::string MediumDate(const dao::DateTime& date) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%s-%02d", date.day, kMonths[date.month - 1], date.year % 100);
  return text;
}

// A file beside the database named after it with another extension; never the database itself.
std::string SideFile(const std::string& database, const char* extension) {
  const std::string side = modUtilities::ChangeExtension(database, extension);
  return side == database ? database + extension : side;
}

void RemoveIfPresent(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) throw fs::filesystem_error("Could not delete the file", path, error);
}

void CompactThroughTemporaryCopy(const std::string& path) {
  const std::string copy = SideFile(path, ".tmp");
  RemoveIfPresent(copy);
  dao::CompactDatabaseInto(path, copy);  // a complete, checked copy; the database is not touched
  RemoveIfPresent(SideFile(path, ".bak"));
  fs::rename(copy, path);  // replaces the database in one step
}

void ReportCompactionFailure(const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  if (info.number == dao::err::kFileLocked || info.number == dao::err::kFileInUse)
    core::ShowWarning(
        "Unable to repair and compact this database because it is currently open. Please close the database and try "
        "again!");
  else
    core::ShowWarning("Unable to repair and compact the database: " + std::to_string(info.number) + " " +
                      info.description);
}

}  // namespace

long long FileSizeInMegabytes(const std::string& path) {
  std::error_code error;
  const auto bytes = fs::file_size(path, error);
  if (error) return -1;
  return static_cast<long long>(std::nearbyint(static_cast<double>(bytes) / 1048576.0));
}

void PromptToCompactThenCloseDB(MainWindowPort& home) {
  if (!DatabaseIsOpen()) return;
  const std::string path = core::State().ModelDatabasePath;
  CloseDatabase(home);
  if (!home.AutoDBCompactEnabled()) return;
  const long long size = FileSizeInMegabytes(path);
  const std::string limit = std::to_string(core::State().AutoCompact.AutoDBCompactSize);
  if (size <= core::State().AutoCompact.AutoDBCompactSize) return;
  ui::Prompt& prompt = ui::CurrentPrompt();
  const ui::Answer answer =
      prompt.Say("The size of the database " + path + " that you just closed is " + std::to_string(size) + "MB.\n" +
                     "This exceeds the size of " + limit + "MB at which Automatic Repair and Compact is suggested.\n" +
                     "(To alter this value of " + limit + "MB, invoke 'Tools, Options...' from the menu bar.)\n\n" +
                     "Do you wish to Repair and Compact now?",
                 ui::Buttons::YesNo, ui::Icon::Question, "Repair and Compact Database?");
  if (answer != ui::Answer::Yes || !CompactAndRepairZorvelDatabase(home, false, true, path)) return;
  prompt.Say("The database " + path + " has been Repaired and Compacted.\n\n" +
                 "Size of this database before Repair&Compact = " + std::to_string(size) + "MB.\n" +
                 "Size of this database after Repair&Compact = " + std::to_string(FileSizeInMegabytes(path)) + "MB.",
             ui::Buttons::OK, ui::Icon::Information, "Database Repaired and Compacted");
}

bool CompactAndRepairZorvelDatabase(MainWindowPort& home, bool blnReopenAfterCompact, bool bNoMsgbox,
                                    const std::string& strFilenameOfClosedDatabaseToBeCompacted) {
  const bool wasOpen = DatabaseIsOpen();
  std::string path;
  if (wasOpen) {
    basGlob::SetTblUniversalValue("DateLastCompacted", dao::Value(MediumDate(dao::DateTime::Now())));
    path = core::State().ModelDatabasePath;
    modDatabase::DeleteAllRecordsFromAllTempTables(core::ModelDatabase(), path);
    CloseDatabase(home);
  } else {
    path = strFilenameOfClosedDatabaseToBeCompacted;
    if (path.empty()) {
      const std::optional<std::string> chosen =
          ui::CurrentPrompt().OpenFile(DatabaseFileDialog("Repair and Compact Database"));
      if (!chosen) return false;
      path = *chosen;
    }
    modDatabase::OpenDatabaseDeleteRecordsFromTempTablesCloseDatabase(path);
  }

  try {
    ui::BusyCursor busy;
    CompactThroughTemporaryCopy(path);
  } catch (const std::exception& error) {
    ReportCompactionFailure(error);
    return false;
  }
  if (!bNoMsgbox)
    ui::CurrentPrompt().Say("The database has been Repaired and Compacted.", ui::Buttons::OK, ui::Icon::Information);
  if (blnReopenAfterCompact && wasOpen) OpenDatabase(home, path);
  return true;
}

}  // namespace database
