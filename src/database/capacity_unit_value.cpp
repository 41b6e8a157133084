#include "database/capacity_unit_value.h"

#include "core/program_state.h"
#include "database/current_model.h"
#include "scenarios/selection/current_selection.h"

namespace basGlob {

namespace {

void AddCapacityRow(std::string_view scenario, std::string_view item, std::string_view region, double value) {
  database::ModelDatabase().Execute(
      "INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
      "[Value]) VALUES (?, '-', ?, '-', '-', '-', '-', '-', ?, ?, ?)",
      {dao::Value(region), dao::Value(item), dao::Value(scenario), dao::Value(core::State().Family.CapacityParameter),
       dao::Value(value)});
}

}  // namespace

void SaveCapUnitValueInScenario(std::string_view scenario, std::string_view item, std::string_view region,
                                double value) {
  const long long changed = database::ModelDatabase().Execute(
      "UPDATE tblTIDDATA SET [Value] = ? WHERE rowid = (SELECT rowid FROM tblTIDDATA "
      "WHERE Item1 = ? AND Region = ? AND ScenarioName = ? AND Parameter = ? LIMIT 1)",
      {dao::Value(value), dao::Value(item), dao::Value(region), dao::Value(scenario),
       dao::Value(core::State().Family.CapacityParameter)});
  if (changed == 0) AddCapacityRow(scenario, item, region, value);
}

void SaveCapacityUnitValue(bool add, std::string_view item, std::string_view region, std::string_view value) {
  // The database would keep a text that is no number as text; the old engine refused it.
  const double number = dao::Value(value).ToDouble();
  const std::string& scenario = scenarios::CurrentSelection().EditScenarioName();
  if (add)
    AddCapacityRow(scenario, item, region, number);
  else
    SaveCapUnitValueInScenario(scenario, item, region, number);
}

}  // namespace basGlob
