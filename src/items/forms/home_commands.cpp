/*
 * Opens each units window as a modal dialog over the active window: build it on the stack, load
 * it, then execute it. The load call must come before exec, because it fills the controls that the
 * user sees.
 */
#include "items/forms/home_commands.h"

#include <QApplication>

#include "items/forms/frm_unit_conflict.h"
#include "items/forms/frm_units.h"
#include "items/forms/frm_units_settings.h"

namespace items {

void ShowUnits(ui::Prompt& prompt, dao::Database& db) {
  frmUnits editor(prompt, db, QApplication::activeWindow());
  editor.FormLoad();
  editor.exec();
}

void ShowExportUnits(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings) {
  frmExportUnits dialog(prompt, model, settings, QApplication::activeWindow());
  dialog.FormLoad();
  dialog.exec();
}

void ShowImportUnits(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
                     const scenarios::Selection& selection) {
  frmImportUnits dialog(services, model, settings, selection, QApplication::activeWindow());
  dialog.FormLoad();
  dialog.exec();
}

core::UnitConflictOutcome ShowUnitConflict(ui::Prompt& prompt, dao::Database& db, const scenarios::Selection& selection,
                                           const core::FamilyConstants& family,
                                           const core::UnitConflictRequest& request) {
  frmUnitConflict dialog(prompt, db, selection, family, QApplication::activeWindow());
  dialog.BeforeShow(request);
  dialog.exec();
  // Read while the dialog still exists, after exec returns. The first value is true unless OK ran
  // to its end, so the factor texts count as accepted only when it is false.
  return {dialog.Cancel(), dialog.m_sIniCapUnitValue(), dialog.m_sCapUnitValue()};
}

}  // namespace items
