#pragma once
// The run's scenarios in the names of its files: each data-dictionary file is named
// "<scenario>+<region>", and the run control file includes it by that name on a line of its own,
// so a scenario whose name such a file name cannot hold is refused before anything is written.

#include <optional>
#include <string>
#include <vector>

namespace runs {

// The first of the scenarios whose name holds a blank, a control character, the "+" that parts
// scenario and region, or a character a Windows file name cannot hold; nothing when none does.
std::optional<std::string> ScenarioUnfitForFileNames(const std::vector<std::string>& scenarios);

// Why such a scenario cannot be run, as a clause: "the name of scenario '<name>' cannot ...".
std::string UnfitScenarioNameReason(const std::string& scenario);

}  // namespace runs
