#pragma once
// Run, "Default Milestone Years, B and E..." of the main window.

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace runs {

// Without results years the user is told to add some; otherwise the milestone-year dialog edits
// the model's default list, which OK stores. The dialog's grid takes its colours from the options.
void mnuRunDefaultMilestoneYearsBandE_Click(ui::Prompt& prompt, const database::OpenModel& model,
                                            const core::ProgramOptions& options);

}  // namespace runs
