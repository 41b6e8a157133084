/*
 * Checks what is typed for the data and results periods, and derives the ending year and the list
 * of years from it. The texts stay as typed until a function converts them, so each function deals
 * with blank or non-numeric input itself. EqualSpacingYearsOf builds on EndingPeriodText, so the
 * list ends by the same year that is shown.
 */
#include "newdb/period_sides.h"

#include "core/text_helpers.h"
#include "newdb/new_database.h"
#include "newdb/year_texts.h"
#include "platform/dao/value.h"

namespace newdb {

namespace {

bool IsBlank(const std::string& text) { return modUtilities::TrimBlanks(text).empty(); }

bool SidePasses(const PeriodSide& side, const std::string& description) {
  if (IsBlank(description)) return false;
  // Only the fields of the chosen kind count: an equally spaced side may have an empty year list,
  // and a listed side may have blank boxes.
  if (side.equalSpacing) return !IsBlank(side.start) && !IsBlank(side.period) && !IsBlank(side.numberOfPeriods);
  return !side.years.empty();
}

struct BoxCheck {
  const char* subject;
  int floor;
};

BoxCheck CheckOf(PeriodBox box) {
  switch (box) {
    case PeriodBox::Start: return {"The Starting Period", 1900};
    case PeriodBox::Period: return {"The Number of Years in a Period", 1};
    // Leaves the switch for the return below, which also gives the function a result on every
    // path.
    case PeriodBox::NumberOfPeriods: break;
  }
  return {"The Number of Periods", 1};
}

}  // namespace

bool OKEnabled(const PeriodSides& sides, const std::string& description) {
  return SidePasses(sides[kDataSide], description) && SidePasses(sides[kResultsSide], description);
}

std::string EndingPeriodText(const PeriodSide& side) {
  // Blank boxes are sorted out before CalcEndYear, so a half-filled side simply shows no ending
  // year.
  if (IsBlank(side.start) || IsBlank(side.period) || IsBlank(side.numberOfPeriods)) return {};
  return NewDatabase::CalcEndYear(dao::Value(side.numberOfPeriods), dao::Value(side.period), dao::Value(side.start))
      .ToText();
}

std::optional<std::string> PeriodBoxProblem(PeriodBox box, const std::string& text) {
  const BoxCheck check = CheckOf(box);
  const dao::Value value(modUtilities::TrimBlanks(text));
  if (!value.IsNumeric()) return std::string(check.subject) + " must be numeric.";
  // The limit itself passes: a start of 1900 is accepted, while 1899 gives "The Starting Period
  // must be >= 1900."
  if (value.ToDouble() < check.floor)
    return std::string(check.subject) + " must be >= " + std::to_string(check.floor) + ".";
  return std::nullopt;
}

std::int16_t WholeNumberOf(const std::string& text) { return dao::Value(text).ToInt16(); }

std::vector<std::string> EqualSpacingYearsOf(const PeriodSide& side) {
  const int start = WholeNumberOf(side.start);
  const int step = WholeNumberOf(side.period);
  // With start 2000, 5 years and 4 periods the end is 2015, giving 2000, 2005, 2010 and 2015.
  const int end = WholeNumberOf(EndingPeriodText(side));
  return EqualSpacingYears(start, step, end);
}

std::string NothingToAddText() {
  return "Please select one or more Periods to add to the list of Periods in Database.";
}

std::string NothingToRemoveText() {
  return "Please select one or more Periods to remove from the list of Periods in Database.";
}

std::string NothingToAddToOtherText(int side) {
  return side == kDataSide
             ? "Please select one or more Data Periods in Database to add to the list of Results Periods in Database."
             : "Please select one or more Results Periods in Database to add to the list of Data Periods in Database.";
}

}  // namespace newdb
