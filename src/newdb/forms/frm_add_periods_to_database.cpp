/*
 * Lets the user put together two lists of years and adds them to the open database as columns.
 * Form_Load copies the model's present years into current_, and the button handlers pass these
 * with the texts of a side's lists to the newdb functions, which return either a message to show
 * or a changed list to put back. OK collects both lists, asks, runs the change under a progress
 * display and saves the years after it succeeded. Cancel() tells the caller the outcome, so it
 * turns False just before the dialog accepts.
 */
#include "newdb/forms/frm_add_periods_to_database.h"

#include <algorithm>

#include "core/settings.h"
#include "database/period_columns.h"
#include "newdb/add_periods.h"
#include "newdb/forms/add_periods_side_widget.h"
#include "newdb/forms/period_change_progress.h"
#include "newdb/forms/period_grid_widget.h"
#include "newdb/period_change.h"
#include "newdb/period_sides.h"
#include "newdb/year_texts.h"
#include "platform/prompt/prompt.h"
#include "ui_AddPeriodsSideWidget.h"
#include "ui_frmAddPeriodsToDatabase.h"
#include "widgets/form_placement.h"

using newdb::kDataSide;
using newdb::kResultsSide;

frmAddPeriodsToDatabase::frmAddPeriodsToDatabase(ui::Prompt& prompt, database::OpenModel& model,
                                                 const core::Settings& settings, QWidget* parent,
                                                 database::PeriodRebuildOptions rebuild)
    : QDialog(parent),
      prompt_(prompt),
      model_(model),
      settings_(settings),
      rebuild_(std::move(rebuild)),
      ui_(std::make_unique<Ui::frmAddPeriodsToDatabase>()) {
  ui_->setupUi(this);
  // With CustomizeWindowHint the window gets just the decorations named here, a title bar and a
  // close box.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  // The side widgets exist only after setupUi, and Side() reads this array, so it is filled before
  // the loop below.
  sides_ = {ui_->sideData, ui_->sideResults};
  for (int kind : {kDataSide, kResultsSide}) {
    Side(kind).SetSide(kind);
    Ui::AddPeriodsSideWidget& controls = Side(kind).Controls();
    // The kind is captured by value: the loop variable is gone by the time a button is clicked.
    connect(controls.cmdAdd, &QPushButton::clicked, this, [this, kind] { cmdAdd_Click(kind); });
    connect(controls.cmdRemove, &QPushButton::clicked, this, [this, kind] { cmdRemove_Click(kind); });
    connect(controls.cmdAddSelectedToOther, &QPushButton::clicked, this,
            [this, kind] { cmdAddSelectedToOther_Click(kind); });
  }
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmAddPeriodsToDatabase::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmAddPeriodsToDatabase::cmdCancel_Click);
}

frmAddPeriodsToDatabase::~frmAddPeriodsToDatabase() = default;

void frmAddPeriodsToDatabase::showEvent(QShowEvent* event) {
  // A caller may run Form_Load itself and change the lists before showing; loaded_ keeps the first
  // show from overwriting them.
  if (!loaded_) Form_Load();
  QDialog::showEvent(event);
}

// Accept, reject and the close box all come through here, so the position is saved however the
// dialog ends.
void frmAddPeriodsToDatabase::done(int result) {
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

void frmAddPeriodsToDatabase::Form_Load() {
  loaded_ = true;
  modFormUtilities::RestoreFormPosition(this);
  cancel_ = true;
  const database::PeriodColumns& periods = model_.Periods;
  current_[kDataSide].assign(periods.PeriodYears.begin(), periods.PeriodYears.end());
  current_[kResultsSide].assign(periods.ResultsPeriodYears.begin(), periods.ResultsPeriodYears.end());
  for (int kind : {kDataSide, kResultsSide}) {
    const std::vector<int>& current = Current(kind);
    // A kind without periods passes 0, since max_element of an empty vector gives end(), which
    // must not be dereferenced. With 0 the first candidate year is the one scrolled to the top.
    Side(kind).ShowSource(newdb::FillSourceList(current), current.empty() ? 0 : *std::max_element(current.begin(), current.end()));
    Side(kind).ShowListed(newdb::RestorePeriodsToBeAdded(newdb::StoredPeriodsToBeAdded(kind), Current(kind)));
    Side(kind).CurrentPeriods().ShowYears(settings_.Options.GridColor, Current(kind));
  }
}

void frmAddPeriodsToDatabase::cmdAdd_Click(int kind) {
  AddPeriodsSideWidget& side = Side(kind);
  std::vector<std::string> listed = side.Listed();
  // The function works on a copy of the shown texts. When it returns a message the copy is
  // dropped, and both the list and the selection stay as they were for another try.
  if (auto message = newdb::AddToPeriodsToBeAdded(side.SelectedSourceYears(), listed, Current(kind))) {
    ui::Inform(prompt_, *message);
    return;
  }
  side.ShowListed(listed);
  side.Controls().lstSource->clearSelection();
}

void frmAddPeriodsToDatabase::cmdRemove_Click(int kind) {
  AddPeriodsSideWidget& side = Side(kind);
  std::vector<std::string> listed = side.Listed();
  if (auto message = newdb::RemoveFromPeriodsToBeAdded(side.SelectedListedPositions(), listed)) {
    ui::Inform(prompt_, *message);
    return;
  }
  side.ShowListed(listed);
}

void frmAddPeriodsToDatabase::cmdAddSelectedToOther_Click(int kind) {
  // The kinds are 0 and 1, so 1 - kind gives the opposite one: 1 - 0 = 1 and 1 - 1 = 0.
  const int other = 1 - kind;
  std::vector<std::string> otherListed = Side(other).Listed();
  // The check is against the receiving side's own periods, because a year may be present in one
  // kind and lacking in the other.
  if (auto message =
          newdb::AddSelectedToOther(kind, Side(kind).SelectedListedYears(), otherListed, Current(other))) {
    ui::Inform(prompt_, *message);
    return;
  }
  Side(other).ShowListed(otherListed);
  Side(kind).Controls().lstPeriodsToBeAdded->clearSelection();
}

void frmAddPeriodsToDatabase::cmdOK_Click() {
  const std::vector<std::string> dataYears = newdb::CollectPeriodsToAdd(Side(kDataSide).Listed(), Current(kDataSide));
  const std::vector<std::string> resultsYears =
      newdb::CollectPeriodsToAdd(Side(kResultsSide).Listed(), Current(kResultsSide));
  const newdb::PeriodChangeTexts& texts = newdb::AddPeriodsTexts();
  // Close ends the dialog as Cancel does, Stay returns to it with the lists untouched, and Change
  // alone goes on to the tables.
  switch (newdb::AskPeriodChange(prompt_, texts, dataYears, resultsYears)) {
    case newdb::PeriodChangeAnswer::Close: cmdCancel_Click(); return;
    case newdb::PeriodChangeAnswer::Stay: return;
    case newdb::PeriodChangeAnswer::Change: break;
  }
  const bool added = newdb::RunPeriodChangeWithProgress(
      prompt_, this, texts, "Adding Time Periods to the Database", beforeChange_, [&](core::Progress& progress) {
        // New year columns are Single in a database of the TIMES family and Double otherwise.
        return database::AddPeriodColumns(database::DatabaseOf(model_), newdb::ColumnYears(dataYears),
                                          newdb::ColumnYears(resultsYears),
                                          core::IsTimesFamily(settings_.Family) ? dao::FieldType::Single : dao::FieldType::Double,
                                          &progress, rebuild_);
      });
  // Without success the dialog stays open, cancel_ remains True and the years are not remembered.
  if (!added) return;
  newdb::SavePeriodsToBeAdded(dataYears, resultsYears);
  cancel_ = false;
  accept();
}

void frmAddPeriodsToDatabase::cmdCancel_Click() {
  cancel_ = true;
  reject();
}
