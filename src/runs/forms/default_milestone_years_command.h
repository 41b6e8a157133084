#pragma once
// Run, "Default Milestone Years, B and E..." of the main window.

namespace runs {

// Without results years the user is told to add some; otherwise the milestone-year dialog edits
// the database's default list, which OK stores.
void mnuRunDefaultMilestoneYearsBandE_Click();

}  // namespace runs
