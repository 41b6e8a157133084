#pragma once
// What run 1 reports of a model in DDCHECK.TXT, and the refusals made from it before anything is
// changed: names wider than the database can hold (a name is never cut, two names never merged) and
// entries in a currency other than the model's money unit (a database holds one). Also the NOT HELD
// lines of run 2's listing, which the user sees before the import.

#include <optional>
#include <string>
#include <vector>

namespace newdb {

struct NameLength {
  std::string name;
  int length = 0;
};

struct DDCheck {
  std::vector<NameLength> items;    // item names over 16 characters
  std::vector<NameLength> regions;  // region names over 10 characters
  std::string money;                // the model's money unit; "" when it has none
  std::vector<std::string> otherCurrency;  // "<symbol> <tuple>" of each entry in another currency
  std::vector<std::pair<std::string, long>> currencies;  // each currency of the entries, how many
};

// Reads the TAB-separated lines of the file. Raises std::runtime_error when it cannot be read.
DDCheck ReadDDCheck(const std::string& path);

inline constexpr int kMaxRegionNameLength = 10;
inline constexpr int kWidestItemTemplate = 24;

// The longest item name run 1 reported; 0 when none is over 16 characters.
int LongestItemName(const DDCheck& check);

struct Refusal {
  std::string title;
  std::string text;
};

// The refusal of names too wide: a region name over 10 characters, else an item name over
// `itemWidth`. `checkPath` is named when more than 20 names are over.
std::optional<Refusal> NamesRefusal(const DDCheck& check, int itemWidth, const std::string& checkPath);
// The refusal of entries in another currency, or of a model that names no single money unit: the
// money unit, the entries per currency, and the entries listed.
std::optional<Refusal> CurrencyRefusal(const DDCheck& check, const std::string& checkPath);

// The NOT HELD lines of a run-2 listing, each "<symbol> <entries> <reason>"; none when the listing
// cannot be read.
std::vector<std::string> NotHeldLines(const std::string& listingPath);
// The warning that lists them, titled "Not imported"; nothing when there are none.
std::optional<Refusal> NotHeldWarning(const std::vector<std::string>& lines, const std::string& listingPath);

}  // namespace newdb
