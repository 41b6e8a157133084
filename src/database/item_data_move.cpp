/*
 * Moves an item's data rows between scenarios by rewriting their item and scenario fields in
 * place. The two public functions differ only in the table they name; both hand their arguments to
 * MoveItemDataToScenario, which builds and runs a single UPDATE.
 */
#include "database/item_data_move.h"

#include <string>

#include "platform/dao/db_error.h"

namespace basGlob {

namespace {

void MoveItemDataToScenario(dao::Database& db, std::string_view table, std::string_view position,
                            std::int16_t clusterCode, std::string_view sourceScenario, std::string_view targetScenario,
                            std::string_view item, std::string_view newItem, std::string_view region) {
  // The position becomes part of two field names, so only "1" to "6" name fields that exist.
  if (position.size() != 1 || position[0] < '1' || position[0] > '6')
    throw dao::DbError(dao::err::kItemNotFound, "Item not found in this collection.", "Item" + std::string(position));
  // For position "3" the statement sets and tests Item3, and the subquery tests Cluster3 of
  // tblPARAMDATA.
  const std::string itemField = "Item" + std::string(position);
  // Item and scenario change in one statement, so no row is left with the new item under the old
  // scenario. Only the table name and the position are joined into the text; the other arguments
  // are bound.
  const std::string sql = "UPDATE " + std::string(table) + " SET " + itemField + " = ?, ScenarioName = ? " +
                          "WHERE ScenarioName = ? AND " + itemField + " = ? AND Region = ? " +
                          "AND Parameter IN (SELECT Parameter FROM tblPARAMDATA WHERE Cluster" + std::string(position) +
                          " = ?)";
  // The values follow the question marks from left to right: the two new values come before the
  // two they replace.
  db.Execute(sql, {dao::Value(newItem), dao::Value(targetScenario), dao::Value(sourceScenario), dao::Value(item),
                   dao::Value(region), dao::Value(clusterCode)});
}

}  // namespace

void MoveItemTSDataToScenario(dao::Database& db, std::string_view position, std::int16_t clusterCode,
                              std::string_view sourceScenario, std::string_view targetScenario, std::string_view item,
                              std::string_view newItem, std::string_view region) {
  MoveItemDataToScenario(db, "tblTDATA", position, clusterCode, sourceScenario, targetScenario, item, newItem, region);
}

void MoveItemTIDDataToScenario(dao::Database& db, std::string_view position, std::int16_t clusterCode,
                               std::string_view sourceScenario, std::string_view targetScenario, std::string_view item,
                               std::string_view newItem, std::string_view region) {
  MoveItemDataToScenario(db, "tblTIDDATA", position, clusterCode, sourceScenario, targetScenario, item, newItem, region);
}

}  // namespace basGlob
