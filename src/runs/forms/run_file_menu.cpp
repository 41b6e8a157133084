/*
 * Handles the clicks of three either-or options of the Run menu. Each handler first lets Choose
 * bring the two ticks and the submenu caption in line, then changes its flag in the run-file
 * settings, then lets Announce decide whether the user is told. The handlers for the version and
 * the naming also save the choice as text at the end. All six entries work on one shared
 * RunFileMenu, because the flags that keep the first choice of a pair silent live in that object.
 */
#include "runs/forms/run_file_menu.h"

#include <QAction>

#include <memory>
#include <utility>

#include "core/settings.h"
#include "platform/prompt/prompt.h"
#include "platform/settings/user_settings.h"
#include "services/services.h"

namespace runs {

// Keeps its own copy of the entry finder, so the caller's one need not outlive the menu.
RunFileMenu::RunFileMenu(const services::CommandContext& window, widgets::MenuEntryOf menuEntry)
    : window_(window), menuEntry_(std::move(menuEntry)) {}

// The flag comes in by reference, one for each pair, so a first choice of the naming stays silent
// even after the version has been announced. Both entries of a pair share the flag: New at
// start-up raises it, and a later click on Old, or on New again, shows its message.
void RunFileMenu::Announce(bool& announced, const std::string& message) const {
  if (announced)
    ui::Inform(window_.services.Prompt(), message);
  else
    announced = true;
}

// Sets both ticks outright instead of toggling them, so choosing the entry that is already current
// leaves it ticked. The entries found are used without a test, so the three names must be those of
// existing entries.
void RunFileMenu::Choose(const char* chosen, const char* other, const char* menu, const char* caption) const {
  menuEntry_(chosen)->setChecked(true);
  menuEntry_(other)->setChecked(false);
  menuEntry_(menu)->setText(caption);
}

// Changes the setting for the current session only; unlike the version and the naming, the mode is
// not saved here.
void RunFileMenu::mnuBATfiles_Click() {
  Choose("mnuBATfiles", "mnuCMDfiles", "mnuRunMode", "M&ode (BAT or CMD) - current mode BAT");
  window_.settings.RunFiles.RunModeIsBat = true;
  Announce(runModeAnnounced_,
           "BAT mode requires GAMS 20.5 or earlier to be installed on your PC.\n"
           "If GAMS 20.6 or higher is installed, use menu option 'Run, Mode (BAT or CMD)' to select CMD mode.");
}

void RunFileMenu::mnuCMDfiles_Click() {
  Choose("mnuCMDfiles", "mnuBATfiles", "mnuRunMode", "M&ode (BAT or CMD) - current mode CMD");
  window_.settings.RunFiles.RunModeIsBat = false;
  Announce(runModeAnnounced_,
           "CMD mode requires GAMS 20.6 or higher to be installed on your PC.\n"
           "If GAMS 20.5 or earlier is installed, use menu option 'Run, Mode (BAT or CMD)' to select BAT mode.");
}

void RunFileMenu::mnuRunVersionNew_Click() {
  Choose("mnuRunVersionNew", "mnuRunVersionOld", "mnuRunVersion",
         "Vers&ion for BAT/CMD Files (New or Old) - current version New");
  window_.settings.RunFiles.RunVersionIsNew = true;
  Announce(runVersionAnnounced_, "New versions of BAT/CMD Files will be created when Run Model is invoked.");
  // The key IsNew is also used for the naming of model variants; only the first argument keeps the
  // two stored choices apart.
  settings::SaveSetting("Run Version", "IsNew", "True");
}

void RunFileMenu::mnuRunVersionOld_Click() {
  Choose("mnuRunVersionOld", "mnuRunVersionNew", "mnuRunVersion",
         "Vers&ion for BAT/CMD Files (New or Old) - current version Old");
  window_.settings.RunFiles.RunVersionIsNew = false;
  Announce(runVersionAnnounced_, "Old versions of BAT/CMD Files will be created when Run Model is invoked.");
  settings::SaveSetting("Run Version", "IsNew", "False");
}

void RunFileMenu::mnuRunNameModelVariantsNew_Click() {
  Choose("mnuRunNameModelVariantsNew", "mnuRunNameModelVariantsOld", "mnuRunNameModelVariants",
         "N&aming of Model Variants (New or Old) - current naming New");
  window_.settings.RunFiles.NameModelVariantsIsNew = true;
  Announce(namingAnnounced_, "New naming of Model Variants will be adopted.");
  settings::SaveSetting("NameModelVariants", "IsNew", "True");
}

void RunFileMenu::mnuRunNameModelVariantsOld_Click() {
  Choose("mnuRunNameModelVariantsOld", "mnuRunNameModelVariantsNew", "mnuRunNameModelVariants",
         "N&aming of Model Variants (New or Old) - current naming Old");
  window_.settings.RunFiles.NameModelVariantsIsNew = false;
  Announce(namingAnnounced_, "Old naming of Model Variants will be adopted.");
  settings::SaveSetting("NameModelVariants", "IsNew", "False");
}

void RegisterRunFileMenu(services::CommandTable& table, const services::CommandContext& window,
                         const widgets::MenuEntryOf& menuEntry) {
  // Each command holds a share of the same object, which therefore lives as long as the table
  // keeps one of them. With an object for each entry, the two entries of a pair would have
  // separate flags, and the first switch from one to the other would go unannounced.
  const auto menu = std::make_shared<RunFileMenu>(window, menuEntry);
  table.Add({"mnuBATfiles"}, [menu] { menu->mnuBATfiles_Click(); });
  table.Add({"mnuCMDfiles"}, [menu] { menu->mnuCMDfiles_Click(); });
  table.Add({"mnuRunVersionNew"}, [menu] { menu->mnuRunVersionNew_Click(); });
  table.Add({"mnuRunVersionOld"}, [menu] { menu->mnuRunVersionOld_Click(); });
  table.Add({"mnuRunNameModelVariantsNew"}, [menu] { menu->mnuRunNameModelVariantsNew_Click(); });
  table.Add({"mnuRunNameModelVariantsOld"}, [menu] { menu->mnuRunNameModelVariantsOld_Click(); });
}

}  // namespace runs
