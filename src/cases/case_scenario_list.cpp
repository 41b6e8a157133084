/*
 * Keeps the scenarios of a case as a plain vector whose order is the run order, together with an
 * optional current row that the mutating methods keep inside the vector. The dialog operations
 * first read that current row, refuse what would displace row 0, and only then change the list.
 * Adding goes through the database, which supplies the scenarios not listed yet, and through the
 * picker, which returns names that are matched back to the rows it was given.
 */
#include "cases/case_scenario_list.h"

#include <algorithm>

#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "platform/dao/value_format.h"
#include "platform/prompt/prompt.h"

namespace modCaseAndRunModelUtils {

std::vector<std::string> CaseScenarioList::Names() const {
  std::vector<std::string> names;
  for (const CaseScenarioRow& row : rows_) names.push_back(row.name);
  return names;
}

void CaseScenarioList::SetCurrent(std::optional<size_t> row) {
  // A row outside the list clears the current row instead of being clamped: with three rows, 2 is
  // accepted and 3 gives none.
  current_ = row && *row < rows_.size() ? row : std::nullopt;
}

void CaseScenarioList::Append(CaseScenarioRow row) {
  rows_.push_back(std::move(row));
  current_ = rows_.size() - 1;
}

// The target counts places after the row has been taken out, so with A B C D, Move(1, 3) gives A C
// D B. Both indexes must be rows of the list, as nothing here checks them.
void CaseScenarioList::Move(size_t from, size_t to) {
  CaseScenarioRow row = std::move(rows_[from]);
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(from));
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(to), std::move(row));
  current_ = to;
}

void CaseScenarioList::Remove(size_t row) {
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
  // Removing row 2 of three leaves two rows, and min(2, 1) makes row 1 current; removing the last
  // remaining row leaves no current row.
  current_ = rows_.empty() ? std::nullopt : std::optional<size_t>(std::min(row, rows_.size() - 1));
}

std::vector<cases::CaseScenPickerRow> ScenariosToOffer(dao::Database& db, const CaseScenarioList& list) {
  std::vector<std::string> excluded = list.Names();
  // With these two names added the NOT IN list has entries even when no scenario is listed yet.
  excluded.insert(excluded.end(), {"_DELETED", "_TMPSCEN"});
  dao::Params params;
  dao::Recordset scenarios = db.OpenSnapshot(
      "SELECT ScenarioName, Description, ModifyDate FROM tblScenarios WHERE ScenarioName NOT IN (" +
          dao::BindInList(excluded, params) + ") ORDER BY ScenarioName",
      params);
  std::vector<cases::CaseScenPickerRow> rows;
  for (; !scenarios.Eof(); scenarios.MoveNext())
    rows.push_back({scenarios.Get("ScenarioName").TextOr(), scenarios.Get("Description").TextOr(),
                    dao::FormatValue(scenarios.Get("ModifyDate"), "yyyy/mm/dd hh:nn")});
  return rows;
}

void AddScenariosToCaseScenarioList(cases::CaseDialogs& dialogs, dao::Database& db, CaseScenarioList& list) {
  cases::CaseScenPickerRequest request{.calledForCase = false,
                                       .multiSelect = true,
                                       .caption = "Scenario Selection - multi-select allowed",
                                       .dateHeading = "Modified",
                                       .rows = ScenariosToOffer(db, list)};
  const std::optional<std::vector<std::string>> picked = dialogs.PickCasesOrScenarios(request);
  if (!picked) return;
  // The outer loop runs over the picked names so that the rows are appended in that order; a name
  // that is not among the offered rows adds nothing.
  for (const std::string& name : *picked)
    for (const cases::CaseScenPickerRow& row : request.rows)
      if (row.name == name) list.Append({row.name, row.description, row.date, kScenarioIcon});
}

void RemoveScenariosFromCaseScenarioList(ui::Prompt& prompt, CaseScenarioList& list) {
  const std::optional<size_t> current = list.Current();
  if (!current) return;
  if (*current == 0) return ui::Inform(prompt, "You cannot remove the BASE scenario.");
  list.Remove(*current);
}

void MoveScenarioUpInCaseScenarioList(ui::Prompt& prompt, CaseScenarioList& list) {
  const std::optional<size_t> current = list.Current();
  if (!current) return;
  if (*current == 0) return ui::Inform(prompt, "You cannot move the BASE scenario higher in the order.");
  // Row 1 would change places with row 0 and BASE would no longer come first.
  if (*current == 1) return ui::Inform(prompt, "You cannot move this scenario any higher in the order.");
  list.Move(*current, *current - 1);
}

void MoveScenarioDownInCaseScenarioList(ui::Prompt& prompt, CaseScenarioList& list) {
  const std::optional<size_t> current = list.Current();
  if (!current) return;
  if (*current == 0) return ui::Inform(prompt, "You cannot move the BASE scenario lower in the order.");
  if (*current + 1 == list.Rows().size())
    return ui::Inform(prompt, "You cannot move this scenario any lower in the order.");
  list.Move(*current, *current + 1);
}

}  // namespace modCaseAndRunModelUtils
