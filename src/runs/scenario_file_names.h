#pragma once
// The run's names in the names of its files: each data-dictionary file is named
// "<scenario>+<region>", the run control file and the others "<run>.<extension>", and the run
// control file includes them by those names on lines of their own, so a scenario or run whose name
// such a file name cannot hold is refused before anything is written.

#include <optional>
#include <string>
#include <vector>

namespace runs {

// True when the name holds no blank, no control character, no "+" that parts scenario and region
// and no character a Windows file name cannot hold (such as the "/" or "\" that leave a folder).
bool FitsFileNames(const std::string& name);

// The first of the scenarios whose name does not fit file names; nothing when all do.
std::optional<std::string> ScenarioUnfitForFileNames(const std::vector<std::string>& scenarios);

// Why such a scenario cannot be run, as a clause: "the name of scenario '<name>' cannot ...".
std::string UnfitScenarioNameReason(const std::string& scenario);
// Why a run of such a name cannot be made, as a clause: "the run name '<name>' cannot ...".
std::string UnfitRunNameReason(const std::string& run);

}  // namespace runs
