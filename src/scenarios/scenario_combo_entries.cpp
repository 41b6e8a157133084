/*
 * Reads the scenarios from tblScenarios in name order and turns them into drop-down rows. Each
 * kept row adds one element to names and one to texts, so an index into one fits the other, and
 * selected is such an index.
 */
#include "scenarios/scenario_combo_entries.h"

#include <algorithm>

#include "core/text_helpers.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace scenarios {

ScenarioComboEntries ScenarioComboEntriesOf(dao::Database& db, int nameWidth, const std::string& toSelect,
                                            const std::vector<std::string>& scenarioNames, bool withDescription,
                                            bool includeDeleted) {
  dao::Params params;
  std::string sql = "SELECT ScenarioName, Description FROM tblScenarios ";
  if (!scenarioNames.empty()) sql += "WHERE ScenarioName IN (" + dao::BindInList(scenarioNames, params) + ") ";
  sql += "ORDER BY ScenarioName";
  // A negative width counts as 0; cast to size_t unchanged it would become a huge padding length.
  const size_t width = static_cast<size_t>(std::max(nameWidth, 0));
  ScenarioComboEntries entries;
  dao::Reader rows = db.OpenReader(sql, params);
  while (rows.Next()) {
    std::string name = rows.Get(0).TextOr();
    if (name == "_TMPSCEN" || (name == "_DELETED" && !includeDeleted)) continue;
    entries.names.push_back(name);
    if (withDescription) {
      // With width 8, "LOWCO2" gets two blanks and then the separating one, so its description
      // starts at the tenth character. A name longer than the width is not cut.
      if (name.size() < width) name.append(width - name.size(), ' ');
      name += " " + rows.Get(1).TextOr();
    }
    // The text is added only afterwards, so the present size is the index this entry is about to
    // get.
    if (!entries.selected && modUtilities::StartsWithText(name, toSelect))
      entries.selected = static_cast<int>(entries.texts.size());
    entries.texts.push_back(std::move(name));
  }
  return entries;
}

}  // namespace scenarios
