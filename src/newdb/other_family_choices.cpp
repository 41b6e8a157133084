/*
 * Holds the input rules of a dialog with equally spaced periods: when OK is available, which name
 * length is preselected, and which years result.
 */
#include "newdb/other_family_choices.h"

#include "core/text_helpers.h"
#include "newdb/period_sides.h"
#include "newdb/year_texts.h"

namespace newdb {

// Blanks alone count as empty, but whether the texts are numbers is not tested here.
bool OtherFamilyOKEnabled(const std::string& description, const std::string& start, const std::string& period,
                          const std::string& name, const std::string& numberOfPeriods) {
  for (const std::string* text : {&description, &start, &period, &name, &numberOfPeriods})
    if (modUtilities::TrimBlanks(*text).empty()) return false;
  return true;
}

int NameLengthOptionFor(int stored) { return stored == 12 || stored == kWidestNameLength ? stored : 8; }

std::vector<std::string> MilestoneYearsOf(const std::string& start, const std::string& period,
                                          const std::string& shownEnd) {
  // The end is taken from the text shown, not calculated again.
  return EqualSpacingYears(WholeNumberOf(start), WholeNumberOf(period), WholeNumberOf(shownEnd));
}

}  // namespace newdb
