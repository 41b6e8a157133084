/*
 * Connects the File menu's exchange entries to the dialogs and the database upgrade they start.
 * RegisterCommands files a closure in the command table under each entry's name; when the entry is
 * chosen, the closure takes the model, settings and selection from its own copy of the window
 * context and hands them on. The two imports go on to call dataChanged once their dialog returns,
 * while the exports and the upgrade leave the data page alone.
 */
#include "exchange/forms/menu_commands.h"

#include "core/settings.h"
#include "exchange/forms/export_data_xl_command.h"
#include "exchange/forms/frm_import_data_xl.h"
#include "exchange/forms/scenario_file_commands.h"
#include "exchange/remembered_settings_tables.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace exchange {

// The refresh does not depend on what the dialog did, because no result comes back. dataChanged
// must hold a callable: calling an empty std::function throws.
void mnuFileImportDataXL_Click(const services::CommandContext& window, const DataChanged& dataChanged) {
  ShowImportDataXL(window.services, window.model(), window.settings, window.selection);
  dataChanged();
}

// One refresh is enough however many files were imported, since ShowImportScenario returns only
// when the dialog has closed.
void mnuFileImportScenario_Click(const services::CommandContext& window, const DataChanged& dataChanged) {
  ShowImportScenario(window.services, window.model(), window.settings, window.selection);
  dataChanged();
}

void mnuFileAddRememberSettingsByScenario_Click(ui::Prompt& prompt, database::OpenModel& model) {
  if (model.Flags.ExcelImportSettings)
    prompt.Say(
        "This ZORVEL database is already aware of the 'Remember Settings by Scenario' enhancement for 'Import "
        "Model Data from Excel'.",
        ui::Buttons::OK, ui::Icon::Information, "Database already has Remember Settings by Scenario enhancement");
  else
    modNewImportExcel::UpdateDatabaseForRememberSettingsByScenario(prompt, model);
}

// Window and dataChanged are captured by value, so the closures outlive this call, but the
// selection inside the context is still a reference and must live as long as the table's commands.
void RegisterCommands(services::CommandTable& table, const services::CommandContext& window,
                      const DataChanged& dataChanged) {
  table.Add({"mnuFileExportScenario"},
            [window] { ShowExportScenario(window.services.Prompt(), window.model(), window.settings, window.selection); });
  table.Add({"mnuFileExportDataXL"}, [window] {
    ShowExportDataXL(window.services.Prompt(), window.services.Launcher(), window.model(), window.settings,
                     window.selection);
  });
  table.Add({"mnuFileImportDataXL"}, [window, dataChanged] { mnuFileImportDataXL_Click(window, dataChanged); });
  table.Add({"mnuFileImportScenario"}, [window, dataChanged] { mnuFileImportScenario_Click(window, dataChanged); });
  table.Add({"mnuFileAddRememberSettingsByScenario"},
            [window] { mnuFileAddRememberSettingsByScenario_Click(window.services.Prompt(), window.model()); });
}

}  // namespace exchange
