/*
 * Binds the names of menu entries, toolbar keys and buttons to the data page's commands, and
 * carries out the two commands that need more than one call. RegisterCommands fills the table
 * once; each command keeps its own copy of the window context and asks it for the page, grid or
 * prompt only when it runs, so it works on what is current then. Commands with several names share
 * one handler, and the navigation entries run the page buttons' commands through the table.
 * Selecting all items and the topology check test the page's state first and end quietly when they
 * do not apply.
 */
#include "selector/forms/menu_commands.h"

#include <QAction>

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "core/error_text.h"
#include "core/settings.h"
#include "database/open_model.h"
#include "database/topology_check.h"
#include "scenarios/selection/selection.h"
#include "selector/data_page_port.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_refreshes.h"
#include "selector/grid_charts.h"
#include "selector/grid_commands.h"
#include "selector/grid_page.h"
#include "selector/home_commands.h"
#include "services/services.h"
#include "widgets/indexed_names.h"

namespace selector {

namespace {

// An entry that the command itself ticks or unticks: Qt has toggled the mark before the command
// runs, so the first handler gives the entry back the mark it had.
QAction* KeepingItsMark(const widgets::MenuEntryOf& menuEntry, const std::string& name) {
  // For an unticked entry Qt sets the mark and emits triggered(true), and the handler sets it back
  // to false. Qt calls handlers in the order they were connected, so this one must be connected
  // before the one that runs the command. setChecked does not emit triggered, so the handler does
  // not call itself.
  QAction* entry = menuEntry(name);
  QObject::connect(entry, &QAction::triggered, entry, [entry](bool checkedNow) { entry->setChecked(!checkedNow); });
  return entry;
}

// The page buttons and View's navigation entries: Edit Data, Browse Data, Results, Results Data and
// the synchronisation of the selected scenarios with the selected cases (the scenarios' command).
void RegisterPageSwitch(services::CommandTable& table, const services::CommandContext& window,
                        const widgets::MenuEntryOf& menuEntry) {
  table.Add({"mnuNavigateHome", "keyHome"}, [window] { window.services.DataPage().mnuNavigateHome_Click(); });
  table.Add({"cmdHomeDataEdit"}, [window] { window.services.DataPage().cmdHomeDataEdit_Click(); });
  table.Add({"cmdHomeDataBrowse"}, [window] { window.services.DataPage().cmdHomeDataBrowse_Click(); });
  table.Add({"cmdHomeResults"}, [window] { window.services.DataPage().cmdHomeResults_Click(); });
  table.Add({"cmdHomeResultsData"}, [window] { window.services.DataPage().cmdHomeResultsData_Click(); });
  // The position in this array is the index of the navigation entry: mnuNavigateItem(2) runs
  // cmdHomeResults. The last name, cmdHomeSyncScen, is not registered in this function and must be
  // in the table by the time its entry is chosen.
  const char* pageButtons[] = {"cmdHomeDataEdit", "cmdHomeDataBrowse", "cmdHomeResults", "cmdHomeResultsData",
                               "cmdHomeSyncScen"};
  for (int i = 0; i < 5; ++i) {
    // The entry of the mode shown is checked: choosing it again does nothing.
    QAction* entry = KeepingItsMark(menuEntry, widgets::IndexedName("mnuNavigateItem", i));
    // The command keeps a pointer to the table, so the table must stay at its address as long as
    // its commands can run.
    table.Add({widgets::IndexedName("mnuNavigateItem", i)}, [commands = &table, entry, button = pageButtons[i]] {
      // This test relies on KeepingItsMark having undone Qt's toggle; without that, an unticked
      // entry would already read as ticked here and the click would do nothing.
      if (!entry->isChecked()) commands->Run(button);
    });
  }
}

// Tools, the grid toolbar's keys and Functions: they work on the focused grid of the data page.
void RegisterGridTools(services::CommandTable& table, const services::CommandContext& window,
                       const widgets::MenuEntryOf& menuEntry) {
  KeepingItsMark(menuEntry, "mnuToolsAddRowComboMemory");
  table.Add({"mnuToolsAddRowComboMemory"}, [window] { mnuToolsAddRowComboMemory_Click(window.services.GridPage()); });
  table.Add({"mnuToolsChart", "keyChart"}, [window] {
    mnuToolsChart_Click(window.services.Prompt(), window.services.GridPage(), window.services.Charts());
  });
  table.Add({"mnuToolsChartExcel", "keyExcel"}, [window] {
    mnuToolsChartExcel_Click(window.services.Prompt(), window.services.GridPage(), window.services.Charts());
  });
  table.Add({"mnuToolsExport", "keyExcelExport"}, [window] {
    mnuToolsExport_Click(window.services.Prompt(), window.services.GridPage(), window.services.Charts());
  });
  table.Add({"mnuToolsFilterByForm", "keyFilterForm"},
            [window] { mnuToolsFilterByForm_Click(window.services.Prompt(), window.services.GridPage()); });
  table.Add({"mnuToolsFilter", "keyFilter"},
            [window] { ApplyOrRemoveGridFilter(window.services.Prompt(), window.services.GridPage()); });
  table.Add({"mnuToolsResetCol"}, [window] {
    mnuToolsResetCol_Click(window.services.Prompt(), window.services.GridPage(), window.settings.gdColWidths,
                           window.openModel());
  });
  // The indexes are listed one by one because 8 is not among them. The popup's Functions entries
  // have a loop of their own, with 0 to 8.
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9})
    table.Add({widgets::IndexedName("mnuFunctionsItem", i)},
              [window, i] { mnuFunctionsItem_Click(window.services.Prompt(), window.services.GridPage(), i); });
}

// The grid popup's entries: they work on the grid the popup was opened on.
void RegisterGridPopup(services::CommandTable& table, const services::CommandContext& window) {
  // The popup's commands are grouped by what their handlers take: the grid page alone, the prompt
  // as well, or the chart port too. A new entry belongs in the array whose function type matches
  // its handler.
  const std::pair<const char*, void (*)(GridPage&)> entries[] = {
      {"mnuPopupTableViewDirect", mnuPopupTableViewDirect_Click},
      {"mnuPopupTableView", mnuPopupTableView_Click},
      {"mnuPopupTableHideEmptyNumericColumns", mnuPopupTableHideEmptyNumericColumns_Click},
      {"mnuPopupTableHideIEColumn", mnuPopupTableHideIEColumn_Click},
      {"mnuPopupTableHideRegionColumn", mnuPopupTableHideRegionColumn_Click},
      {"mnuPopupTableChangeUtoLforLibParams", mnuPopupTableChangeUtoLforLibParams_Click},
      {"mnuPopupTableCopyLocalParamsToRegions", mnuPopupTableCopyLocalParamsToRegions_Click},
      {"mnuPopupTableEditLibTechParams", mnuPopupTableEditLibTechParams_Click},
      {"mnuPopupTableAdd", mnuPopupTableAdd_Click},
      {"mnuPopupTableDelete", mnuPopupTableDelete_Click},
      {"mnuPopupTableDetails", mnuPopupTableDetails_Click}};
  // The function pointer is copied into the command, since the array is gone when this function
  // returns.
  for (const auto& [name, command] : entries)
    table.Add({name}, [window, run = command] { run(window.services.GridPage()); });
  const std::pair<const char*, void (*)(ui::Prompt&, GridPage&)> speaking[] = {
      {"mnuPopupTableSize", mnuPopupTableSize_Click},
      {"mnuPopupTSTIDFilterForm", mnuToolsFilterByForm_Click},
      {"mnuPopupApplyRemoveFilter", ApplyOrRemoveGridFilter}};
  for (const auto& [name, command] : speaking)
    table.Add({name}, [window, run = command] { run(window.services.Prompt(), window.services.GridPage()); });
  const std::pair<const char*, void (*)(ui::Prompt&, GridPage&, ChartPort&)> charts[] = {
      {"mnuPopupTableChart", mnuToolsChart_Click},
      {"mnuPopupTableChartExcel", mnuToolsChartExcel_Click},
      {"mnuPopupTableExport", mnuToolsExport_Click}};
  for (const auto& [name, command] : charts)
    table.Add({name}, [window, run = command] {
      run(window.services.Prompt(), window.services.GridPage(), window.services.Charts());
    });
  // Registered on its own because its handler also takes the column widths and the open model,
  // which fits none of the arrays above.
  table.Add({"mnuPopupTableResetCol"}, [window] {
    mnuToolsResetCol_Click(window.services.Prompt(), window.services.GridPage(), window.settings.gdColWidths,
                           window.openModel());
  });
  for (int i = 0; i < 6; ++i)
    table.Add({widgets::IndexedName("mnuPopupTableFilterParamRecordsOptions", i)},
              [window, i] { mnuPopupTableFilterParamRecordsOptions_Click(window.services.GridPage(), i); });
  for (int i = 0; i < 9; ++i)
    table.Add({widgets::IndexedName("mnuPopupTableFunctionsItem", i)},
              [window, i] { mnuFunctionsItem_Click(window.services.Prompt(), window.services.GridPage(), i); });
}

}  // namespace

// Runs in two passes: the first SelectAllItems may ask the user, and only if its answer leads to
// the filter form, and a filter is chosen there, does a second pass select again under that
// filter.
void SelectAllItemsWithFilter(const services::CommandContext& window, const std::function<void()>& repaint,
                              bool prompt) {
  // Taken outside the try block so that the handler below can still speak to the user.
  ui::Prompt& user = window.services.Prompt();
  try {
    ui::BusyCursor busy(user);
    DataPagePort& page = window.services.DataPage();
    // Only the answer 1 leads on to the filter form; after any other answer the command is
    // finished.
    if (page.SelectAllItems(prompt) != 1) return;
    user.SetBusy(false);
    const std::optional<std::string> rowComparison = ShowFilterFormForSelectAll(window.services.GridPage());
    // Set busy again before the cancel test, so that the busy guard ends from the same state
    // whether or not a filter was chosen.
    user.SetBusy(true);
    if (!rowComparison) return;
    // Stored before the second selection, so that the reload it causes finds the new option in the
    // model.
    window.model().CurrentRowCompOption = *rowComparison;
    repaint();
    // The selection below reloads the grids.
    SetGridFilterButtonState(window.services.GridPage(), true, true, false);
    // False this time, so that the user is not asked a second time.
    page.SelectAllItems(false);
  } catch (const std::exception& error) {
    // The error stops here and is not passed on to the caller.
    const core::ErrorInfo info = core::ErrorOf(error);
    user.Say("Error selecting all items: " + std::to_string(info.number) + " " + info.description, ui::Buttons::OK,
             ui::Icon::Exclamation);
  }
}

// Splits the index into two choices, list or delete and processes or commodity groups, and checks
// both against the mode and the tab before any data is touched. Index 2 in mode 2 on tab "D" goes
// on to list; index 3 in the same place returns without a message, because deleting needs mode 1.
void mnuParamsNotMatchingProcessTopology_Click(const services::CommandContext& window, int dataMode, int index) {
  DataPagePort& page = window.services.DataPage();
  const std::optional<SelectorFacts> tab = page.CurrentSelectorFacts();
  if (!tab) return;
  const bool deleting = index == 1 || index == 3;
  const bool modeFits = deleting ? dataMode == 1 : dataMode == 1 || dataMode == 2;
  const bool processTopology = index <= 1;
  // Tab "T" fits all four entries, tab "D" only the commodity group entries 2 and 3.
  const bool tabFits = tab->component == "T" || (!processTopology && tab->component == "D");
  if (!modeFits || !tabFits) return;

  const database::OpenModel& openModel = window.model();
  dao::Database& db = database::DatabaseOf(openModel);
  const std::string& workFolder = window.settings.WorkFolder;
  const std::string& textEditor = window.settings.TextEditorPath;
  const services::Services& services = window.services;
  if (processTopology)
    modDatabase::ListOrDeleteParamsNotMatchingProcessTopology(
        services.Prompt(), services.Launcher(), db, workFolder, textEditor, window.selection.SelectedScenarioNames(),
        openModel.gcolInternalRegions, deleting);
  else
    modDatabase::ListOrDeleteCOM_GMAPParamsNotMatchingProcessTopology(
        services.Prompt(), services.Launcher(), db, workFolder, textEditor, window.selection.SelectedScenarioNames(),
        openModel.gcolInternalRegions, deleting);
  if (!deleting) return;
  // The tab may have changed while the list was shown.
  const std::optional<SelectorFacts> now = page.CurrentSelectorFacts();
  if (!now) return;
  // The reload depends on the tab shown now: "T" after entry 1, "D" after entry 3. On another tab
  // nothing is reloaded here.
  if (processTopology && now->component == "T") ReloadGridsAfterTopologyDelete(page, false);
  if (!processTopology && now->component == "D") ReloadGridsAfterTopologyDelete(page, true);
}

// The hooks used later are copied into the commands, so the hooks object itself need not outlive
// this call.
void RegisterCommands(services::CommandTable& table, const services::CommandContext& window,
                      const PageCommandHooks& hooks) {
  RegisterPageSwitch(table, window, hooks.menuEntry);
  RegisterGridTools(table, window, hooks.menuEntry);
  RegisterGridPopup(table, window);
  table.Add({"mnuEditSelectAllItems", "cmdSelectAll", "mnuPopupSelectAll"},
            [window, repaint = hooks.repaint] { SelectAllItemsWithFilter(window, repaint, true); });
  // dataMode() is called when the command runs, not here, so the mode test sees the page as it is
  // at that moment.
  for (int i = 0; i < 4; ++i)
    table.Add({widgets::IndexedName("mnuParamsNotMatchingProcessTopology", i)},
              [window, dataMode = hooks.dataMode, i] { mnuParamsNotMatchingProcessTopology_Click(window, dataMode(), i); });
  table.Add({"mnuViewRefresh", "mnuPopupRefresh"}, [window] { window.services.DataPage().mnuViewRefresh_Click(); });
  table.Add({"mnuPopupSize"}, [window] {
    // Current() can be null, and then there is nothing to resize.
    if (CSelector* current = window.services.DataPage().Current()) current->ToggleSize();
  });
  table.Add({"mnuToolsItem(2)", "cmdItemInfo"}, [window] { window.services.DataPage().cmdItemInfo_Click(); });
  table.Add({"mnuToolsItem(3)", "cmdClusterInfo"}, [window, show = hooks.showParameterInformation] {
    // Without parameter information to show, the dialog is not opened.
    if (const std::optional<ParameterInformation> info = window.services.DataPage().GetClusterInfo2()) show(*info);
  });
  table.Add({"cmdEnhanceSubsetItems"}, [window] { window.services.DataPage().cmdEnhanceSubsetItems_Click(); });
  table.Add({"cmdEditNamedFilter"}, [window] { window.services.DataPage().cmdEditNamedFilter_Click(); });
}

}  // namespace selector
