#pragma once
// The copy dialogs and routines as the commands above them reach them: the item popup's
// across-scenarios dialog with the quick copy and delete over the tab's selector, and the region
// copy dialog. The main window installs them at start and removes them when it closes.

#include "items/across_scenarios_setup.h"

namespace database {
struct OpenModel;
}

namespace copyitems {

// Shows the program's one frmCopyMoveAcrossScenarios over the model with the set-up, modally, and
// gives the choice.
items::CopyMoveAcrossScenariosChoice ShowCopyMoveAcrossScenarios(database::OpenModel& model,
                                                                 const items::CopyMoveAcrossScenariosSetup& setup);

void InstallCopyDialogs();
void RemoveCopyDialogs();

}  // namespace copyitems
