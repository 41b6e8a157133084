#pragma once
// The process-topology checks of the Edit menu. Not built yet: each does nothing.

#include <string>
#include <vector>

namespace modDatabase {

// Lists, or deletes after confirmation, the parameter instances of the scenarios and regions
// whose commodity is not an input or output of their process.
void ListOrDeleteParamsNotMatchingProcessTopology(const std::string& scenarios, const std::vector<std::string>& regions, bool& deleteThem);
void ListOrDeleteCOM_GMAPParamsNotMatchingProcessTopology(const std::string& scenarios, const std::vector<std::string>& regions, bool& deleteThem);

}  // namespace modDatabase
