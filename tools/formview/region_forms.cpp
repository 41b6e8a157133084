// The region dialogs that formview shows: the region data transfer dialog over a copy of the open
// database as the external file, checked, with REGION1 (else the first region) chosen on both sides.

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "formview/form_registry.h"
#include "library/library_map_copies.h"
#include "platform/folders/file_copy.h"
#include "regions/forms/frm_imp_exp_data_from_zorvel.h"
#include "ui_frmImpExpDataFromZorvel.h"

namespace {

// "import" (default) or "export".
void ShowRegionTransfer(formview::FormContext& context, const std::string& argument) {
  namespace fs = std::filesystem;
  const fs::path external = fs::temp_directory_path() / ("formview-transfer-" + std::to_string(::getpid()) + ".mdb");
  folders::CopyFileComplete(context.Db().Path(), external.string());
  {
    frmImpExpDataFromZorvel dialog(context.services.Prompt(), context.model, context.settings,
                                   modLibraryUtils::MapCopies());
    dialog.Setup(argument != "export");
    Ui::frmImpExpDataFromZorvel& ui = dialog.Controls();
    ui.txtExternalDB->setText(QString::fromStdString(external.string()));
    if (dialog.txtExternalDB_Validate()) {
      ui.cboFromRegion->setCurrentIndex(std::max(ui.cboFromRegion->findText("REGION1"), 0));
      dialog.TargetBox()->setCurrentIndex(std::max(dialog.TargetBox()->findText("REGION1"), 0));
    }
    dialog.exec();
  }
  std::error_code ignored;
  fs::remove(external, ignored);
}

[[maybe_unused]] const bool regionFormsRegistered = formview::RegisterForms({
    {"frmImpExpDataFromZorvel", "\"import\" (default) or \"export\", with a copy of the database as the other file",
     ShowRegionTransfer},
});

}  // namespace
