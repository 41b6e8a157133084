/*
 * Turns a milestone-year list into grid columns and back, and tests the typed B and E cells
 * against their limits. An entry is read by position: four characters of year, four of B, four of
 * E, with the rule's code in the last entry. The checks go through TickedColumns to find the
 * first, last or t-th milestone year and through CellNumber to read its text. They change nothing
 * and return the first broken limit with its cell.
 */
#include "newdb/milestone_grid.h"

#include <algorithm>
#include <cmath>

#include "core/import_fields.h"

namespace newdb {

namespace {

// Both limits are inclusive: a first B of 1900 and a last E of 2200 pass.
constexpr long long kLowestFirstB = 1900;
constexpr long long kHighestLastE = 2200;

const std::string kNoYearTicked = "You must check at least one of the Allowable Milestone Years.";

std::string Text(long long value) { return std::to_string(value); }

CheckFailure Failure(std::string message, size_t column, MilestoneRow row) {
  return {std::move(message), MilestoneCell{column, row}};
}

// Shared by CheckLastE and CheckEveryE, so the upper limit of the last year gives the same message
// under either rule.
CheckFailure LastETooBig(long long e, size_t column) {
  return Failure("The Last Ending Year value of " + Text(e) + " is too big. " + "Please specify a value that is <= " +
                     Text(kHighestLastE) + ".",
                 column, MilestoneRow::E);
}

}  // namespace

MilestoneGrid SetupYearGrid(const std::vector<int>& modelYears) {
  MilestoneGrid grid;
  for (int year : modelYears) {
    MilestoneYearColumn column;
    column.year = year;
    grid.columns.push_back(column);
  }
  return grid;
}

// An index outside the columns throws std::out_of_range before anything changes.
void SetYearTicked(MilestoneGrid& grid, size_t column, bool ticked) {
  MilestoneYearColumn& year = grid.columns.at(column);
  year.ticked = ticked;
  if (ticked) return;
  year.b.clear();
  year.e.clear();
}

void ClearGrid(MilestoneGrid& grid) {
  for (size_t column = 0; column < grid.columns.size(); ++column) SetYearTicked(grid, column, false);
}

void ClearBandE(MilestoneGrid& grid) {
  for (MilestoneYearColumn& year : grid.columns) {
    year.b.clear();
    year.e.clear();
  }
}

// Clears first, so ticks and texts from an earlier list cannot survive. With columns 2000 and
// 2005, the list "200019982002", "200520032007", "990100000000" ticks both years, gives 2000 the B
// 1998 and E 2002, gives 2005 the B 2003 and E 2007, and selects Halfway. An empty list leaves a
// cleared grid with its old rule.
void LoadGridFromEntries(MilestoneGrid& grid, const std::vector<std::string>& entries) {
  ClearGrid(grid);
  if (entries.empty()) return;
  // The search start only moves right, so a repeated year, or one whose column lies left of the
  // last match, finds nothing and is skipped.
  size_t from = 0;
  // The last entry is read only as the option entry, never as a year; a list of one entry
  // therefore ticks nothing.
  for (size_t i = 0; i + 1 < entries.size(); ++i) {
    const std::string& entry = entries[i];
    const std::string year = entry.substr(0, 4);
    for (size_t column = from; column < grid.columns.size(); ++column) {
      if (Text(grid.columns[column].year) != year) continue;
      MilestoneYearColumn& match = grid.columns[column];
      match.ticked = true;
      // The length tests let a short entry load: "2005" alone ticks its year with both cells
      // empty, and substr is not asked for a position past the end, which would throw.
      match.b = entry.size() > 4 ? entry.substr(4, 4) : "";
      match.e = entry.size() > 8 ? entry.substr(8, 4) : "";
      from = column + 1;
      break;
    }
  }
  const std::string code = entries.back().substr(0, 4);
  if (code == "9901") grid.rule = BandERule::Halfway;
  else if (code == "9902") grid.rule = BandERule::ETSAP;
  else if (code == "9903" || code == "9904") grid.rule = BandERule::Alternative;
}

std::string OptionCode(BandERule rule) {
  switch (rule) {
    case BandERule::Halfway: return "9901";
    case BandERule::ETSAP: return "9902";
    case BandERule::Alternative: return "9903";
    case BandERule::None: break;
  }
  return {};
}

// B and E are joined without padding, so the positions LoadGridFromEntries relies on hold only
// when B is four characters long. A list meant for reloading also needs a rule, because its last
// entry is taken as the option entry.
std::vector<std::string> BuildEntriesFromGrid(const MilestoneGrid& grid) {
  std::vector<std::string> entries;
  for (const MilestoneYearColumn& year : grid.columns)
    if (year.ticked) entries.push_back(Text(year.year) + year.b + year.e);
  // Eight zeros fill the B and E positions, giving the option entry the same twelve characters as
  // a full year entry.
  if (grid.rule != BandERule::None) entries.push_back(OptionCode(grid.rule) + "00000000");
  return entries;
}

long long CellNumber(const std::string& text) {
  // The clamp comes before the cast because converting a double outside the range of long long is
  // undefined; whole numbers up to 1e15 are still exact in a double.
  const double value = std::clamp(ListUtils::ReadFieldNumber(text).value, -1e15, 1e15);
  // 2004.5 becomes 2004 and 2005.5 becomes 2006.
  return static_cast<long long>(std::nearbyint(value));  // the default rounding: halves to even
}

std::vector<size_t> TickedColumns(const MilestoneGrid& grid) {
  std::vector<size_t> ticked;
  for (size_t column = 0; column < grid.columns.size(); ++column)
    if (grid.columns[column].ticked) ticked.push_back(column);
  return ticked;
}

CheckResult CheckFirstB(const MilestoneGrid& grid) {
  const std::vector<size_t> ticked = TickedColumns(grid);
  // Without a ticked year there is no cell to blame, so the failure carries none; the return also
  // keeps front() off an empty vector.
  if (ticked.empty()) return CheckFailure{kNoYearTicked, std::nullopt};
  const MilestoneYearColumn& first = grid.columns[ticked.front()];
  const long long b = CellNumber(first.b);
  // An empty B reads 0 and so is reported as too small.
  if (b < kLowestFirstB)
    return Failure("The First Beginning Year value of " + Text(b) + " is too small. " +
                       "Please specify a value that is >= " + Text(kLowestFirstB) + ".",
                   ticked.front(), MilestoneRow::B);
  if (b > first.year)
    return Failure("The First Beginning Year value of " + Text(b) + " is too big. " +
                       "Please specify a value that is <= the First Milestone Year (" + Text(first.year) + ").",
                   ticked.front(), MilestoneRow::B);
  return std::nullopt;
}

CheckResult CheckLastE(const MilestoneGrid& grid) {
  const std::vector<size_t> ticked = TickedColumns(grid);
  if (ticked.empty()) return CheckFailure{kNoYearTicked, std::nullopt};
  const MilestoneYearColumn& last = grid.columns[ticked.back()];
  const long long e = CellNumber(last.e);
  if (e > kHighestLastE) return LastETooBig(e, ticked.back());
  if (e < last.year)
    return Failure("The Last Ending Year value of " + Text(e) + " is too small. " +
                       "Please specify a value that is >= the Last Milestone Year (" + Text(last.year) + ").",
                   ticked.back(), MilestoneRow::E);
  return std::nullopt;
}

// A t beyond the ticked years throws from at(); the plain ticked[t] further down depends on that.
CheckResult CheckEveryE(const MilestoneGrid& grid, size_t t) {
  const std::vector<size_t> ticked = TickedColumns(grid);
  const MilestoneYearColumn& year = grid.columns[ticked.at(t)];
  const long long e = CellNumber(year.e);
  if (e < year.year)
    return Failure("The Ending Year value of " + Text(e) + " is too small. " + "Please specify a value that is >= " +
                       Text(year.year) + ".",
                   ticked[t], MilestoneRow::E);
  if (t + 1 < ticked.size()) {
    const int next = grid.columns[ticked[t + 1]].year;
    // With ticked years 2005 and 2010, E may run from 2005 to 2009. Stopping at 2009 keeps the
    // following B, which is E + 1, no later than 2010.
    if (e >= next)
      return Failure("The Ending Year value of " + Text(e) + " is too big. " + "Please specify a value that is <= " +
                         Text(next - 1) + ".",
                     ticked[t], MilestoneRow::E);
  } else if (e > kHighestLastE) {
    return LastETooBig(e, ticked[t]);
  }
  return std::nullopt;
}

}  // namespace newdb
