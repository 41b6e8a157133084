#pragma once
// The exchange commands of the main window's File menu, registered by the names of their entries:
// the export and import of scenarios and of model data in Excel workbooks, and the database's
// "Remember Settings by Scenario" tables for the Excel import.

#include <functional>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"
#include "services/command_table.h"

namespace exchange {

// `dataChanged` tells the data page that its tabs are to be read again.
using DataChanged = std::function<void()>;

void RegisterCommands(services::CommandTable& table, const services::CommandContext& window,
                      const DataChanged& dataChanged);

// "Import Model Data from Excel": the import dialog; then `dataChanged`.
void mnuFileImportDataXL_Click(const services::CommandContext& window, const DataChanged& dataChanged);
// "Import Scenario": the import dialog; then `dataChanged`.
void mnuFileImportScenario_Click(const services::CommandContext& window, const DataChanged& dataChanged);
// Adds the tables that remember the Excel import's settings by scenario; a database that has them
// is told so.
void mnuFileAddRememberSettingsByScenario_Click(ui::Prompt& prompt, database::OpenModel& model);

}  // namespace exchange
