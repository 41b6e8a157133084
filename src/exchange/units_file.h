#pragma once
// The units settings file (.unt): a database's unit components, units, unit groups, unit defaults
// and capacity-unit defaults, carried to another database. Five sections in a fixed order, each a
// header line and TAB-separated records; Null is an empty field; set memberships are set names
// joined by "+". Written in UTF-8 with LF; read in UTF-8 or Windows-1252, with CR LF or LF.
// Both work on the open model database.

#include <string>
#include <vector>

#include "database/open_model.h"

namespace launcher {
class Launcher;
}
namespace ui {
class Prompt;
}

namespace ListUtils {

// What a reading of the file came to, for a caller that keeps it.
struct UnitsImportCounts {
  long records = 0;  // lines read
  long good = 0;
  long bad = 0;
};

// The five section headers in their order.
const std::vector<std::string>& UnitsFileSections();

// Writes the file under a temporary name and puts it under `path` when complete (an earlier file
// stays until then), then confirms it, with the note after an empty line. A failure is shown as
// "Unexpected error in ListUtils::ExportUnits: ..." in place of the confirmation. True when written.
// `format` 3 names sets by NewGroup where the model's database has it, 2 by Group.
bool ExportUnits(ui::Prompt& prompt, const database::OpenModel& model, int format, const std::string& path,
                 const std::string& note);

struct UnitsImportOptions {
  int format = 3;
  std::string filePath;
  std::string logPath;
  // Not empty when the database has several money units and the user went on: the file's money
  // units are then left alone, and the note follows the success message.
  std::string note;
  // The data dictionary import's form: rows the database has stay as they are, and no closing
  // message is shown; the log and the questions are as usual.
  bool addOnly = false;
  // Optional: filled once the file has been read.
  UnitsImportCounts* counts = nullptr;
  std::string textEditor;  // the user's text editor, which shows the log when asked
  launcher::Launcher* launcher = nullptr;  // starts it
};

// Reads the file into the model's database in one transaction: components, units, groups and defaults
// found by their key are edited (added only, in the add-only form) or added, never deleted.
// Rejected lines go to the log; the user decides on a partly rejected import and on taking over
// the file's money units. True when the import was committed.
bool ImportUnits(ui::Prompt& prompt, database::OpenModel& model, const UnitsImportOptions& options);

}  // namespace ListUtils
