#include "items/forms/home_commands.h"

#include <QApplication>

#include "items/forms/frm_unit_conflict.h"
#include "items/forms/frm_units.h"

namespace items {

void ShowUnits() {
  frmUnits editor(QApplication::activeWindow());
  editor.FormLoad();
  editor.exec();
}

void ShowExportUnits() {}
void ShowImportUnits() {}

core::UnitConflictOutcome ShowUnitConflict(const core::UnitConflictRequest& request) {
  frmUnitConflict dialog(QApplication::activeWindow());
  dialog.BeforeShow(request);
  dialog.exec();
  return {dialog.Cancel(), dialog.m_sIniCapUnitValue(), dialog.m_sCapUnitValue()};
}

}  // namespace items
