#include "scenarios/home_events.h"

#include <exception>
#include <functional>

#include "core/error_text.h"
#include "platform/dao/db_error.h"
#include "platform/dao/nocase.h"
#include "platform/prompt/prompt.h"
#include "scenarios/base_model_password.h"
#include "scenarios/command_states.h"
#include "scenarios/home_page.h"
#include "scenarios/selection_state.h"

namespace scenarios {

namespace {

std::string StatusOf(const ListSnapshot& cases, int row) { return cases.rows.at(row).Column(kCaseStatusColumn); }

// The plain and the editable picture of a selected scenario.
struct ScenarioIcons {
  int plain;
  int editable;
};
ScenarioIcons IconsOf(const ListRow& row) {
  if (dao::EqualsNoCase(row.key, "BASE")) return {icon::kBase, icon::kEditableBase};
  return {icon::kScenario, icon::kEditableScenario};
}

// Moves the editable mark to the current row, or takes it off that row; false when BASE was to be
// marked and its password was refused.
bool ToggleEditableMark(ScenarioDialogs& dialogs, dao::Database& db, ListView& list, const ListSnapshot& rows,
                        int current) {
  const ScenarioIcons icons = IconsOf(rows.rows[current]);
  const bool mark = rows.rows[current].icon != icons.editable;
  if (mark && icons.editable == icon::kEditableBase && !ListUtils::CheckBaseModelEditPassword(dialogs, db))
    return false;
  for (int row = 0; row < rows.Size(); ++row) {
    const ScenarioIcons other = IconsOf(rows.rows[row]);
    if (row != current && rows.rows[row].icon == other.editable) list.SetIcon(row, other.plain);
  }
  list.SetIcon(current, mark ? icons.editable : icons.plain);
  return true;
}

}  // namespace

void ReportingFailure(const char* handler, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(std::string("Unexpected error in frmHome::") + handler + " - " + std::to_string(info.number) +
                      " " + info.description + ".\nPlease contact Veltrane!");
  }
}

void RefreshCaseSelectionFlags() {
  HomePage& home = CurrentHomePage();
  CaseSelectionFlags flags;
  for (const ListRow& row : home.lvCases().Snapshot().rows) {
    if (!row.highlighted) continue;
    if (flags.mbCaseSelected) {
      flags.mbMultipleCasesSelected = true;
      break;
    }
    flags.mbCaseSelected = true;
  }
  home.CaseFlags() = flags;
}

std::optional<int> GetFirstSelectedCase() { return CurrentHomePage().lvCases().Snapshot().FirstHighlighted(); }

std::vector<std::string> GetSelectedCaseNames() {
  std::vector<std::string> names;
  for (const ListRow& row : CurrentHomePage().lvCases().Snapshot().rows)
    if (row.highlighted) names.push_back(row.key);
  return names;
}

void SelectOnlyCase(std::optional<int> only) {
  ListView& cases = CurrentHomePage().lvCases();
  const int rows = cases.Snapshot().Size();
  for (int row = 0; row < rows; ++row) cases.SetHighlighted(row, row == only);
  RefreshCaseSelectionFlags();
}

void SetCaseAsSingleSelectedCaseInCasesListview(const std::string& caseName) {
  const std::optional<int> row = CurrentHomePage().lvCases().Snapshot().Find(caseName);
  if (!row) throw dao::DbError(dao::err::kNotInCollection, "No row of the case list has the key " + caseName + ".");
  SelectOnlyCase(row);
  lvCases_ItemClick(*GetFirstSelectedCase());
}

void EnableCaseButtonsByStatus(const std::string& status) {
  HomePage& home = CurrentHomePage();
  home.SetEnabled(enabling::EnableCaseButtonsByStatus(home.CaseFlags(), status));
}

void EnableCaseMoveButtons(bool bEnable) {
  HomePage& home = CurrentHomePage();
  home.SetEnabled(enabling::EnableCaseMoveButtons(home.lvCases().Snapshot(), home.lvSelectedCases().Snapshot(),
                                                  home.CaseFlags(), bEnable));
}

void SelectScenControlEnable(bool bEnable) {
  HomePage& home = CurrentHomePage();
  home.SetEnabled(
      enabling::SelectScenControlEnable(home.lvScenarios().Snapshot(), home.lvSelectedScenarios().Snapshot(), bEnable));
}

void EnableScenarioCommandsForScenario(const std::string& scenarioName) {
  SelectScenControlEnable(true);
  CurrentHomePage().SetEnabled(enabling::EnableScenarioCommandsForScenario(scenarioName));
}

void SetBrowseDataCommands(bool button, bool menu) {
  CurrentHomePage().SetEnabled(enabling::SetBrowseDataCommands(button, menu));
}

void SetEditDataCommands(bool button, bool menu) {
  CurrentHomePage().SetEnabled(enabling::SetEditDataCommands(button, menu));
}

void SetRunCommands(bool button, bool menu, bool options) {
  CurrentHomePage().SetEnabled(enabling::SetRunCommands(button, menu, options));
}

void lvScenarios_ItemClick(Selection& selection, int row) {
  selection.SetCurrentScenarioName(CurrentHomePage().lvScenarios().Snapshot().rows.at(row).key);
  EnableScenarioCommandsForScenario(selection.CurrentScenarioName());
  SelectScenControlEnable(true);
}

void lvSelectedScenarios_ItemClick() {
  SelectScenControlEnable(true);
  SetBrowseDataCommands(true, true);
  SetEditDataCommands(true, true);
  SetRunCommands(true, true, true);
}

void lvCases_ItemClick(int row) {
  ReportingFailure("lvCases_ItemClick", [row] {
    RefreshCaseSelectionFlags();
    EnableCaseButtonsByStatus(StatusOf(CurrentHomePage().lvCases().Snapshot(), row));
    EnableCaseMoveButtons(true);
  });
}

void lvCases_MouseUp(std::optional<int> rowUnderMouse) {
  ReportingFailure("lvCases_MouseUp", [rowUnderMouse] {
    HomePage& home = CurrentHomePage();
    ListView& cases = home.lvCases();
    if (rowUnderMouse && cases.Snapshot().rows.at(*rowUnderMouse).highlighted) return;
    RefreshCaseSelectionFlags();
    if (!home.CaseFlags().mbCaseSelected && rowUnderMouse) {
      cases.SetHighlighted(*rowUnderMouse, true);
      home.CaseFlags().mbCaseSelected = true;
    }
    if (rowUnderMouse) EnableCaseButtonsByStatus(StatusOf(cases.Snapshot(), *GetFirstSelectedCase()));
    EnableCaseMoveButtons(true);
  });
}

void lvSelectedCases_ItemClick() { EnableCaseMoveButtons(true); }

void lvSelectedScenarios_DblClick(const services::Services& services, dao::Database& db, Selection& selection) {
  HomePage& home = CurrentHomePage();
  ListView& list = home.lvSelectedScenarios();
  const ListSnapshot rows = list.Snapshot();
  if (!rows.current)
    ui::CurrentPrompt().Beep();
  else if (!ToggleEditableMark(services.ScenarioDialogs(), db, list, rows, *rows.current))
    return;
  ListUtils::BuildSelectedScenariosSqlLists(selection, list);
  SelectScenControlEnable(true);
  home.SetCaption("");
}

}  // namespace scenarios
