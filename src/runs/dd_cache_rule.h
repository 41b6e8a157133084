#pragma once
// When the driver writes a data-dictionary file again, and when an earlier one stays: the files
// cache the scenarios in GAMS form until the scenario changes after the file was written.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"

namespace runs {

using Instant = std::chrono::system_clock::time_point;

// The options of the run dialog that ask for files to be written although they are up to date.
struct DdRegenerateOptions {
  bool baseDD = false;        // RegenerateBaseDD: the BASE files
  bool nonBaseDDs = false;    // RegenerateNonBaseDDs: the files of the other scenarios
  bool ruleBasedDDs = false;  // RegenerateRuleBasedDDs: the rules files
};

struct DdCacheRule {
  std::optional<Instant> batchStart;  // set in a batch, in place of the options
  DdRegenerateOptions regenerate;
};

// Whether the existing file at `path` was written after the last change of each of the scenarios:
// its time, truncated to whole seconds, later than every ModifyDate (kept in whole seconds, so a
// change in the same second as the file counts). Raises when the file's time or a date cannot be read.
bool WrittenSinceChanges(dao::Database& db, const std::string& path, const std::vector<std::string>& scenarios);

// Whether the file at `path` of the scenario is written. A missing file and the trade file always
// are. In a batch, a file older than the batch start is (a file that this batch wrote is newer).
// Otherwise a file is written when its time, truncated to whole seconds, is not later than the
// scenario's ModifyDate (kept in whole seconds, so a change in the same second as the file counts)
// or, for a file of another scenario whose rows depend on `baseScenario` too (not empty), than
// that scenario's, or when the regenerate option of the scenario's kind is set. Raises when the
// file's time or a date (in `db`) cannot be read.
bool IsDdFileDue(dao::Database& db, const DdCacheRule& rule, const std::string& path, bool tradeFile,
                 std::string_view scenario, std::string_view baseScenario = {});

}  // namespace runs
