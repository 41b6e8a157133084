/*
 * Registers the case commands under the names of their menu entries and buttons, and runs those
 * that need the case dialog. A registered command gets the services, the database and the
 * selection out of the window's context at the moment it runs. New, Copy and Edit share one path
 * through the case dialog and pass the stored name on to scenarios::CaseStored, while the
 * deletions and list moves go straight to functions of scenarios. When the dialog yields no name,
 * the command ends without calling CaseStored.
 */
#include "cases/forms/menu_commands.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/settings.h"
#include "database/open_model.h"
#include "scenarios/case_commands.h"
#include "scenarios/case_dialog.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_page.h"
#include "scenarios/scenario_dialogs.h"

namespace cases {

namespace {

using CaseCommand = std::function<void(const services::Services&, dao::Database&, scenarios::Selection&)>;

// The name of the case the dialog stored; nothing when it was refused or cancelled.
std::optional<std::string> RunCaseDialog(const services::Services& services, scenarios::CaseDialogMode mode,
                                         const std::string& caseName) {
  // BeforeShow has to come first because it takes the mode and the case and may already refuse.
  // The flag is therefore tested before Show, so that a refused case opens no window, and again
  // afterwards for a cancel in the open dialog.
  scenarios::CaseDialog& dialog = services.ScenarioDialogs().Case();
  dialog.BeforeShow(mode, caseName);
  if (dialog.mbCancelled()) return std::nullopt;
  dialog.Show();
  if (dialog.mbCancelled()) return std::nullopt;
  return dialog.SelectedCase();
}

// The command on the open model's database and the selection, as the window holds them when it runs.
services::CommandTable::Command OnModel(const services::CommandContext& window, CaseCommand command) {
  // The context is captured by value, so the stored command does not rely on the caller's argument
  // staying alive. Calling model() inside the lambda fetches the database anew on each run instead
  // of fixing it at registration.
  return [window, command] { command(window.services, database::DatabaseOf(window.model()), window.selection); };
}

}  // namespace

void NewCaseCommand(const services::Services& services, dao::Database& db, scenarios::Selection& selection) {
  scenarios::HomePage& home = services.HomePage();
  if (const std::optional<std::string> stored = RunCaseDialog(services, scenarios::CaseDialogMode::New, ""))
    scenarios::CaseStored(services.Prompt(), home, db, selection, *stored);
}

void CopyCaseCommand(const services::Services& services, dao::Database& db, scenarios::Selection& selection) {
  scenarios::HomePage& home = services.HomePage();
  const std::optional<std::string> source = scenarios::HighlightedCase(services.Prompt(), home);
  if (!source) return;
  if (const std::optional<std::string> stored = RunCaseDialog(services, scenarios::CaseDialogMode::Copy, *source))
    scenarios::CaseStored(services.Prompt(), home, db, selection, *stored);
}

void EditCaseCommand(const services::Services& services, dao::Database& db, scenarios::Selection& selection) {
  scenarios::HomePage& home = services.HomePage();
  const std::optional<std::string> oldName = scenarios::HighlightedCase(services.Prompt(), home);
  if (!oldName) return;
  // Both names are handed over, because the stored name may differ from the one the dialog was
  // opened with.
  if (const std::optional<std::string> stored = RunCaseDialog(services, scenarios::CaseDialogMode::Edit, *oldName))
    scenarios::CaseStored(services.Prompt(), home, db, selection, *stored, oldName);
}

void RegisterCommands(services::CommandTable& table, const services::CommandContext& window) {
  // The deletions also need the Family setting, which a CaseCommand is not given, so these
  // wrappers take it from the captured context when they run.
  const CaseCommand deleteCases = [window](const services::Services& services, dao::Database& db,
                                           scenarios::Selection& selection) {
    scenarios::DeleteCases(services, db, selection, window.settings.Family);
  };
  const CaseCommand deleteAllCases = [window](const services::Services& services, dao::Database& db,
                                              scenarios::Selection& selection) {
    scenarios::DeleteAllCases(services, db, selection, window.settings.Family);
  };
  // Menu and button indexes agree only up to 2: Delete All is menu entry 3 and has no button, so
  // Edit is entry 4 but button 3.
  table.Add({"mnuEditCase(0)", "cmdEditCase(0)"}, OnModel(window, NewCaseCommand));
  table.Add({"mnuEditCase(1)", "cmdEditCase(1)"}, OnModel(window, CopyCaseCommand));
  table.Add({"mnuEditCase(2)", "cmdEditCase(2)"}, OnModel(window, deleteCases));
  table.Add({"mnuEditCase(3)"}, OnModel(window, deleteAllCases));
  table.Add({"mnuEditCase(4)", "cmdEditCase(3)"}, OnModel(window, EditCaseCommand));
  table.Add({"cmdAddCase"}, OnModel(window, [](const services::Services& services, dao::Database& db,
                                               scenarios::Selection& selection) {
              scenarios::cmdAddCase_Click(services.Prompt(), services.HomePage(), db, selection);
            }));
  using ListMove = void (*)(scenarios::HomePage&, dao::Database&, scenarios::Selection&);
  const std::pair<const char*, ListMove> moves[] = {{"cmdAddAllCase", scenarios::cmdAddAllCase_Click},
                                                    {"cmdRemoveCase", scenarios::cmdRemoveCase_Click},
                                                    {"cmdRemoveAllCase", scenarios::cmdRemoveAllCase_Click}};
  for (const auto& [name, listMove] : moves) {
    // The lambda holds its own copy of the function pointer, since the moves array ends with this
    // function but the command stays in the table.
    const ListMove move = listMove;
    table.Add({name}, OnModel(window, [move](const services::Services& services, dao::Database& db,
                                              scenarios::Selection& selection) {
                move(services.HomePage(), db, selection);
              }));
  }
}

}  // namespace cases
