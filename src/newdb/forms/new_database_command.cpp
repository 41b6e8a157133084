#include "newdb/forms/new_database_command.h"

#include <QApplication>

#include "core/program_state.h"
#include "newdb/forms/frm_new_database_times.h"
#include "widgets/form_placement.h"

namespace newdb {

std::optional<std::string> ShowNewDatabase() {
  if (!core::IsTimesFamily()) return std::nullopt;
  frmNewDatabaseTIMES dialog(QApplication::activeWindow());
  dialog.SetCalledForImportTIMESGamsDD(false);
  dialog.SetIsLibraryDatabase(false);
  dialog.BeforeShow();
  modFormUtilities::CentreForm(&dialog, dialog.parentWidget());
  dialog.exec();
  if (dialog.Cancel()) return std::nullopt;
  return dialog.Filename();
}

}  // namespace newdb
