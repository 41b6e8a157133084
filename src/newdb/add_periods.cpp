/*
 * Applies the rules for choosing which years to add as periods, working on lists the caller passes
 * in. Years are held as text and turned into numbers to compare them with the current periods. The
 * commands that change a list return a message if the selection is empty and nullopt once they
 * have done their work. What lasts between sessions is one comma list per kind in the user
 * settings, which RestorePeriodsToBeAdded filters again, since the current periods may have
 * changed since it was saved.
 */
#include "newdb/add_periods.h"

#include <algorithm>
#include <cmath>

#include "core/collections.h"
#include "newdb/period_sides.h"
#include "newdb/year_texts.h"
#include "platform/dao/value.h"
#include "platform/settings/user_settings.h"

namespace newdb {

namespace {

constexpr const char* kSection = "AddPeriodsToDatabase";

const char* StoredYearsKey(int kind) { return kind == kDataSide ? "StringofYearsData" : "StringofYearsResults"; }

// A listed year text as a whole number, rounded to the nearest one; nullopt for no number.
std::optional<int> RoundedYear(const std::string& text) {
  // Rounding goes to the nearest year, with halves away from zero: 2010.5 counts as 2011 here,
  // whereas RestorePeriodsToBeAdded would cut it down to 2010.
  const dao::Value value(text);
  if (!value.IsNumeric()) return std::nullopt;
  return static_cast<int>(std::lround(value.ToDouble()));
}

bool IsCurrent(const std::vector<int>& currentYears, const std::string& year) {
  // Text that is no number is never current, so callers that filter with this function keep it.
  const std::optional<int> value = RoundedYear(year);
  return value && IsExistingPeriod(currentYears, *value);
}

}  // namespace

std::string StoredPeriodsToBeAdded(int kind) { return settings::GetSetting(kSection, StoredYearsKey(kind), ""); }

void SavePeriodsToBeAdded(const std::vector<std::string>& dataYears, const std::vector<std::string>& resultsYears) {
  settings::SaveSetting(kSection, StoredYearsKey(kDataSide), ListUtils::JoinWithCommas(dataYears));
  settings::SaveSetting(kSection, StoredYearsKey(kResultsSide), ListUtils::JoinWithCommas(resultsYears));
}

bool IsExistingPeriod(const std::vector<int>& currentYears, int year) {
  return std::find(currentYears.begin(), currentYears.end(), year) != currentYears.end();
}

bool IsInPeriodsToBeAdded(const std::vector<std::string>& listed, const std::string& year) {
  // The comparison is by text, so "2010" and "2010.0" count as different entries.
  return std::find(listed.begin(), listed.end(), year) != listed.end();
}

std::vector<std::string> FillSourceList(const std::vector<int>& currentYears) {
  std::vector<std::string> candidates;
  for (int year = kFirstPickableYear; year <= kLastPickableYear; ++year)
    if (!IsExistingPeriod(currentYears, year)) candidates.push_back(std::to_string(year));
  return candidates;
}

std::vector<std::string> RestorePeriodsToBeAdded(const std::string& stored, const std::vector<int>& currentYears) {
  std::vector<std::string> listed;
  for (const std::string& item : ListUtils::CommaListToCollection(stored)) {
    const dao::Value value(item);
    if (!value.IsNumeric()) continue;
    const double year = std::floor(value.ToDouble());
    // The range is tested on the double, before the casts below, because converting a double that
    // does not fit an int is undefined. Rounding down comes first: 2200.7 is accepted as 2200,
    // while 1899.9 becomes 1899 and is dropped.
    if (year < kFirstPickableYear || year > kLastPickableYear) continue;
    if (IsExistingPeriod(currentYears, static_cast<int>(year))) continue;
    // No duplicate test is made at this point, so keeping the result distinct and ascending rests
    // on InsertYear.
    InsertYear(listed, std::to_string(static_cast<int>(year)));
  }
  return listed;
}

std::vector<std::string> CollectPeriodsToAdd(const std::vector<std::string>& listed,
                                             const std::vector<int>& currentYears) {
  std::vector<std::string> years;
  for (const std::string& year : listed)
    if (!IsCurrent(currentYears, year)) years.push_back(year);
  return years;
}

std::optional<std::string> AddToPeriodsToBeAdded(const std::vector<std::string>& selectedCandidates,
                                                 std::vector<std::string>& listed,
                                                 const std::vector<int>& currentYears) {
  if (selectedCandidates.empty())
    return "Please select one or more Periods to add to the 'Periods to be Added' list.";
  // Each candidate is tested against the list as it grows, so one selected twice joins once.
  // Candidates already listed or current are passed over without a message.
  for (const std::string& year : selectedCandidates)
    if (!IsInPeriodsToBeAdded(listed, year) && !IsCurrent(currentYears, year)) InsertYear(listed, year);
  return std::nullopt;
}

std::optional<std::string> RemoveFromPeriodsToBeAdded(const std::vector<int>& selectedPositions,
                                                      std::vector<std::string>& listed) {
  if (selectedPositions.empty())
    return "Please select one or more Periods to remove from the 'Periods to be Added' list.";
  std::vector<int> positions = selectedPositions;
  // Erasing from the highest position down keeps the remaining positions valid. With 1 and 3
  // selected, 3 goes first and 1 still points at its entry; in ascending order, erasing 1 would
  // shift the entry at 3 to 2.
  std::sort(positions.rbegin(), positions.rend());
  for (int position : positions)
    if (position >= 0 && position < static_cast<int>(listed.size())) listed.erase(listed.begin() + position);
  return std::nullopt;
}

std::optional<std::string> AddSelectedToOther(int kind, const std::vector<std::string>& selectedListed,
                                              std::vector<std::string>& otherListed,
                                              const std::vector<int>& otherCurrentYears) {
  if (selectedListed.empty())
    return kind == kDataSide ? "Please select one or more Data 'Periods to be Added' to add to the list of Results "
                               "'Periods to be Added'."
                             : "Please select one or more Results 'Periods to be Added' to add to the list of Data "
                               "'Periods to be Added'.";
  // The kind has served only to word the message above. Filtering uses the other side's list and
  // current periods, and the source list is not changed.
  return AddToPeriodsToBeAdded(selectedListed, otherListed, otherCurrentYears);
}

}  // namespace newdb
