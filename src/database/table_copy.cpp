/*
 * Copies a table's definition between databases and adds a one-to-one relation, turning database
 * errors into a False result. Neither function shows a message: the first drops the error, the
 * second hands its text back to the caller. Only dao::DbError is caught, so other exceptions reach
 * the caller.
 */
#include "database/table_copy.h"

namespace modDatabase {

bool CopyDBTable(const dao::Database& source, std::string_view sourceTable, dao::Database& target,
                 std::string_view newTable) {
  try {
    if (target.TableExists(newTable)) return true;
    const dao::TableDef from = source.GetTableDef(sourceTable);
    // A fresh definition is filled instead of changing the one read, so only the fields and the
    // table's own indexes carry over.
    dao::TableDef copy;
    copy.name = std::string(newTable);
    copy.fields = from.fields;
    for (const dao::IndexDef& index : from.indexes)
      if (!index.foreign) copy.indexes.push_back(index);
    target.CreateTable(copy);
    return true;
  } catch (const dao::DbError&) {
    return false;
  }
}

bool CreateOneToOneRelationshipBetweenTables(dao::Database& db, std::string_view primaryTable,
                                             std::string_view primaryField, std::string_view foreignTable,
                                             std::string_view foreignField, std::string& errorText) {
  dao::RelationDef relation;
  relation.name = std::string(primaryTable) + std::string(foreignTable);
  relation.primaryTable = std::string(primaryTable);
  relation.foreignTable = std::string(foreignTable);
  relation.primaryFields = {std::string(primaryField)};
  relation.foreignFields = {std::string(foreignField)};
  relation.oneToOne = true;
  try {
    db.CreateRelation(relation);
    return true;
  } catch (const dao::DbError& e) {
    // An existing object of this name counts as success, which lets the call be repeated;
    // errorText is not touched then.
    if (e.Number() == dao::err::kObjectExists) return true;
    errorText = "Error in modDatabase::CreateOneToOneRelationshipBetweenTables - Error No. " +
                std::to_string(e.Number()) + "  " + e.Description() + " Please contact Veltrane!";
    return false;
  }
}

}  // namespace modDatabase
