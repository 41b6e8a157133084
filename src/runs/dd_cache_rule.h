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

// What becomes of a file of the run: written (missing, written on every call, or asked for by a
// regenerate option or the batch), written again over a file kept from an earlier run that does
// not serve the run (`why` says why), or the kept file used as it is.
struct FileFate {
  enum class Kind { Write, WriteAgain, UseKept };
  Kind kind = Kind::Write;
  std::string why;  // of WriteAgain
  bool Written() const { return kind != Kind::UseKept; }
};

// Why the existing file at `path` is out of date: "scenario 'S' changed since it was written" for
// the first of the scenarios whose ModifyDate (kept in whole seconds, so a change in the same
// second as the file counts) is not earlier than the file's time truncated to whole seconds; empty
// when it was written after the last change of each. Raises when the file's time or a date cannot
// be read.
std::string ChangedSinceWritten(dao::Database& db, const std::string& path, const std::vector<std::string>& scenarios);

// What becomes of the file at `path` of the scenario. A missing file and the trade file are
// written. In a batch, a file older than the batch start is (a file that this batch wrote is
// newer). Otherwise a file is written when the regenerate option of the scenario's kind is set, and
// written again when the scenario changed since it was written or, for a file of another scenario
// whose rows depend on `baseScenario` too (not empty), that scenario did. Raises when the file's
// time or a date (in `db`) cannot be read.
FileFate DdFileFate(dao::Database& db, const DdCacheRule& rule, const std::string& path, bool tradeFile,
                    std::string_view scenario, std::string_view baseScenario = {});

}  // namespace runs
