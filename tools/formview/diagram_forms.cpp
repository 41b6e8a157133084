// The extract's dialogs that formview shows, as the Tools commands open them over the process
// tab's time-series grid in Browse Data, its rows those of one process (PPCOAL without an
// argument) in every region and scenario, read by a grid controller as the data page reads them:
// the chart options on the proposals of an extract of every row, and the column choice of Analyze
// With Excel with the database's reset modes.

#include <string>

#include "core/program_state.h"
#include "diagram/forms/frm_chart_options.h"
#include "diagram/forms/frm_extract.h"
#include "diagram/spread_extract.h"
#include "formview/form_registry.h"
#include "grid/grid_controller.h"
#include "grid/sheet_grid.h"
#include "platform/dao/recordset.h"
#include "selector/selector_state.h"

namespace {

constexpr int kBrowseData = 2;
constexpr int kProcessParameters = 31;  // the process tab's first cluster

class ProcessTab : public selector::SelectorState {
 public:
  ProcessTab() : SelectorState("T", false, 0) {}
  CTable* FindCtable(std::string_view name) const override { return table && table->id() == name ? table : nullptr; }
  CTable* table = nullptr;
};

// The process's time-series rows on `sheet`.
class ProcessGrid {
 public:
  explicit ProcessGrid(const std::string& process) {
    core::ProgramState& state = core::State();
    dao::Database& db = core::ModelDatabase();
    state.DataMode = kBrowseData;
    state.SelectedScenarioNames.clear();
    for (dao::Reader scenario = db.OpenReader("SELECT ScenarioName FROM tblScenarios ORDER BY ScenarioName");
         scenario.Next();)
      if (const std::string name = scenario.Get(0).ToText(); !name.empty() && name[0] != '_')
        state.SelectedScenarioNames.push_back(name);
    for (dao::Reader region = db.OpenReader("SELECT DISTINCT Region FROM tblITEMS WHERE Item = ? AND Component = 'T'",
                                            {dao::Value(process)});
         region.Next();) {
      tab_.GetOrAddRegionCollection(region.Get(0).ToText()).push_back(process);
      ++tab_.miNumItemsSelected;
    }
    tab_.mbMultipleItemsSelected = tab_.miNumItemsSelected > 1;
    tab_.table = &table_;
    table_.Construct(false, &sheet, &sheet);
    table_.AddToSelector("T", &tab_);
    table_.ChangeDatabase();
    table_.ChangeCluster(kProcessParameters);
    tab_.msSQLRegionItemsForSpreadRecordSource = tab_.BuildSelectedItemsInList(tab_.ClusterItemPos());
    table_.ChangeItem();
  }
  grid::SheetGrid sheet;

 private:
  ProcessTab tab_;
  CTable table_;
};

void ShowChartOptions(const std::string& argument) {
  ProcessGrid rows(argument.empty() ? "PPCOAL" : argument);
  rows.sheet.SetSelection({-1, 1, -1, static_cast<int>(rows.sheet.RecordCount())});
  diagram::SpreadExtract extract(rows.sheet, core::ModelDatabase());
  extract.Extract();
  frmChartOptions dialog;
  dialog.SetChartTitle(extract.ChartTitle());
  dialog.SetXLabel(extract.XLabel());
  dialog.SetYLabel(extract.YLabel());
  dialog.SetChartType(extract.ChartType());
  dialog.exec();
}

void ShowExtract(const std::string& argument) {
  ProcessGrid rows(argument.empty() ? "PPCOAL" : argument);
  frmExtract dialog;
  dialog.SetSpreadControl(rows.sheet);
  dialog.LetColsDisplayed(core::State().ExtractColumnDisplayModes);
  dialog.exec();
}

[[maybe_unused]] const bool registered = formview::RegisterForms({
    {"frmChartOptions", "the process whose time-series rows are extracted (default PPCOAL)", ShowChartOptions},
    {"frmExtract", "the process whose time-series grid heads the columns (default PPCOAL)", ShowExtract},
});

}  // namespace
