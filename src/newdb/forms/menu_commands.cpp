/*
 * Connects three menu entry names to handlers that take services, settings and the open model from
 * the command context and show the matching dialog. What concerns the main window itself goes
 * through the hooks.
 */
#include "newdb/forms/menu_commands.h"

#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "newdb/forms/import_gams_dd_command.h"
#include "newdb/forms/mapping_nulls_command.h"
#include "newdb/forms/zor_update_command.h"
#include "services/services.h"

namespace newdb {

void mnuFileImportGAMSDD_Click(const services::CommandContext& window, const std::function<void()>& afterImport) {
  const services::Services& services = window.services;
  ShowImportTIMESGAMSDD(services.Prompt(), window.settings, window.openModel, services.Session(), services.Launcher(),
                        services.RunStarter());
  // Runs however the dialog was closed, as the call above gives no result.
  afterImport();
}

void mnuFileUpdateSysTables_Click(const services::CommandContext& window, const WindowHooks& hooks) {
  // Any mode above 0 stops here, so in mode 2 the entry is disabled and no dialog opens.
  if (hooks.dataMode() > 0) {
    hooks.disableUpdateSysTables();
    return;
  }
  const database::OpenModel* model = window.openModel();
  const services::Services& services = window.services;
  // The model pointer is followed only after HasOpenDatabase has accepted it; otherwise an empty
  // path tells the dialog that none is open.
  ShowZorUpdate(services.Prompt(), database::HasOpenDatabase(model) ? model->ModelDatabasePath : std::string(),
                services.Session(), services.Launcher(), window.settings);
}

void mnuMappingNullsInDD_Click(const services::CommandContext& window) {
  // The dialog works on a copy, and the settings change only after OK.
  core::NullMappings mappings = window.settings.NullMaps;
  if (ShowMappingNullsInDD(window.services.Prompt(), window.settings.Family, mappings))
    window.settings.NullMaps = mappings;
}

void RegisterCommands(services::CommandTable& table, const services::CommandContext& window, const WindowHooks& hooks) {
  // The lambdas copy the context and the hooks because they run after this function has returned;
  // the objects these refer to must outlive the table.
  table.Add({"mnuFileImportGAMSDD"}, [window, hooks] { mnuFileImportGAMSDD_Click(window, hooks.afterGAMSDDImport); });
  table.Add({"mnuFileUpdateSysTables"}, [window, hooks] { mnuFileUpdateSysTables_Click(window, hooks); });
  table.Add({"mnuMappingNullsInDD"}, [window] { mnuMappingNullsInDD_Click(window); });
}

}  // namespace newdb
