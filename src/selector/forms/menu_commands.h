#pragma once
// The data page's commands of the main window's menus, toolbar, popups and page buttons, registered
// by the names of their entries and buttons: the page switch and its View entries, the grid tools and
// Functions, select all, the parameters that do not match the process topology, refresh, the
// selector's size, the item and parameter information, the subset and named filter buttons, and the
// grid popup's entries.

#include <functional>

#include "selector/parameter_information.h"
#include "services/command_table.h"
#include "widgets/menu_entries.h"

namespace selector {

// What the data page's commands ask of the main window beyond the services.
struct PageCommandHooks {
  // The entries whose check marks the commands keep.
  widgets::MenuEntryOf menuEntry;
  // The data page's mode when a command runs (0 none, 1 Edit Data, 2 Browse Data, 3 Results).
  std::function<int()> dataMode;
  // Paints the main window at once.
  std::function<void()> repaint;
  // Shows the "?" parameter information in the information dialog.
  std::function<void(const ParameterInformation&)> showParameterInformation;
};

void RegisterCommands(services::CommandTable& table, const services::CommandContext& window,
                      const PageCommandHooks& hooks);

// Edit, "&Select All Items", and the item panel's and the item list popup's: selects every item of
// the current tab; with `prompt` the user may first choose a grid filter. A failure is told as
// "Error selecting all items: ..." and ends the command.
void SelectAllItemsWithFilter(const services::CommandContext& window, const std::function<void()>& repaint,
                              bool prompt);

// Edit, the four entries of parameters that do not match the process topology: lists (0, 2) or
// deletes (1, 3) those of processes (0, 1) or of commodity groups too (2, 3), on the tabs and in the
// data modes where they apply.
void mnuParamsNotMatchingProcessTopology_Click(const services::CommandContext& window, int dataMode, int index);

}  // namespace selector
