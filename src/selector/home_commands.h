#pragma once
// The main window's page switch, data tabs, item panel and grid commands. The page switch, the
// tabs and the marking of lists reach the data page through its port (data_page_port.h), the grid
// commands through the grid page (grid_page.h); the others are not built yet: each does nothing
// and answers as if nothing were there.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/dao/database.h"
#include "selector/parameter_information.h"
#include "selector/printout_inputs.h"

namespace database {
struct OpenModel;
}

namespace selector {

// Home page "Edit Data" and View, "&Edit Data": the data page in Edit Data mode.
void cmdHomeDataEdit_Click();
// Home page "Browse Data" and View, "&Browse Data".
void cmdHomeDataBrowse_Click();
// Home page "Results" and View, "&Results": the parameter tab in the Results mode.
void cmdHomeResults_Click();
// Home page "Results (tab)" and View, "Results (tab)": the Results mode on the current tab.
void cmdHomeResultsData_Click();
// View, "&Home" and the toolbar's home button: back to the home page.
void mnuNavigateHome_Click();
// View, a data tab's entry.
void mnuNavComponent_Click(int index);
// View, "&Subset Parameters", an entry.
void mnuLinkedItem_Click(int index);
// View, "Re&fresh" and the item popup's refresh: rebuilds the current item list.
void mnuViewRefresh_Click();
// The grid-view combo: the grids the current tab shows.
void cboTypeData_Click(int gridView);
// The item panel's buttons and the Edit menu entries that run them (New, Copy, Move, Edit and
// Browse are the item commands').
// "Sets?" and Tools, "Set &Information".
void cmdItemInfo_Click();
// "?" and Tools, "&Parameter Information": the information the main window shows; none without a
// tab, or after the tab's message.
std::optional<ParameterInformation> GetClusterInfo2();
// "Sets Filter..." and "Named Filter...".
void cmdEnhanceSubsetItems_Click();
void cmdEditNamedFilter_Click();
// Tools entries and toolbar buttons of the grids.
void mnuToolsChart_Click();
void mnuToolsChartExcel_Click();
void mnuToolsExport_Click();
void mnuToolsFilterByForm_Click();
void ApplyOrRemoveGridFilter();
// Loads the standard or the stored widths into the data grids' `columnWidths`, as the user answers;
// `model` is the open model, null while none is open (ListUtils::LoadGridColumnWidths).
void mnuToolsResetCol_Click(std::array<double, 18>& columnWidths, const database::OpenModel* model);
void mnuToolsAddRowComboMemory_Click();
// Functions, an entry, and the popup's Functions entry: function key 113 + index (9, "&Add
// Constant...", as 8) on the focused grid.
void mnuFunctionsItem_Click(int index);
// What the item-subset and item-data printouts read of the current tab; nothing without a tab.
std::optional<PrintoutInputs> CurrentTabPrintoutInputs();
// Marks item lists out of date, so that each is rebuilt when its tab is next shown.
void MarkAllSelectorsDirty();
void MarkComponentSelectorsDirty(const std::string& component);
// Rebuilds the current tab's item list for the set or filter it has chosen.
void ChangeCurrentGroup();
// On the time-slice tab of the other family: restores the missing season-time-of-day time slices
// in every region and stamps the edited scenario in one transaction, then rebuilds the list and
// names them; or says that none was missing. `editScenario` is the scenario stamped.
void RestoreMissingZYsRegIndependent(const database::OpenModel& model, const std::string& editScenario);
// The same with another restore: true with the names restored; false when none was missing, or
// with `failed` set after the restore has told its failure.
using ZYRestore =
    std::function<bool(dao::Database& db, const std::string& region, std::string& restored, bool& failed)>;
void RestoreMissingZYsRegIndependent(dao::Database& db, const std::string& editScenario, const ZYRestore& restore);
// Selects every item of the current list; 1 when the user asked to apply a grid filter first.
int SelectAllItems(bool prompt);
// After Region Management: marks the lists its changes touch and rebuilds the current one, once
// the data page has been shown since the database was opened.
void AfterRegionManagement(bool rebuildLists, bool regionAdded);
// The filter button, its tip and the captions of the two filter entries show `applied`; with
// `updateSelector` the current selector takes the state too, and its grids reload when `refresh`.
void SetGridFilterButtonState(bool applied, bool updateSelector, bool refresh);
// The TS and TID filter form for every item of the current tab: the row comparison option
// chosen, nothing when cancelled.
std::optional<std::string> ShowFilterFormForSelectAll();
// The unit defaults of a component: the item commands install the command at start-up; without
// it nothing happens.
void SetUnitDefaultsCommand(std::function<void(const std::string& component)> command);
void EditUnitDefault(const std::string& component);
// Reloads the current tab's grids for its selection, unless it is the global tab.
void UpdateSelectionAfterLibraryRefresh();
// Rebuilds the current item list when the current tab is the time-slice tab or a parameter tab.
void RefreshTimeSliceOrParameterList();
// Reloads the grids after parameters that did not match the process topology were deleted:
// every grid on the process tab, the time-independent grids on the commodity-group tab.
void ReloadGridsAfterTopologyDelete(bool commodityGroupsOnly);
// Builds the data tabs and their selectors for the newly opened database.
void SetupTabsAndCsels();

}  // namespace selector
