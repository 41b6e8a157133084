#include "diagram/forms/chart_commands.h"

#include "core/program_state.h"
#include "diagram/forms/frm_chart_options.h"
#include "diagram/spread_extract.h"
#include "platform/dao/db_error.h"

namespace diagram {

ChartCommands::ChartCommands(QWidget* owner, GridByName grids) : owner_(owner), grids_(std::move(grids)) {}

std::unique_ptr<selector::SpreadExtract> ChartCommands::NewExtract(const std::string& gridName) {
  grid::SheetGrid* grid = grids_ ? grids_(gridName) : nullptr;
  if (!grid) throw dao::DbError(91, "Object variable or With block variable not set", gridName);
  return std::make_unique<SpreadExtract>(*grid, core::ModelDatabase());
}

std::optional<selector::ChartSettings> ChartCommands::ChooseChartOptions(const selector::ChartSettings& proposals) {
  frmChartOptions dialog(owner_);
  dialog.SetChartTitle(proposals.title);
  dialog.SetXLabel(proposals.xLabel);
  dialog.SetYLabel(proposals.yLabel);
  dialog.SetChartType(proposals.chartType);
  dialog.exec();
  if (dialog.Cancel()) return std::nullopt;
  return selector::ChartSettings{dialog.ChartTitle(), dialog.ChartSubTitle(), dialog.XLabel(), dialog.YLabel(),
                                 dialog.ChartType()};
}

}  // namespace diagram
