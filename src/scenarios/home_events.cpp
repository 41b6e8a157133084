/*
 * Answers clicks in the home page's four lists by reading their rows, deriving command states
 * through the enabling rules and handing these to the page's SetEnabled. The case flags are shared
 * state kept in the home page: the case-button and case-move rules read them, so
 * RefreshCaseSelectionFlags must run before either. The two scenario lists use no flags; a click
 * in lvScenarios stores the current scenario in the selection, and a double-click in
 * lvSelectedScenarios moves the editable mark, which exists only as the row's icon.
 */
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
// The BASE pair also tells ToggleEditableMark that a password is needed, so the key is matched in
// any letter case.
ScenarioIcons IconsOf(const ListRow& row) {
  if (dao::EqualsNoCase(row.key, "BASE")) return {icon::kBase, icon::kEditableBase};
  return {icon::kScenario, icon::kEditableScenario};
}

// Moves the editable mark to the current row, or takes it off that row; false when BASE was to be
// marked and its password was refused.
bool ToggleEditableMark(ScenarioDialogs& dialogs, dao::Database& db, ListView& list, const ListSnapshot& rows,
                        int current) {
  const ScenarioIcons icons = IconsOf(rows.rows[current]);
  // A row showing kScenario gives true and gets kEditableScenario; double-clicked again it gives
  // false and returns to kScenario.
  const bool mark = rows.rows[current].icon != icons.editable;
  // Asked before any icon changes, so a refusal leaves the list as it was. Taking the mark off
  // BASE needs no password.
  if (mark && icons.editable == icon::kEditableBase && !ListUtils::CheckBaseModelEditPassword(dialogs, db))
    return false;
  for (int row = 0; row < rows.Size(); ++row) {
    const ScenarioIcons other = IconsOf(rows.rows[row]);
    // Keeps at most one row editable, whether the current row is being marked or unmarked. Only
    // rows showing their editable icon are touched.
    if (row != current && rows.rows[row].icon == other.editable) list.SetIcon(row, other.plain);
  }
  list.SetIcon(current, mark ? icons.editable : icons.plain);
  return true;
}

}  // namespace

// Only exceptions derived from std::exception are caught. Whatever the body changed before it
// failed stays changed.
void ReportingFailure(ui::Prompt& prompt, const char* handler, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, std::string("Unexpected error in frmHome::") + handler + " - " +
                                  std::to_string(info.number) + " " + info.description + ".\nPlease contact Veltrane!");
  }
}

void RefreshCaseSelectionFlags(HomePage& home) {
  CaseSelectionFlags flags;
  for (const ListRow& row : home.lvCases().Snapshot().rows) {
    if (!row.highlighted) continue;
    if (flags.mbCaseSelected) {
      flags.mbMultipleCasesSelected = true;
      // Two highlighted rows settle both flags: with rows 1, 4 and 5 highlighted, row 1 sets the
      // first flag, row 4 the second, and row 5 is not looked at.
      break;
    }
    flags.mbCaseSelected = true;
  }
  home.CaseFlags() = flags;
}

std::optional<int> GetFirstSelectedCase(HomePage& home) { return home.lvCases().Snapshot().FirstHighlighted(); }

std::vector<std::string> GetSelectedCaseNames(HomePage& home) {
  std::vector<std::string> names;
  for (const ListRow& row : home.lvCases().Snapshot().rows)
    if (row.highlighted) names.push_back(row.key);
  return names;
}

void SelectOnlyCase(HomePage& home, std::optional<int> only) {
  ListView& cases = home.lvCases();
  const int rows = cases.Snapshot().Size();
  // An empty optional equals no row number, so passing none clears every highlight.
  for (int row = 0; row < rows; ++row) cases.SetHighlighted(row, row == only);
  RefreshCaseSelectionFlags(home);
}

void SetCaseAsSingleSelectedCaseInCasesListview(ui::Prompt& prompt, HomePage& home, const std::string& caseName) {
  const std::optional<int> row = home.lvCases().Snapshot().Find(caseName);
  // Raised outside ReportingFailure, so an unknown name reaches the caller, whereas a failure in
  // the click handler below is only shown to the user.
  if (!row) throw dao::DbError(dao::err::kNotInCollection, "No row of the case list has the key " + caseName + ".");
  SelectOnlyCase(home, row);
  lvCases_ItemClick(prompt, home, *GetFirstSelectedCase(home));
}

void EnableCaseButtonsByStatus(HomePage& home, const std::string& status) {
  home.SetEnabled(enabling::EnableCaseButtonsByStatus(home.CaseFlags(), status));
}

void EnableCaseMoveButtons(HomePage& home, bool bEnable) {
  home.SetEnabled(enabling::EnableCaseMoveButtons(home.lvCases().Snapshot(), home.lvSelectedCases().Snapshot(),
                                                  home.CaseFlags(), bEnable));
}

void SelectScenControlEnable(HomePage& home, bool bEnable) {
  home.SetEnabled(
      enabling::SelectScenControlEnable(home.lvScenarios().Snapshot(), home.lvSelectedScenarios().Snapshot(), bEnable));
}

void EnableScenarioCommandsForScenario(HomePage& home, const std::string& scenarioName) {
  SelectScenControlEnable(home, true);
  home.SetEnabled(enabling::EnableScenarioCommandsForScenario(scenarioName));
}

void SetBrowseDataCommands(HomePage& home, bool button, bool menu) {
  home.SetEnabled(enabling::SetBrowseDataCommands(button, menu));
}

void SetEditDataCommands(HomePage& home, bool button, bool menu) {
  home.SetEnabled(enabling::SetEditDataCommands(button, menu));
}

void SetRunCommands(HomePage& home, bool button, bool menu, bool options) {
  home.SetEnabled(enabling::SetRunCommands(button, menu, options));
}

void lvScenarios_ItemClick(HomePage& home, Selection& selection, int row) {
  // Stored first, because the next call reads the name back from the selection.
  selection.SetCurrentScenarioName(home.lvScenarios().Snapshot().rows.at(row).key);
  EnableScenarioCommandsForScenario(home, selection.CurrentScenarioName());
  SelectScenControlEnable(home, true);
}

void lvSelectedScenarios_ItemClick(HomePage& home) {
  SelectScenControlEnable(home, true);
  SetBrowseDataCommands(home, true, true);
  SetEditDataCommands(home, true, true);
  SetRunCommands(home, true, true, true);
}

void lvCases_ItemClick(ui::Prompt& prompt, HomePage& home, int row) {
  ReportingFailure(prompt, "lvCases_ItemClick", [&home, row] {
    RefreshCaseSelectionFlags(home);
    EnableCaseButtonsByStatus(home, StatusOf(home.lvCases().Snapshot(), row));
    EnableCaseMoveButtons(home, true);
  });
}

void lvCases_MouseUp(ui::Prompt& prompt, HomePage& home, std::optional<int> rowUnderMouse) {
  ReportingFailure(prompt, "lvCases_MouseUp", [&home, rowUnderMouse] {
    ListView& cases = home.lvCases();
    if (rowUnderMouse && cases.Snapshot().rows.at(*rowUnderMouse).highlighted) return;
    RefreshCaseSelectionFlags(home);
    if (!home.CaseFlags().mbCaseSelected && rowUnderMouse) {
      cases.SetHighlighted(*rowUnderMouse, true);
      // Set by hand instead of recounting: no row was highlighted before, so exactly one is now
      // and the multiple flag is rightly still false.
      home.CaseFlags().mbCaseSelected = true;
    }
    // Some row is highlighted by now, so the first one exists. Its status decides, even when the
    // mouse is over another row; a release over no row leaves the case buttons alone.
    if (rowUnderMouse) EnableCaseButtonsByStatus(home, StatusOf(cases.Snapshot(), *GetFirstSelectedCase(home)));
    EnableCaseMoveButtons(home, true);
  });
}

void lvSelectedCases_ItemClick(HomePage& home) { EnableCaseMoveButtons(home, true); }

void lvSelectedScenarios_DblClick(const services::Services& services, dao::Database& db, Selection& selection) {
  HomePage& home = services.HomePage();
  ListView& list = home.lvSelectedScenarios();
  // A copy taken before the toggle, so the icons compared there are those from before the
  // double-click.
  const ListSnapshot rows = list.Snapshot();
  if (!rows.current)
    services.Prompt().Beep();
  else if (!ToggleEditableMark(services.ScenarioDialogs(), db, list, rows, *rows.current))
    return;
  ListUtils::BuildSelectedScenariosSqlLists(home, selection, list);
  SelectScenControlEnable(home, true);
  // Follows the rebuild because the status-bar panels set with the caption include the editable
  // scenario's.
  home.SetCaption("");
}

}  // namespace scenarios
