/*
 * Splits, joins, quotes and compares lists of names. SplitCommaList does the parsing for both
 * CommaListToCollection and QuoteCommaList, while IsInCollection supplies the case-blind test
 * behind duplicate removal, intersection and difference. The modUtilities pair at the end compares
 * exactly instead, so the two families can disagree on the same names.
 */
#include "core/collections.h"

#include <algorithm>

#include "core/text_helpers.h"
#include "platform/dao/nocase.h"
#include "platform/dao/sql_text.h"

namespace ListUtils {

std::vector<std::string> SplitCommaList(std::string_view text) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    // After the last comma, find gives npos and the length becomes very large; substr cuts it to
    // the end of the text. "A, B," thus yields "A", "B" and a final empty piece.
    pieces.push_back(modUtilities::TrimBlanks(text.substr(start, comma - start)));
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

std::string JoinWithCommas(const std::vector<std::string>& members) {
  std::string text;
  // The comma depends on whether any text has been gathered so far, not on the member's position.
  for (const auto& member : members) text += text.empty() ? member : "," + member;
  return text;
}

std::vector<std::string> CommaListToCollection(std::string_view text) {
  std::vector<std::string> members;
  if (text.empty()) return members;
  // The first spelling wins and order is kept: "a, A, b" gives "a" and "b". An empty piece is a
  // member too, kept once.
  for (auto& piece : SplitCommaList(text))
    if (!IsInCollection(piece, members)) members.push_back(std::move(piece));
  return members;
}

std::string QuoteCommaList(std::string_view text) {
  if (text.empty()) return {};
  std::string list;
  // Even an empty piece adds its two quotes, so the list is no longer empty after the first round
  // and no later comma is lost: "A,,B" gives 'A','','B'.
  for (const auto& piece : SplitCommaList(text)) list += (list.empty() ? "" : ",") + dao::Enclose(piece, '\'');
  return list;
}

std::string QuoteEachCharacter(std::string_view text, char quote) {
  std::string list;
  for (char c : text)
    list += (list.empty() ? "" : ", ") + (quote ? dao::Enclose(std::string_view(&c, 1), quote) : std::string(1, c));
  return list;
}

bool IsInCollection(std::string_view name, const std::vector<std::string>& members) {
  return std::any_of(members.begin(), members.end(), [&](const std::string& m) { return dao::EqualsNoCase(m, name); });
}

std::vector<std::string> CollectionIntersection(const std::vector<std::string>& first,
                                                const std::vector<std::string>& second) {
  std::vector<std::string> out;
  // Each member is looked up by a scan of the second list, so the cost grows with the product of
  // both sizes.
  for (const auto& m : first)
    if (IsInCollection(m, second)) out.push_back(m);
  return out;
}

std::vector<std::string> CollectionDifference(const std::vector<std::string>& first,
                                              const std::vector<std::string>& second) {
  std::vector<std::string> out;
  for (const auto& m : first)
    if (!IsInCollection(m, second)) out.push_back(m);
  return out;
}

dao::KeyedCollection<std::string> CopyCollectionKeyed(const std::vector<std::string>& members) {
  dao::KeyedCollection<std::string> keyed;
  for (const auto& m : members) keyed.Add(m, m);
  return keyed;
}

}  // namespace ListUtils

namespace modUtilities {

bool IsInArray(std::string_view value, const std::vector<std::string>& array) {
  return std::find(array.begin(), array.end(), value) != array.end();
}

bool CollectionsHaveSameItems(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  // Comparing the sizes first avoids the scans for lists of different length.
  return first.size() == second.size() &&
         std::all_of(first.begin(), first.end(), [&](const std::string& m) { return IsInArray(m, second); });
}

}  // namespace modUtilities
