/*
 * Builds the system table update dialog on the stack, centres it and blocks until it is closed;
 * the caller gets no result back.
 */
#include "newdb/forms/zor_update_command.h"

#include <QApplication>

#include "newdb/forms/frm_zor_update.h"
#include "widgets/form_placement.h"

namespace newdb {

void ShowZorUpdate(ui::Prompt& prompt, const std::string& openDatabase, database::SessionPort& session,
                   launcher::Launcher& launcher, const core::Settings& settings) {
  frmZorUpdate dialog(prompt, openDatabase, &session, &launcher, settings, QApplication::activeWindow());
  modFormUtilities::CentreForm(&dialog, dialog.parentWidget());
  dialog.exec();
}

}  // namespace newdb
