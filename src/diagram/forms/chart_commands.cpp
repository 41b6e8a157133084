/*
 * Carries chart requests to the option dialogs, the chart windows and the Excel workbooks. A chart
 * takes the same five settings and the same data whether it goes to a window or to a workbook. The
 * grid, the model and the data mode are fetched through callbacks at each use and not stored, so a
 * model opened later is picked up without a new object.
 */
#include "diagram/forms/chart_commands.h"

#include "database/overwrite_refusal.h"
#include "diagram/excel_chart.h"
#include "diagram/forms/frm_chart_form.h"
#include "diagram/forms/frm_chart_options.h"
#include "diagram/forms/frm_extract.h"
#include "diagram/spread_extract.h"
#include "exchange/scenario_file_dialogs.h"
#include "platform/dao/db_error.h"
#include "platform/prompt/prompt.h"
#include "services/services.h"

namespace diagram {

ChartCommands::ChartCommands(ui::Prompt& prompt, QWidget* owner, GridByName grids, ModelOf model,
                             const core::Settings& settings, DataModeOf dataMode, launcher::Launcher* launcher)
    : prompt_(prompt),
      owner_(owner),
      grids_(std::move(grids)),
      model_(std::move(model)),
      settings_(settings),
      dataMode_(std::move(dataMode)),
      launcher_(launcher) {}

grid::SheetGrid& ChartCommands::Grid(const std::string& name) const {
  // An empty callback counts as one that finds no grid, so both cases raise 91 with the name, and
  // the returned reference is never null.
  grid::SheetGrid* grid = grids_ ? grids_(name) : nullptr;
  if (!grid) throw dao::DbError(91, "Object variable or With block variable not set", name);
  return *grid;
}

std::unique_ptr<selector::SpreadExtract> ChartCommands::NewExtract(const std::string& gridName) {
  return std::make_unique<SpreadExtract>(prompt_, Grid(gridName), database::Required(model_()), dataMode_());
}

std::optional<selector::ChartSettings> ChartCommands::ChooseChartOptions(const selector::ChartSettings& proposals) {
  frmChartOptions dialog(owner_);
  // The subtitle of the proposals is not handed to the dialog; the subtitle returned is whatever
  // the dialog itself holds.
  dialog.SetChartTitle(proposals.title);
  dialog.SetXLabel(proposals.xLabel);
  dialog.SetYLabel(proposals.yLabel);
  dialog.SetChartType(proposals.chartType);
  dialog.exec();
  if (dialog.Cancel()) return std::nullopt;
  return selector::ChartSettings{dialog.ChartTitle(), dialog.ChartSubTitle(), dialog.XLabel(), dialog.YLabel(),
                                 dialog.ChartType()};
}

void ChartCommands::ShowChartWindow(const selector::ChartSettings& settings, const selector::ChartData& data) {
  const ui::BusyCursor busy(prompt_);
  // A window of its own, owned by the main window so that it never outlives it.
  auto window = std::make_unique<frmChartForm>(prompt_, database::FilesInUse(model_()), owner_);
  window->SetChartSubTitle(settings.subTitle);
  window->SetChartTitle(settings.title);
  window->SetChartType(static_cast<std::int16_t>(settings.chartType));
  window->SetXLabel(settings.xLabel);
  window->SetYLabel(settings.yLabel);
  window->CreateChart(data);
  // Up to this point the unique_ptr owns the window, so an exception from CreateChart destroys it
  // and leaves no half-filled window under the owner.
  window.release()->show();  // deleted when it closes
}

void ChartCommands::CloseChartWindows() {
  if (!owner_) return;
  // The windows are found as direct children because ShowChartWindow passes owner_ as their
  // parent. The list is a copy, so closing a window does not disturb the loop.
  for (frmChartForm* window : owner_->findChildren<frmChartForm*>(Qt::FindDirectChildrenOnly)) window->close();
}

void ChartCommands::ExcelChart(const selector::ChartSettings& settings, const selector::ChartData& data) {
  diagram::ExcelChart excel(services::Need(launcher_, "Launcher"), exchange::WorkFolderPath(settings_));
  excel.SetChartSubTitle(settings.subTitle);
  excel.SetChartTitle(settings.title);
  excel.SetChartType(static_cast<std::int16_t>(settings.chartType));
  excel.SetXLabel(settings.xLabel);
  excel.SetYLabel(settings.yLabel);
  excel.Show();
  excel.CreateChart(data);
}

bool ChartCommands::ChooseColumnDisplay(const std::string& gridName, database::ExtractColumnModes& modes) {
  frmExtract dialog(owner_);
  dialog.SetSpreadControl(Grid(gridName));
  dialog.LetColsDisplayed(modes);
  dialog.exec();
  // On Cancel the choice is not read back into `modes`.
  if (dialog.Cancel()) return false;
  dialog.GetColsDisplayed(modes);
  return true;
}

void ChartCommands::ExcelSheet(const selector::ExportTable& table) {
  diagram::ExcelChart excel(services::Need(launcher_, "Launcher"), exchange::WorkFolderPath(settings_));
  excel.Show();
  excel.CreateSheet(table);
}

}  // namespace diagram
