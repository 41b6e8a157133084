#pragma once
// The result parameters of a generated file and the index tuples of their lines.
//
// Every index position of a parameter fills its own result column, so distinct tuples give
// distinct result keys. A parameter's tuples are numbered by a mixed-radix counter over the names
// each position can take; its lines take tuples in counter order, each at most once. Lines whose
// region word is "-" (stored as the region _GLOBAL) count in a second space of their own.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "options.h"
#include "random.h"

namespace zotgen {

// The result columns in the order of the mapping's ItemPos-1, ItemPos0, ItemPos1 .. ItemPos6.
inline constexpr int kColumns = 8;
inline constexpr int kRegionColumn = 0;
inline constexpr int kRegion2Column = 1;

enum Space { kRegional = 0, kGlobal = 1 };

// Tuple counts are kept below this bound.
inline constexpr std::uint64_t kCountLimit = std::uint64_t(1) << 62;

struct Parameter {
  std::string gamsName;    // word 1 of its lines
  std::string resultName;  // the Parameter of its result rows
  bool timeSeries = false;
  bool total = false;  // time series with a total word
  int numArgs = 0;     // highest index position
  std::array<int, kColumns> columnPosition{};  // the position filling each result column, -1 for none
  std::array<std::uint64_t, 2> capacity{};     // distinct tuples per space
  std::array<std::uint64_t, 2> used{};         // tuples taken per space

  int Positions() const { return numArgs + 1; }
};

// The parameters of the options: the time-series ones, then the time-independent ones.
std::vector<Parameter> MakeParameters(const Options& options, Random& random);

// Names of the vocabulary.
std::string RegionName(std::uint64_t index);  // GR1, GR2, ...
std::string ItemName(std::uint64_t index);    // GI1, GI2, ...

// Fills words[0 .. Positions() - 1] with the index words of tuple number `counter` of the space.
void TupleWords(const Options& options, const Parameter& parameter, Space space, std::uint64_t counter,
                std::vector<std::string>& words);

}  // namespace zotgen
