/*
 * The tests cover the set membership logic behind the sets filter, without any form. Sets are bits
 * of a 32-bit flag: BuildSetTree arranges some of them as nodes, FindNodeForFlag leads from a
 * saved flag back to its node, and SetEntriesOfNode lists the further sets that the node offers.
 * ClickSetEntry then changes the states of those entries under the given rules, and RecomputedFlag
 * puts node and entries together into a flag again. Some trees are read from the template database
 * and others are built by hand to reach special cases.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "selector/set_membership_rows.h"
#include "selector/set_tree.h"
#include "support/model_fixture.h"

namespace {

using selector::SetEntryState;

// The highest bit that a signed 32-bit flag can carry without turning negative.
constexpr std::int32_t kSetBit30 = 1 << 30;

TEST(SetFlags, HighestBitsAndTheFlagOfAChoice) {
  struct Case {
    std::int32_t value;
    int n;
    std::int32_t highest;
  };
  // Keeps the n highest set bits: 11 is 8 + 2 + 1, so one bit gives 8 and two give 10. A value
  // with fewer bits than asked for, as 5 with three, comes back whole, and 0 stays 0.
  for (const Case& c : std::vector<Case>{{0, 1, 0}, {1, 1, 1}, {11, 1, 8}, {11, 2, 10}, {5, 3, 5},
                                         {kSetBit30 | 1, 1, kSetBit30}, {kSetBit30 | 6, 2, kSetBit30 | 4}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(selector::HighestFlagBits(c.value, c.n), c.highest);
  }
  struct Choice {
    std::int32_t current;
    std::int32_t root;
    std::int32_t saved;
    bool single;
  };
  // The root bit is dropped from the saved flag unless it is all there is: 3 becomes 2, but 1
  // stays 1. A choice is single when one bit remains, so 7 is not, as it leaves 6 = 4 + 2.
  for (const Choice& c : std::vector<Choice>{
           {1, 1, 1, true},                       // the root alone
           {3, 1, 2, true},                       // root plus one tick
           {7, 1, 6, false},                      // root plus two ticks
           {2, 1, 2, true},                       // a node alone
           {66, 1, 66, false},                    // a node plus one tick
           {kSetBit30 | 1, 1, kSetBit30, true},         // bit 30 as the one tick
           {kSetBit30 | 3, 1, kSetBit30 | 2, false}}) {  // bit 30 and another
    SCOPED_TRACE(c.current);
    EXPECT_EQ(selector::CurrentFlagWithoutRootUnlessOnlyRoot(c.current, c.root), c.saved);
    EXPECT_EQ(selector::IsSingleSetSelection(c.current, c.root), c.single);
  }
  // Reads the leading digits and ignores the letters after them, so keys of entries and keys of
  // nodes both work.
  EXPECT_EQ(selector::FlagOfKey("2048GF"), 2048);
  EXPECT_EQ(selector::FlagOfKey("3T"), 3);
}

class TemplateSetTrees : public ::testing::Test {
 protected:
  // Leaves the set rows of the component in sets, replacing those of the previous call. A test
  // that passes sets on must therefore use the component of its last Tree call.
  selector::SetTree Tree(const std::string& component) {
    sets = selector::ReadSetRows(model.Db(), component, true);
    return selector::BuildSetTree(sets, selector::ReadSetChoiceRows(model.Db(), component), component);
  }
  testsupport::ModelFixture model;
  std::vector<selector::SetRow> sets;
};

// The comparable part of a tree node. The parent is an index into the tree, with -1 for the root.
struct NodeText {
  std::string key;
  std::string text;
  bool leaf;
  std::int32_t tickMask;
  std::int32_t optionMask;
  int parent;
  bool operator==(const NodeText&) const = default;
};

std::vector<NodeText> Texts(const selector::SetTree& tree) {
  std::vector<NodeText> texts;
  for (const auto& node : tree)
    texts.push_back({node.key, node.text, node.leaf, node.tickMask, node.optionMask, node.parent});
  return texts;
}

TEST_F(TemplateSetTrees, KeysTextsLeavesAndMasksTheUnionOfTheChildren) {
  // A key is the node's flag followed by the component, so 3E is the root bit 1 plus set 2. The
  // mask 65280 covers bits 8 to 15, and Energy adds 64 and 128 to reach 65472; the root's mask is
  // the union of its children's, thus 65472 too.
  EXPECT_EQ(Texts(Tree("E")), (std::vector<NodeText>{{"1E", "Commodity", false, 65472, 0, -1},
                                                      {"3E", "Demand", true, 65280, 0, 0},
                                                      {"5E", "Energy", true, 65472, 0, 0},
                                                      {"9E", "Environment", true, 65280, 0, 0},
                                                      {"17E", "Material", true, 65280, 0, 0},
                                                      {"33E", "Financial", true, 65280, 0, 0}}));
  EXPECT_EQ(Texts(Tree("D")), (std::vector<NodeText>{{"1D", "Commodity group", false, 0, 0, -1},
                                                      {"3D", "True commodity group", true, 0, 0, 0},
                                                      {"5D", "Predefined group", true, 0, 0, 0}}));
  // A root without children is itself a leaf. Its mask 1073741822 is 2^30 - 2, which is bits 1 to
  // 29.
  EXPECT_EQ(Texts(Tree("T")), (std::vector<NodeText>{{"1T", "Process", true, 1073741822, 0, -1}}));
  EXPECT_TRUE(Tree("H").empty());  // no set-choice rows
}

TEST_F(TemplateSetTrees, TheNodeForAFlag) {
  const selector::SetTree tree = Tree("E");
  struct Case {
    std::int32_t flag;
    std::optional<std::string> key;
  };
  // Tick-box bits are set aside before the node is looked up: 66 is 64 + 2 and leads to 3E. In 6
  // the bits 2 and 4 belong to the sibling nodes 3E and 5E, so no node fits.
  for (const Case& c : std::vector<Case>{{2, "3E"},          // a set of the tree
                                         {66, "3E"},         // its node plus a tick-box set
                                         {1, "1E"},          // the root
                                         {64 | 256, "1E"},   // tick-box sets only: the root
                                         {6, std::nullopt},  // two tree sets on no one path
                                         {0, "1E"}}) {
    SCOPED_TRACE(c.flag);
    const selector::NodeForFlag found = selector::FindNodeForFlag(tree, c.flag);
    // The found node is an index into the tree; it is turned into its key so that a failure can be
    // read.
    EXPECT_EQ(found.node ? std::optional(tree[*found.node].key) : std::nullopt, c.key);
  }
  // The root offers the tick boxes of every leaf, ticked from the flag.
  const auto entries = selector::SetEntriesOfNode(tree[0], sets, 64 | 256);
  // The mask 65472 has the ten bits 6 to 15, and the entries come in ascending order: 64, 128, 256
  // and on. That is why the first and third are ticked for 64 + 256.
  ASSERT_EQ(entries.size(), 10u);
  EXPECT_EQ(entries[0].key, "64GF");
  EXPECT_EQ(entries[0].state, SetEntryState::Ticked);
  EXPECT_EQ(entries[1].state, SetEntryState::Empty);
  EXPECT_EQ(entries[2].state, SetEntryState::Ticked);
  EXPECT_EQ(selector::RecomputedFlag(entries, tree[0].value, false), 1 | 64 | 256);
}

TEST(SetEntries, OptionsAreChosenOneAtATimeAndAChosenOneUnchosen) {
  // Chosen and Unchosen mark options, of which one at most can be on; Ticked and Empty mark tick
  // boxes, which are independent of each other.
  std::vector<selector::SetEntry> entries = {{2, "2GF", "A", SetEntryState::Unchosen},
                                             {4, "4GF", "B", SetEntryState::Chosen},
                                             {8, "8GF", "C", SetEntryState::Empty}};
  const selector::SetListRules rules = selector::SetsFilterRules(true, "E", {}, {});
  // ClickSetEntry returns a message only when it refuses the click, so false means accepted.
  EXPECT_FALSE(selector::ClickSetEntry(entries, 0, rules));
  EXPECT_EQ(entries[0].state, SetEntryState::Chosen);
  EXPECT_EQ(entries[1].state, SetEntryState::Unchosen);
  // The node's value 1 plus the chosen option 2; option 4 has lost its place.
  EXPECT_EQ(selector::RecomputedFlag(entries, 1, false), 1 | 2);
  selector::ClickSetEntry(entries, 0, rules);
  EXPECT_EQ(entries[0].state, SetEntryState::Unchosen);
  selector::ClickSetEntry(entries, 2, rules);
  EXPECT_EQ(selector::RecomputedFlag(entries, 1, false), 1 | 8);
  // A node's two highest bits when Include Parent counts.
  EXPECT_EQ(selector::RecomputedFlag(entries, 1 | 16 | 32, true), 16 | 32 | 8);
}

TEST(SetEntries, ASecondStorageProcessSetIsRefused) {
  const std::array<std::int32_t, 3> storageSets = {2048, 524288, 1048576};
  std::vector<selector::SetEntry> entries = {{2048, "2048GF", "Time-slice storage", SetEntryState::Ticked},
                                             {524288, "524288GF", "Night storage", SetEntryState::Empty},
                                             {4096, "4096GF", "Renewable supply", SetEntryState::Empty}};
  // The refusal needs both the process component and the list of storage flags; the last check of
  // this test passes the same flags for another component and is accepted.
  const selector::SetListRules rules = selector::SetsFilterRules(true, "T", {}, storageSets);
  const auto refused = selector::ClickSetEntry(entries, 1, rules);
  // Stops the test here if there is no message, as the next lines dereference it.
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->title, "At most one of NST, STGTSS, STK checkboxes can be checked");
  EXPECT_EQ(refused->text,
            "The storage process sets STGTSS, NST and STK represent disjoint types of storage processes, and so at "
            "most one of the STGTSS, NST and STK checkboxes can be checked concurrently.\n\nIf you want to specify "
            "storage process 'Night storage', please first uncheck whichever of the other two storage process "
            "checkboxes is checked.");
  // A refused click must leave the entry as it was.
  EXPECT_EQ(entries[1].state, SetEntryState::Empty);
  EXPECT_FALSE(selector::ClickSetEntry(entries, 2, rules));  // other sets stay free
  EXPECT_FALSE(selector::ClickSetEntry(entries, 0, rules));  // untick the first ...
  EXPECT_FALSE(selector::ClickSetEntry(entries, 1, rules));  // ... and the second may be ticked
  EXPECT_EQ(entries[1].state, SetEntryState::Ticked);
  // the rule is the processes'
  EXPECT_FALSE(selector::ClickSetEntry(entries, 0, selector::SetsFilterRules(true, "E", {}, storageSets)));
}

// The other family's time slices: choosing YNITE unticks YBAS, and YBAS cannot be ticked while
// YNITE is chosen; a list without those entries says nothing.
TEST(SetEntries, YNITEAndYBASStayApart) {
  // The rules find the two sets by name and take their flags, here 32 and 64, to recognise the
  // entries.
  const selector::SetListRules rules =
      selector::SetsFilterRules(false, "W", {{"YBAS", "Base", "", 32}, {"YNITE", "Night", "", 64}}, {});
  std::vector<selector::SetEntry> entries = {{32, "32GF", "Base", SetEntryState::Ticked},
                                             {64, "64GF", "Night", SetEntryState::Unchosen},
                                             {2, "2GF", "Season", SetEntryState::Unchosen}};
  // One accepted click changes two entries: the option becomes chosen and the tick box of YBAS is
  // cleared.
  EXPECT_FALSE(selector::ClickSetEntry(entries, 1, rules));
  EXPECT_EQ(entries[0].state, SetEntryState::Empty);
  const auto refused = selector::ClickSetEntry(entries, 0, rules);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->text, "The YBAS checkbox is not appropriate when the YNITE radio button is selected.");
  EXPECT_EQ(entries[0].state, SetEntryState::Empty);
  // Choosing another option takes the choice away from YNITE, so that YBAS can be ticked again.
  EXPECT_FALSE(selector::ClickSetEntry(entries, 2, rules));
  EXPECT_FALSE(selector::ClickSetEntry(entries, 0, rules));
  EXPECT_EQ(entries[0].state, SetEntryState::Ticked);

  std::vector<selector::SetEntry> withoutThem = {{128, "128GF", "Other", SetEntryState::Empty}};
  EXPECT_FALSE(selector::ClickSetEntry(withoutThem, 0, rules));
  EXPECT_EQ(withoutThem[0].state, SetEntryState::Ticked);
}

}  // namespace

namespace {

// A tree whose node 3+4 shares its highest bit with node 1+4: the other family's Include Parent
// then tells them apart by two bits.
TEST(SetTreeIncludeParent, ATwoBitTargetFindsTheNodeByItsTwoHighestBits) {
  const std::vector<selector::SetRow> sets = {
      {"ALL", "All", "All", 1}, {"A", "A", "A", 2}, {"B", "B", "B", 4}, {"X", "X", "X", 8}};
  // The second number of a row holds the bits that become child nodes: 6 under node 1 gives nodes
  // 3 and 5, and 4 under node 3 gives node 7. Set X with bit 8 is no node but an entry offered at
  // nodes 5 and 7.
  const selector::SetTree tree =
      selector::BuildSetTree(sets, {{1, 6, 0, 0}, {3, 4, 0, 0}, {5, 0, 8, 0}, {7, 0, 8, 0}}, "W");
  ASSERT_EQ(tree.size(), 4u);  // 1, 3, 7, 5 in the order they are added
  EXPECT_EQ(tree[2].key, "7W");
  // Bit 4 is the highest bit of both 5 and 7, so one bit cannot tell them apart; bit 2 is the
  // highest of node 3 alone.
  EXPECT_TRUE(selector::IncludeParentApplies(tree, 4));
  EXPECT_FALSE(selector::IncludeParentApplies(tree, 2));
  // Without the 8 of X the target is 6 = 4 + 2, the two highest bits of node 7, so Include Parent
  // can stay ticked.
  const selector::NodeForFlag twoBits = selector::FindNodeForFlag(tree, 6 | 8);
  ASSERT_TRUE(twoBits.node);
  EXPECT_EQ(tree[*twoBits.node].key, "7W");
  EXPECT_FALSE(twoBits.untickIncludeParent);
  // The target 4 lacks the parent's bit 2. Node 7 is still found, but Include Parent has to be
  // unticked, or the recomputed flag would be 6.
  const selector::NodeForFlag oneBit = selector::FindNodeForFlag(tree, 4);
  EXPECT_EQ(tree[*oneBit.node].key, "7W");  // the first node added whose highest bit it is
  EXPECT_TRUE(oneBit.includeParentEnabled);
  EXPECT_TRUE(oneBit.untickIncludeParent);
}

}  // namespace
