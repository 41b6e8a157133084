/*
 * Tests the set model itself: the tree built from the tables, the entry list that belongs to a
 * node and the group flags that combine both. Filling the tree selects nothing; selecting an end
 * node, by a click, by an item's flags or as the only choice, brings up its entries, and entry
 * clicks then change ticks and options. Trees are flattened to NodeRow tables and lists to short
 * strings, so that a whole state is compared at once. The click tests are scripts of steps that
 * Do() translates into model calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "itemdialogs/set_memberships.h"
#include "set_tree_fixture.h"

namespace {

using processes::SetMemberships;
using selector::SetEntryState;

struct NodeRow {
  std::string key;
  std::string text;
  bool endNode;
  std::string tag;  // the end node's tick and option masks, "" for every other node
  // Index of the parent in the same table, -1 for the root.
  int parent;
  // The defaulted comparison lets whole vectors of rows be compared with EXPECT_EQ.
  bool operator==(const NodeRow&) const = default;
};

std::vector<NodeRow> Rows(const selector::SetTree& tree) {
  std::vector<NodeRow> rows;
  for (const selector::SetTreeNode& node : tree) {
    // An end node without a database row, such as N, has no masks and gets an empty tag like a
    // branch; masks that are zero, as on the time slices, still show as "0,0".
    const std::string tag =
        node.leaf && node.hasMasks ? std::to_string(node.tickMask) + "," + std::to_string(node.optionMask) : "";
    rows.push_back({node.key, node.text, node.leaf, tag, node.parent});
  }
  return rows;
}

// The list as "<text><state>" words: + ticked, - empty, * chosen, o not chosen.
std::string List(const SetMemberships& model) {
  std::string text;
  for (const selector::SetEntry& entry : model.Entries()) {
    if (!text.empty()) text += " ";
    text += entry.text;
    switch (entry.state) {
      case SetEntryState::Ticked: text += "+"; break;
      case SetEntryState::Empty: text += "-"; break;
      case SetEntryState::Chosen: text += "*"; break;
      case SetEntryState::Unchosen: text += "o"; break;
    }
  }
  return text;
}

std::string SelectedKey(const SetMemberships& model) {
  // SelectedNode() is either empty or an index into Tree().
  return model.SelectedNode() ? model.Tree()[*model.SelectedNode()].key : "";
}

size_t IndexOfNode(const SetMemberships& model, const std::string& key) {
  for (size_t i = 0; i < model.Tree().size(); ++i)
    if (model.Tree()[i].key == key) return i;
  ADD_FAILURE() << "no node " << key;
  return 0;
}

size_t IndexOfEntry(const SetMemberships& model, const std::string& text) {
  for (size_t i = 0; i < model.Entries().size(); ++i)
    if (model.Entries()[i].text == text) return i;
  ADD_FAILURE() << "no entry " << text;
  return 0;
}

// One step: "root" (select the root when it is the only choice), "flags <n>" (an item's flags
// shown), "node <key>", "entry <text>" (a user's click).
void Do(SetMemberships& model, const std::string& step) {
  std::istringstream words(step);
  std::string verb, target;
  // The verb ends at the first blank; the rest of the line is the target, so names with blanks
  // such as "Time-slice storage" come through whole.
  words >> verb >> std::ws;
  std::getline(words, target);
  if (verb == "root")
    model.SelectRootSetNodeIfLeaf();
  else if (verb == "flags")
    model.ShowItemFlags(std::stoi(target));
  else if (verb == "node")
    model.tvSets_NodeClick(IndexOfNode(model, target));
  else if (verb == "entry")
    model.lvSets_ItemClick(IndexOfEntry(model, target));
  else
    FAIL() << step;
}

class ItemSetTree : public processestest::SetTreeTest {};

TEST_F(ItemSetTree, TheTemplatesTreesAndTheFixturesTreeAsTables) {
  OpenWithFixtureTree();
  SetMemberships model(prompt, processes::ProcessSetPolicy());
  model.PopulateSetTree(TheModel(), "T");
  // 1073741822 is 2^30 - 2, that is bits 1 to 29 without the root's bit 0, which makes the 29
  // entries counted in the root-only test.
  EXPECT_EQ(Rows(model.Tree()), (std::vector<NodeRow>{{"1T", "Process", true, "1073741822,0", -1}}));
  model.PopulateSetTree(TheModel(), "W");
  EXPECT_EQ(Rows(model.Tree()), (std::vector<NodeRow>{{"1W", "Time slice", false, "", -1},
                                                      {"3W", "Annual", true, "0,0", 0},
                                                      {"5W", "Seasonal", true, "0,0", 0},
                                                      {"9W", "Weekly", true, "0,0", 0},
                                                      {"17W", "Day-night", true, "0,0", 0}}));
  model.PopulateSetTree(TheModel(), "C");
  // Keys add up the flags on the way down from the root: C is 1 + 2 + 8 = 11. B's masks are 16 +
  // 32 = 48 and 64 + 128 + 512 = 704. C and N have parent 2, the index of A.
  EXPECT_EQ(Rows(model.Tree()), (std::vector<NodeRow>{{"1C", "Root", false, "", -1},
                                                      {"5C", "B", true, "48,704", 0},
                                                      {"3C", "A", false, "", 0},
                                                      {"11C", "C", true, "16,192", 2},
                                                      {"259C", "N", true, "", 2}}));
  EXPECT_FALSE(model.SelectedNode());
  EXPECT_EQ(model.GroupFlags(), 0);
  // Only the bits of some FlagsSelected (1, 3, 5, 11) are kept.
  EXPECT_EQ(model.MaskComponentFlags(0x7fffffff), 15);
  // 1 | 3 | 5 | 11 is 15, and 85 & 15 is 5: the tick and option bits drop out and the node's flags
  // remain. N's 256 is outside the mask, since N has no row of its own.
  EXPECT_EQ(model.MaskComponentFlags(5 | 16 | 64), 5);
}

TEST_F(ItemSetTree, TheRootIsNamedByItsHighestSetAndElseByTheComponent) {
  Open();
  SetMemberships model(prompt, processes::ProcessSetPolicy());
  struct Case {
    int rootFlags;
    std::string text;
  };
  for (const Case& c : std::vector<Case>{{3, "Stage"}, {16, "Stochastic Item"}}) {
    SCOPED_TRACE(c.rootFlags);
    // The old rows go first, so that the component has a single row with the case's root flags and
    // the tree is a lone root.
    Exec({"DELETE FROM tblCREATEITEM WHERE Component = 'S'"});
    Db().Execute("INSERT INTO tblCREATEITEM (Component, FlagsSelected, FlagsNext, FlagsNext2, FlagsNext3) "
                 "VALUES ('S', ?, 0, 0, 0)",
                 {c.rootFlags});
    model.PopulateSetTree(TheModel(), "S");
    ASSERT_EQ(model.Tree().size(), 1u);
    EXPECT_EQ(model.Tree()[0].text, c.text);
  }
}

TEST_F(ItemSetTree, AComponentWithoutRowsOrAFailedReadWarnsAndLeavesAnEmptyTree) {
  Open();
  struct Case {
    processes::SetMembershipPolicy policy;
    std::string message;
  };
  for (Case& c : std::vector<Case>{
           {processes::ProcessSetPolicy(), "Error in frmAddItemTIMES.PopulateSetTree: 3021 No current record."},
           {processes::TradeProcessSetPolicy(),
            "Error in frmAddItemTIMESTradeProcess.PopulateSetTree: 3021 No current record."},
           {processes::TimeSliceSetPolicy(),
            "Error in frmAddItemTIMESTimeSlice::PopulateSetTree: 3021 No current record."}}) {
    // The policy decides the dialog name at the head of the message.
    SetMemberships model(prompt, c.policy);
    prompt.Press(ui::Answer::OK);
    model.PopulateSetTree(TheModel(), "H");  // trade processes have no tree rows
    EXPECT_EQ(prompt.Messages().back().text, c.message);
    EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Exclamation);
    EXPECT_TRUE(model.Tree().empty());
  }
  // Now the read itself fails, where before it found no rows; only the head of the message is
  // fixed.
  Exec({"ALTER TABLE tblCREATEITEM RENAME TO tblCREATEITEM_gone"});
  SetMemberships model(prompt, processes::ProcessSetPolicy());
  prompt.Press(ui::Answer::OK);
  model.PopulateSetTree(TheModel(), "T");
  EXPECT_EQ(prompt.Messages().back().text.rfind("Error in frmAddItemTIMES.PopulateSetTree: ", 0), 0u)
      << prompt.Messages().back().text;
  EXPECT_TRUE(model.Tree().empty());
}

struct Step {
  std::string action;
  std::string selected;  // the selected node's key, "" for none
  std::string list;
  std::int32_t flags;    // m_lGroupFlags
};

// Each step works on the state the one before it left, so steps cannot be reordered; on a mismatch
// the trace names the action.
void RunSteps(SetMemberships& model, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    SCOPED_TRACE(step.action);
    Do(model, step.action);
    EXPECT_EQ(SelectedKey(model), step.selected);
    EXPECT_EQ(List(model), step.list);
    EXPECT_EQ(model.GroupFlags(), step.flags);
  }
}

TEST_F(ItemSetTree, ClicksOnTheTreeAndTheList) {
  OpenWithFixtureTree();
  struct Run {
    std::string name;
    std::string component;
    std::vector<Step> steps;
  };
  // From 149 (5 + 16 + 128), clicking O1 swaps the option: 149 - 128 + 64 = 85. Moving to 11C
  // keeps X and O1, which its masks 16 and 192 cover, and gives 11 + 16 + 64 = 91. In the second
  // run 213 & 15 = 5 picks node B. In the last, 7 & 15 = 7 matches no node.
  const std::vector<Run> runs = {
      {"New with branches: nothing until an end node is clicked; moves between end nodes",
       "C",
       {{"root", "", "", 0},
        {"node 3C", "3C", "", 3},  // a branch: its flags, an empty list
        {"node 5C", "5C", "O2* X- O1o Y- O3o", 5 + 128},  // no option in the flags: the first in GroupOrder
        {"entry X", "5C", "O2* X+ O1o Y- O3o", 5 + 16 + 128},
        {"entry O2", "5C", "O2* X+ O1o Y- O3o", 5 + 16 + 128},  // the chosen option stays chosen
        {"entry O1", "5C", "O2o X+ O1* Y- O3o", 5 + 16 + 64},
        {"entry Y", "5C", "O2o X+ O1* Y+ O3o", 5 + 16 + 32 + 64},
        {"node 11C", "11C", "O2o X+ O1*", 11 + 16 + 64},  // X and O1 kept, Y not offered
        {"node 259C", "259C", "", 259}}},                  // an end node without a row
      {"an item's flags: its node and ticks; several chosen options stay until another is clicked",
       "C",
       {{"flags 213", "5C", "O2* X+ O1* Y- O3o", 213},  // 5 + 16 + 64 + 128
        {"entry O1", "5C", "O2* X+ O1* Y- O3o", 213},
        {"entry O3", "5C", "O2o X+ O1o Y- O3*", 5 + 16 + 512}}},
      {"flags whose masked part is no node select nothing", "C", {{"flags 7", "", "", 0}}},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    // A new model for each run, so that no selection or tick carries over.
    SetMemberships model(prompt, processes::ProcessSetPolicy());
    model.PopulateSetTree(TheModel(), run.component);
    RunSteps(model, run.steps);
  }
}

TEST_F(ItemSetTree, ARootOnlyTreeIsChosenAtOnceAndAtMostOneStorageProcessSetIsTicked) {
  Open();
  SetMemberships model(prompt, processes::ProcessSetPolicy());
  model.PopulateSetTree(TheModel(), "T");
  model.SelectRootSetNodeIfLeaf();  // a root-only tree: its end node is selected at once
  EXPECT_EQ(SelectedKey(model), "1T");
  EXPECT_EQ(model.Entries().size(), 29u);
  EXPECT_EQ(model.GroupFlags(), 1);
  Do(model, "entry Time-slice storage");
  // Queued for the refusal of the second storage set: 2048 and 524288 are both in the fixture's
  // StorageProcessSetFlags.
  prompt.Press(ui::Answer::OK);
  Do(model, "entry Night storage");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "At most one of NST, STGTSS, STK checkboxes can be checked");
  EXPECT_EQ(prompt.Messages()[0].text,
            "The storage process sets STGTSS, NST and STK represent disjoint types of storage processes, and so at "
            "most one of the STGTSS, NST and STK checkboxes can be checked concurrently.\n\nIf you want to specify "
            "storage process 'Night storage', please first uncheck whichever of the other two storage process "
            "checkboxes is checked.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  // The refused click leaves the first tick in place and adds nothing.
  EXPECT_EQ(model.GroupFlags(), 1 + 2048);
  Do(model, "entry Time-slice storage");  // untick the first ...
  Do(model, "entry Night storage");       // ... and the second may be ticked
  EXPECT_EQ(model.GroupFlags(), 1 + 524288);
}

}  // namespace
