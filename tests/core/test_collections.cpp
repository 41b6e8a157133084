/*
 * Pins down how the list helpers treat case, repeats and empty members, which differ from one
 * helper to the next. The ListUtils membership and set operations ignore case, while the
 * modUtilities comparisons are exact, so one cannot replace the other unnoticed.
 */
#include <gtest/gtest.h>

#include "core/collections.h"

namespace {

using Names = std::vector<std::string>;

TEST(CommaLists, JoinSplitAndQuote) {
  EXPECT_EQ(ListUtils::JoinWithCommas({"", "A"}), "A");
  // An empty member leaves a gap between commas here, but in first place, as above, it adds no
  // comma.
  EXPECT_EQ(ListUtils::JoinWithCommas({"A", "", "B"}), "A,,B");
  EXPECT_EQ(ListUtils::JoinWithCommas({}), "");

  EXPECT_EQ(ListUtils::CommaListToCollection("A, a ,B"), (Names{"A", "B"}));
  // Three members, not four: the empty one between the commas is kept, and the trailing comma adds
  // no second.
  EXPECT_EQ(ListUtils::CommaListToCollection("A,,B,"), (Names{"A", "", "B"}));
  EXPECT_EQ(ListUtils::CommaListToCollection(""), Names{});

  // Blanks are trimmed as in CommaListToCollection, but the repeated A stays.
  EXPECT_EQ(ListUtils::QuoteCommaList("A, B,A"), "'A','B','A'");
  EXPECT_EQ(ListUtils::QuoteCommaList(""), "");
  EXPECT_EQ(ListUtils::QuoteCommaList("O'NEIL"), "'O''NEIL'");

  EXPECT_EQ(ListUtils::QuoteEachCharacter("TC", '\''), "'T', 'C'");
  EXPECT_EQ(ListUtils::QuoteEachCharacter("", '\''), "");
}

TEST(Collections, MembershipIntersectionAndDifferenceIgnoreCase) {
  const Names regions{"REG1", "reg2", "REG1", "REG3"};
  EXPECT_TRUE(ListUtils::IsInCollection("Reg2", regions));
  EXPECT_FALSE(ListUtils::IsInCollection("REG", regions));
  EXPECT_FALSE(ListUtils::IsInCollection("REG1", {}));

  // Order, spelling and repeats come from the first list: "reg2" stays lower case and REG1 appears
  // twice.
  EXPECT_EQ(ListUtils::CollectionIntersection(regions, {"reg1", "REG2"}), (Names{"REG1", "reg2", "REG1"}));
  EXPECT_EQ(ListUtils::CollectionDifference(regions, {"REG2"}), (Names{"REG1", "REG1", "REG3"}));
  EXPECT_EQ(ListUtils::CollectionDifference(regions, {}), regions);
}

TEST(Collections, KeyedCopyRefusesARepeatedMember) {
  const auto keyed = ListUtils::CopyCollectionKeyed({"A", "B"});
  EXPECT_EQ(keyed.Item("b"), "B");
  try {
    // The members differ in case alone, which is enough to count as the same key.
    ListUtils::CopyCollectionKeyed({"A", "a"});
    FAIL() << "a repeated member was accepted";
  } catch (const dao::DbError& e) {
    EXPECT_EQ(e.Number(), 457);
  }
}

TEST(Collections, ArraysCompareExactly) {
  EXPECT_TRUE(modUtilities::IsInArray("ELC", {"GAS", "ELC"}));
  EXPECT_FALSE(modUtilities::IsInArray("elc", {"GAS", "ELC"}));
  EXPECT_TRUE(modUtilities::CollectionsHaveSameItems({"A", "B"}, {"B", "A"}));
  EXPECT_FALSE(modUtilities::CollectionsHaveSameItems({"A", "B"}, {"A", "b"}));
  EXPECT_FALSE(modUtilities::CollectionsHaveSameItems({"A"}, {"A", "B"}));
}

}  // namespace
