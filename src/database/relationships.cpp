#include "database/relationships.h"

#include "core/program_state.h"
#include "platform/dao/nocase.h"

namespace modDatabase {

void DeleteRelationshipsFrom(std::string_view table) {
  dao::Database& database = core::ModelDatabase();
  for (const dao::RelationDef& relation : database.Relations())
    if (dao::EqualsNoCase(relation.primaryTable, table)) database.DropRelation(relation.name);
}

}  // namespace modDatabase
