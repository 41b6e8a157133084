#pragma once
// The size of a benchmark's model: the number the environment variable names when it is set, else
// the full size the benchmark is measured at, or, with ZORVEL_BENCH_SMALLEST set, the smallest size
// that still runs every step once (the tests run every benchmark so, so that one that aborts fails
// as one that no longer compiles does).

#include <cstdlib>

namespace bench {

inline bool AtSmallestSize() {
  const char* smallest = std::getenv("ZORVEL_BENCH_SMALLEST");
  return smallest && *smallest;
}

inline long Size(const char* variable, long full, long smallest) {
  if (const char* value = variable ? std::getenv(variable) : nullptr; value && *value) return std::atol(value);
  return AtSmallestSize() ? smallest : full;
}

inline long Size(long full, long smallest) { return Size(nullptr, full, smallest); }

}  // namespace bench
