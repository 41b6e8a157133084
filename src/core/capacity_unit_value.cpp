/*
 * Stores one capacity number in tblTIDDATA by updating the existing row or inserting a new one.
 * Scenario and parameter name come from the program state, so both must be set before the call.
 */
#include "core/capacity_unit_value.h"

#include "core/program_state.h"

namespace basGlob {

void SaveCapacityUnitValue(bool add, std::string_view item, std::string_view region, std::string_view value) {
  const core::ProgramState& state = core::State();
  dao::Database& db = core::ModelDatabase();
  // The database would keep a text that is no number as text; the old engine refused it.
  const dao::Value number(dao::Value(value).ToDouble());
  const dao::Value scenario(state.EditScenarioName);
  const dao::Value parameter(state.Family.CapacityParameter);
  if (!add) {
    // The inner SELECT with LIMIT 1 confines the update to a single row even when several match.
    const long long changed = db.Execute(
        "UPDATE tblTIDDATA SET [Value] = ? WHERE rowid = (SELECT rowid FROM tblTIDDATA "
        "WHERE Item1 = ? AND Region = ? AND ScenarioName = ? AND Parameter = ? LIMIT 1)",
        {number, dao::Value(item), dao::Value(region), scenario, parameter});
    // A count of zero means that no row matched, and control falls through to the insert. With add
    // true the insert runs directly, without looking for a row first.
    if (changed > 0) return;
  }
  db.Execute(
      "INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
      "[Value]) VALUES (?, '-', ?, '-', '-', '-', '-', '-', ?, ?, ?)",
      {dao::Value(region), dao::Value(item), scenario, parameter, number});
}

}  // namespace basGlob
