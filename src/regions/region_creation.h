#pragma once
// Creating regions: the tblRegions row and the copy of the template region "-" into the new region
// (its items, their units, their BASE set memberships and the BASE data rows), all in one
// transaction. The creation is refused as a whole, with its message, when any step fails; the
// region collections and the selected regions then stay as they were.

#include <string>

#include "core/progress.h"

namespace database {
struct OpenModel;
}
namespace ui {
class Prompt;
}

namespace modMultiRegion {

// Creates the region with its template copy in the model's database. Kind (TIMES family,
// `timesFamily`): "_GLOBAL" 1, "_LIBRARY" 3, else 3 when internal and 5 when not; every region of
// the other family 1. An internal region (and
// "_LIBRARY") receives every template item but those of the region-independent components, and the
// placeholder "<ProcPCG>"; an external one no time slice but ANNUAL and none of the time-slice
// parameters. An empty comment is stored as Null. A name that exists in any letter case gives "Region
// Already Exists"; any other failure "Could Not Create New Region" with the error; both give False
// and write nothing. When given, the progress shows each step and a cancel between steps undoes
// the creation and gives False without a message. On success the region is selected (shown in the
// main window) and the region collections are reloaded.
bool CreateRegion(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily, const std::string& region,
                  const std::string& description, const std::string& comment, bool internal,
                  core::Progress* progress = nullptr);
// The same for an import, which reports failures itself: no message and no progress; the new region
// is selected as above (an import that rolls back restores the selection); a failure gives False
// with its text in `failure` ("Region Already Exists" for a taken name, else the error's number and
// description).
bool CreateRegionQuietly(database::OpenModel& model, bool timesFamily, const std::string& region,
                         const std::string& description, const std::string& comment, bool internal,
                         std::string& failure);

// The conditions on template items and on data parameters that keep an external region to the
// time slice ANNUAL, as SQL text to append to a WHERE clause over tblITEMS (or tblTDATA/tblTIDDATA).
std::string BuildExternalRegionItemFilter();
std::string BuildExternalRegionParameterFilter();

}  // namespace modMultiRegion

namespace modGlobalRegionUtils {

// Creates the region as an external one (the library region _LIBRARY as an internal one, kind 3)
// when tblRegions has no row of that name (letter case ignored), then, for "_GLOBAL", removes its item TRADE; one transaction. True when the region
// exists afterwards. A failed creation has shown its message, sets the error text and gives False;
// a failure of the TRADE delete reaches the caller with nothing changed.
bool AddNewRegionToDatabase(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily, std::string& errorText,
                            const std::string& region, const std::string& description, const std::string& comment);

}  // namespace modGlobalRegionUtils
