#pragma once
// The rules files <run>_RULES+<region>.DDS that the driver has written for every region of a run,
// so that every rules line of the run control file names an existing file. Until the rule-based
// constraints are expanded, no region has any: the list is empty and each file holds the one line
// of a region without rule-based constraints.

#include <string>
#include <vector>

#include "core/progress.h"

namespace modRunModelUtils {

// The region's rule-based constraints, each in single quotes, joined by ","; empty when none.
std::string BuildRuleConstraintList(const std::string& region);

// Writes the region's rules file whole. `caseName` is the name under which the run's scenario
// order is kept. Shows its own failure and returns nothing.
void CreateSingleRulesDDSFile(const std::string& path, const std::string& caseName, const std::string& region,
                              const std::vector<std::string>& scenarios, const std::string& ruleConstraintList,
                              core::Progress* progress);

}  // namespace modRunModelUtils
