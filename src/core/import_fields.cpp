/*
 * Cuts text records into numbered fields and reads quotes, numbers and list entries from text.
 * Both SplitFields overloads run through CutFields and differ in the callback that stores a piece:
 * one strips quotes and prompts about a bad pair, the other keeps the text and notes its number.
 * EnclosedText holds the quote rule that the stripping functions share. Fields count from 1 and
 * the vector may be longer than the count, so callers must go by the returned count.
 */
#include "core/import_fields.h"

#include <charconv>
#include <cmath>

#include "core/text_helpers.h"
#include "platform/dao/value.h"
#include "platform/prompt/prompt.h"

namespace ListUtils {

using modUtilities::TrimBlanks;

namespace {

// The field without its enclosing quotes, or unchanged when it holds no quote; nullopt where
// StripQuotes would refuse it.
std::optional<std::string_view> EnclosedText(std::string_view field, char quote) {
  const size_t first = field.find(quote);
  if (first == std::string_view::npos) return field;
  if (first != 0) return std::nullopt;
  const std::string_view inner = field.substr(1);
  const size_t second = inner.find(quote);
  // The second quote must be the last character: "a"b" is refused, and so is a lone quote, whose
  // inner text is empty.
  if (second != std::string_view::npos && second == inner.size() - 1) return inner.substr(0, second);
  return std::nullopt;
}

// Cuts the line as SplitFields describes; `clean` writes each trimmed piece, given its number, into
// the stored field (whose text it replaces, keeping its room for the next record).
template <class Clean>
int CutFields(std::string_view line, std::vector<std::string>& fields, char delimiter, Clean clean) {
  std::string_view rest = line;
  int count = 0;
  while (!rest.empty()) {
    const size_t p = rest.find(delimiter);
    ++count;
    // Makes room for index `count`, as fields[0] is unused. The resize comes before the reference
    // to the field is taken, since it may move the strings.
    if (fields.size() <= static_cast<size_t>(count)) fields.resize(static_cast<size_t>(count) + 1);
    clean(modUtilities::BlanksTrimmed(rest.substr(0, p)), count, fields[static_cast<size_t>(count)]);
    // No delimiter is left, so this was the last piece. Otherwise the blanks after the delimiter
    // go too: with ';' the line "a;b; " leaves nothing after the second cut and counts 2.
    if (p == std::string_view::npos) break;
    rest.remove_prefix(p + 1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  for (size_t k = static_cast<size_t>(count) + 1; k < fields.size(); ++k) fields[k].clear();
  return count;
}

}  // namespace

int SplitFields(ui::Prompt& prompt, std::string_view line, std::vector<std::string>& fields, char delimiter,
                bool keepQuotes) {
  return CutFields(line, fields, delimiter, [&prompt, keepQuotes](std::string_view field, int, std::string& out) {
    if (keepQuotes)
      out.assign(field);
    else
      out = TrimBlanks(StripQuotes(prompt, field));
  });
}

int SplitFields(std::string_view line, std::vector<std::string>& fields, char delimiter,
                std::vector<int>& misplacedQuotes) {
  misplacedQuotes.clear();
  return CutFields(line, fields, delimiter, [&misplacedQuotes](std::string_view field, int number, std::string& out) {
    if (const auto inner = EnclosedText(field, '"')) {
      out.assign(modUtilities::BlanksTrimmed(*inner));
      return;
    }
    misplacedQuotes.push_back(number);
    out.assign(field);
  });
}

std::vector<std::string> FieldList(const std::vector<std::string>& fields, int count) {
  // Returns before the iterator arithmetic, which would be invalid on an empty vector. For other
  // counts, `fields` must reach index `count`.
  if (count <= 0) return {};
  return {fields.begin() + 1, fields.begin() + 1 + count};
}

std::optional<std::string> WithoutEnclosingQuotes(std::string_view field, char quote) {
  if (const auto inner = EnclosedText(field, quote)) return std::string(*inner);
  return std::nullopt;
}

std::string StripQuotes(ui::Prompt& prompt, std::string_view field, char quote) {
  if (auto stripped = WithoutEnclosingQuotes(field, quote)) return *stripped;
  const std::string q(1, quote);
  // A refused field holds at least one quote, so front() has a character to read.
  if (field.front() == quote)
    prompt.Say("Second quote (" + q + ") in field is not at end of field.\r\n" + std::string(field.substr(1)));
  else
    prompt.Say("First quote (" + q + ") in field is not at start of field.\r\n" + std::string(field));
  return {};
}

bool IsKeywordRecord(const std::vector<std::string>& fields, int count, std::string_view keyword) {
  // The count is tested first, since fields[1] may not exist for an empty record.
  if (count < 1 || fields[1] != keyword) return false;
  for (int k = 2; k <= count; ++k)
    if (!fields[static_cast<size_t>(k)].empty()) return false;
  return true;
}

FieldNumber ReadFieldNumber(std::string_view text) {
  if (modUtilities::BlanksTrimmed(text).empty()) return {};
  bool whole = false;
  const double value = dao::LeadingNumber(text, &whole);
  if (!whole) return {FieldNumber::Reading::Partial, value};
  if (!std::isfinite(value)) return {FieldNumber::Reading::OutOfRange, 0};
  // Negative zero compares equal to 0, so this drops its sign.
  return {FieldNumber::Reading::Number, value == 0 ? 0 : value};
}

std::optional<double> ReadPlainNumber(std::string_view text) {
  // Keeps out blanks, "inf" and hexadecimal texts by their characters. An empty text passes here
  // and is turned down below as Blank.
  if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
  const FieldNumber number = ReadFieldNumber(text);
  if (number.reading != FieldNumber::Reading::Number) return std::nullopt;
  return number.value;
}

std::optional<int> ReadWholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it can't use, so "12a" parses as 12 and is refused by
  // the end test.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

int FindInTabList(std::string_view list, std::string_view name) {
  // Spares building the copies below when the name occurs nowhere.
  if (list.find(name) == std::string_view::npos) return 0;
  const std::string afterTab = "\t" + std::string(list);
  const std::string afterLf = "\n" + std::string(list);
  const std::string n(name);
  // The added first character lets the first entry match like the others and cancels out in the
  // position: "CD" in "AB", TAB, "CD", CR LF is found at 3 and gives 4. Entries followed by a TAB
  // are tried before those ending a line, so with duplicates the result need not be the earliest.
  for (const auto& [within, entry] : {std::pair{&afterTab, "\t" + n + "\t"}, std::pair{&afterLf, "\n" + n + "\t"},
                                      std::pair{&afterTab, "\t" + n + "\r\n"}, std::pair{&afterLf, "\n" + n + "\r\n"}}) {
    const size_t at = within->find(entry);
    if (at != std::string::npos) return static_cast<int>(at) + 1;
  }
  return 0;
}

int FindInPlusList(std::string_view list, std::string_view name) {
  // The plus signs at both ends make whole members match: "CO" is not found in "CO2+CH4", while
  // "CH4" gives 5.
  const std::string members = "+" + std::string(list) + "+";
  const size_t at = members.find("+" + std::string(name) + "+");
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace ListUtils
