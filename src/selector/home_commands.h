#pragma once
// The main window's commands of the data tabs and the grids that are more than a call of the data
// page (data_page_port.h, which the main window calls for the page switch, the tabs and the marking
// of lists): the grid commands work on the grid page they are given (grid_page.h), the chart
// commands with the charts (grid_charts.h), the restore of missing season-time of day time slices
// with the data page it is given.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace database {
struct OpenModel;
}

namespace selector {

class ChartPort;
class DataPagePort;
class GridPage;

// Tools entries and toolbar buttons of the grids.
void mnuToolsChart_Click(ui::Prompt& prompt, GridPage& page, ChartPort& charts);
void mnuToolsChartExcel_Click(ui::Prompt& prompt, GridPage& page, ChartPort& charts);
void mnuToolsExport_Click(ui::Prompt& prompt, GridPage& page, ChartPort& charts);
void mnuToolsFilterByForm_Click(ui::Prompt& prompt, GridPage& page);
void ApplyOrRemoveGridFilter(ui::Prompt& prompt, GridPage& page);
// Loads the standard or the stored widths into the data grids' `columnWidths`, as the user answers;
// `model` is the open model, null while none is open (ListUtils::LoadGridColumnWidths).
void mnuToolsResetCol_Click(ui::Prompt& prompt, GridPage& page, std::array<double, 18>& columnWidths,
                            const database::OpenModel* model);
void mnuToolsAddRowComboMemory_Click(GridPage& page);
// Functions, an entry, and the popup's Functions entry: function key 113 + index (9, "&Add
// Constant...", as 8) on the focused grid.
void mnuFunctionsItem_Click(ui::Prompt& prompt, GridPage& page, int index);
// On the time-slice tab of the other family: restores the missing season-time-of-day time slices
// in every region and stamps the edited scenario in one transaction, then rebuilds the list and
// names them; or says that none was missing. `editScenario` is the scenario stamped.
void RestoreMissingZYsRegIndependent(ui::Prompt& prompt, DataPagePort& page, const database::OpenModel& model,
                                     const std::string& editScenario);
// The same with another restore: true with the names restored; false when none was missing, or
// with `failed` set after the restore has told its failure.
using ZYRestore =
    std::function<bool(dao::Database& db, const std::string& region, std::string& restored, bool& failed)>;
void RestoreMissingZYsRegIndependent(ui::Prompt& prompt, DataPagePort& page, dao::Database& db,
                                     const std::string& editScenario, const ZYRestore& restore);
// The filter button, its tip and the captions of the two filter entries show `applied`; with
// `updateSelector` the current selector takes the state too, and its grids reload when `refresh`.
void SetGridFilterButtonState(GridPage& page, bool applied, bool updateSelector, bool refresh);
// The TS and TID filter form for every item of the current tab: the row comparison option
// chosen, nothing when cancelled.
std::optional<std::string> ShowFilterFormForSelectAll(GridPage& page);

}  // namespace selector
