#pragma once
// The run dialog's commands that need no window: starting from another case ("Change Run..."),
// the model variant, and the hand-over of OK to the launch.

#include <functional>

#include "cases/case_dialogs.h"
#include "core/progress.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "runs/run_dialog_state.h"
#include "runs/run_launch.h"

namespace runs {

// Offers every other case (a stochastic one through its first state of world only) in the case
// picker; the case picked becomes the starting point: its texts, model settings, milestone years,
// regions and scenarios, with the restart option its FIXBOH restart file asks for. Cancel changes
// nothing; an error shows "Error in frmGAMS cmdChangeCase_Click: " with its number and description.
void cmdChangeCase_Click(ui::Prompt& prompt, cases::CaseDialogs& dialogs, const database::OpenModel& model,
                         RunDialogState& state);

// "Specify Model Variant...": the model-variant dialog for the run, whose OK sets the restart
// option and gives the model description and the held settings. The objective and discounting
// settings that the dialog corrected are taken after Cancel too. True on OK.
bool cmdSpecifyModelVariant_Click(cases::CaseDialogs& dialogs, RunDialogState& state);

// What OK does: the launch of the run, given the dialog's state and its ports. True when the run
// was launched and the dialog closes; False keeps it open with the user's input. The run dialog is
// handed its launch when it is made.
using RunDialogLaunch = std::function<bool(RunDialogState& state, LaunchPorts& ports)>;
// LaunchModelRun on the model, the settings and the selection with the services, the derived emissions summary
// refilled by `fill` (empty where nothing keeps the summary).
RunDialogLaunch ModelRunLaunch(const services::Services& services, database::OpenModel& model,
                               const core::Settings& settings, scenarios::Selection& selection,
                               DerivedEmissionsFill fill);

}  // namespace runs
