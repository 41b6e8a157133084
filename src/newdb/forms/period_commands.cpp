/*
 * Runs the add and the delete dialog for time periods through one template, since both offer the
 * same constructor, SetBeforeChange and Cancel. The dialog is modal and lives on the stack, so it
 * is destroyed before the caller learns whether to reopen the database.
 */
#include "newdb/forms/period_commands.h"

#include <QApplication>

#include "newdb/forms/frm_add_periods_to_database.h"
#include "newdb/forms/frm_delete_periods_from_database.h"
#include "widgets/form_placement.h"

namespace newdb {

namespace {

template <class Dialog>
bool ShowPeriodDialog(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                      const std::function<void()>& beforeChange) {
  Dialog dialog(prompt, model, settings, QApplication::activeWindow());
  dialog.SetBeforeChange(beforeChange);
  modFormUtilities::CentreForm(&dialog, dialog.parentWidget());
  dialog.exec();
  // Callers take true as a changed database, so Cancel() has to cover each way of leaving the
  // tables as they were.
  return !dialog.Cancel();
}

}  // namespace

bool ShowAddPeriods(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                    const std::function<void()>& beforeChange) {
  return ShowPeriodDialog<frmAddPeriodsToDatabase>(prompt, model, settings, beforeChange);
}

bool ShowDeletePeriods(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                       const std::function<void()>& beforeChange) {
  return ShowPeriodDialog<frmDeletePeriodsFromDatabase>(prompt, model, settings, beforeChange);
}

}  // namespace newdb
