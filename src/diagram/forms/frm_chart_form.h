#pragma once
// frmChartForm: the program's own chart window. It draws a chart table in the chosen style with
// its two-line title, axis titles and the legend below; saves the chart to a chart file (*.cht)
// and opens one again, prints it on one page, copies it to the clipboard as a picture, and "Edit
// Chart" asks for the chart options again. Any number of them stay open, modeless; each is
// deleted when it closes.

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/folders/files_in_use.h"
#include "platform/prompt/prompt.h"
#include "selector/grid_charts.h"

class QChart;
namespace Ui {
class frmChartForm;
}

class frmChartForm : public QMainWindow {
  Q_OBJECT

 public:
  // Loads at once: the chart properties at their defaults, the place of section "frmChartForm".
  // `filesInUse`: the files the model works on, which Save never writes over. The file boxes and
  // messages go through `prompt`.
  explicit frmChartForm(ui::Prompt& prompt, std::vector<folders::FileInUse> filesInUse = {}, QWidget* parent = nullptr);
  ~frmChartForm() override;

  // The answer to a file error (0 retry, 1 next step, 2 give up, 3 unknown), told to the modeller.
  int FileErrors(int number);

  std::int16_t ChartType() const { return static_cast<std::int16_t>(settings_.chartType); }
  void SetChartType(std::int16_t code) { settings_.chartType = code; }
  const std::string& ChartTitle() const { return settings_.title; }
  void SetChartTitle(const std::string& title) { settings_.title = title; }
  const std::string& XLabel() const { return settings_.xLabel; }
  void SetXLabel(const std::string& label) { settings_.xLabel = label; }
  const std::string& YLabel() const { return settings_.yLabel; }
  void SetYLabel(const std::string& label) { settings_.yLabel = label; }
  const std::string& ChartSubTitle() const { return settings_.subTitle; }
  void SetChartSubTitle(const std::string& subTitle) { settings_.subTitle = subTitle; }

  // Draws the table with the properties as they are.
  void CreateChart(const selector::ChartData& data);
  // The chart on one page of the default printer (or the PDF file set for printing).
  void PrintChart();

  const selector::ChartData& Table() const { return table_; }
  QChart* Chart() const;
  Ui::frmChartForm& Controls() { return *ui_; }

  void mnuFileOpen_Click();
  void mnuFileSave_Click();
  void mnuEditChart_Click();
  void mnuEditCopy_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Runs the command; an error is shown as the prefix, "[" number "] " and its description.
  void Reporting(const std::string& prefix, const std::function<void()>& command);

  // "Edit Chart" checked in the menu and pressed on the toolbar, or neither.
  void ShowEditing(bool editing);
  void WidenToChartTexts();

  ui::Prompt& prompt_;
  std::unique_ptr<Ui::frmChartForm> ui_;
  std::vector<folders::FileInUse> filesInUse_;
  selector::ChartSettings settings_{.title = "No Title", .chartType = -4100};
  selector::ChartData table_;
};
