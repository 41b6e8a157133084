#include "runs/dd_indexes.h"

#include <exception>

#include "core/error_text.h"

namespace modRunModelUtils {

void AddDataDictionaryIndexes(ui::Prompt& prompt, dao::Database& db) {
  try {
    for (const char* table : {"tblTDATA", "tblTIDDATA"})
      if (!db.GetTableDef(table).Index(kScenarioRegionIndex))
        db.CreateIndex(table, dao::IndexDef{kScenarioRegionIndex, {"ScenarioName", "Region", "Parameter"}});
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("modRunModelUtils::AddDataDictionaryIndexes", error));
  }
}

}  // namespace modRunModelUtils
