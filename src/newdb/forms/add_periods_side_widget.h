#pragma once
// One kind of period in the dialog that adds periods (index 0 the data periods, 1 the results
// periods): its current periods, the candidate years, the "Periods to be Added" and the buttons
// between them. The dialog holds two; their controls keep the same names in both.

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class AddPeriodsSideWidget;
}
class PeriodGridWidget;

class AddPeriodsSideWidget : public QWidget {
  Q_OBJECT

 public:
  explicit AddPeriodsSideWidget(QWidget* parent = nullptr);
  ~AddPeriodsSideWidget() override;

  // The captions of the kind: frame, grid label and the button that copies to the other kind.
  void SetSide(int side);
  Ui::AddPeriodsSideWidget& Controls() { return *ui_; }
  PeriodGridWidget& CurrentPeriods();

  // The candidate years, scrolled to the first year after `lastPeriod`.
  void ShowSource(const std::vector<std::string>& years, int lastPeriod);
  void ShowListed(const std::vector<std::string>& years);
  std::vector<std::string> Listed() const;
  // The selected entries, in list order.
  std::vector<std::string> SelectedSourceYears() const;
  std::vector<std::string> SelectedListedYears() const;
  std::vector<int> SelectedListedPositions() const;

 private:
  std::unique_ptr<Ui::AddPeriodsSideWidget> ui_;
};
