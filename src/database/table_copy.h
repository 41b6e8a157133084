#pragma once
// A table's structure copied into a new empty table, and the one-to-one relation between two
// tables of a database.

#include <string>
#include <string_view>

#include "platform/dao/database.h"

namespace modDatabase {

// Makes `newTable` in the target database with the fields (name, type, size, required, zero
// length, default) and indexes of the source table, without its rows, its relations or the
// indexes made for them. The table is made whole or not at all: True when every field and index
// was made, or when the target already has a table of that name (left as it is); False, showing
// nothing, when the source table is missing or anything could not be made.
bool CopyDBTable(const dao::Database& source, std::string_view sourceTable, dao::Database& target,
                 std::string_view newTable);

// Relates the primary table's field one-to-one to the foreign table's field, with cascading
// updates and deletes, under the name primary table + foreign table. True when the relation is
// there afterwards (also when it existed); False with `errorText` set otherwise.
bool CreateOneToOneRelationshipBetweenTables(dao::Database& db, std::string_view primaryTable,
                                             std::string_view primaryField, std::string_view foreignTable,
                                             std::string_view foreignField, std::string& errorText);

}  // namespace modDatabase
