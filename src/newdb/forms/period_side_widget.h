#pragma once
// One period side of the new TIMES database dialog: equally spaced periods from a start year, or a
// list of years picked from 1900 to 2200. The dialog holds two, index 0 the data periods and
// index 1 the results periods; their controls keep the same names in both.

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "newdb/period_sides.h"

namespace Ui {
class PeriodSideWidget;
}

class PeriodSideWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PeriodSideWidget(QWidget* parent = nullptr);
  ~PeriodSideWidget() override;

  // Captions of the side's frame and of its button that copies years to the other side.
  void SetSide(int side);
  Ui::PeriodSideWidget& Controls() { return *ui_; }

  // The side as its controls show it, and the controls set from a side.
  newdb::PeriodSide State() const;
  void Show(const newdb::PeriodSide& side);
  // Chooses the spacing and shows its frame.
  void SetEqualSpacing(bool equal);

  // The selected entries of the source list and of the side's own list, in list order.
  std::vector<std::string> SelectedSourceYears() const;
  std::vector<std::string> SelectedListedYears() const;
  // Adds each year not listed yet, keeping the list in ascending order.
  void AddYears(const std::vector<std::string>& years);
  // Removes the selected entries of the side's own list.
  void RemoveSelectedYears();
  void ClearSourceSelection();
  void ClearListedSelection();

 private:
  void ShowYears(const std::vector<std::string>& years);

  std::unique_ptr<Ui::PeriodSideWidget> ui_;
};
