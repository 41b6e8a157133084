#pragma once
// Renaming an item of one region wherever data, results and case item rows refer to it. The item's
// own rows (tblITEMS with its set, comment and unit rows) are renamed by modDatabase::EditTblItems.

#include <string_view>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

// Renames the item in every scenario's data rows and every case's results rows (tblTData,
// tblTIDData, tblTResults, tblTIDResults, in that order) and in the cases' item rows of the region
// (tblCasesItems, which the Results lists join and which no relation carries along), and in the
// name criteria of the named items filters (filters/item_rename_in_filters.h), inside one
// savepoint of the current transaction; the filters whose patterns decide the new name otherwise
// than the old are then named in a message. True when every table is done; on a failure every table
// is rolled back, the failing table is named in a warning and the result is false. A row that
// would take the key of an existing row keeps the old name; data comments follow their rows.
bool RenameRegionItemInAllTables(ui::Prompt& prompt, dao::Database& db, std::string_view component,
                                 std::string_view region, std::string_view oldItem, std::string_view newItem);

// Renames in one table, position by position (Item1 .. Item6): a position is renamed when the
// parameter's definition ties it to the row's Region (Component<n>RegionNum 1) or Region2 (2) and
// that region is `region`; position 6 of component S is renamed in every region. `owner`, when not
// empty, restricts the rows to that scenario (data tables) or case (results tables). Any failure
// warns "Unexpected error in modDatabase::RenameRegionItemInTable when attempting rename for table
// <table>: <number> <description>" and gives false; positions already done stay done.
bool RenameRegionItemInTable(ui::Prompt& prompt, dao::Database& db, std::string_view owner, bool dataTable,
                             std::string_view table, std::string_view definitionsTable, std::string_view component,
                             std::string_view region, std::string_view oldItem, std::string_view newItem);

// The same renaming without the warning: a failure raises, for a caller that reports it itself.
void RenameRegionItemPositions(dao::Database& db, std::string_view owner, bool dataTable, std::string_view table,
                               std::string_view definitionsTable, std::string_view component, std::string_view region,
                               std::string_view oldItem, std::string_view newItem);

// The cases' item rows of the region that name the item take the new name (a case that lists both
// names keeps its row of the old one); a failure raises.
void RenameCaseItemRows(dao::Database& db, std::string_view region, std::string_view oldItem,
                        std::string_view newItem);

}  // namespace modDatabase
