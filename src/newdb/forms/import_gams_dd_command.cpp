/*
 * Builds the import dialog over the active window, loads and centres it, and blocks in exec()
 * until it closes; nothing is reported back to the caller.
 */
#include "newdb/forms/import_gams_dd_command.h"

#include <QApplication>

#include "newdb/forms/frm_import_times_gams_dd.h"
#include "widgets/form_placement.h"

namespace newdb {

void ShowImportTIMESGAMSDD(ui::Prompt& prompt, core::Settings& settings, ImportTIMESGAMSDD::CurrentModelOf model,
                           database::SessionPort& session, launcher::Launcher& launcher,
                           launcher::RunStarter& runStarter) {
  frmImportTIMESGAMSDD dialog(prompt, settings, std::move(model), &session, &launcher, runStarter,
                              QApplication::activeWindow());
  // Called before exec(), so the dialog is filled when it appears.
  dialog.Form_Load();
  modFormUtilities::CentreForm(&dialog);
  dialog.exec();
}

}  // namespace newdb
