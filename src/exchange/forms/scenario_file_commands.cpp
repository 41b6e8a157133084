/*
 * Runs each scenario-file dialog as a local object: it is built, loaded by FormLoad before it is
 * shown, and destroyed after exec returns on closing.
 */
#include "exchange/forms/scenario_file_commands.h"

#include <QApplication>

#include "exchange/forms/frm_export_scenario.h"
#include "exchange/forms/frm_import_scenario.h"

namespace exchange {

void ShowImportScenario(const services::Services& services, database::OpenModel& model, const core::Settings& settings,
                        scenarios::Selection& selection) {
  // activeWindow gives null when no window of the application is active; the dialog then simply
  // has no parent.
  frmImportScenario dialog(services, model, settings, selection, QApplication::activeWindow());
  dialog.FormLoad();
  dialog.exec();
}

void ShowExportScenario(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                        const scenarios::Selection& selection) {
  frmExportScenario dialog(prompt, model, settings, selection, QApplication::activeWindow());
  dialog.FormLoad();
  dialog.exec();
}

}  // namespace exchange
