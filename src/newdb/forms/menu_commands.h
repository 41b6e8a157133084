#pragma once
// The database commands of the main window's File and Run menus, registered by the names of their
// entries: the import of a GAMS data dictionary, the update of the system tables from Excel and the
// mapping of nulls to the GAMS DD.

#include <functional>

#include "services/command_table.h"

namespace newdb {

// What the commands ask of the main window.
struct WindowHooks {
  // The data page's mode (0 none, 1 Edit Data, 2 Browse Data, 3 Results).
  std::function<int()> dataMode;
  // After the GAMS DD import: the window's cursor is reset and the data page reads its tabs again.
  std::function<void()> afterGAMSDDImport;
  // Disables the entry of the system tables update.
  std::function<void()> disableUpdateSysTables;
};

void RegisterCommands(services::CommandTable& table, const services::CommandContext& window, const WindowHooks& hooks);

// File, Import, GAMS DD: the import dialog over the open model or none; then `afterImport`.
void mnuFileImportGAMSDD_Click(const services::CommandContext& window, const std::function<void()>& afterImport);
// File, "Update System Tables from Excel...": the update dialog on the open model's file; in a data
// mode, only disables its own entry.
void mnuFileUpdateSysTables_Click(const services::CommandContext& window, const WindowHooks& hooks);
// Run, "Mapping of Nulls to GAMS DD...": OK keeps the dialog's mappings in the program's settings.
void mnuMappingNullsInDD_Click(const services::CommandContext& window);

}  // namespace newdb
