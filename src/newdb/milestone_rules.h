#pragma once
// The three rules that fill in the B and E values of the ticked years of the milestone-year grid,
// and the condition that each milestone year is the rounded-down middle of its period. A rule
// checks before it writes: a failed rule leaves the grid as it was.

#include <optional>
#include <vector>

#include "newdb/milestone_grid.h"

namespace newdb {

// Rule 9901: with the first B and the last E typed, every inner boundary halfway between
// neighbouring milestone years (halves down): E(t) = Floor((M(t) + M(t+1)) / 2), B(t+1) = E(t) + 1.
CheckResult GenerateHalfwayBandE(MilestoneGrid& grid);

// Rule 9902: from the first B, the E values that keep every milestone year at the rounded-down
// middle of its period, of all such sequences the one whose period lengths vary least.
CheckResult GenerateETSAPBandE(MilestoneGrid& grid);

// Rule 9903: with the first B and every E typed, each later B is the E before it plus 1.
CheckResult GenerateAlternativeBandE(MilestoneGrid& grid);

// Floor((B + E) / 2) = M for every ticked year; the first that fails, with its E cell.
CheckResult CheckETSAPCondition(const MilestoneGrid& grid);

// The search behind rule 9902. For a given B a year M has two ending years whose period has M at
// its rounded-down middle, e0 = 2M - B and e1 = e0 + 1. A sequence chooses one per year (B of a
// later year being the E before it plus 1), each E at least its year and, but for the last, below
// the next year; the last year takes e1 exactly when 2B > M(n) + M(n-1) + 1. The winner has the
// least sum of squared deviations of its period lengths from their mean; among equals, the
// sequence that chooses e0 at the earliest step where they differ.
struct EtsapSolution {
  std::vector<long long> endYears;
  // n times the winner's sum of squared deviations: n * sum(L^2) - (sum L)^2, exact.
  long long scaledScore = 0;
};
// Nothing when no sequence exists.
std::optional<EtsapSolution> EtsapEndingYears(long long firstB, const std::vector<long long>& years);

}  // namespace newdb
