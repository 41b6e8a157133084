// The run-file options of the main window: BAT or CMD relay files, new or old versions of them, new
// or old names of model variants. Each pair of entries is ticked as one choice, and the caption of
// its submenu names the current choice.
#include <QAction>

#include "platform/prompt/prompt.h"
#include "platform/settings/user_settings.h"
#include "services/services.h"
#include "shell/frm_home.h"

namespace {

// The first call after start-up only raises the flag; later calls tell the user.
void Announce(ui::Prompt& prompt, bool& announced, const std::string& message) {
  if (announced)
    ui::Inform(prompt, message);
  else
    announced = true;
}

// Ticks the chosen entry of a pair, unticks the other and names the choice in the submenu caption.
void Choose(const frmHome& home, const char* chosen, const char* other, const char* menu, const char* caption) {
  home.MenuEntry(chosen)->setChecked(true);
  home.MenuEntry(other)->setChecked(false);
  home.MenuEntry(menu)->setText(caption);
}

}  // namespace

void frmHome::mnuBATfiles_Click() {
  Choose(*this, "mnuBATfiles", "mnuCMDfiles", "mnuRunMode", "M&ode (BAT or CMD) - current mode BAT");
  settings_.RunFiles.RunModeIsBat = true;
  Announce(services_.Prompt(), runModeAnnounced_,
           "BAT mode requires GAMS 20.5 or earlier to be installed on your PC.\n"
           "If GAMS 20.6 or higher is installed, use menu option 'Run, Mode (BAT or CMD)' to select CMD mode.");
}

void frmHome::mnuCMDfiles_Click() {
  Choose(*this, "mnuCMDfiles", "mnuBATfiles", "mnuRunMode", "M&ode (BAT or CMD) - current mode CMD");
  settings_.RunFiles.RunModeIsBat = false;
  Announce(services_.Prompt(), runModeAnnounced_,
           "CMD mode requires GAMS 20.6 or higher to be installed on your PC.\n"
           "If GAMS 20.5 or earlier is installed, use menu option 'Run, Mode (BAT or CMD)' to select BAT mode.");
}

void frmHome::mnuRunVersionNew_Click() {
  Choose(*this, "mnuRunVersionNew", "mnuRunVersionOld", "mnuRunVersion",
         "Vers&ion for BAT/CMD Files (New or Old) - current version New");
  settings_.RunFiles.RunVersionIsNew = true;
  Announce(services_.Prompt(), runVersionAnnounced_,
           "New versions of BAT/CMD Files will be created when Run Model is invoked.");
  settings::SaveSetting("Run Version", "IsNew", "True");
}

void frmHome::mnuRunVersionOld_Click() {
  Choose(*this, "mnuRunVersionOld", "mnuRunVersionNew", "mnuRunVersion",
         "Vers&ion for BAT/CMD Files (New or Old) - current version Old");
  settings_.RunFiles.RunVersionIsNew = false;
  Announce(services_.Prompt(), runVersionAnnounced_,
           "Old versions of BAT/CMD Files will be created when Run Model is invoked.");
  settings::SaveSetting("Run Version", "IsNew", "False");
}

void frmHome::mnuRunNameModelVariantsNew_Click() {
  Choose(*this, "mnuRunNameModelVariantsNew", "mnuRunNameModelVariantsOld", "mnuRunNameModelVariants",
         "N&aming of Model Variants (New or Old) - current naming New");
  settings_.RunFiles.NameModelVariantsIsNew = true;
  Announce(services_.Prompt(), namingAnnounced_, "New naming of Model Variants will be adopted.");
  settings::SaveSetting("NameModelVariants", "IsNew", "True");
}

void frmHome::mnuRunNameModelVariantsOld_Click() {
  Choose(*this, "mnuRunNameModelVariantsOld", "mnuRunNameModelVariantsNew", "mnuRunNameModelVariants",
         "N&aming of Model Variants (New or Old) - current naming Old");
  settings_.RunFiles.NameModelVariantsIsNew = false;
  Announce(services_.Prompt(), namingAnnounced_, "Old naming of Model Variants will be adopted.");
  settings::SaveSetting("NameModelVariants", "IsNew", "False");
}
