/*
 * Builds the pieces that the code reading and writing child rows shares: table and column names,
 * the key for a seek on the data table, and lists of names cut to a bounded length.
 */
#include "library/child_rows.h"

#include <algorithm>

#include "platform/dao/value_format.h"

namespace library {

const char* DataTableOf(bool timeIndependent) { return timeIndependent ? "tblTIDDATA" : "tblTDATA"; }

std::vector<std::string> ValueColumnsOf(const database::PeriodColumns& periods, bool timeIndependent) {
  return timeIndependent ? std::vector<std::string>{"Value"} : periods.PeriodColumnNames;
}

// The order of the values must stay that of the table's index fields, since Seek matches them by
// place.
std::vector<dao::Value> ChildRowKey(const std::string& region, const std::array<std::string, 6>& items,
                                    const std::string& scenario, const std::string& parameter) {
  std::vector<dao::Value> key = {region, "-"};
  for (const std::string& item : items) key.emplace_back(item);
  key.emplace_back(scenario);
  key.emplace_back(parameter);
  return key;
}

// With a size of 1000, 2500 names give parts of 1000, 1000 and 500; no names give no parts. The
// size must be above zero, or the loop would not advance.
std::vector<std::vector<std::string>> InParts(const std::vector<std::string>& names, size_t size) {
  std::vector<std::vector<std::string>> parts;
  for (size_t first = 0; first < names.size(); first += size)
    parts.emplace_back(names.begin() + static_cast<std::ptrdiff_t>(first),
                       names.begin() + static_cast<std::ptrdiff_t>(std::min(names.size(), first + size)));
  return parts;
}

std::string FormatSeconds(double seconds) { return dao::FormatValue(dao::Value(seconds), "###0.00"); }

}  // namespace library
