/*
 * Builds a model calendar, meaning its time slices, milestone years and their begin and end years,
 * from data files. ReadCalendar parses the paths and hands the results to CalendarOf, which
 * collects each symbol across the files in the order given. Where a preferred symbol yields
 * nothing, another is tried, so files with different symbols can still give a calendar.
 */
#include "newdb/dd_calendar.h"

#include <map>
#include <set>

#include "core/import_fields.h"

namespace newdb::dd {

namespace {

constexpr const char* kUserBandEOption = "990300000000";

bool YearOf(const std::string& label, int& year) {
  const std::optional<int> number = ListUtils::ReadWholeNumber(label);
  if (number) year = *number;
  return number.has_value();
}

// The entries of the symbol in the files, in file order.
template <typename Visit>
void ForEachEntry(const std::vector<const Data*>& files, const char* symbol, Visit visit) {
  // A file that lacks the symbol is skipped, so the symbol may be spread over several files.
  for (const Data* data : files)
    if (const Symbol* found = data->Find(symbol))
      for (const Entry& entry : found->Entries()) visit(entry);
}

// The one-index years of the symbol (its set members or the years its values are given for).
std::vector<int> YearsOf(const std::vector<const Data*>& files, const char* symbol) {
  // The set removes years repeated across files and leaves them ascending, whatever their order in
  // the files.
  std::set<int> years;
  ForEachEntry(files, symbol, [&](const Entry& entry) {
    int year = 0;
    if (entry.labels.size() == 1 && YearOf(entry.labels[0], year)) years.insert(year);
  });
  return {years.begin(), years.end()};
}

std::map<int, int> ValuesByYear(const std::vector<const Data*>& files, const char* symbol) {
  std::map<int, int> values;
  ForEachEntry(files, symbol, [&](const Entry& entry) {
    int year = 0;
    // A later entry for the same year replaces an earlier one, so the last file wins. The cast
    // drops any fraction.
    if (entry.labels.size() == 1 && YearOf(entry.labels[0], year))
      values[year] = static_cast<int>(entry.value.Number());
  });
  return values;
}

std::vector<std::string> TimeSlicesListed(const std::vector<const Data*>& files) {
  std::vector<std::string> order;
  // The vector keeps the order of first appearance, which a set alone would lose; the set just
  // detects repeats.
  std::set<std::string> seen;
  const auto add = [&](const std::string& slice) {
    if (seen.insert(slice).second) order.push_back(slice);
  };
  ForEachEntry(files, "ALL_TS", [&](const Entry& entry) {
    if (entry.labels.size() == 1) add(entry.labels[0]);
  });
  if (order.empty())
    ForEachEntry(files, "TS_GROUP", [&](const Entry& entry) {
      if (entry.labels.size() == 3) add(entry.labels[2]);
    });
  return order;
}

std::string FourDigits(int year) {
  const std::string text = std::to_string(year);
  return text.size() >= 4 ? text : std::string(4 - text.size(), '0') + text;
}

}  // namespace

ModelCalendar CalendarOf(const std::vector<const Data*>& files) {
  ModelCalendar calendar;
  calendar.timeSliceOrder = TimeSlicesListed(files);
  calendar.milestoneYears = YearsOf(files, "MILESTONYR");
  // Each fallback is tried only while no year has been found, so years from different symbols are
  // never mixed.
  if (calendar.milestoneYears.empty()) calendar.milestoneYears = YearsOf(files, "B");
  if (calendar.milestoneYears.empty()) calendar.milestoneYears = YearsOf(files, "DATAYEAR");

  const std::map<int, int> begins = ValuesByYear(files, "B");
  const std::map<int, int> ends = ValuesByYear(files, "E");
  for (const int year : calendar.milestoneYears) {
    const auto begin = begins.find(year);
    const auto end = ends.find(year);
    // One milestone year without a begin or an end empties the whole list, so it is either
    // complete or empty.
    if (begin == begins.end() || end == ends.end()) {
      calendar.milestoneYearsBandE.clear();
      break;
    }
    // Padding keeps every part at four digits or more: year 2010 with begin 2008 and end 2012
    // gives "201020082012".
    calendar.milestoneYearsBandE.push_back(FourDigits(year) + FourDigits(begin->second) + FourDigits(end->second));
  }
  // The extra option goes last, and only after real entries, so an empty list stays empty.
  if (!calendar.milestoneYearsBandE.empty()) calendar.milestoneYearsBandE.push_back(kUserBandEOption);
  return calendar;
}

ModelCalendar ReadCalendar(const std::vector<std::string>& paths) {
  // Sized in advance and never grown, so the pointers collected below stay valid.
  std::vector<Data> files(paths.size());
  std::vector<const Data*> read;
  for (size_t i = 0; i < paths.size(); ++i) {
    try {
      ReadFile(paths[i], files[i]);
    } catch (const ReadError&) {
      // What was read before the error counts.
    }
    read.push_back(&files[i]);
  }
  return CalendarOf(read);
}

}  // namespace newdb::dd
