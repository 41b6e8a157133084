/*
 * Computes the period boundaries of the ticked years for the three rules. Each rule first runs the
 * grid's checks, then derives its boundaries as whole numbers and writes them back as cell texts,
 * with each later B one year after the E before it. The ETSAP rule leaves the choice of ending
 * years to EtsapEndingYears, which works on plain numbers and keeps one best path per possible
 * period end. CheckETSAPCondition only reads the B and E cells, so it belongs after a rule has
 * filled them.
 */
#include "newdb/milestone_rules.h"

#include <map>
#include <string>

namespace newdb {

namespace {

const std::string kNoSolution =
    "There is no solution for the First B and Milestone Years that you have specified, please specify a different "
    "First B and/or different Milestone Years and try again.";

std::string YearText(long long value) { return std::to_string(value); }

// Integer division truncates toward zero, so an odd negative sum needs the extra step: -3 gives
// -2, not -1.
long long FloorHalf(long long sum) { return sum >= 0 ? sum / 2 : (sum - 1) / 2; }

// The best way found to a period end: its sum of squared period lengths and its choices (0 for
// e0, 1 for e1), which order equal sums as the candidates of a literal search are ordered.
struct Path {
  // Comparable as it stands only between paths with the same end, whose total length is equal.
  long long squares = 0;
  // One element per year handled, so comparing the vectors finds the earliest step at which two
  // paths differ.
  std::vector<char> choices;
};

bool Better(const Path& a, const Path& b) {
  return a.squares < b.squares || (a.squares == b.squares && a.choices < b.choices);
}

// try_emplace gets a copy, so path is still intact for the comparison when the end is already
// taken.
void Offer(std::map<long long, Path>& ends, long long end, Path path) {
  auto [at, added] = ends.try_emplace(end, path);
  if (!added && Better(path, at->second)) at->second = std::move(path);
}

// The ending years of the ticked years from a solution, and each later B from the E before it.
void WriteEndingYears(MilestoneGrid& grid, const std::vector<long long>& ends) {
  // Needs one end per ticked column, in the same order. The first B is the typed input and stays
  // untouched.
  const std::vector<size_t> ticked = TickedColumns(grid);
  for (size_t t = 0; t < ticked.size(); ++t) {
    grid.columns[ticked[t]].e = YearText(ends[t]);
    if (t > 0) grid.columns[ticked[t]].b = YearText(ends[t - 1] + 1);
  }
}

}  // namespace

// First B 1998 with years 2000 and 2005: the first period can end in 2002 or 2003. From 2002 the
// last year takes e0 = 2007, lengths 5 and 5, squares 50; from 2003 it takes e1 = 2007, lengths 6
// and 4, squares 52. Both reach 2007, so only the first is kept, and the result is 2002, 2007.
// Dropping the other loses nothing, since the end fixes the total length and fewer squares then
// mean a lower score.
std::optional<EtsapSolution> EtsapEndingYears(long long firstB, const std::vector<long long>& years) {
  const size_t n = years.size();
  if (n == 0) return std::nullopt;
  // A state is the end of the period of the year handled last: every later step depends on it
  // alone, so each keeps only its best way there.
  std::map<long long, Path> ends;
  for (char choice : {0, 1}) {
    const long long e = 2 * years[0] - firstB + choice;
    // The next period starts at e + 1, which must not lie after the next milestone year.
    if (e >= years[0] && (n == 1 || e + 1 <= years[1])) {
      const long long length = e - firstB + 1;
      Offer(ends, e, Path{length * length, {choice}});
    }
  }
  for (size_t t = 1; t < n && !ends.empty(); ++t) {
    std::map<long long, Path> next;
    for (const auto& [previousEnd, path] : ends) {
      const long long b = previousEnd + 1;
      const long long e0 = 2 * years[t] - b;
      std::vector<char> choices = {0, 1};
      // With years 2005 and 2010, b = 2008 gives 4016 > 4016, false, so e0 = 2012; b = 2009 gives
      // 4018 > 4016, so e1, again 2012.
      if (t + 1 == n) choices = {static_cast<char>(2 * b > years[t] + years[t - 1] + 1 ? 1 : 0)};
      for (char choice : choices) {
        const long long e = e0 + choice;
        if (e < years[t] || (t + 1 < n && e + 1 > years[t + 1])) continue;
        Path longer = path;
        // The period starts at previousEnd + 1, so this difference is its length.
        longer.squares += (e - previousEnd) * (e - previousEnd);
        longer.choices.push_back(choice);
        Offer(next, e, std::move(longer));
      }
    }
    ends = std::move(next);
  }
  if (ends.empty()) return std::nullopt;

  const Path* best = nullptr;
  long long bestScore = 0;
  for (const auto& [end, path] : ends) {
    const long long total = end - firstB + 1;
    // Multiplying by n avoids dividing for the mean and keeps ties exact: lengths 5 and 5 score 2
    // * 50 - 100 = 0, lengths 4 and 6 score 2 * 52 - 100 = 4.
    const long long score = static_cast<long long>(n) * path.squares - total * total;
    if (!best || score < bestScore || (score == bestScore && path.choices < best->choices)) {
      // Points into the map, so ends must stay unchanged until the choices have been replayed
      // below.
      best = &path;
      bestScore = score;
    }
  }
  // Walk the winner's choices forward to its ending years.
  EtsapSolution solution{{}, bestScore};
  long long b = firstB;
  for (size_t t = 0; t < n; ++t) {
    const long long e = 2 * years[t] - b + best->choices[t];
    solution.endYears.push_back(e);
    b = e + 1;
  }
  return solution;
}

CheckResult GenerateHalfwayBandE(MilestoneGrid& grid) {
  if (CheckResult failure = CheckFirstB(grid)) return failure;
  if (CheckResult failure = CheckLastE(grid)) return failure;
  const std::vector<size_t> ticked = TickedColumns(grid);
  // Years 2005 and 2010 sum to 4015, so E becomes 2007 and the next B 2008. The typed first B and
  // last E are not written, and a single ticked year changes nothing.
  for (size_t t = 0; t + 1 < ticked.size(); ++t) {
    const long long e = FloorHalf(static_cast<long long>(grid.columns[ticked[t]].year) + grid.columns[ticked[t + 1]].year);
    grid.columns[ticked[t]].e = YearText(e);
    grid.columns[ticked[t + 1]].b = YearText(e + 1);
  }
  return std::nullopt;
}

CheckResult GenerateETSAPBandE(MilestoneGrid& grid) {
  if (CheckResult failure = CheckFirstB(grid)) return failure;
  const std::vector<size_t> ticked = TickedColumns(grid);
  std::vector<long long> years;
  for (size_t column : ticked) years.push_back(grid.columns[column].year);
  // CheckFirstB has already failed a grid without ticks, so ticked[0] exists. Typed E values play
  // no part here and are overwritten, the last one included.
  const std::optional<EtsapSolution> solution = EtsapEndingYears(CellNumber(grid.columns[ticked[0]].b), years);
  // First B 1998 with years 2000 and 2002 ends here: the first period would run to at least 2002,
  // leaving the next to start after its own milestone year.
  if (!solution) return CheckFailure{kNoSolution, MilestoneCell{ticked[0], MilestoneRow::B}};
  WriteEndingYears(grid, solution->endYears);
  return std::nullopt;
}

CheckResult GenerateAlternativeBandE(MilestoneGrid& grid) {
  if (CheckResult failure = CheckFirstB(grid)) return failure;
  const std::vector<size_t> ticked = TickedColumns(grid);
  // A single year has no later B to derive; CheckLastE words its failures as the Last Ending Year.
  if (ticked.size() == 1) return CheckLastE(grid);
  std::vector<long long> ends;
  for (size_t t = 0; t < ticked.size(); ++t) {
    if (CheckResult failure = CheckEveryE(grid, t)) return failure;
    ends.push_back(CellNumber(grid.columns[ticked[t]].e));
  }
  // Runs only after every E has passed. The E texts stay as typed, while B follows the rounded
  // number.
  for (size_t t = 1; t < ticked.size(); ++t) grid.columns[ticked[t]].b = YearText(ends[t - 1] + 1);
  return std::nullopt;
}

CheckResult CheckETSAPCondition(const MilestoneGrid& grid) {
  for (size_t column : TickedColumns(grid)) {
    const MilestoneYearColumn& year = grid.columns[column];
    // For 2005 with B 2003, an E of 2008 gives 2005 and passes, but 2009 gives 2006 and fails. An
    // empty cell counts as 0.
    const long long middle = FloorHalf(CellNumber(year.b) + CellNumber(year.e));
    if (middle != year.year)
      return CheckFailure{"For Milestone Year " + YearText(year.year) + ", Floor((B+E)/2) has the value " + YearText(middle) +
                              " (<> " + YearText(year.year) + ").",
                          MilestoneCell{column, MilestoneRow::E}};
  }
  return std::nullopt;
}

}  // namespace newdb
