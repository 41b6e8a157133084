#pragma once
// BatchRunSummary.log, the account of a batch of runs in the program's work folder. Every addition
// writes the whole file anew, its text so far and the new lines, under a temporary name first, so
// that the log on disk is always complete.

#include <string>
#include <vector>

#include "core/settings.h"

namespace runs {

// The log's path: the settings' work folder, "BatchRunSummary.log".
std::string BatchRunSummaryLogPath(const core::Settings& settings);
// Adds the lines, each ended by LF; a line break inside a line is written as LF too. Raises 75 when
// the log cannot be read or written.
void AppendToBatchSummary(const std::string& path, const std::vector<std::string>& lines);

}  // namespace runs
