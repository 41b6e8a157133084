/*
 * Shows the open database's periods with a check cell for each and drops the ticked ones.
 * Form_Load fills the two grids from the model; at OK the ticked years are read straight from the
 * grids, put to the user by AskPeriodChange and passed to DeletePeriodColumns under a progress
 * display. The dialog keeps no year list of its own, and Cancel() turns False only after the
 * deletion succeeded.
 */
#include "newdb/forms/frm_delete_periods_from_database.h"

#include "database/period_columns.h"
#include "newdb/forms/period_change_progress.h"
#include "newdb/forms/period_grid_widget.h"
#include "newdb/period_change.h"
#include "newdb/period_sides.h"
#include "newdb/year_texts.h"
#include "ui_frmDeletePeriodsFromDatabase.h"
#include "widgets/form_placement.h"

using newdb::kDataSide;
using newdb::kResultsSide;

namespace {

// Passing this header to ShowYears asks the grid for its row of check cells.
constexpr const char* kCheckRowHeader = "Select Periods to be Deleted";

}  // namespace

frmDeletePeriodsFromDatabase::frmDeletePeriodsFromDatabase(ui::Prompt& prompt, database::OpenModel& model,
                                                           const core::Settings& settings, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      model_(model),
      settings_(settings),
      ui_(std::make_unique<Ui::frmDeletePeriodsFromDatabase>()) {
  ui_->setupUi(this);
  // CustomizeWindowHint limits the decorations to the title bar and close box named here.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  // Must follow setupUi, which creates the grids, and precede the Side() calls, which read this
  // array.
  sides_ = {ui_->sideData, ui_->sideResults};
  Side(kDataSide).SetLabel("lblDataTimePeriods", "Data Time Periods:");
  Side(kResultsSide).SetLabel("lblResultsTimePeriods", "Results Time Periods:");
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmDeletePeriodsFromDatabase::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmDeletePeriodsFromDatabase::cmdCancel_Click);
}

frmDeletePeriodsFromDatabase::~frmDeletePeriodsFromDatabase() = default;

void frmDeletePeriodsFromDatabase::showEvent(QShowEvent* event) {
  // Loading again would rebuild the grids and lose the ticks, so a dialog already loaded by its
  // caller is shown as it is.
  if (!loaded_) Form_Load();
  QDialog::showEvent(event);
}

// Accept, reject and the close box all end here, so the position is saved in each case.
void frmDeletePeriodsFromDatabase::done(int result) {
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

void frmDeletePeriodsFromDatabase::Form_Load() {
  loaded_ = true;
  modFormUtilities::RestoreFormPosition(this);
  const database::PeriodColumns& periods = model_.Periods;
  const std::int32_t colour = settings_.Options.GridColor;
  // The braces copy the model's years into a new container for the grid, in the model's order.
  Side(kDataSide).ShowYears(colour, {periods.PeriodYears.begin(), periods.PeriodYears.end()}, kCheckRowHeader);
  Side(kResultsSide).ShowYears(colour, {periods.ResultsPeriodYears.begin(), periods.ResultsPeriodYears.end()},
                               kCheckRowHeader);
  cancel_ = true;
}

// An index other than 0 or 1 throws std::out_of_range from at() instead of reading past the array.
std::vector<std::string> frmDeletePeriodsFromDatabase::GetSelectedPeriods(int index) const {
  return sides_.at(static_cast<size_t>(index))->CheckedYears();
}

void frmDeletePeriodsFromDatabase::cmdOK_Click() {
  const std::vector<std::string> dataYears = GetSelectedPeriods(kDataSide);
  const std::vector<std::string> resultsYears = GetSelectedPeriods(kResultsSide);
  const newdb::PeriodChangeTexts& texts = newdb::DeletePeriodsTexts();
  // Close leaves the way Cancel does, Stay keeps the dialog and its ticks, and Change goes on to
  // the deletion.
  switch (newdb::AskPeriodChange(prompt_, texts, dataYears, resultsYears)) {
    case newdb::PeriodChangeAnswer::Close: cmdCancel_Click(); return;
    case newdb::PeriodChangeAnswer::Stay: return;
    case newdb::PeriodChangeAnswer::Change: break;
  }
  const bool deleted = newdb::RunPeriodChangeWithProgress(
      prompt_, this, texts, "Deleting Time Periods from the Database", beforeChange_, [&](core::Progress& progress) {
        return database::DeletePeriodColumns(database::DatabaseOf(model_), newdb::ColumnYears(dataYears),
                                             newdb::ColumnYears(resultsYears), &progress);
      });
  // After a failed or abandoned change the dialog stays open with cancel_ still True, so the
  // caller does not take the periods as deleted.
  if (!deleted) return;
  // Set before accept, which ends the modal call after which the caller reads Cancel().
  cancel_ = false;
  accept();
}

void frmDeletePeriodsFromDatabase::cmdCancel_Click() {
  cancel_ = true;
  reject();
}
