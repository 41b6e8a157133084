#include "scenarios/case_commands.h"

#include <optional>

#include "core/error_text.h"
#include "scenarios/case_dialog.h"
#include "scenarios/scenario_dialogs.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page.h"
#include "scenarios/list_fill.h"
#include "scenarios/selection_state.h"

namespace scenarios {

namespace {

// The name of the case the dialog stored; nothing when it was refused or cancelled.
std::optional<std::string> RunCaseDialog(const services::Services& services, CaseDialogMode mode,
                                         const std::string& caseName) {
  CaseDialog& dialog = services.ScenarioDialogs().Case();
  dialog.BeforeShow(mode, caseName);
  if (dialog.mbCancelled()) return std::nullopt;
  dialog.Show();
  if (dialog.mbCancelled()) return std::nullopt;
  return dialog.SelectedCase();
}

// The key of the first highlighted case; nothing, after the warning, when no case is highlighted.
std::optional<std::string> HighlightedCase(ui::Prompt& prompt, HomePage& home) {
  if (home.CaseFlags().mbCaseSelected)
    if (const std::optional<int> row = GetFirstSelectedCase(home)) return home.lvCases().Snapshot().rows[*row].key;
  core::ShowWarning(prompt, "There is no Case selected!");
  return std::nullopt;
}

// After the dialog stored the case `name` (edited from `editedCase`): the case list is read again
// with the case its current, only highlighted row as if clicked; after an edit its selected copy
// follows it while it is imported; then the case selection and the move buttons.
void CaseStored(ui::Prompt& prompt, HomePage& home, dao::Database& db, Selection& selection, const std::string& name,
                const std::optional<std::string>& editedCase = std::nullopt) {
  ListView& cases = home.lvCases();
  ListUtils::PopulateCasesListView(prompt, db, cases);
  const std::optional<int> row = cases.Snapshot().Find(name);
  if (row) {
    cases.SetCurrentRow(row);
    SelectOnlyCase(home, row);
    lvCases_ItemClick(prompt, home, *row);
  }
  if (editedCase) {
    if (row && cases.Snapshot().rows[*row].icon == icon::kImportedCase) {
      ReplaceCaseInSelectedCases(cases, home.lvSelectedCases(), *editedCase);
    } else if (const std::optional<int> selected = home.lvSelectedCases().Snapshot().Find(*editedCase)) {
      home.lvSelectedCases().RemoveRow(*selected);
    }
  }
  ListUtils::BuildSelectedCasesSqlLists(home, db, selection, home.lvSelectedCases());
  EnableCaseMoveButtons(home, true);
}

}  // namespace

void NewCaseCommand(const services::Services& services, dao::Database& db, Selection& selection) {
  HomePage& home = services.HomePage();
  if (const std::optional<std::string> stored = RunCaseDialog(services, CaseDialogMode::New, ""))
    CaseStored(services.Prompt(), home, db, selection, *stored);
}

void CopyCaseCommand(const services::Services& services, dao::Database& db, Selection& selection) {
  HomePage& home = services.HomePage();
  const std::optional<std::string> source = HighlightedCase(services.Prompt(), home);
  if (!source) return;
  if (const std::optional<std::string> stored = RunCaseDialog(services, CaseDialogMode::Copy, *source))
    CaseStored(services.Prompt(), home, db, selection, *stored);
}

void EditCaseCommand(const services::Services& services, dao::Database& db, Selection& selection) {
  HomePage& home = services.HomePage();
  const std::optional<std::string> oldName = HighlightedCase(services.Prompt(), home);
  if (!oldName) return;
  if (const std::optional<std::string> stored = RunCaseDialog(services, CaseDialogMode::Edit, *oldName))
    CaseStored(services.Prompt(), home, db, selection, *stored, oldName);
}

void ReplaceCaseInSelectedCases(ListView& cases, ListView& selectedCases, const std::string& oldName) {
  const std::optional<int> row = selectedCases.Snapshot().Find(oldName);
  if (!row) return;
  selectedCases.RemoveRow(*row);
  AddSelectedCaseToSelectedCases(cases, selectedCases, std::nullopt);
}

}  // namespace scenarios
