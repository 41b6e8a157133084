/*
 * Drops the relations that lead out of a table. One function lets a failure reach its caller, and
 * the other wraps it to turn the failure into a message and false.
 */
#include "database/relationships.h"

#include <string>

#include "database/error_words.h"
#include "platform/dao/nocase.h"

namespace modDatabase {

void DropRelationshipsFrom(dao::Database& db, std::string_view table) {
  for (const dao::RelationDef& relation : db.Relations())
    if (dao::EqualsNoCase(relation.primaryTable, table)) db.DropRelation(relation.name);
}

// No transaction is opened here, so relations dropped before a failing one are not restored by
// this function.
bool DeleteRelationshipsFrom(ui::Prompt& prompt, dao::Database& db, std::string_view table) {
  try {
    DropRelationshipsFrom(db, table);
    return true;
  } catch (const std::exception& e) {
    ShowInformation(prompt, "Unexpected error in DeleteRelationshipsFrom - for table " + std::string(table) +
                                ". Error Number " + NumberAndDescription(e) + ".");
    return false;
  }
}

}  // namespace modDatabase
