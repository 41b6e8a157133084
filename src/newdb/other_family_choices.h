#pragma once
// The rules of the other family's new-database dialog, whose periods are always equally spaced
// (the ending year while typing is EndingPeriodText of period_sides.h).

#include <string>
#include <vector>

namespace newdb {

// OK can be pressed when the description, the three period boxes and the name are not blank.
bool OtherFamilyOKEnabled(const std::string& description, const std::string& start, const std::string& period,
                          const std::string& name, const std::string& numberOfPeriods);

// The widest name-length option: no model database holds a longer scenario or case name.
constexpr int kWidestNameLength = 16;

// The name-length option a stored length selects: 8, 12 or kWidestNameLength; any other value
// selects 8.
int NameLengthOptionFor(int stored);

// The milestone years of OK: from the start to the ending year shown, in steps of the period. Each
// text is read as a 16-bit whole number (13 for one that is no number, 6 beyond the range).
std::vector<std::string> MilestoneYearsOf(const std::string& start, const std::string& period,
                                          const std::string& shownEnd);

}  // namespace newdb
