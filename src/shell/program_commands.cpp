/*
 * Hands the command table to each subsystem in turn, together with the context and the callbacks
 * through which its commands reach the main window, and then adds the rules that enable them. The
 * callbacks hold their own copies of the context and of the window parts they use, so they do not
 * depend on this function's arguments once it has returned. They ask for the data page, the model
 * and the scenario when a command runs, not at registration.
 */
#include "shell/program_commands.h"

#include <QAction>
#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

#include "cases/forms/menu_commands.h"
#include "diagram/env_ent_tables.h"
#include "diagram/forms/menu_commands.h"
#include "exchange/forms/menu_commands.h"
#include "filters/forms/menu_commands.h"
#include "items/forms/menu_commands.h"
#include "library/forms/menu_commands.h"
#include "newdb/forms/menu_commands.h"
#include "regions/forms/menu_commands.h"
#include "runs/forms/menu_commands.h"
#include "runs/timeslice_order.h"
#include "scenarios/forms/menu_commands.h"
#include "scenarios/run_templates.h"
#include "selector/data_page_port.h"
#include "selector/forms/data_refreshes.h"
#include "selector/forms/menu_commands.h"
#include "selector/home_commands.h"
#include "services/services.h"
#include "shell/command_rules.h"
#include "shell/frm_info_dlg.h"
#include "shell/window_commands.h"
#include "timeslices/forms/menu_commands.h"

namespace shell {

void RegisterProgramCommands(services::CommandTable& table, const services::CommandContext& context,
                             const CommandWindowParts& parts) {
  // A run's launch refills the derived emissions summary of the diagram window from the selection.
  runs::RegisterCommands(
      table, context,
      [context](const std::vector<std::string>& regions) {
        // The model and the selection are read at launch; only the regions come from the run
        // itself.
        ListUtils::FillTblTDataENV_ENTTemp(context.model(), context.settings, context.selection, false,
                                           "INPUT-OUTPUT", regions);
      },
      parts.menuEntry);
  cases::RegisterCommands(table, context);
  // The diagram window is passed by reference, so it has to exist before the commands are
  // registered.
  diagram::RegisterCommands(table, context, *parts.diagram, parts.dataMode);
  // The selector's commands get the menu entries, the data mode, a repaint of the main window done
  // at once, and the display of a parameter's information over that window.
  selector::RegisterCommands(table, context,
                             {parts.menuEntry, parts.dataMode, [window = parts.window] { window->repaint(); },
                              [context, window = parts.window](const selector::ParameterInformation& info) {
                                ShowParameterInformation(context.services.Prompt(), window, info);
                              }});
  scenarios::RegisterCommands(table, context);
  items::RegisterCommands(table, context, parts.dataMode);
  filters::RegisterCommands(table, context);
  // After an exchange command calls this, every selector of the page counts as out of date.
  exchange::RegisterCommands(table, context, [page = parts.page] { page().MarkAllSelectorsDirty(); });
  library::RegisterCommands(table, context, parts.dataMode);
  regions::RegisterCommands(table, context,
                            {[page = parts.page](const regions::RegionManagementResult& result) {
                               // The page is told both whether its lists need rebuilding and
                               // whether a region was added.
                               page().AfterRegionManagement(result.RebuildLVsRequired, result.RegionAdded);
                             },
                             [page = parts.page] {
                               // The selectors are marked out of date before the group change, so
                               // the page already knows it when it switches.
                               page().MarkAllSelectorsDirty();
                               page().ChangeCurrentGroup();
                             },
                             parts.focusedScenario});
  // The time-slice commands get five callbacks, in this order: edit a template file, save the
  // slice order, refresh the time-slice or parameter list, name the edit scenario, and restore
  // missing entries for that scenario.
  timeslices::RegisterCommands(
      table, context,
      {[context](const std::string& fileName) { scenarios::EditTemplate(context.services, context.settings, fileName); },
       modRunModelUtils::SaveOrderedTimeSliceCollection,
       [page = parts.page] { selector::RefreshTimeSliceOrParameterList(page()); },
       [context] { return context.selection.EditScenarioName(); },
       [context, page = parts.page] {
         selector::RestoreMissingZYsRegIndependent(context.services.Prompt(), page(), context.model(),
                                                   context.selection.EditScenarioName());
       }});
  newdb::RegisterCommands(table, context,
                          {parts.dataMode,
                           [window = parts.window, page = parts.page] {
                             // Gives up the window's own cursor, so the default or inherited one
                             // shows again.
                             window->unsetCursor();
                             page().MarkAllSelectorsDirty();
                           },
                           [menuEntry = parts.menuEntry] { menuEntry("mnuFileUpdateSysTables")->setEnabled(false); }});
  // The window's own commands come after those of the subsystems and are the ones given the
  // session.
  RegisterWindowCommands(table, context,
                         {parts.window, parts.session, parts.applySpreadTextTipSettings, parts.menuEntry});
  // Both rule sets go in after all commands are registered; each rule ties one enabling condition
  // to all the names it lists.
  for (const auto& rules : {MenuCommandRules(), LibraryAndTimeSliceCommandRules()})
    for (const CommandRule& rule : rules) table.SetEnabledRule(rule.names, rule.enabled);
}

}  // namespace shell
