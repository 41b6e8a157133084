#pragma once
// The link of a model database to its technology data library: a separate library database whose
// tables the model database reads through attached tables, relinked at every open.

#include <string>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace launcher {
class Launcher;
}
namespace library {
class LibraryDialogs;
}

namespace modLibraryUtils {

// True when the file is a technology library (a database of ours flagged IsLibraryDatabase);
// otherwise tells why in one warning (none for an empty name) and gives False. The file is opened
// read-only and closed again; the model database is not changed.
bool IsZorvelTechnologyDataLibraryDatabase(ui::Prompt& prompt, const std::string& file);

// Points the attached tables at TechnologyLibraryFile, asks before a first link and after the
// library changed (running the check dialog of `dialogs` and, on a relink, the update of local
// data), then opens the library read-only and takes its single region. TechnologyLibraryLinked
// tells whether the link was made; any failure is shown in one error box and leaves it unlinked.
// The check dialog writes its logs to `workFolder` and shows them in `textEditor`, which `launcher`
// starts (none: asking to see a log raises naming it).
void OpenAndRelinkTechnologyLibrary(ui::Prompt& prompt, library::LibraryDialogs& dialogs, launcher::Launcher* launcher,
                                    database::OpenModel& model, const std::string& workFolder,
                                    const std::string& textEditor);

// The check before linking; when its link button was pressed, the update of local data with the
// library's change stamp and the check after it, or for a first link the stamp alone. True when
// the button was pressed.
bool RelinkTechnologyLibraryAndUpdate(ui::Prompt& prompt, library::LibraryDialogs& dialogs,
                                      launcher::Launcher* launcher, database::OpenModel& model,
                                      const std::string& workFolder, const std::string& textEditor, bool initialLink);

// Rewrites every mapped child row of the Library Region from its parent in _LIBRARY (BASE) by the
// map row's Operation, time series then time-independent, and stores the library's change stamp,
// in one transaction, so that the stamp always names the library the rows came from: an error (a
// Null Operation, a missing number, a zero divisor) undoes every row and reaches the caller.
void UpdateLocalDataFromLibraryRegion(ui::Prompt& prompt, database::OpenModel& model);
void UpdateLocalTableFromLibraryRegion(const database::OpenModel& model, bool timeIndependent);

// The library's change stamp: the BASE ModifyDate of tblScenariosLibrary as text, "" when absent.
std::string LibraryChangeStamp(dao::Database& db);

}  // namespace modLibraryUtils
