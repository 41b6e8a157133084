#pragma once
// One run of the system table update (frmZorUpdate): the target database opened shared and
// checked, two of its columns widened, the update workbook's active sheet read whole, the commands
// applied (newdb::SystemTableUpdate) in one transaction, the log written and the summary shown. Each refused check is
// shown as a message (exclamation icon) and ends the run with everything it opened closed.

#include <memory>
#include <optional>
#include <string>

#include "core/settings.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "platform/workbook/sheet.h"

namespace launcher {
class Launcher;
}

namespace newdb {

// A regular file of that name (no folder); false for the empty name.
bool FileExists(const std::string& name);

// "UpdateSystemTables.log" in the settings' work folder.
std::string UpdateLogPath(const core::Settings& settings);

enum class UpdateOutcome {
  DatabaseRefused,  // the database box takes the focus
  WorkbookRefused,  // the workbook box takes the focus
  Completed,
};

class ZorUpdateRun {
 public:
  // The refusals, the summary and its offer speak through `prompt`; `launcher` starts the text
  // editor that shows the log (none: asking to see it raises naming it).
  ZorUpdateRun(ui::Prompt& prompt, launcher::Launcher* launcher) : prompt_(prompt), launcher_(launcher) {}

  // Checks, widens, reads and applies; the summary, with its offer to show the log, ends a
  // completed run. The settings' MinDatabaseVersion is the lowest DbValue taken ("6.3"); the log goes
  // to their work folder.
  UpdateOutcome UpdateSystemTables(const std::string& databaseFile, const std::string& workbookFile,
                                   const core::Settings& settings);
  // Closes the target and lets go of the workbook; harmless when nothing is open.
  void CloseUpdateObjects();

 private:
  bool OpenAndCheckDatabase(const std::string& file, const std::string& minDatabaseVersion);
  bool WidenColumns(const std::string& file);
  bool OpenUpdateWorkbook(const std::string& file);
  void ProcessUpdateWorkbook(const std::string& logPath, const std::string& textEditor);

  ui::Prompt& prompt_;
  launcher::Launcher* launcher_;
  std::unique_ptr<dao::Database> target_;
  std::optional<workbook::Sheet> sheet_;
  bool date1904_ = false;
};

}  // namespace newdb
