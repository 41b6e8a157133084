#pragma once
// "Chart Options": the modal dialog between the extract of a grid selection and its chart. The
// caller writes the proposed title, axis labels and chart type, shows the dialog and, unless
// Cancel() is true, reads the choices. The sub-title list offers the last four sub-titles chosen
// with OK (diagram/chart_options.h).

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class frmChartOptions;
}

class frmChartOptions : public QDialog {
  Q_OBJECT

 public:
  // Loads at once: centred, Cancel true, the styles with "3D Column Chart" selected, the
  // remembered sub-titles with the first in the box.
  explicit frmChartOptions(QWidget* parent = nullptr);
  ~frmChartOptions() override;

  const std::string& ChartSubTitle() const { return subTitle_; }
  void SetChartSubTitle(const std::string& subTitle);
  const std::string& ChartTitle() const { return title_; }
  void SetChartTitle(const std::string& title);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  const std::string& XLabel() const { return xLabel_; }
  void SetXLabel(const std::string& label);
  const std::string& YLabel() const { return yLabel_; }
  void SetYLabel(const std::string& label);
  int ChartType() const { return chartType_; }
  // Selects the first style of that code; an unknown code leaves the selection as it is.
  void SetChartType(int code);

  Ui::frmChartOptions& Controls() { return *ui_; }

  // Takes the controls' choices, remembers the sub-title and closes.
  void cmdOK_Click();
  void cmdCancel_Click();

 protected:
  // Opens wide enough for the proposed title, sub-title and labels, centred again.
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::frmChartOptions> ui_;
  std::vector<std::string> shownSubTitles_;
  std::string subTitle_, title_, xLabel_, yLabel_;
  int chartType_ = 0;
  bool cancel_ = true;
};
