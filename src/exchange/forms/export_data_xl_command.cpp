/*
 * Shows the workbook export dialog modally; its constructor leaves the lists unfilled, so FormLoad
 * has to run before exec, which returns on close.
 */
#include "exchange/forms/export_data_xl_command.h"

#include <QApplication>

#include "exchange/forms/frm_export_data_xl.h"

namespace exchange {

void ShowExportDataXL(ui::Prompt& prompt, launcher::Launcher& launcher, database::OpenModel& model,
                      const core::Settings& settings, const scenarios::Selection& selection) {
  frmExportDataXL dialog(prompt, launcher, model, settings, selection, QApplication::activeWindow());
  dialog.FormLoad();
  dialog.exec();
}

}  // namespace exchange
