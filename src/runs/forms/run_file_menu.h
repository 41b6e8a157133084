#pragma once
// The Run menu's run-file options: BAT or CMD relay files, new or old versions of them, new or old
// names of model variants. Each pair of entries is ticked as one choice, and the caption of its
// submenu names the current choice. The first choice of each pair is silent (the start-up takes the
// stored one that way); later choices announce the change.

#include <string>

#include "services/command_table.h"
#include "widgets/menu_entries.h"

namespace runs {

class RunFileMenu {
 public:
  RunFileMenu(const services::CommandContext& window, widgets::MenuEntryOf menuEntry);

  void mnuBATfiles_Click();
  void mnuCMDfiles_Click();
  // The version and the naming are also written to the settings store at once.
  void mnuRunVersionNew_Click();
  void mnuRunVersionOld_Click();
  void mnuRunNameModelVariantsNew_Click();
  void mnuRunNameModelVariantsOld_Click();

 private:
  // The first call only raises the flag; later calls tell the user.
  void Announce(bool& announced, const std::string& message) const;
  // Ticks the chosen entry of a pair, unticks the other and names the choice in the submenu caption.
  void Choose(const char* chosen, const char* other, const char* menu, const char* caption) const;

  services::CommandContext window_;
  widgets::MenuEntryOf menuEntry_;
  bool runModeAnnounced_ = false;
  bool runVersionAnnounced_ = false;
  bool namingAnnounced_ = false;
};

// Puts the six entries' commands on one RunFileMenu in the table.
void RegisterRunFileMenu(services::CommandTable& table, const services::CommandContext& window,
                         const widgets::MenuEntryOf& menuEntry);

}  // namespace runs
