// The Tools menu commands of the main window that open the Options, File Locations and parameter
// information dialogs.
#include "core/program_state.h"
#include "selector/home_commands.h"
#include "shell/frm_folder_locations.h"
#include "shell/frm_home.h"
#include "shell/frm_info_dlg.h"
#include "shell/frm_options.h"

void frmHome::mnuToolsOptions_Click() {
  if (!options_) options_ = std::make_unique<frmOptions>(this);
  core::ProgramState& state = core::State();
  options_->BeforeShow(state.Options, state.AutoCompact);
  options_->exec();
  if (options_->Cancel()) return;
  state.Options = options_->Options();
  state.AutoCompact = options_->PerDatabase();
  ApplySpreadTextTipSettings();
}

void frmHome::mnuToolsDefaultFolderLocations_Click() { ShowFolderLocations(true); }

void frmHome::mnuToolsFolderLocations_Click() { ShowFolderLocations(false); }

void frmHome::ShowFolderLocations(bool defaultMode) {
  if (!folderLocations_) folderLocations_ = std::make_unique<frmFolderLocations>(this);
  folderLocations_->BeforeShow(defaultMode);
  folderLocations_->exec();
}

void frmHome::cmdClusterInfo_Click() {
  const std::optional<selector::ParameterInformation> info = selector::GetClusterInfo2();
  if (!info) return;
  frmInfoDlg dialog(this);
  dialog.SetFormCaption(info->caption);
  dialog.SetTextTID(info->textTID);
  dialog.SetTextTS(info->textTS);
  dialog.SetTitle(info->legend);
  dialog.exec();
}
