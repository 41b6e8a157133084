/*
 * Moves the settings of one period side between the form's controls and a newdb::PeriodSide, and
 * edits its list of years. The controls hold the state: State reads them, Show writes them, and
 * AddYears starts from the years on display. SetEqualSpacing keeps the visible frame in step with
 * the chosen option button.
 */
#include "newdb/forms/period_side_widget.h"

#include <algorithm>

#include "newdb/year_texts.h"
#include "ui_PeriodSideWidget.h"

namespace {

// The order of selectedItems() is not tied to the rows, so each text is paired with its row and
// the pairs are sorted. Rows are unique, so the text never decides the order: with rows 5 and 2
// selected, the text of row 2 comes first.
std::vector<std::string> Texts(const QList<QListWidgetItem*>& items, const QListWidget* list) {
  std::vector<std::pair<int, std::string>> rows;
  for (const QListWidgetItem* item : items) rows.emplace_back(list->row(item), item->text().toStdString());
  std::sort(rows.begin(), rows.end());
  std::vector<std::string> texts;
  for (auto& row : rows) texts.push_back(std::move(row.second));
  return texts;
}

std::vector<std::string> AllTexts(const QListWidget* list) {
  std::vector<std::string> texts;
  for (int row = 0; row < list->count(); ++row) texts.push_back(list->item(row)->text().toStdString());
  return texts;
}

}  // namespace

PeriodSideWidget::PeriodSideWidget(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::PeriodSideWidget>()) {
  ui_->setupUi(this);
  for (const std::string& year : newdb::PickableYears()) ui_->lstSource->addItem(QString::fromStdString(year));
  // Starts with unequal spacing, so that the option button and the visible frame agree before Show
  // is called.
  SetEqualSpacing(false);
}

PeriodSideWidget::~PeriodSideWidget() = default;

void PeriodSideWidget::SetSide(int side) {
  // A side other than kDataSide gets the captions of the results side.
  const bool data = side == newdb::kDataSide;
  ui_->fraTimePeriods->setTitle(data ? "Data Time Periods" : "Results Time Periods");
  ui_->cmdAddSelectedToOther->setText(data ? "Add Selected Periods to Results" : "Add Selected Periods to Data");
}

newdb::PeriodSide PeriodSideWidget::State() const {
  newdb::PeriodSide side;
  // The fields of both spacings are read whichever is chosen, so entries in the hidden frame
  // survive a round trip through Show.
  side.equalSpacing = ui_->optEqual->isChecked();
  side.start = ui_->txtStart->text().toStdString();
  side.period = ui_->txtPeriod->text().toStdString();
  side.numberOfPeriods = ui_->txtNumberofPeriods->text().toStdString();
  side.years = AllTexts(ui_->lstMilestoneYears);
  return side;
}

void PeriodSideWidget::Show(const newdb::PeriodSide& side) {
  ui_->txtStart->setText(QString::fromStdString(side.start));
  ui_->txtPeriod->setText(QString::fromStdString(side.period));
  ui_->txtNumberofPeriods->setText(QString::fromStdString(side.numberOfPeriods));
  ShowYears(side.years);
  SetEqualSpacing(side.equalSpacing);
}

void PeriodSideWidget::SetEqualSpacing(bool equal) {
  (equal ? ui_->optEqual : ui_->optUnequal)->setChecked(true);
  ui_->fraEqual->setVisible(equal);
  ui_->fraUnequal->setVisible(!equal);
}

std::vector<std::string> PeriodSideWidget::SelectedSourceYears() const {
  return Texts(ui_->lstSource->selectedItems(), ui_->lstSource);
}

std::vector<std::string> PeriodSideWidget::SelectedListedYears() const {
  return Texts(ui_->lstMilestoneYears->selectedItems(), ui_->lstMilestoneYears);
}

void PeriodSideWidget::AddYears(const std::vector<std::string>& years) {
  std::vector<std::string> listed = AllTexts(ui_->lstMilestoneYears);
  bool added = false;
  // InsertYear stands left of the || so that it runs for each year; with `added` first, the short
  // circuit would skip the years after the first one inserted.
  for (const std::string& year : years) added = newdb::InsertYear(listed, year) || added;
  // Rebuilding the list drops its selection, so it is done just when a year was new.
  if (added) ShowYears(listed);
}

void PeriodSideWidget::RemoveSelectedYears() {
  QListWidget* list = ui_->lstMilestoneYears;
  // Runs from the last row up because takeItem moves the rows below the removed one up by one;
  // going forward would skip a row after each removal. takeItem also hands the item to the caller,
  // hence the delete.
  for (int row = list->count() - 1; row >= 0; --row)
    if (list->item(row)->isSelected()) delete list->takeItem(row);
}

void PeriodSideWidget::ClearSourceSelection() { ui_->lstSource->clearSelection(); }

void PeriodSideWidget::ClearListedSelection() { ui_->lstMilestoneYears->clearSelection(); }

void PeriodSideWidget::ShowYears(const std::vector<std::string>& years) {
  ui_->lstMilestoneYears->clear();
  for (const std::string& year : years) ui_->lstMilestoneYears->addItem(QString::fromStdString(year));
}
