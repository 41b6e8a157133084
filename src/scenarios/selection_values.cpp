#include "scenarios/selection_values.h"

#include "platform/dao/sql_text.h"

namespace scenarios {

namespace {

// The row texts, the quoted list of them and the quoted list without "BASE" (exactly that text),
// which begins with the placeholder when the first row is BASE and is the placeholder alone when
// nothing is left.
struct QuotedLists {
  std::vector<std::string> names;
  std::string all;
  std::string noBase;
};

void Append(std::string& list, const std::string& quoted) {
  if (!list.empty()) list += ", ";
  list += quoted;
}

QuotedLists QuotedListsOf(const ListSnapshot& rows) {
  QuotedLists lists{RowTexts(rows), {}, {}};
  for (size_t row = 0; row < lists.names.size(); ++row) {
    const std::string& name = lists.names[row];
    const std::string quoted = dao::Enclose(name, '\'');
    Append(lists.all, quoted);
    if (name != "BASE")
      Append(lists.noBase, quoted);
    else if (row == 0)
      lists.noBase = kNoNamePlaceholder;
  }
  if (lists.noBase.empty()) lists.noBase = kNoNamePlaceholder;
  return lists;
}

}  // namespace

ScenarioSelection ScenarioSelectionOf(const ListSnapshot& selectedScenarios) {
  QuotedLists lists = QuotedListsOf(selectedScenarios);
  ScenarioSelection selection;
  selection.names = std::move(lists.names);
  selection.sqlList = std::move(lists.all);
  selection.noBaseSqlList = std::move(lists.noBase);
  for (const ListRow& row : selectedScenarios.rows)
    if (IsEditableIcon(row.icon)) selection.editScenarioName = row.key;
  selection.selected = !selection.names.empty();
  for (const char* button : {"cmdHomeDataBrowse", "cmdHomeDataEdit"}) selection.buttons[button] = selection.selected;
  return selection;
}

CaseSelection CaseSelectionOf(const ListSnapshot& selectedCases, const std::string& scenariosOfCases) {
  QuotedLists lists = QuotedListsOf(selectedCases);
  CaseSelection selection;
  selection.names = std::move(lists.names);
  selection.sqlList = std::move(lists.all);
  selection.noBaseSqlList = std::move(lists.noBase);
  selection.selected = !selection.names.empty();
  if (selection.selected)
    selection.scenariosSqlList = "'BASE', " + (scenariosOfCases.empty() ? kNoNamePlaceholder : scenariosOfCases);
  for (const char* button : {"cmdHomeResults", "cmdHomeResultsData", "cmdHomeSyncScen"})
    selection.buttons[button] = selection.selected;
  return selection;
}

}  // namespace scenarios
