#pragma once
// The periods of one kind as the period dialogs show them: a label over a grid with one column per
// period, the year as its heading, grid lines in the program's grid colour. The dialog that
// deletes periods adds a row of check cells to pick periods.

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class PeriodGridWidget;
}
namespace grid {
class SheetGrid;
}

class PeriodGridWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PeriodGridWidget(QWidget* parent = nullptr);
  ~PeriodGridWidget() override;

  // Names the label as the dialog's control of the kind ("lblDataTimePeriods") and sets its text.
  void SetLabel(const char* objectName, const char* text);
  // One read-only column per year; with a check-row header, one row of cleared check cells.
  void ShowYears(std::int32_t gridColour, const std::vector<int>& years, const std::string& checkRowHeader = {});
  // The years whose check cell is set, as year texts, in column order.
  std::vector<std::string> CheckedYears() const;
  grid::SheetGrid& Grid();
  const grid::SheetGrid& Grid() const;

 private:
  std::unique_ptr<Ui::PeriodGridWidget> ui_;
};
