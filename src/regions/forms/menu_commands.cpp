/*
 * Connects the main window's region commands to their dialogs. RegisterCommands enters each
 * handler in the command table under its names; a handler takes the model and prompt from the
 * context, runs its dialog and reports back through the hooks.
 */
#include "regions/forms/menu_commands.h"

#include "core/quoted_sql_list.h"
#include "core/settings.h"
#include "database/open_model.h"
#include "regions/forms/frm_region.h"
#include "regions/forms/frm_select_regions.h"
#include "regions/regions_with_data.h"
#include "services/services.h"

namespace regions {

void mnuEditRegionManagement_Click(const services::CommandContext& window, const WindowHooks& hooks) {
  // The hook runs after every closing, even when nothing changed, so it has to look at the flags
  // itself.
  hooks.afterRegionManagement(ShowRegionManagement(window.services.Prompt(), window.model(), window.settings.Family));
}

void cmdRegionsSubset_Click(const services::CommandContext& window, const WindowHooks& hooks) {
  database::OpenModel& state = window.model();
  frmSelectRegions picker;
  // The list is filled before SelectRegions, which can tick only names that are already offered.
  picker.PopulateLV(database::DatabaseOf(state), core::IsTimesFamily(window.settings.Family), state.gcolRegions.Items());
  picker.SetOperation("Regions Filter");
  picker.SetDescription("Select Regions whose data will be displayed");
  picker.SetListViewItemCheckDisabled(false);
  picker.SelectRegions(state.gcolSelectedRegions.Items());
  picker.Show(window.services.Prompt());
  // Without OK the model's selection stays untouched.
  if (!picker.OKPressed()) return;
  // Order and letter case count: the lists are rebuilt for any change of the quoted list.
  const std::string before = ListUtils::BuildQuotedSqlList(state.gcolSelectedRegions);
  state.gcolSelectedRegions = picker.RegionsSelected();
  // If the same regions come back in another order, the two texts differ and the hook runs; if
  // they are equal, the page is spared a rebuild.
  if (ListUtils::BuildQuotedSqlList(state.gcolSelectedRegions) == before) return;
  hooks.regionsFilterChanged();
}

void mnuPopupRegionsWithDataInScenario_Click(const services::CommandContext& window, const WindowHooks& hooks) {
  // With no focused scenario the command does nothing.
  if (const std::optional<std::string> scenario = hooks.focusedScenario())
    modMultiRegion::ShowRegionsWithDataInScenario(window.services.Prompt(), database::DatabaseOf(window.model()),
                                                  *scenario);
}

// Each lambda keeps its own copies of the context and hooks, so the arguments may go after this
// call, but whatever those copies refer to must live as long as the table's commands.
void RegisterCommands(services::CommandTable& table, const services::CommandContext& window, const WindowHooks& hooks) {
  table.Add({"mnuEditRegionManagement", "cmdRegionManagement"},
            [window, hooks] { mnuEditRegionManagement_Click(window, hooks); });
  table.Add({"cmdRegionsSubset"}, [window, hooks] { cmdRegionsSubset_Click(window, hooks); });
  table.Add({"mnuPopupRegionsWithDataInScenario"},
            [window, hooks] { mnuPopupRegionsWithDataInScenario_Click(window, hooks); });
}

}  // namespace regions
