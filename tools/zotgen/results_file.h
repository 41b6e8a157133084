#pragma once
// Streaming the results file and counting what the import will make of it.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "options.h"
#include "plan.h"
#include "random.h"

namespace zotgen {

struct Tally {
  std::uint64_t lines = 0;
  std::uint64_t bytes = 0;
  std::uint64_t accepted = 0;
  std::array<std::uint64_t, 3> rejected{};  // by RejectKind
  std::vector<std::uint64_t> rows;          // accepted lines per parameter
  std::vector<double> yearSums;             // per milestone year, values in single precision
  double valueSum = 0;                      // the time-independent values
};

// Writes the file, its last line the closing line of a complete run; refuses (UsageError) more
// accepted lines than the parameters have distinct tuples, before anything is written.
Tally WriteResultsFile(const Options& options, std::vector<Parameter>& parameters, Random& random,
                       const std::filesystem::path& path);

}  // namespace zotgen
