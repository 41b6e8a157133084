/*
 * Converts between year texts and numbers and builds or extends lists of them. ColumnYears is
 * strict and raises an error for a bad text, while PickableYearsOf skips it.
 */
#include "newdb/year_texts.h"

#include <algorithm>

#include "core/collections.h"
#include "core/import_fields.h"
#include "core/text_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/dao/value.h"

namespace newdb {

namespace {

// Signs, points and blanks fail the test, and so does the empty text, for which all_of alone would
// be true.
bool IsWholeNumberText(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::vector<int> ColumnYears(const std::vector<std::string>& yearTexts) {
  std::vector<int> years;
  for (const std::string& text : yearTexts) {
    const std::string year = modUtilities::TrimBlanks(text);
    const std::optional<int> number = IsWholeNumberText(year) ? ListUtils::ReadWholeNumber(year) : std::nullopt;
    // Nine digits at most keep the number within int: 999999999 fits, while ten digits could
    // exceed 2147483647. Leading zeros count towards the nine.
    if (!number || year.size() > 9)
      throw dao::DbError(dao::err::kTypeMismatch, "Type mismatch", "year '" + text + "'");
    years.push_back(*number);
  }
  return years;
}

std::vector<std::string> EqualSpacingYears(int start, int step, int end) {
  std::vector<std::string> years;
  // The counter is wider than int so that the last addition cannot overflow when `end` is near the
  // int limit. From 2005 to 2030 in steps of 10 it gives 2005, 2015 and 2025; a start after the
  // end gives an empty list.
  for (long long year = start; year <= end; year += std::max(step, 1)) years.push_back(std::to_string(year));
  return years;
}

std::vector<std::string> PickableYears() {
  return EqualSpacingYears(kFirstPickableYear, 1, kLastPickableYear);
}

std::vector<std::string> PickableYearsOf(const std::string& commaList) {
  std::vector<std::string> years;
  for (const std::string& item : ListUtils::CommaListToCollection(commaList)) {
    const dao::Value value(item);
    if (!value.IsNumeric()) continue;
    const double year = value.ToDouble();
    // The range is tested before the cast, so a huge number is never converted to int.
    if (year < kFirstPickableYear || year > kLastPickableYear || year != static_cast<int>(year)) continue;
    const std::string text = std::to_string(static_cast<int>(year));
    if (std::find(years.begin(), years.end(), text) == years.end()) years.push_back(text);
  }
  return years;
}

bool InsertYear(std::vector<std::string>& years, const std::string& year) {
  if (std::find(years.begin(), years.end(), year) != years.end()) return false;
  const double value = dao::Value(year).DoubleOr();
  // The year goes before the first later one: 2010 joins 2005 and 2015 between them, and a year
  // later than all goes to the end.
  const auto later =
      std::find_if(years.begin(), years.end(), [&](const std::string& y) { return dao::Value(y).DoubleOr() > value; });
  years.insert(later, year);
  return true;
}

}  // namespace newdb
