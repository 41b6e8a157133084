#pragma once
// "Import..." of the home page and File, Import, "&Case...": imports the results file of the first
// highlighted case (for a stochastic case, of its stem's cases), marks the cases imported, adds
// them to the selected cases (and the selection) and reports, with the offer to view the error file when lines were
// rejected. The run watcher calls it too, through the run state's flags. The results file is read
// from the settings' GAMS work folder; the case lists are the home page's. `session` compacts and
// reopens the database afterwards when the user's setting asks for it: the model is not read after that.

#include "core/settings.h"
#include "database/open_model.h"
#include "database/session_port.h"
#include "platform/prompt/prompt.h"
#include "runs/run_state.h"
#include "scenarios/home_page.h"
#include "scenarios/selection/selection.h"

namespace launcher {
class Launcher;
}

namespace runs {

// `launcher` starts the text editor of the error logs the user asks to see; none: asking raises.
// `run` is the run watcher's run state, whose flags tell an import the watcher asked for.
void cmdHomeImportCase_Click(ui::Prompt& prompt, scenarios::HomePage& home, const database::OpenModel& model,
                             const core::Settings& settings, scenarios::Selection& selection,
                             database::SessionPort& session, launcher::Launcher* launcher, RunState& run);

}  // namespace runs
