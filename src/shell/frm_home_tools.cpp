// The Tools menu commands of the main window that open the Options and File Locations dialogs.
#include "services/services.h"
#include "shell/frm_folder_locations.h"
#include "shell/frm_home.h"
#include "shell/frm_options.h"

void frmHome::mnuToolsOptions_Click() {
  if (!options_) options_ = std::make_unique<frmOptions>(services_.Prompt(), this);
  // The per-database options are the open model's; with none open, their defaults, kept nowhere.
  database::OpenModel* openModel = OpenModelOrNull();
  options_->BeforeShow(settings_.Options, openModel ? openModel->AutoCompact : database::AutoCompactSettings{},
                       settings_.Family);
  options_->exec();
  if (options_->Cancel()) return;
  settings_.Options = options_->Options();
  if (openModel) openModel->AutoCompact = options_->PerDatabase();
  ApplySpreadTextTipSettings();
}

void frmHome::mnuToolsDefaultFolderLocations_Click() { ShowFolderLocations(true); }

void frmHome::mnuToolsFolderLocations_Click() { ShowFolderLocations(false); }

void frmHome::ShowFolderLocations(bool defaultMode) {
  if (!folderLocations_) folderLocations_ = std::make_unique<frmFolderLocations>(services_.Prompt(), settings_, this);
  folderLocations_->BeforeShow(defaultMode, OpenModelOrNull());
  folderLocations_->exec();
}
