/*
 * Gives both data tables the same index, and leaves a table alone whose index already has the
 * right fields.
 */
#include "runs/dd_indexes.h"

#include <exception>

#include "core/error_text.h"

namespace modRunModelUtils {

// The order counts: the check below compares the lists field by field.
const std::vector<std::string> kScenarioRegionIndexFields{"ScenarioName", "Region", "Parameter", "Region2", "Item1",
                                                          "Item2",        "Item3",  "Item4",     "Item5",   "Item6"};

void AddDataDictionaryIndexes(ui::Prompt& prompt, dao::Database& db) {
  try {
    for (const char* table : {"tblTDATA", "tblTIDDATA"}) {
      const dao::TableDef definition = db.GetTableDef(table);
      const dao::IndexDef* index = definition.Index(kScenarioRegionIndex);
      if (index && index->fields == kScenarioRegionIndexFields) continue;
      // The narrower index has the same name, so it must go before the new one is created.
      if (index) db.DropIndex(table, kScenarioRegionIndex);
      db.CreateIndex(table, dao::IndexDef{kScenarioRegionIndex, kScenarioRegionIndexFields});
    }
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("modRunModelUtils::AddDataDictionaryIndexes", error));
  }
}

}  // namespace modRunModelUtils
