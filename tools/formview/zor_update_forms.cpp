// The system table update dialog as the File menu shows it on the open database.

#include <QLineEdit>

#include "database/current_model.h"
#include "formview/form_registry.h"
#include "formview/form_settings.h"
#include "newdb/forms/frm_zor_update.h"
#include "ui_frmZorUpdate.h"

namespace {

// `argument` is the update workbook's path, shown in its box.
void ShowZorUpdate(const std::string& argument) {
  frmZorUpdate dialog(database::ModelDatabaseIsOpen() ? database::OpenModelPath() : std::string(),
                      formview::FormSettings());
  dialog.Form_Load();
  dialog.Controls().txtXLSFilename->setText(QString::fromStdString(argument.empty() ? "Update.xlsx" : argument));
  dialog.exec();
}

[[maybe_unused]] const bool zorUpdateFormsRegistered = formview::RegisterForms({
    {"frmZorUpdate", "the update workbook's path (default Update.xlsx)", ShowZorUpdate},
});

}  // namespace
