#pragma once
// A data dictionary turned into what a scenario file and a units settings file carry: regions,
// item declarations, data records, units, and the account of every entry read.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ddimport {

struct ItemDeclaration {
  std::string component;
  std::string name;
  std::string description;
  std::int32_t flags = 0;
  std::vector<std::string> sets;                           // the sets of the flags, by their older names
  std::vector<std::pair<std::string, std::string>> units;  // unit component, unit
};

struct RegionSection {
  std::string name;
  std::string description;
  // The region's sets: 3 internal, 5 external, 1 the global pseudo-region; 0 when the file does
  // not declare the region (it must exist in the database).
  std::int32_t flags = 0;
  std::vector<std::string> sets;
  std::vector<ItemDeclaration> items;
};

using ItemNames = std::array<std::string, 6>;  // Item1 .. Item6

// A record's values by year, ascending: a few per record, kept in one small array.
class YearValues {
 public:
  const double* Find(int year) const {
    const size_t at = Position(year);
    return at < values_.size() && values_[at].first == year ? &values_[at].second : nullptr;
  }
  // Sets the year's value; with `replace` false a value already there stays.
  void Set(int year, double value, bool replace = true) {
    const size_t at = Position(year);
    if (at == values_.size() || values_[at].first != year)
      values_.insert(values_.begin() + static_cast<std::ptrdiff_t>(at), {year, value});
    else if (replace)
      values_[at].second = value;
  }

 private:
  // Where the year stands or would stand.
  size_t Position(int year) const {
    return static_cast<size_t>(std::lower_bound(values_.begin(), values_.end(), year,
                                                [](const std::pair<int, double>& v, int y) { return v.first < y; }) -
                               values_.begin());
  }
  std::vector<std::pair<int, double>> values_;
};

struct TimeSeriesRecord {
  std::string parameter;
  std::string region;
  std::string region2;  // "-" outside the trade sections
  ItemNames items;
  std::optional<double> ieCode;  // the entry of year 0
  YearValues values;
};

struct TimeIndependentRecord {
  std::string parameter;
  std::string region;
  std::string region2;
  ItemNames items;
  double value = 0;
};

struct Unit {
  std::string id;
  std::string description;
};

// Entries of one symbol of the converted file: read = written + not held.
struct SymbolAccount {
  std::string symbol;
  long read = 0;
  long written = 0;
  long notHeld = 0;
};

// Entries of one symbol that no scenario file can carry, for one reason.
struct NotHeld {
  std::string symbol;
  long entries = 0;
  std::string reason;
};

struct Conversion {
  std::vector<int> periods;  // the years of the time-series values, ascending
  std::vector<int> dataYears;
  std::vector<int> milestoneYears;
  std::vector<RegionSection> regions;
  // Records in the order of their first entries in the file.
  std::deque<TimeSeriesRecord> timeSeries;
  std::deque<TimeIndependentRecord> timeIndependent;
  std::vector<Unit> units;
  std::vector<std::pair<std::string, std::string>> unitGroups;  // unit component, unit
  std::string money;                                            // the model's money unit, "" when unknown
  std::vector<SymbolAccount> accounts;
  std::vector<NotHeld> notHeld;
  std::vector<NotHeld> warnings;  // what is held other than given (the entries it concerns, why)
  int maxItemLength = 0;
  std::vector<std::string> longItems;                              // item names longer than the narrow item width
  std::vector<std::string> longRegions;                            // region names longer than the region width
  std::vector<std::pair<std::string, std::string>> otherCurrency;  // symbol, tuple
  std::vector<std::pair<std::string, long>> currencies;            // each currency of the entries, how many
};

}  // namespace ddimport
