#pragma once
// The year grid of the milestone-year dialog as plain values: one column per model year (a
// results year of the database), in column order, each with its tick (a milestone year or not)
// and the texts of its beginning-year and ending-year cells; and the B and E rule chosen.
//
// Loading puts a milestone-year list (runs/milestone_years.h) into the grid; building makes a
// list of the ticked years again. The checks read a cell's leading number, rounded to a whole
// number with halves to the even neighbour; an empty cell reads 0.

#include <optional>
#include <string>
#include <vector>

namespace newdb {

// The B and E rules and the option codes that name them in a list (9904 is read as 9903).
enum class BandERule { None, Halfway, ETSAP, Alternative };

struct MilestoneYearColumn {
  int year = 0;
  bool ticked = false;
  std::string b;
  std::string e;
};

struct MilestoneGrid {
  std::vector<MilestoneYearColumn> columns;
  BandERule rule = BandERule::None;
};

// The grid's rows, in the grid's numbering.
enum class MilestoneRow { Tick = 1, B = 2, Year = 3, E = 4 };

// A cell of the grid: the column's index in MilestoneGrid::columns and its row.
struct MilestoneCell {
  size_t column = 0;
  MilestoneRow row = MilestoneRow::B;
  bool operator==(const MilestoneCell&) const = default;
};

// One column per model year, nothing ticked, no rule.
MilestoneGrid SetupYearGrid(const std::vector<int>& modelYears);

// The tick invariant: a ticked year keeps its B and E texts (its cells become editable); an
// unticked year's are emptied (its cells are locked).
void SetYearTicked(MilestoneGrid& grid, size_t column, bool ticked);
// Every year unticked; the rule stays.
void ClearGrid(MilestoneGrid& grid);
// Empties every B and E; ticks and the rule stay.
void ClearBandE(MilestoneGrid& grid);

// Ticks the years of the list's entries but the last and takes their B and E (an entry's year is
// looked for only to the right of the previous match; an entry without a match is skipped); the
// last entry's code then selects the rule (another value keeps the rule as it was).
void LoadGridFromEntries(MilestoneGrid& grid, const std::vector<std::string>& entries);
// Every ticked year's entry from its cells as they are, then the rule's option entry (none
// without a rule).
std::vector<std::string> BuildEntriesFromGrid(const MilestoneGrid& grid);

// The option code of a rule ("9901" to "9903"); empty for none.
std::string OptionCode(BandERule rule);

// The whole number a cell's text stands for.
long long CellNumber(const std::string& text);

// The ticked columns, left to right.
std::vector<size_t> TickedColumns(const MilestoneGrid& grid);

// A failed check: its message and the cell at fault.
struct CheckFailure {
  std::string message;
  std::optional<MilestoneCell> cell;
};
using CheckResult = std::optional<CheckFailure>;  // nothing when the check passes

// The first ticked year's B (rules 9901 to 9903): at least 1900, at most the year.
CheckResult CheckFirstB(const MilestoneGrid& grid);
// The last ticked year's E (rule 9901): at most 2200, at least the year.
CheckResult CheckLastE(const MilestoneGrid& grid);
// The E of the t-th ticked year (0-based, rule 9903): not below its year; below the next ticked
// year, or for the last at most 2200.
CheckResult CheckEveryE(const MilestoneGrid& grid, size_t t);

}  // namespace newdb
