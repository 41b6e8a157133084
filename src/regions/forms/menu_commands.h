#pragma once
// The region commands of the main window, registered by the names of their entries and buttons:
// Region Management, the data page's regions filter and the scenario lists' regions with data.

#include <functional>
#include <optional>
#include <string>

#include "regions/region_management.h"
#include "services/command_table.h"

namespace regions {

// What the commands ask of the main window.
struct WindowHooks {
  // The data page follows the changes of Region Management.
  std::function<void(const RegionManagementResult& result)> afterRegionManagement;
  // The data page shows the regions the filter now selects.
  std::function<void()> regionsFilterChanged;
  // The scenario of the current row of the scenario list that has the focus; none without one.
  std::function<std::optional<std::string>()> focusedScenario;
};

void RegisterCommands(services::CommandTable& table, const services::CommandContext& window, const WindowHooks& hooks);

// Edit, "Region Management..." and its button: the dialog, then the data page follows its changes.
void mnuEditRegionManagement_Click(const services::CommandContext& window, const WindowHooks& hooks);
// The data page's "Regions Filter...": the regions whose data the lists and grids show; only a change
// of the selected regions (their order and letter case count) reaches the data page.
void cmdRegionsSubset_Click(const services::CommandContext& window, const WindowHooks& hooks);
// The scenario popup's entry: the regions with data in the scenario of the focused list.
void mnuPopupRegionsWithDataInScenario_Click(const services::CommandContext& window, const WindowHooks& hooks);

}  // namespace regions
