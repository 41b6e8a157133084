#pragma once
// The main window's chart port: the extract of the data page's grid named "vasT" or "vasTID", the
// chart options and column dialogs, the chart windows, and the workbooks of the work folder.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "selector/grid_charts.h"

class QWidget;
namespace launcher {
class Launcher;
}
namespace ui {
class Prompt;
}
namespace grid {
class SheetGrid;
}

namespace diagram {

class ChartCommands : public selector::ChartPort {
 public:
  // The grid of a name; nullptr when there is none.
  using GridByName = std::function<grid::SheetGrid*(const std::string& name)>;
  // The open model (null while none is open) and the data page's mode, asked for by each new extract
  // and chart window.
  using ModelOf = std::function<database::OpenModel*()>;
  using DataModeOf = std::function<int()>;

  // The workbooks go to the work folder of `settings` and are opened through `launcher` (none: a
  // workbook to open raises naming it); the extracts and chart windows speak through `prompt`.
  ChartCommands(ui::Prompt& prompt, QWidget* owner, GridByName grids, ModelOf model, const core::Settings& settings,
                DataModeOf dataMode, launcher::Launcher* launcher);

  std::unique_ptr<selector::SpreadExtract> NewExtract(const std::string& gridName) override;
  std::optional<selector::ChartSettings> ChooseChartOptions(const selector::ChartSettings& proposals) override;
  // A new chart window of its own, shown beside the main window and owned by it.
  void ShowChartWindow(const selector::ChartSettings& settings, const selector::ChartData& data) override;
  // Closes every chart window the commands opened: their tables are the closing database's.
  void CloseChartWindows();
  void ExcelChart(const selector::ChartSettings& settings, const selector::ChartData& data) override;
  bool ChooseColumnDisplay(const std::string& gridName, database::ExtractColumnModes& modes) override;
  void ExcelSheet(const selector::ExportTable& table) override;

 private:
  // Raises 91 for a name without a grid.
  grid::SheetGrid& Grid(const std::string& name) const;

  ui::Prompt& prompt_;
  QWidget* owner_;
  GridByName grids_;
  ModelOf model_;
  const core::Settings& settings_;
  DataModeOf dataMode_;
  launcher::Launcher* launcher_;
};

}  // namespace diagram
