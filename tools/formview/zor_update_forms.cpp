// The system table update dialog as the File menu shows it on the open database.

#include <QLineEdit>

#include "formview/form_registry.h"
#include "newdb/forms/frm_zor_update.h"
#include "ui_frmZorUpdate.h"

namespace {

// `argument` is the update workbook's path, shown in its box.
void ShowZorUpdate(formview::FormContext& context, const std::string& argument) {
  frmZorUpdate dialog(context.services.Prompt(), context.model.ModelDatabasePath, context.services.session,
                      context.services.launcher, context.settings);
  dialog.Form_Load();
  dialog.Controls().txtXLSFilename->setText(QString::fromStdString(argument.empty() ? "Update.xlsx" : argument));
  dialog.exec();
}

[[maybe_unused]] const bool zorUpdateFormsRegistered = formview::RegisterForms({
    {"frmZorUpdate", "the update workbook's path (default Update.xlsx)", ShowZorUpdate},
});

}  // namespace
