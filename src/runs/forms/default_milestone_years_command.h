#pragma once
// Run, "Default Milestone Years, B and E..." of the main window.

#include "database/open_model.h"

namespace runs {

// Without results years the user is told to add some; otherwise the milestone-year dialog edits
// the model's default list, which OK stores.
void mnuRunDefaultMilestoneYearsBandE_Click(const database::OpenModel& model);

}  // namespace runs
