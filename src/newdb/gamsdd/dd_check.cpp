/*
 * Reads the tab-separated reports of the two import runs and words the messages that follow from
 * them. ReadDDCheck sorts the lines of the check file into a DDCheck by their first field;
 * NamesRefusal and CurrencyRefusal then examine that structure and return a message or nothing.
 * NotHeldLines and NotHeldWarning do the same for the listing of the second run. Nothing is shown
 * here: the caller decides what to do with a Refusal.
 */
#include "newdb/gamsdd/dd_check.h"

#include <algorithm>
#include <stdexcept>

#include "core/import_fields.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "platform/folders/text_files.h"

namespace newdb {

namespace {

constexpr size_t kListedAtMost = 20;

// Splits each non-empty line at its tabs. A file that cannot be read raises an error when it is
// required and otherwise counts as having no lines. Callers read field 0 without a size test,
// which relies on SplitAt giving at least one field.
std::vector<std::vector<std::string>> FileLines(const std::string& path, bool required) {
  std::string text;
  std::string error;
  if (!folders::ReadTextFile(path, text, error)) {
    if (required) throw std::runtime_error("Unable to read file " + path + ": " + error);
    return {};
  }
  std::vector<std::vector<std::string>> lines;
  for (const std::string_view line : folders::SplitLines(text))
    if (!line.empty()) lines.push_back(modUtilities::SplitAt(line, '\t'));
  return lines;
}

// The lines one per entry, at most 20, then how many more and where they are all listed.
std::string ListedLines(const std::vector<std::string>& lines, const std::string& path) {
  std::string text;
  for (size_t i = 0; i < lines.size() && i < kListedAtMost; ++i) text += lines[i] + kLineBreak;
  // With 23 lines, the first 20 are listed and the text goes on with "... and 3 more", so a long
  // list cannot swamp the message.
  if (lines.size() > kListedAtMost)
    text += "... and " + std::to_string(lines.size() - kListedAtMost) + " more, listed in " + path + kLineBreak;
  return text;
}

// Whether the workbench made the name: the group of a process's inputs or outputs.
bool IsMadeGroupName(const std::string& name) { return name.ends_with("_NRGI") || name.ends_with("_NRGO"); }

// A length equal to the width passes. The length is the one the report gives, not one measured on
// the name here. A made group name is marked because it follows from the name of its process,
// which is the one to shorten.
std::vector<std::string> NamesOver(const std::vector<NameLength>& names, int width) {
  std::vector<std::string> lines;
  for (const NameLength& n : names)
    if (n.length > width)
      lines.push_back(n.name + " " + std::to_string(n.length) +
                      (IsMadeGroupName(n.name) ? " (a group name made from its process's name)" : ""));
  return lines;
}

Refusal NamesTooLong(const std::vector<std::string>& lines, const char* kind, int width, const std::string& path,
                     const std::string& advice) {
  return {"Names too long for the database", "The TIMES GAMS DD holds " + std::to_string(lines.size()) + " " + kind +
                                                 " name(s) longer than " + std::to_string(width) + " characters:" +
                                                 kLineBreak + ListedLines(lines, path) + kLineBreak + advice};
}

// The whole part of the number a field of the check file begins with; 0 when it begins with none.
long LeadingWholeNumber(const std::string& field) {
  // Clamped before the cast because converting a double outside the range of long is undefined;
  // 1e9 fits a 32-bit long and also the int that name lengths are cast to.
  return static_cast<long>(std::clamp(ListUtils::ReadFieldNumber(field).value, -1e9, 1e9));
}

}  // namespace

DDCheck ReadDDCheck(const std::string& path) {
  DDCheck check;
  for (const std::vector<std::string>& f : FileLines(path, true)) {
    // A missing third field counts as length 0, so the name is kept but not reported as too long.
    const auto length = [&] { return f.size() > 2 ? static_cast<int>(LeadingWholeNumber(f[2])) : 0; };
    // Each kind is taken just when the line has the fields it needs; shorter lines and other kinds
    // are skipped without an error. A later MONEY line replaces an earlier one.
    if (f[0] == "ITEM" && f.size() > 1) check.items.push_back({f[1], length()});
    else if (f[0] == "REGION" && f.size() > 1) check.regions.push_back({f[1], length()});
    else if (f[0] == "MONEY" && f.size() > 1) check.money = f[1];
    else if (f[0] == "OTHERCUR" && f.size() > 2) check.otherCurrency.push_back(f[1] + " " + f[2]);
    else if (f[0] == "CURRENCY" && f.size() > 2) check.currencies.emplace_back(f[1], LeadingWholeNumber(f[2]));
  }
  return check;
}

int LongestItemName(const DDCheck& check) {
  int longest = 0;
  for (const NameLength& item : check.items) longest = std::max(longest, item.length);
  return longest;
}

std::optional<Refusal> NamesRefusal(const DDCheck& check, int itemWidth, const std::string& checkPath) {
  // Regions are checked first and a message covers one kind, so a model with both problems hears
  // of its items once the regions fit.
  if (const auto regions = NamesOver(check.regions, kMaxRegionNameLength); !regions.empty())
    return NamesTooLong(regions, "region", kMaxRegionNameLength, checkPath,
                        "Shorten these names in the model and import it again.");
  const auto items = NamesOver(check.items, itemWidth);
  if (items.empty()) return std::nullopt;
  // A wider template helps just when the longest name fits it: with an itemWidth of 16, a longest
  // name of 20 leads to the template advice, and one of 30 to shortening the names.
  return NamesTooLong(items, "item", itemWidth, checkPath,
                      LongestItemName(check) <= kWidestItemTemplate
                          ? "Use a template with item names of 24 characters."
                          : "Shorten these names in the model and import it again.");
}

std::optional<Refusal> CurrencyRefusal(const DDCheck& check, const std::string& checkPath) {
  if (check.otherCurrency.empty()) return std::nullopt;
  const std::string count = std::to_string(check.otherCurrency.size());
  std::string text = check.money.empty()
                         ? "The TIMES GAMS DD holds " + count + " parameter entries in currencies, names no single "
                               "money unit, and a database holds one money unit:"
                         : "The TIMES GAMS DD holds " + count + " parameter entries in a currency other than " +
                               check.money + ", and a database holds one money unit:";
  text += kLineBreak;
  if (!check.currencies.empty()) {
    // Grows into text such as " EUR 12 (the money unit), USD 3"; the first entry brings the space
    // after the colon, later ones a comma.
    std::string counts;
    for (const auto& [currency, entries] : check.currencies)
      counts += (counts.empty() ? " " : ", ") + currency + " " + std::to_string(entries) +
                (currency == check.money ? " (the money unit)" : "");
    text += "Entries per currency:" + counts + kLineBreak;
  }
  return Refusal{"More than one currency", text + ListedLines(check.otherCurrency, checkPath)};
}

std::vector<std::string> NotHeldLines(const std::string& listingPath) {
  std::vector<std::string> lines;
  // The listing is optional: when it cannot be read there are no lines, and so no warning. "NOT
  // HELD" is a single field despite its space, since fields are split at tabs.
  for (const std::vector<std::string>& f : FileLines(listingPath, false))
    if (f[0] == "NOT HELD" && f.size() > 3) lines.push_back(f[1] + " " + f[2] + " " + f[3]);
  return lines;
}

std::optional<Refusal> NotHeldWarning(const std::vector<std::string>& lines, const std::string& listingPath) {
  if (lines.empty()) return std::nullopt;
  return Refusal{"Not imported", "The database cannot hold these entries of the TIMES GAMS DD:" +
                                     std::string(kLineBreak) + ListedLines(lines, listingPath)};
}

}  // namespace newdb
