#pragma once
// Collections of names as the dialogs pass them around: plain vectors of text in insertion order,
// repeats allowed. Membership, intersection and difference ignore letter case, as the database
// compares names.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/keyed_collection.h"

namespace ListUtils {

// The members joined by "," without blanks; empty members before the first non-empty one leave
// no trace ("", "A" gives "A"; "A", "", "B" gives "A,,B").
std::string JoinWithCommas(const std::vector<std::string>& members);

// The text split at every ",", each piece trimmed, an empty piece kept as an empty member; the
// empty text gives no member.
std::vector<std::string> SplitCommaList(std::string_view text);

// The text split at every ","; each piece trimmed and added unless an equal member (letter case
// ignored) is already there. The empty text gives no member.
std::vector<std::string> CommaListToCollection(std::string_view text);

// The pieces of a comma list, trimmed, each as an SQL text literal, joined by ",": "A, B" gives
// 'A','B'. The empty text gives the empty text, which the caller must not put into IN ( ).
std::string QuoteCommaList(std::string_view text);

// Every character of the text between the quote, joined by ", ": "TC" and ' give 'T', 'C'; the
// quote '\0' leaves the characters bare ("T, C").
std::string QuoteEachCharacter(std::string_view text, char quote);

bool IsInCollection(std::string_view name, const std::vector<std::string>& members);

// The members of the first, in order and with repeats, that are (are not) in the second.
std::vector<std::string> CollectionIntersection(const std::vector<std::string>& first,
                                                const std::vector<std::string>& second);
std::vector<std::string> CollectionDifference(const std::vector<std::string>& first,
                                              const std::vector<std::string>& second);

// The members, each keyed by its own text; a member repeated (letter case ignored) raises the
// duplicate-key error 457.
dao::KeyedCollection<std::string> CopyCollectionKeyed(const std::vector<std::string>& members);

}  // namespace ListUtils

namespace modUtilities {

// Exact comparisons, letter case counts.
bool IsInArray(std::string_view value, const std::vector<std::string>& array);
// Same count, and every member of the first equals some member of the second.
bool CollectionsHaveSameItems(const std::vector<std::string>& first, const std::vector<std::string>& second);

}  // namespace modUtilities
