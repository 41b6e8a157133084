#pragma once
// The file <run>.VDT for an outside results-analysis tool: the run's description, then which
// process takes which commodity in which region, inputs first, then outputs. No part of the run
// reads it, so its failures are shown and never stop the run.

#include <string>
#include <vector>

#include "platform/prompt/prompt.h"
#include "runs/dd_queries.h"

namespace modRunModelUtils {

// The flows of the time-independent rows of the scenarios whose parameter is an input (or output)
// parameter: of a trade parameter (Reg2Item6) in the second region, of any other in the row's
// region, either within the run's regions; ordered by the row's region, Item1, Item2, Region2 and
// Item6.
runs::BoundSql BuildVDTInputsSql(const std::vector<std::string>& scenarios, const std::vector<std::string>& regions);
runs::BoundSql BuildVDTOutputsSql(const std::vector<std::string>& scenarios, const std::vector<std::string>& regions);

// Writes the file whole, every time. Each step (the description, the inputs, the outputs, putting
// the file in place) shows its own failure and the next one still runs.
void CreateViraVDTFileTIMES(ui::Prompt& prompt, dao::Database& db, const std::string& path,
                            const std::string& description, const std::vector<std::string>& scenarios,
                            const std::vector<std::string>& regions);

}  // namespace modRunModelUtils
