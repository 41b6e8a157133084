/*
 * Binds the two File menu entries to handlers that first check a flag of the open model and only
 * then ask the services' dialogs to show. Without the flag the user gets a message and no dialog
 * opens.
 */
#include "filters/forms/menu_commands.h"

#include "database/open_model.h"
#include "filters/filter_dialogs.h"
#include "platform/prompt/prompt.h"
#include "services/services.h"

namespace filters {

namespace {

// Whether the open model has the technology items filters; when not, the user is told.
bool HasTechFilters(const services::CommandContext& window) {
  if (window.model().Flags.RATRULEAware) return true;
  ui::Inform(window.services.Prompt(), "This ZORVEL database does not contain Technology Items Filters.");
  return false;
}

}  // namespace

void mnuFileExportTechFilters_Click(const services::CommandContext& window) {
  if (HasTechFilters(window)) window.services.FilterDialogs().ShowExportItemsFilters();
}

void mnuFileImportTechFilters_Click(const services::CommandContext& window) {
  if (HasTechFilters(window)) window.services.FilterDialogs().ShowImportItemsFilters();
}

// Each lambda holds its own copy of the context, and the model flag is read at the click, not at
// registration.
void RegisterCommands(services::CommandTable& table, const services::CommandContext& window) {
  table.Add({"mnuFileExportTechFilters"}, [window] { mnuFileExportTechFilters_Click(window); });
  table.Add({"mnuFileImportTechFilters"}, [window] { mnuFileImportTechFilters_Click(window); });
}

}  // namespace filters
