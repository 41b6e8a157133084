/*
 * Holds the one chart port that Charts() hands out, as a pointer it does not own. While none is
 * set, a fallback lets the selection tests pass and cancels both dialogs, so a chart or export
 * command ends before it draws or writes.
 */
#include "database/open_model.h"
#include "selector/grid_charts.h"

namespace selector {

namespace {

// Until the extraction, the dialogs and Excel are there: every dialog is cancelled.
class CancelledExtract : public SpreadExtract {
 public:
  // True keeps the export command from asking about the whole grid.
  bool IsBlockSelected() override { return true; }
  bool IsRectangularSelection() override { return true; }
  ChartData Extract() override { return {}; }
  ChartSettings Proposals() override { return {}; }
  ExportTable ExportExtract(const database::ExtractColumnModes&, bool) override { return {}; }
};

class CancelledCharts : public ChartPort {
 public:
  std::unique_ptr<SpreadExtract> NewExtract(const std::string&) override { return std::make_unique<CancelledExtract>(); }
  std::optional<ChartSettings> ChooseChartOptions(const ChartSettings&) override { return std::nullopt; }
  void ShowChartWindow(const ChartSettings&, const ChartData&) override {}
  void ExcelChart(const ChartSettings&, const ChartData&) override {}
  bool ChooseColumnDisplay(const std::string&, database::ExtractColumnModes&) override { return false; }
  void ExcelSheet(const ExportTable&) override {}
};

ChartPort* g_chartPort = nullptr;

}  // namespace

ChartPort& Charts() {
  static CancelledCharts standIn;
  return g_chartPort ? *g_chartPort : standIn;
}

// The port must outlive its use here; nullptr brings the fallback back.
void SetChartPort(ChartPort* port) { g_chartPort = port; }

}  // namespace selector
