#pragma once
// The best wall time of a benchmark's iterations, kept by name, and the "ratio: <what> = <value>"
// lines printed after the run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace bench {

// Seconds, the best of the iterations, by benchmark name.
inline std::map<std::string, double>& BestTimes() {
  static std::map<std::string, double> best;
  return best;
}

// Runs the work once per iteration and keeps the best time under the name.
template <typename Work>
void RecordBest(benchmark::State& state, const std::string& name, Work work) {
  double best = 1e300;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  BestTimes()[name] = best;
}

// "ratio: <what> = <value>", the best time of `ours` over that of `floor`.
inline void PrintRatio(const char* what, const std::string& ours, const std::string& floor) {
  std::printf("ratio: %s = %.2f\n", what, BestTimes()[ours] / BestTimes()[floor]);
}

}  // namespace bench
