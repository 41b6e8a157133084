#pragma once
// Period years as the new-database dialogs and the creation handle them: year texts ("2005"), the
// plain whole number without blanks whose column is "T<year>".

#include <string>
#include <vector>

namespace newdb {

// The years a modeller may pick from: 1900 to 2200.
inline constexpr int kFirstPickableYear = 1900;
inline constexpr int kLastPickableYear = 2200;

// The years of the texts, each trimmed of blanks; a text that is not a plain whole number raises the
// type-mismatch error 13.
std::vector<int> ColumnYears(const std::vector<std::string>& yearTexts);

// The years from `start` to `end` in steps of `step` (at least 1), as year texts.
std::vector<std::string> EqualSpacingYears(int start, int step, int end);

// "1900" to "2200".
std::vector<std::string> PickableYears();

// The distinct items of a comma-separated text that are whole numbers from 1900 to 2200, in text
// order and written as year texts; the others are dropped.
std::vector<std::string> PickableYearsOf(const std::string& commaList);

// Adds the year text to a list kept in ascending order of years, unless it is there already; true
// when it was added.
bool InsertYear(std::vector<std::string>& years, const std::string& year);

}  // namespace newdb
