// The extract's dialogs that formview shows, as the Tools commands open them over the process
// tab's time-series grid in Browse Data, its rows those of one process (PPCOAL without an
// argument) in every region and scenario, read by a grid controller as the data page reads them:
// the chart options on the proposals of an extract of every row, and the column choice of Analyze
// With Excel with the database's reset modes; and the chart window drawing that extract in a style.

#include <QEventLoop>
#include <QPointer>

#include <string>
#include <utility>
#include <vector>

#include "diagram/forms/frm_chart_form.h"
#include "diagram/forms/frm_chart_options.h"
#include "diagram/forms/frm_extract.h"
#include "diagram/spread_extract.h"
#include "formview/form_registry.h"
#include "selector/paramgrid/grid_controller.h"
#include "grid/sheet_grid.h"
#include "platform/dao/recordset.h"
#include "selector/selector_state.h"

namespace {

constexpr int kBrowseData = 2;
// The data mode the charted grids are shown in.
int chartedGridDataMode = kBrowseData;
constexpr int kProcessParameters = 31;  // the process tab's first cluster

class ProcessTab : public selector::SelectorState {
 public:
  explicit ProcessTab(const core::FamilyConstants& family)
      : SelectorState("T", family, false, 0, [] { return chartedGridDataMode; }) {}
  CTable* FindCtable(std::string_view name) const override { return table && table->id() == name ? table : nullptr; }
  CTable* table = nullptr;
};

// The process's time-series rows on `sheet`.
class ProcessGrid {
 public:
  ProcessGrid(formview::FormContext& context, const std::string& process)
      : tab_(context.settings.Family),
        table_{{[&context]() -> database::OpenModel& { return context.model; }, context.settings, context.selection,
                context.services, chartedGridDataMode}} {
    dao::Database& db = context.Db();
    std::vector<std::string> selected;
    for (dao::Reader scenario = db.OpenReader("SELECT ScenarioName FROM tblScenarios ORDER BY ScenarioName");
         scenario.Next();)
      if (const std::string name = scenario.Get(0).ToText(); !name.empty() && name[0] != '_') selected.push_back(name);
    context.selection.SetSelectedScenarioNames(std::move(selected));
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

void ShowChartOptions(formview::FormContext& context, const std::string& argument) {
  ProcessGrid rows(context, argument.empty() ? "PPCOAL" : argument);
  rows.sheet.SetSelection({-1, 1, -1, static_cast<int>(rows.sheet.RecordCount())});
  diagram::SpreadExtract extract(context.services.Prompt(), rows.sheet, context.model, chartedGridDataMode);
  extract.Extract();
  frmChartOptions dialog;
  dialog.SetChartTitle(extract.ChartTitle());
  dialog.SetXLabel(extract.XLabel());
  dialog.SetYLabel(extract.YLabel());
  dialog.SetChartType(extract.ChartType());
  dialog.exec();
}

// "PROCESS:CODE", either part optional: the process's rows charted with that chart-type code (the
// extract's proposal without one), until the window closes.
void ShowChartForm(formview::FormContext& context, const std::string& argument) {
  const size_t colon = argument.find(':');
  const std::string process = argument.substr(0, colon);
  ProcessGrid rows(context, process.empty() ? "PPCOAL" : process);
  rows.sheet.SetSelection({-1, 1, -1, static_cast<int>(rows.sheet.RecordCount())});
  diagram::SpreadExtract extract(context.services.Prompt(), rows.sheet, context.model, chartedGridDataMode);
  const selector::ChartData data = extract.Extract();
  QPointer<frmChartForm> window = new frmChartForm(context.services.Prompt());
  window->SetChartTitle(extract.ChartTitle());
  window->SetXLabel(extract.XLabel());
  window->SetYLabel(extract.YLabel());
  const bool coded = colon != std::string::npos && colon + 1 < argument.size();
  window->SetChartType(static_cast<std::int16_t>(coded ? std::stoi(argument.substr(colon + 1)) : extract.ChartType()));
  window->CreateChart(data);
  window->show();
  QEventLoop loop;
  QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec();
}

void ShowExtract(formview::FormContext& context, const std::string& argument) {
  ProcessGrid rows(context, argument.empty() ? "PPCOAL" : argument);
  frmExtract dialog;
  dialog.SetSpreadControl(rows.sheet);
  dialog.LetColsDisplayed(context.model.ExtractColumnDisplayModes);
  dialog.exec();
}

[[maybe_unused]] const bool diagramFormsRegistered = formview::RegisterForms({
    {"frmChartOptions", "the process whose time-series rows are extracted (default PPCOAL)", ShowChartOptions},
    {"frmChartForm", "PROCESS:CODE, the process's time-series rows charted in a style (default PPCOAL and the proposal)",
     ShowChartForm},
    {"frmExtract", "the process whose time-series grid heads the columns (default PPCOAL)", ShowExtract},
});

}  // namespace
