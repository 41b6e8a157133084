#pragma once
// The main window's chart port: the extract of the data page's grid named "vasT" or "vasTID" and
// the chart options dialog. The chart window, the Excel chart and Analyze With Excel answer as
// the stand-in does (nothing drawn, the column dialog cancelled).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "selector/grid_charts.h"

class QWidget;
namespace grid {
class SheetGrid;
}

namespace diagram {

class ChartCommands : public selector::ChartPort {
 public:
  // The grid of a name; nullptr when there is none.
  using GridByName = std::function<grid::SheetGrid*(const std::string& name)>;

  ChartCommands(QWidget* owner, GridByName grids);

  std::unique_ptr<selector::SpreadExtract> NewExtract(const std::string& gridName) override;
  std::optional<selector::ChartSettings> ChooseChartOptions(const selector::ChartSettings& proposals) override;
  void ShowChartWindow(const selector::ChartSettings&, const selector::ChartData&) override {}
  void ExcelChart(const selector::ChartSettings&, const selector::ChartData&) override {}
  bool ChooseColumnDisplay(const std::string&, core::ExtractColumnModes&) override { return false; }
  void ExcelSheet(const selector::ExportTable&) override {}

 private:
  QWidget* owner_;
  GridByName grids_;
};

}  // namespace diagram
