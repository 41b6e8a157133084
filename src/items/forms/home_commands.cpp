#include "items/forms/home_commands.h"

#include <QApplication>

#include "items/forms/frm_unit_conflict.h"
#include "items/forms/frm_units.h"
#include "items/forms/frm_units_settings.h"

namespace items {

void ShowUnits() {
  frmUnits editor(QApplication::activeWindow());
  editor.FormLoad();
  editor.exec();
}

void ShowExportUnits() {
  frmExportUnits dialog(QApplication::activeWindow());
  dialog.FormLoad();
  dialog.exec();
}

void ShowImportUnits() {
  frmImportUnits dialog(QApplication::activeWindow());
  dialog.FormLoad();
  dialog.exec();
}

core::UnitConflictOutcome ShowUnitConflict(const core::UnitConflictRequest& request) {
  frmUnitConflict dialog(QApplication::activeWindow());
  dialog.BeforeShow(request);
  dialog.exec();
  return {dialog.Cancel(), dialog.m_sIniCapUnitValue(), dialog.m_sCapUnitValue()};
}

}  // namespace items
