// The run-file options of the main window: BAT or CMD relay files, new versions of them, new or
// old names of model variants.
#include "core/program_state.h"
#include "platform/prompt/prompt.h"
#include "platform/settings/user_settings.h"
#include "shell/frm_home.h"

namespace {

// The first call after start-up only raises the flag; later calls tell the user.
void Announce(bool& announced, const std::string& message) {
  if (announced)
    ui::CurrentPrompt().Say(message);
  else
    announced = true;
}

}  // namespace

void frmHome::mnuBATfiles_Click() {
  core::State().RunFiles.RunModeIsBat = true;
  Announce(runModeAnnounced_,
           "BAT mode requires GAMS 20.5 or earlier to be installed on your PC.\n"
           "If GAMS 20.6 or higher is installed, use menu option 'Run, Mode (BAT or CMD)' to select CMD mode.");
}

void frmHome::mnuCMDfiles_Click() {
  core::State().RunFiles.RunModeIsBat = false;
  Announce(runModeAnnounced_,
           "CMD mode requires GAMS 20.6 or higher to be installed on your PC.\n"
           "If GAMS 20.5 or earlier is installed, use menu option 'Run, Mode (BAT or CMD)' to select BAT mode.");
}

void frmHome::mnuRunVersionNew_Click() {
  core::State().RunFiles.RunVersionIsNew = true;
  Announce(runVersionAnnounced_, "New versions of BAT/CMD Files will be created when Run Model is invoked.");
  settings::SaveSetting("Run Version", "IsNew", "True");
}

void frmHome::mnuRunNameModelVariantsNew_Click() {
  core::State().RunFiles.NameModelVariantsIsNew = true;
  Announce(namingAnnounced_, "New naming of Model Variants will be adopted.");
  settings::SaveSetting("NameModelVariants", "IsNew", "True");
}

void frmHome::mnuRunNameModelVariantsOld_Click() {
  core::State().RunFiles.NameModelVariantsIsNew = false;
  Announce(namingAnnounced_, "Old naming of Model Variants will be adopted.");
  settings::SaveSetting("NameModelVariants", "IsNew", "False");
}
