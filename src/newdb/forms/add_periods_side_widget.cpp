/*
 * Fills the lists of one side and reads them back as plain texts and row numbers, so that the
 * dialog's handlers work on vectors instead of list items. ShowSource and ShowListed replace a
 * list's whole content through Fill, while the readers go by row numbers. The list widget itself
 * holds the years to be added: the dialog reads them with Listed, works out a new list and shows
 * it again.
 */
#include "newdb/forms/add_periods_side_widget.h"

#include "newdb/forms/period_grid_widget.h"
#include "newdb/period_sides.h"
#include "ui_AddPeriodsSideWidget.h"

namespace {

// Walks the rows from the top, so the result is ascending whatever order the user clicked in.
std::vector<int> SelectedRows(const QListWidget* list) {
  std::vector<int> rows;
  for (int row = 0; row < list->count(); ++row)
    if (list->item(row)->isSelected()) rows.push_back(row);
  return rows;
}

std::vector<std::string> TextsOfRows(const QListWidget* list, const std::vector<int>& rows) {
  std::vector<std::string> texts;
  for (int row : rows) texts.push_back(list->item(row)->text().toStdString());
  return texts;
}

void Fill(QListWidget* list, const std::vector<std::string>& years) {
  list->clear();
  for (const std::string& year : years) list->addItem(QString::fromStdString(year));
}

}  // namespace

AddPeriodsSideWidget::AddPeriodsSideWidget(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::AddPeriodsSideWidget>()) {
  ui_->setupUi(this);
}

// Defaulted here, where the Ui class is a complete type, as the unique_ptr needs it to delete the
// controls.
AddPeriodsSideWidget::~AddPeriodsSideWidget() = default;

PeriodGridWidget& AddPeriodsSideWidget::CurrentPeriods() { return *ui_->currentPeriods; }

// A side other than kDataSide gets the results captions.
void AddPeriodsSideWidget::SetSide(int side) {
  const bool data = side == newdb::kDataSide;
  ui_->fraTimePeriods->setTitle(data ? "Data Time Periods" : "Results Time Periods");
  ui_->currentPeriods->SetLabel(data ? "lblDataTimePeriods" : "lblResultsTimePeriods",
                                data ? "Current Data Time Periods:" : "Current Results Time Periods:");
  ui_->cmdAddSelectedToOther->setText(data ? "Add Selected Periods to Results" : "Add Selected Periods to Data");
}

void AddPeriodsSideWidget::ShowSource(const std::vector<std::string>& years, int lastPeriod) {
  QListWidget* source = ui_->lstSource;
  Fill(source, years);
  // The years after the model's last period are the ones usually added: they stand at the top.
  for (int row = 0; row < source->count(); ++row)
    if (source->item(row)->text().toInt() > lastPeriod) {
      // With a last period of 2050 and the rows 2045, 2050, 2055, 2060, the row of 2055 goes to
      // the top. The loop stops at the first match; going on would end at 2060.
      source->scrollToItem(source->item(row), QAbstractItemView::PositionAtTop);
      break;
    }
}

void AddPeriodsSideWidget::ShowListed(const std::vector<std::string>& years) { Fill(ui_->lstPeriodsToBeAdded, years); }

std::vector<std::string> AddPeriodsSideWidget::Listed() const {
  std::vector<int> all;
  for (int row = 0; row < ui_->lstPeriodsToBeAdded->count(); ++row) all.push_back(row);
  return TextsOfRows(ui_->lstPeriodsToBeAdded, all);
}

std::vector<std::string> AddPeriodsSideWidget::SelectedSourceYears() const {
  return TextsOfRows(ui_->lstSource, SelectedRows(ui_->lstSource));
}

std::vector<std::string> AddPeriodsSideWidget::SelectedListedYears() const {
  return TextsOfRows(ui_->lstPeriodsToBeAdded, SelectedRows(ui_->lstPeriodsToBeAdded));
}

// The positions fit the list as it stands now; ShowListed refills it and makes them stale.
std::vector<int> AddPeriodsSideWidget::SelectedListedPositions() const {
  return SelectedRows(ui_->lstPeriodsToBeAdded);
}
