#pragma once
// The "Item:" record of an old-layout item group, which the workbook import's old-layout item
// sheets share, and the test of an item's component against what the import and the region admit.

#include <string>
#include <string_view>

#include "exchange/import_record.h"
#include "exchange/import_run.h"
#include "exchange/item_record_checks.h"

namespace ListUtils {

// Reads component, item name, description ("Description missing for <item> in region <region>"
// when empty) and, with the library column, the library-technology flag into the group, whose
// Region is set. An empty description at the end of the line counts as a field, as the export
// writes it, and an empty piece after the description is no field. A record of the wrong field
// count raises the item flag and leaves in the group only the item name as read (field 3, 4 with
// the library column), so that the skip entry names it.
void ParseItemRecord(exchange::ImportRun& run, exchange::ItemDeclaration& group, const exchange::ImportRecord& record,
                     bool excelImport, bool libraryColumn);

// The component trimmed and upper-cased; False, after the "not allowable" entries (one bad record
// each), when it is not one character that the import admits (a scenario file also admits G,
// without a message) or, in _GLOBAL, not one of C, W and S.
bool CheckItemComponent(exchange::ImportRun& run, std::string& component, std::string_view region,
                        const exchange::ImportRecord& record, bool excelImport);

// A one-line item declaration of `region` checked (its component read in upper case, then tested
// as above) and handed to the item writer, which skips it when a check raised an error flag. An
// unexpected failure of the check is logged against the record and nothing is written.
void WriteItemDeclaration(exchange::ImportRun& run, std::string_view region, exchange::ImportRecord record,
                          bool excelImport);

}  // namespace ListUtils
