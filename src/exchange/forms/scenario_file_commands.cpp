#include "exchange/forms/scenario_file_commands.h"

#include <QApplication>

#include "exchange/forms/frm_export_scenario.h"
#include "exchange/forms/frm_import_scenario.h"

namespace exchange {

void ShowImportScenario() {
  frmImportScenario dialog(QApplication::activeWindow());
  dialog.FormLoad();
  dialog.exec();
}

void ShowExportScenario() {
  frmExportScenario dialog(QApplication::activeWindow());
  dialog.FormLoad();
  dialog.exec();
}

}  // namespace exchange
