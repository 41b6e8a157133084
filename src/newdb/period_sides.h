#pragma once
// The rules of the two period sides of the new TIMES database dialog (index 0 the data periods,
// index 1 the results periods): each is either equally spaced from a start year or a list of years.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace newdb {

inline constexpr int kDataSide = 0;
inline constexpr int kResultsSide = 1;

// What one side shows.
struct PeriodSide {
  bool equalSpacing = false;
  std::string start;            // txtStart
  std::string period;           // txtPeriod: years per period
  std::string numberOfPeriods;  // txtNumberofPeriods
  std::vector<std::string> years;  // lstMilestoneYears, in ascending order
};

using PeriodSides = std::array<PeriodSide, 2>;

// OK can be pressed when the description is not blank and each side is complete: an equally
// spaced side with its three boxes filled, a side of listed years with at least one year.
bool OKEnabled(const PeriodSides& sides, const std::string& description);

// The Ending Period box: (periods − 1) × years per period + start when the start is at least 1900
// and the other two at least 1; otherwise empty.
std::string EndingPeriodText(const PeriodSide& side);

enum class PeriodBox { Start, Period, NumberOfPeriods };

// The check made when a period box is left: the message of a text that fails it, nothing when it
// passes.
std::optional<std::string> PeriodBoxProblem(PeriodBox box, const std::string& text);

// The whole-number value of a box as OK reads it: the type-mismatch error 13 for a text that is no
// number, the overflow error 6 beyond the range of a 16-bit whole number.
std::int16_t WholeNumberOf(const std::string& text);

// The years of an equally spaced side: from its start to its ending period in steps of its years
// per period. The errors of WholeNumberOf apply, the ending period's too.
std::vector<std::string> EqualSpacingYearsOf(const PeriodSide& side);

// The messages of the list buttons when nothing is selected.
std::string NothingToAddText();
std::string NothingToRemoveText();
std::string NothingToAddToOtherText(int side);

}  // namespace newdb
