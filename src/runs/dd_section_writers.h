#pragma once
// The three sections of a data-dictionary file of one scenario and region: sets, time-independent
// data and time-series data. Each reads its query once, front to back, writing as it reads; on a
// failure it shows its warning and stops where it is. Each returns whether it completed: false
// after a failure, after a system set writer's failure (the other writers still run), or when the
// progress callback asked it to stop.

#include <string_view>

#include "runs/dd_file.h"
#include "runs/dd_queries.h"

namespace modRunModelUtils {

// `sectionRegion` is the file's region, or "_GLOBAL" for the trade file. A TIMES-family section of
// a real region holds the system sets before and after the user's sets; the other family's BASE
// section of a real region ends with the model years.
bool CreateSingleDDSFileSets(runs::DdFile& file, std::string_view scenario, std::string_view sectionRegion);

// `regionCondition` chooses the file's rows (it begins with "AND "); a non-empty
// `ruleConstraintList` says that the region has rule-based constraints, which are then left out.
bool CreateSingleDDSFileTID(runs::DdFile& file, std::string_view scenario, const runs::BoundSql& regionCondition,
                            std::string_view ruleConstraintList);
bool CreateSingleDDSFileTS(runs::DdFile& file, std::string_view scenario, const runs::BoundSql& regionCondition,
                           std::string_view ruleConstraintList);

}  // namespace modRunModelUtils
