/*
 * Binds the names of scenario buttons and menu entries to the functions that carry out the
 * commands. Each registered function holds its own copy of the window context and asks it for the
 * services and the model only when the command runs, so registration itself needs no open model.
 * Emptying the _DELETED scenario is the one command carried out here: it asks, empties, and then
 * reports what stayed.
 */
#include "scenarios/forms/menu_commands.h"

#include <functional>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "scenarios/deleted_items.h"
#include "scenarios/home_commands.h"
#include "scenarios/item_deletion.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"
#include "widgets/indexed_names.h"

namespace scenarios {

void mnuEmptyDeletedScenario_Click(const services::CommandContext& window) {
  ui::Prompt& prompt = window.services.Prompt();
  const std::string deleted = ListUtils::kDeletedScenario;
  const ui::Answer answer =
      prompt.Say("Confirm deletion from " + deleted + " scenario of all Items except those needed for on-line Results?",
                 ui::Buttons::OKCancel, ui::Icon::Question, "Empty Deleted Scenario?");
  if (answer != ui::Answer::OK) return;
  // The model is asked for only after the user's OK; any other answer leaves the database
  // untouched.
  dao::Database& db = database::DatabaseOf(window.model());
  // On failure the message has already been shown and the work undone, so no count follows.
  if (!ListUtils::EmptyDeletedScenario(prompt, db)) return;
  // Counted after the emptying has been committed, so it covers the set rows that survived it.
  // Zero ends the command without a message.
  const long long stillNeeded = db.Scalar("SELECT COUNT(*) FROM tblSETS WHERE ScenarioName = ?", {deleted}).ToLong();
  if (stillNeeded > 0)
    prompt.Say(std::to_string(stillNeeded) + " Item(s) needed for on-line Results could not be deleted from " +
                   deleted + " scenario.",
               ui::Buttons::OK, ui::Icon::Information, std::to_string(stillNeeded) + " Items could not be deleted");
}

void RegisterCommands(services::CommandTable& table, const services::CommandContext& window) {
  // The buttons New, Copy, Delete and Edit and the Edit menu's entries 0 to 3.
  const char* buttons[] = {"cmdHomeCreateScen", "cmdHomeCopyScen", "cmdHomeDeleteScen", "cmdHomeEditScen"};
  // The order must match `buttons`, since one index pairs the two arrays and also numbers the menu
  // entry.
  const std::function<void()> commands[] = {
      [window] { cmdHomeCreateScen_Click(window.services, window.model(), window.selection); },
      [window] { cmdHomeCopyScen_Click(window.services, window.model(), window.selection); },
      [window] {
        cmdHomeDeleteScen_Click(window.services, window.model(), window.selection, window.settings.Family);
      },
      [window] { cmdHomeEditScen_Click(window.services, window.model(), window.selection); }};
  // Index 2, for example, registers commands[2] under both "cmdHomeDeleteScen" and the name that
  // IndexedName makes of "mnuEditScenario" and 2. The bound must equal the length of both arrays:
  // a fifth entry would stay unregistered if it were left at 4.
  for (int i = 0; i < 4; ++i) table.Add({buttons[i], widgets::IndexedName("mnuEditScenario", i)}, commands[i]);

  // From here on each command goes by a single name. Those that may have to tell the user
  // something are given the prompt as well.
  table.Add({"cmdAddScen"},
            [window] { cmdAddScen_Click(window.services.Prompt(), window.services.HomePage(), window.selection); });
  table.Add({"cmdAddAllScen"}, [window] { cmdAddAllScen_Click(window.services.HomePage(), window.selection); });
  table.Add({"cmdRemoveScen"},
            [window] { cmdRemoveScen_Click(window.services.Prompt(), window.services.HomePage(), window.selection); });
  table.Add({"cmdRemoveAllScen"}, [window] { cmdRemoveAllScen_Click(window.services.HomePage(), window.selection); });
  table.Add({"mnuEmptyDeletedScenario"}, [window] { mnuEmptyDeletedScenario_Click(window); });
  table.Add({"cmdHomeSyncScen"}, [window] {
    cmdHomeSyncScen_Click(window.services.Prompt(), window.services.HomePage(), window.selection);
  });
}

}  // namespace scenarios
