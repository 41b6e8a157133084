#pragma once
// Parents in the library region and their children in the local regions, for the tests of the
// library check: a child is an item of a local region copied from the library region.

#include <stdexcept>
#include <string>
#include <vector>

#include "copy/declaration_writers.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace librarytest {

// The parent item of the library region, declared in BASE.
inline void Parent(testsupport::ModelFixture& model, const std::string& component, const std::string& item,
                   long groupFlags, const std::string& description) {
  model.Item("_LIBRARY", component, item, groupFlags, description);
}

// Copies the items from _LIBRARY into the region, declared in the scenario with their BASE
// memberships there, as the program's copy from the library region does.
inline void CopyFromLibraryRegion(dao::Database& db, const std::vector<std::string>& items, const std::string& region,
                                  const std::string& scenario = "BASE") {
  testsupport::StrictPrompt prompt;  // the copy shows nothing when it works
  if (!copyitems::UpdateOrAddNewTblItems(prompt, db, false, "_LIBRARY", items, region) ||
      !copyitems::UpdateOrAddNewTblSets(prompt, db, false, "BASE", "_LIBRARY", items, scenario, region))
    throw std::runtime_error("the copy from _LIBRARY into " + region + " failed");
}

// The child item of the region, declared in the scenario: copied from _LIBRARY by the program's
// copy (a child whose parent is gone was copied while it was there), then given the description
// and memberships of the test.
inline void Child(testsupport::ModelFixture& model, const std::string& region, const std::string& component,
                  const std::string& item, long groupFlags, const std::string& description,
                  const std::string& scenario = "BASE") {
  dao::Database& db = model.Db();
  const bool parentGone =
      db.Scalar("SELECT count(*) FROM tblITEMS WHERE Region = '_LIBRARY' AND Item = ?", {item}).ToLong() == 0;
  if (parentGone) model.Item("_LIBRARY", component, item, groupFlags, description);
  CopyFromLibraryRegion(db, {item}, region, scenario);
  db.Execute("UPDATE tblITEMS SET Description = ? WHERE Region = ? AND Item = ?", {description, region, item});
  db.Execute("UPDATE tblSETS SET GroupFlags = ? WHERE ScenarioName = ? AND Region = ? AND Item = ?",
             {groupFlags, scenario, region, item});
  if (parentGone) db.Execute("DELETE FROM tblITEMS WHERE Region = '_LIBRARY' AND Item = ?", {item});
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
