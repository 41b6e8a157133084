#pragma once
// The extract's workbooks. There is no spreadsheet program to drive here: each CreateSheet or
// CreateChart writes one new workbook into a folder (the work folder), saved whole, and, once Show
// was called, opens it with the desktop's program for spreadsheets. The workbooks are left to the
// user.
//
// CreateSheet: the table on the sheet "Zorvel Export", named "ZorvelData", its first row bold.
// CreateChart: the table on "Sheet1", named "ChartData", and on "Sheet2" a chart of its rows: the
// first row the categories, each further row a series named by its first cell.

#include <cstdint>
#include <functional>
#include <string>

#include "selector/grid_charts.h"

namespace launcher {
class Launcher;
}
namespace workbook {
class Writer;
}

namespace diagram {

class ExcelChart {
 public:
  // The current time as "yyyyMMdd-HHmmss".
  static std::string CurrentStamp();

  // `stamp` names the workbooks (AnalyzeWithExcel_<stamp>.xlsx, ChartWithExcel_<stamp>.xlsx);
  // `launcher` opens them once shown.
  ExcelChart(launcher::Launcher& launcher, std::string folder, std::function<std::string()> stamp = CurrentStamp);

  // Each raises the writer's or the launcher's failure as dao::DbError.
  void CreateChart(const selector::ChartData& data);
  void CreateSheet(const selector::ExportTable& data);

  // No program is ever seen from here.
  bool Visible() const { return false; }
  // Opens the workbooks written from now on.
  void SetVisible(bool visible) { show_ = visible; }
  void Show() { SetVisible(true); }

  std::int16_t ChartType() const { return chartType_; }
  void SetChartType(std::int16_t code) { chartType_ = code; }
  const std::string& ChartTitle() const { return chartTitle_; }
  void SetChartTitle(const std::string& title) { chartTitle_ = title; }
  const std::string& XLabel() const { return xLabel_; }
  void SetXLabel(const std::string& label) { xLabel_ = label; }
  const std::string& YLabel() const { return yLabel_; }
  void SetYLabel(const std::string& label) { yLabel_ = label; }
  const std::string& ChartSubTitle() const { return subTitle_; }
  void SetChartSubTitle(const std::string& subTitle) { subTitle_ = subTitle; }

  // The last workbook written; empty before the first.
  const std::string& LastWorkbook() const { return lastWorkbook_; }

 private:
  // A free path in the folder: <stem>_<stamp>.xlsx, else with "-2", "-3" ... before the extension.
  std::string NewWorkbookPath(const std::string& stem) const;
  // Saves the workbook, remembers its path and opens it when shown.
  void SaveAndOpen(workbook::Writer& writer, const std::string& path);

  launcher::Launcher& launcher_;
  std::string folder_;
  std::function<std::string()> stamp_;
  bool show_ = false;
  std::int16_t chartType_ = -4100;
  std::string chartTitle_ = "No Title";
  std::string xLabel_, yLabel_, subTitle_;
  std::string lastWorkbook_;
};

}  // namespace diagram
