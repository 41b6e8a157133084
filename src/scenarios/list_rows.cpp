/*
 * Lookups and rules on list rows held as plain data, with no access to a window or the database.
 * Searches walk a snapshot from the top and return the first matching position, or nullopt. The
 * caption table fixes how many columns each list has and in which order, which the code that fills
 * or copies rows must follow.
 */
#include "scenarios/list_rows.h"

#include <algorithm>

#include "platform/dao/nocase.h"

namespace scenarios {

// The empty string is static so that the returned reference stays valid for a missing column.
// Otherwise the reference points into this row and lasts only as long as its column does.
const std::string& ListRow::Column(size_t column) const {
  static const std::string none;
  return column < columns.size() ? columns[column] : none;
}

std::optional<int> ListSnapshot::Find(std::string_view key) const {
  for (int row = 0; row < Size(); ++row)
    if (dao::EqualsNoCase(rows[row].key, key)) return row;
  return std::nullopt;
}

std::optional<int> ListSnapshot::FindExactly(std::string_view key) const {
  for (int row = 0; row < Size(); ++row)
    if (rows[row].key == key) return row;
  return std::nullopt;
}

std::optional<int> ListSnapshot::FirstHighlighted() const {
  for (int row = 0; row < Size(); ++row)
    if (rows[row].highlighted) return row;
  return std::nullopt;
}

std::vector<std::string> RowTexts(const ListSnapshot& list) {
  std::vector<std::string> texts;
  for (const ListRow& row : list.rows) texts.push_back(row.Column(0));
  return texts;
}

// Positions count from 0 and must agree with kCaseScenarioColumn (2, "Scenario") and
// kCaseStatusColumn (4, "Status"). An unknown name gives no captions.
std::vector<std::string> ColumnsOf(std::string_view listName) {
  if (listName == kScenarioList) return {"Name", "Description", "Created", "Modified"};
  if (listName == kSelectedScenarioList) return {"Name", "Description", "Modified"};
  if (listName == kCaseList) return {"Name", "Description", "Scenario", "Created", "Status"};
  if (listName == kSelectedCaseList) return {"Name", "Description", "Created"};
  return {};
}

int ScenarioIcon(std::string_view scenarioName) {
  return dao::EqualsNoCase(scenarioName, "BASE") ? icon::kBase : icon::kScenario;
}

bool IsEditableIcon(int number) { return number == icon::kEditableBase || number == icon::kEditableScenario; }

bool HasEditableMark(const ListSnapshot& selectedScenarios) {
  return std::any_of(selectedScenarios.rows.begin(), selectedScenarios.rows.end(),
                     [](const ListRow& row) { return IsEditableIcon(row.icon); });
}

// The copy is never highlighted, even when its source is. A source with fewer than four columns
// yields an empty third text.
ListRow SelectedCopyOf(const ListRow& source, std::optional<int> icon) {
  const std::string& text = source.Column(0);
  return {text, {text, source.Column(1), source.Column(3)}, icon.value_or(source.icon), false};
}

}  // namespace scenarios
