#pragma once
// The items filter file (.fil): every named process items filter of a model database, its
// definition row and its criteria cells, carried to another database. Two sections, "ITEMS
// FILTERS" (one line of the 15 columns of tblItemsFilters per filter) and "ITEMS FILTERS CELLS"
// (one line of the 6 columns of tblItemsFiltersCells per cell), fields joined by TAB; an empty or
// Null value is written "null", and a field "null" is read as an empty text. The comment's line
// breaks are written "{/n}" and its TABs "{/t}". Written in UTF-8 with LF; read in UTF-8 or
// Windows-1252, with CR LF or LF.

#include <string>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace launcher {
class Launcher;
}

namespace modItemsFilterManagement {

inline constexpr const char* kItemsFiltersSection = "ITEMS FILTERS";
inline constexpr const char* kItemsFiltersCellsSection = "ITEMS FILTERS CELLS";

// Writes the filters of `db` to the file under a temporary name and puts it under `path` once
// complete (an older file of that name is replaced), then confirms it. A failure is shown in place
// of the confirmation. True when written.
bool ExportTechFilters(ui::Prompt& prompt, dao::Database& db, const std::string& path);

enum class ImportOutcome {
  Committed,
  NotImported,     // failed, refused or declined, after its message
  DeletionFailed,  // the deletion asked for failed (after its message); nothing was read
};

// Reads the file into the model's database in one transaction, which begins, when asked, with the
// deletion of every filter but "_ALLPROC" and (in the TIMES family) of the rule rows that name them.
// Filters of the file replace those of the same name with their cells; refused lines and fields go
// to the log at `logPath`, and the user decides on a partly refused import. Whatever is not
// committed leaves the database as it was. The log opens in `textEditor`, which `launcher` starts,
// when the user asks.
ImportOutcome ImportTechFilters(ui::Prompt& prompt, launcher::Launcher& launcher, database::OpenModel& model,
                                bool timesFamily,
                                const std::string& path, const std::string& logPath, const std::string& textEditor,
                                bool deleteAllFirst = false);

}  // namespace modItemsFilterManagement
