#pragma once
// The scenario "_TMPSCEN" in which the technology library does its work; it is never listed.

namespace basGlob {

// Adds "_TMPSCEN" to tblScenarios, not selected, when the database lacks it. Failures reach the caller.
void AddTmpScenIfMissing();

}  // namespace basGlob
