#pragma once
// Parents in the library region and their children in the local regions, for the tests of the
// library check: a child is an item of a local region, flagged as following the library, with the
// name of a parent.

#include <stdexcept>
#include <string>

#include "support/model_fixture.h"

namespace librarytest {

// The parent item of the library region, declared in BASE.
inline void Parent(testsupport::ModelFixture& model, const std::string& component, const std::string& item,
                   long groupFlags, const std::string& description) {
  model.Item("_LIBRARY", component, item, groupFlags, description);
}

// The child item of the region, declared in the scenario.
inline void Child(testsupport::ModelFixture& model, const std::string& region, const std::string& component,
                  const std::string& item, long groupFlags, const std::string& description,
                  const std::string& scenario = "BASE") {
  model.Item(region, component, item, groupFlags, description, scenario);
  model.Db().Execute("UPDATE tblITEMS SET IsLibraryTechnology = True WHERE Region = ? AND Item = ?", {region, item});
}

// Tags a data row of tblTDATA or tblTIDDATA (Null for dao::Value::Null()).
inline void Tag(testsupport::ModelFixture& model, bool timeIndependent, const testsupport::DataKey& key,
                const dao::Value& tag) {
  std::string sql = std::string("UPDATE ") + (timeIndependent ? "tblTIDDATA" : "tblTDATA") +
                    " SET LibraryOperator = ? WHERE Region = ? AND Region2 = ? AND Parameter = ? AND ScenarioName = ?";
  dao::Params params{tag, key.region, key.region2, key.parameter, key.scenario};
  for (size_t position = 0; position < 6; ++position) {
    sql += " AND Item" + std::to_string(position + 1) + " = ?";
    params.emplace_back(position < key.items.size() ? key.items[position] : std::string("-"));
  }
  if (model.Db().Execute(sql, params) != 1) throw std::runtime_error("no such row to tag: " + key.parameter);
}

}  // namespace librarytest
