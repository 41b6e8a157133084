#pragma once
// The items-filter commands of the main window's File menu, registered by the names of their
// entries: the export and import of the technology items filters.

#include "services/command_table.h"

namespace filters {

void RegisterCommands(services::CommandTable& table, const services::CommandContext& window);

// The services' export or import dialog of the items filters; a database without them is told so.
void mnuFileExportTechFilters_Click(const services::CommandContext& window);
void mnuFileImportTechFilters_Click(const services::CommandContext& window);

}  // namespace filters
