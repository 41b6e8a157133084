/*
 * Writes an item's capacity value to tblTIDDATA, either as an update that falls back to an insert
 * or directly as an insert. Both ways end in the same insert, so new rows look alike.
 */
#include "database/capacity_unit_value.h"

namespace basGlob {

namespace {

void AddCapacityRow(dao::Database& db, std::string_view capacityParameter, std::string_view scenario,
                    std::string_view item, std::string_view region, double value) {
  // The values follow the order of the question marks: region, item, scenario, parameter, value.
  db.Execute(
      "INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
      "[Value]) VALUES (?, '-', ?, '-', '-', '-', '-', '-', ?, ?, ?)",
      {dao::Value(region), dao::Value(item), dao::Value(scenario), dao::Value(capacityParameter), dao::Value(value)});
}

}  // namespace

void SaveCapUnitValueInScenario(dao::Database& db, std::string_view capacityParameter, std::string_view scenario,
                                std::string_view item, std::string_view region, double value) {
  // The inner SELECT picks a single rowid, so when several rows match only one of them changes.
  const long long changed = db.Execute(
      "UPDATE tblTIDDATA SET [Value] = ? WHERE rowid = (SELECT rowid FROM tblTIDDATA "
      "WHERE Item1 = ? AND Region = ? AND ScenarioName = ? AND Parameter = ? LIMIT 1)",
      {dao::Value(value), dao::Value(item), dao::Value(region), dao::Value(scenario), dao::Value(capacityParameter)});
  // The count of changed rows shows whether the item had a row, which saves a separate lookup.
  if (changed == 0) AddCapacityRow(db, capacityParameter, scenario, item, region, value);
}

void SaveCapacityUnitValue(dao::Database& db, std::string_view capacityParameter, std::string_view editScenario,
                           bool add, std::string_view item, std::string_view region, std::string_view value) {
  // The database would keep a text that is no number as text; the old engine refused it.
  const double number = dao::Value(value).ToDouble();
  // Adding does not look for an existing row first.
  if (add)
    AddCapacityRow(db, capacityParameter, editScenario, item, region, number);
  else
    SaveCapUnitValueInScenario(db, capacityParameter, editScenario, item, region, number);
}

}  // namespace basGlob
