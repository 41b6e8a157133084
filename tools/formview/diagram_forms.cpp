// The extract's dialogs that formview shows, as the Tools commands open them over the process
// tab's time-series grid in Browse Data, its rows those of one process (PPCOAL without an
// argument) in every region and scenario, read by a grid controller as the data page reads them:
// the chart options on the proposals of an extract of one parameter's rows in one period, and the column choice of Analyze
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

// The rows of `parameter` in the region of its first row, in the first period column: a selection
// whose proposed title names the parameter. All rows and columns when the grid has none.
grid::Block OneParameterColumn(const grid::SheetGrid& sheet, const std::string& parameter) {
  constexpr int kParameterColumn = 2, kRegionColumn = 4;
  const int rows = static_cast<int>(sheet.RecordCount());
  int first = 1;
  while (first <= rows && sheet.CellText(kParameterColumn, first) != parameter) ++first;
  if (first > rows) return {-1, 1, -1, rows};
  int last = first;
  while (last < rows && sheet.CellText(kParameterColumn, last + 1) == parameter &&
         sheet.CellText(kRegionColumn, last + 1) == sheet.CellText(kRegionColumn, first))
    ++last;
  const int firstPeriod = diagram::kFirstValueColumn + 1;  // after the interpolation code's column
  return {firstPeriod, first, firstPeriod, last};
}

// "PROCESS:PARAMETER", either part optional (PPCOAL and NCAP_COST without them).
void ShowChartOptions(formview::FormContext& context, const std::string& argument) {
  const size_t colon = argument.find(':');
  const std::string process = argument.substr(0, colon);
  const std::string parameter = colon == std::string::npos ? "" : argument.substr(colon + 1);
  ProcessGrid rows(context, process.empty() ? "PPCOAL" : process);
  rows.sheet.SetSelection(OneParameterColumn(rows.sheet, parameter.empty() ? "NCAP_COST" : parameter));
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
    {"frmChartOptions",
     "PROCESS:PARAMETER, the parameter's time-series rows of the process in one region and period extracted "
     "(default PPCOAL:NCAP_COST)",
     ShowChartOptions},
    {"frmChartForm", "PROCESS:CODE, the process's time-series rows charted in a style (default PPCOAL and the proposal)",
     ShowChartForm},
    {"frmExtract", "the process whose time-series grid heads the columns (default PPCOAL)", ShowExtract},
});

}  // namespace
