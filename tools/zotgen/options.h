#pragma once
// The command line of zotgen.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zotgen {

enum class RejectKind { Unknown, Count, Duplicate };

struct Options {
  std::string caseName;  // a plain case; empty for a stochastic stem
  std::string stem;      // a stochastic stem, with its states of the world 1 .. statesOfWorld
  int statesOfWorld = 0;
  int firstYear = 2010, yearStep = 10, yearCount = 3;
  int tsParams = 3, tidParams = 2;
  int minArgs = 1, maxArgs = 3;
  double totalFraction = 0;
  std::int64_t regions = 2, items = 10;
  double globalFraction = 0;
  std::int64_t lines = 100;
  std::int64_t commentLines = 0;
  bool mixedValues = false;
  double rejectFraction = 0;
  std::vector<RejectKind> rejectKinds = {RejectKind::Unknown, RejectKind::Count, RejectKind::Duplicate};
  bool crlf = true;
  std::uint64_t seed = 1;
  std::string outFolder = ".";

  bool Stochastic() const { return !stem.empty(); }
  // The name the results file and the cases are named after: the case, or the stem.
  const std::string& RunName() const { return Stochastic() ? stem : caseName; }
};

// A command line that cannot be used; the text says why.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The options of the arguments (without the program name). Throws UsageError.
Options ParseOptions(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace zotgen
