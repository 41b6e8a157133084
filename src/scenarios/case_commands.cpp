/*
 * Finds the highlighted case for a case command and, once a case has been stored, rebuilds the
 * case list and carries the change over to the selected cases. CaseStored works in a fixed order:
 * fill the list, highlight the stored case, adjust its selected copy, then rebuild the SQL lists
 * from the result.
 */
#include "scenarios/case_commands.h"

#include <optional>

#include "core/error_text.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page.h"
#include "scenarios/list_fill.h"
#include "scenarios/selection_state.h"

namespace scenarios {

std::optional<std::string> HighlightedCase(ui::Prompt& prompt, HomePage& home) {
  if (home.CaseFlags().mbCaseSelected)
    if (const std::optional<int> row = GetFirstSelectedCase(home)) return home.lvCases().Snapshot().rows[*row].key;
  core::ShowWarning(prompt, "There is no Case selected!");
  return std::nullopt;
}

void CaseStored(ui::Prompt& prompt, HomePage& home, dao::Database& db, Selection& selection, const std::string& name,
                const std::optional<std::string>& editedCase) {
  ListView& cases = home.lvCases();
  ListUtils::PopulateCasesListView(prompt, db, cases);
  const std::optional<int> row = cases.Snapshot().Find(name);
  if (row) {
    cases.SetCurrentRow(row);
    // This highlight must be set before the replacement below, which copies the highlighted case
    // into the selected cases.
    SelectOnlyCase(home, row);
    lvCases_ItemClick(prompt, home, *row);
  }
  if (editedCase) {
    if (row && cases.Snapshot().rows[*row].icon == icon::kImportedCase) {
      // The old name is looked up, since the edit may have renamed the case. If the stored case is
      // not in the list or is not imported, its old row is removed instead.
      ReplaceCaseInSelectedCases(cases, home.lvSelectedCases(), *editedCase);
    } else if (const std::optional<int> selected = home.lvSelectedCases().Snapshot().Find(*editedCase)) {
      home.lvSelectedCases().RemoveRow(*selected);
    }
  }
  ListUtils::BuildSelectedCasesSqlLists(home, db, selection, home.lvSelectedCases());
  EnableCaseMoveButtons(home, true);
}

void ReplaceCaseInSelectedCases(ListView& cases, ListView& selectedCases, const std::string& oldName) {
  const std::optional<int> row = selectedCases.Snapshot().Find(oldName);
  if (!row) return;
  selectedCases.RemoveRow(*row);
  AddSelectedCaseToSelectedCases(cases, selectedCases, std::nullopt);
}

}  // namespace scenarios
