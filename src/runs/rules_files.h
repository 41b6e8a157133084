#pragma once
// The rules files <run>_RULES+<region>.DDS that the driver writes for the regions of a run: the
// sets of the region's rule-based constraints, then their time-series and time-independent data
// with every rule row expanded over the processes of its items filter. A region without
// rule-based constraints gets a file of one comment line.

#include <string>
#include <vector>

#include "runs/dd_file.h"
#include "runs/dd_progress_line.h"
#include "runs/rules_data_sections.h"

namespace modRunModelUtils {

// The region's rule-based constraints (constraint items with the rule-based set's bit in any
// scenario), in name order; empty after a failure's warning.
std::vector<std::string> BuildRuleConstraintList(ui::Prompt& prompt, dao::Database& db, const runs::DdContext& context,
                                                 const std::string& region);

// Writes the region's rules file whole, with captions on `progress`; tblRulesTemp must hold the
// region's processes of the run's scenarios. Its first line says what it was written for: the
// run's scenarios and the region, or that the region has no rule-based constraints. False, the file left as it was, after a warning of
// the file or of one of its sections, or when the user asked to stop.
bool CreateSingleRulesDDSFile(ui::Prompt& prompt, database::OpenModel& model, const runs::DdContext& context,
                              const std::string& path, const runs::RulesRun& run, runs::DdProgressLine& progress);

// Why the rules file kept at `path` from an earlier run cannot serve the run: its first line was
// written for other scenarios or another region (or tells none), or a scenario of the run changed
// since it was written (naming it). Empty when it serves. Raises when the file's time or a date cannot be read.
std::string KeptRulesFileMisfit(dao::Database& db, const std::string& path, const runs::RulesRun& run);

// The sets section: every set of component "C" with a GAMSArgs that holds one of the region's
// rule-based constraints, both judged on the rows of the run's scenarios, each member once; the
// header line that says the run's scenarios and region before the first set unless `header` is
// false (the whole file writes it first, also when the section is empty). False after its warning.
bool CreateSingleRulesDDSFileSets(runs::DdFile& file, const runs::RulesRun& run, bool header = true);

}  // namespace modRunModelUtils
