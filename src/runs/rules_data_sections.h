#pragma once
// The two data sections of a rules file: the time-series and the time-independent data of the
// region's rule-based constraints. Each gathers the constraints' rows of the run into its work
// table, every constraint taking all its rows of the section from the scenario that comes last in
// the run order (a comment says which rows were skipped), the time series with each rule row
// expanded over the processes of its items filter; then it writes the work table's rows that are
// not left out, as the data-dictionary files lay out their TABLE and PARAMETER statements.

#include <string>
#include <vector>

#include "database/open_model.h"
#include "runs/dd_file.h"

namespace runs {

// What a rules file is written for.
struct RulesRun {
  std::string caseName;                // the case under which the run's scenario order is kept
  std::vector<std::string> scenarios;  // in run order
  std::string region;
  std::vector<std::string> constraints;  // the region's rule-based constraints
};

}  // namespace runs

namespace modRunModelUtils {

// Each writes its section into the open rules file; false after its warning (or the warning of a
// row routine), the section then ending where it failed. The items filters must have been resolved
// into tblRulesTemp for the region and the run's scenarios. `file` writes to the model's database.
bool CreateSingleRulesDDSFileTSNew(database::OpenModel& model, runs::DdFile& file, const runs::RulesRun& run);
bool CreateSingleRulesDDSFileTIDNew(database::OpenModel& model, runs::DdFile& file, const runs::RulesRun& run);

}  // namespace modRunModelUtils
