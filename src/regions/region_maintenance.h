#pragma once
// Changing and deleting regions. A region's name is carried by many tables: the relations from
// tblRegions cascade a rename or a delete to most of them, and the step here reaches the others
// (the second region of the results, the work tables, tables added later): every table of the
// model's database with a Region or Region2 field, read from its own table definitions. Each change
// is one transaction; the region collections follow it.

#include <string>

namespace database {
struct OpenModel;
}
namespace ui {
class Prompt;
}

namespace modMultiRegion {

// Writes the description, the comment (Null when empty) and, in the TIMES family (`timesFamily`),
// the kind (3 when internal, else 5) of the region `oldName`, and renames it when `newName` differs
// (letter case counts): every row that names it in a Region or Region2 field, and every trade
// attribute whose market region it is, takes the new spelling. A region made internal receives the placeholder
// "<ProcPCG>". "_GLOBAL" is refused silently (False). A name taken in another letter case gives
// "Region Already Exists", any other failure "Could Not Update Region Details"; both give False and
// change nothing. On success the selected regions follow a rename and the collections are reloaded.
bool UpdateRegionDetails(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily, const std::string& oldName,
                         const std::string& newName, const std::string& description, const std::string& comment,
                         bool internal);
// The same for an import, without a name change and without a message: a failure gives False with
// its text in `failure` (empty for "_GLOBAL", which is refused as above).
bool UpdateRegionDetailsQuietly(database::OpenModel& model, bool timesFamily, const std::string& region,
                                const std::string& description, const std::string& comment, bool internal,
                                std::string& failure);

// Makes the region internal (kind 3, with "<ProcPCG>") or external (kind 5) and moves its name
// between the internal and external collections, without reloading them. False, changing nothing,
// in the other family and on a failure, which is reported.
bool ToggleRegionStatus(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily, const std::string& region, bool internal);

// Deletes the region with every row that names it in a Region or Region2 field; a trade attribute
// whose market region it is keeps its row with an empty market region. A failure is
// reported ("Error Attempting to Delete Region") and deletes nothing. Either way the region leaves
// the selected regions and the collections are reloaded. True when deleted.
bool DeleteRegion(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily, const std::string& region);

}  // namespace modMultiRegion
