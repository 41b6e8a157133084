/*
 * Answers single questions about an item or a parameter, mostly with a one-value query on the
 * model's database. The item lookups bind their arguments and turn a missing row into 0 or empty
 * text. IsGlobalParameter differs: it moves the model's shared parameter recordset instead of
 * running a query.
 */
#include "database/item_lookups.h"

#include "database/component_lookups.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace ListUtils {

std::int32_t GetItemGroupFlags(dao::Database& db, std::string_view scenario, std::string_view item,
                               std::string_view region, std::string_view tableSuffix) {
  // The suffix becomes part of the table name, which can't be bound as a value, so the joined name
  // is quoted as an identifier.
  const std::string sql = "SELECT GroupFlags FROM " + dao::QuoteIdent("tblSETS" + std::string(tableSuffix)) +
                          " WHERE ScenarioName = ? AND Item = ? AND Region = ?";
  const dao::Value flags = db.Scalar(sql, {dao::Value(scenario), dao::Value(item), dao::Value(region)});
  // Empty here means that no row was found, which counts as membership in no set.
  return flags.IsEmpty() ? 0 : flags.ToInt32();
}

std::string GetItemDescription(dao::Database& db, std::string_view item, std::string_view region) {
  const dao::Value description = db.Scalar("SELECT Description FROM tblITEMS WHERE Item = ? AND Region = ?",
                                           {dao::Value(item), dao::Value(region)});
  return description.ToText();
}

bool IsGlobalParameter(database::OpenModel& model, std::string_view parameter) {
  // Returns before the field is read below, since a database without it has nothing to get.
  if (!model.Flags.IsGlobalParam) return false;
  dao::Recordset& paramData = database::ParamDataOf(model);
  // Shared state: code that relies on this recordset's current row must position it again after
  // this call.
  paramData.Seek("=", {dao::Value(parameter)});
  if (paramData.NoMatch()) return false;
  return paramData.Get("IsGlobalParam").ToBool();
}

}  // namespace ListUtils

namespace basGlob {

// The sort ranks the edited scenario 0 and BASE 1, so the single value read comes from the edited
// scenario when it has a row. A GroupFlags of 0 there still wins over BASE. When the edited
// scenario is BASE itself, both conditions name the same rows.
std::int32_t GetItemGroupFlagsInEditScenario(dao::Database& db, std::string_view editScenario, std::string_view item,
                                             std::string_view region) {
  // The edited scenario's row overrides the BASE row.
  const dao::Value flags = db.Scalar(
      "SELECT GroupFlags FROM tblSETS WHERE (Item = ?) AND (Region = ?) "
      "AND (ScenarioName = ? OR ScenarioName = 'BASE') "
      "ORDER BY CASE WHEN ScenarioName = 'BASE' THEN 1 ELSE 0 END",
      {dao::Value(item), dao::Value(region), dao::Value(editScenario)});
  return flags.IsEmpty() ? 0 : flags.ToInt32();
}

std::string GetItemUnitID(dao::Database& db, std::string_view item, std::string_view region,
                          std::string_view unitComponent) {
  const dao::Value unit =
      db.Scalar("SELECT UnitID FROM tblITEMSUNITS WHERE (Item = ?) AND (Region = ?) AND (UnitComponent = ?)",
                {dao::Value(item), dao::Value(region), dao::Value(unitComponent)});
  return unit.ToText();
}

std::string GetItemComponentDescription(const database::OpenModel& model, std::string_view item,
                                        std::string_view region) {
  const dao::Value component = database::DatabaseOf(model).Scalar(
      "SELECT Component FROM tblITEMS WHERE Item = ? AND Region = ?", {dao::Value(item), dao::Value(region)});
  // Without a component there is nothing to describe, so the second lookup is skipped.
  if (component.IsEmpty()) return "";
  return GetComponentDescription(model, component.ToText());
}

}  // namespace basGlob
