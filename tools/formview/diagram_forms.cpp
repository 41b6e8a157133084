// The chart options dialog that formview shows, as Chart opens it: on the proposals of an extract
// of one process's time-series rows (PPCOAL without an argument) in every region and scenario, the
// rows read by a grid controller in Browse Data as the process tab's time-series grid reads them.

#include <string>

#include "core/program_state.h"
#include "diagram/forms/frm_chart_options.h"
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

void ShowChartOptions(const std::string& argument) {
  const std::string process = argument.empty() ? "PPCOAL" : argument;
  core::ProgramState& state = core::State();
  dao::Database& db = core::ModelDatabase();
  state.DataMode = kBrowseData;
  state.SelectedScenarioNames.clear();
  for (dao::Reader scenario = db.OpenReader("SELECT ScenarioName FROM tblScenarios ORDER BY ScenarioName");
       scenario.Next();)
    if (const std::string name = scenario.Get(0).ToText(); !name.empty() && name[0] != '_')
      state.SelectedScenarioNames.push_back(name);
  ProcessTab tab;
  for (dao::Reader region = db.OpenReader("SELECT DISTINCT Region FROM tblITEMS WHERE Item = ? AND Component = 'T'",
                                          {dao::Value(process)});
       region.Next();) {
    tab.GetOrAddRegionCollection(region.Get(0).ToText()).push_back(process);
    ++tab.miNumItemsSelected;
  }
  tab.mbMultipleItemsSelected = tab.miNumItemsSelected > 1;
  grid::SheetGrid sheet;
  CTable table;
  tab.table = &table;
  table.Construct(false, &sheet, &sheet);
  table.AddToSelector("T", &tab);
  table.ChangeDatabase();
  table.ChangeCluster(kProcessParameters);
  tab.msSQLRegionItemsForSpreadRecordSource = tab.BuildSelectedItemsInList(tab.ClusterItemPos());
  table.ChangeItem();
  sheet.SetSelection({-1, 1, -1, static_cast<int>(sheet.RecordCount())});
  diagram::SpreadExtract extract(sheet, db);
  extract.Extract();
  frmChartOptions dialog;
  dialog.SetChartTitle(extract.ChartTitle());
  dialog.SetXLabel(extract.XLabel());
  dialog.SetYLabel(extract.YLabel());
  dialog.SetChartType(extract.ChartType());
  dialog.exec();
}

[[maybe_unused]] const bool registered = formview::RegisterForms({
    {"frmChartOptions", "the process whose time-series rows are extracted (default PPCOAL)", ShowChartOptions},
});

}  // namespace
