/*
 * Checks how the dialogs' policies make one set model behave differently. Each test builds a
 * SetMemberships from one policy, puts its own hooks on model.Policy(), fills the tree and then
 * clicks nodes and entries by index. The hooks write to a list, so a test can compare which of
 * them ran, in what order and, where recorded, with which flags. Node() and Entry() turn keys and
 * flags into the indices the click handlers take.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itemdialogs/set_memberships.h"
#include "set_tree_fixture.h"

namespace {

using processes::SetMemberships;
using selector::SetEntryState;

constexpr std::int32_t kIre = 262144;

// Index of the node with this key. A missing key is recorded as a failure and 0 is returned, so
// the test goes on with the first node.
size_t Node(const SetMemberships& model, const std::string& key) {
  for (size_t i = 0; i < model.Tree().size(); ++i)
    if (model.Tree()[i].key == key) return i;
  ADD_FAILURE() << "no node " << key;
  return 0;
}

size_t Entry(const SetMemberships& model, std::int32_t flag) {
  for (size_t i = 0; i < model.Entries().size(); ++i)
    if (model.Entries()[i].flag == flag) return i;
  ADD_FAILURE() << "no entry " << flag;
  return 0;
}

SetEntryState StateOf(const SetMemberships& model, std::int32_t flag) { return model.Entries()[Entry(model, flag)].state; }

class ItemSetPolicies : public processestest::SetTreeTest {
 protected:
  // The hooks' calls in order, each with the flags when it ran.
  void Record(processes::SetMembershipPolicy& policy, SetMemberships& model) {
    // The flags are read when the hook runs, not when it is set. At a node click lock therefore
    // still sees the old flags and refill the new ones: "lock 0", then "refill 133".
    policy.lockUnits = [&] { calls.push_back("lock " + std::to_string(model.GroupFlags())); };
    policy.refillUnits = [&] { calls.push_back("refill " + std::to_string(model.GroupFlags())); };
    policy.updateOK = [&] { calls.push_back("ok " + std::to_string(model.GroupFlags())); };
  }
  std::vector<std::string> calls;
};

TEST_F(ItemSetPolicies, TheProcessDialogLocksAndRefillsItsUnitsAtANodeClickOnly) {
  OpenWithFixtureTree();
  SetMemberships model(prompt, processes::ProcessSetPolicy());
  Record(model.Policy(), model);
  // With this hook empty the model must still work, and only lock and refill are recorded.
  model.Policy().updateOK = nullptr;
  model.PopulateSetTree(TheModel(), "C");
  EXPECT_EQ(calls, std::vector<std::string>{"lock 0"});
  model.tvSets_NodeClick(Node(model, "5C"));
  // 133 is node B's 5 plus 128 for O2, the first option in GroupOrder, chosen when the flags hold
  // none.
  EXPECT_EQ(calls, (std::vector<std::string>{"lock 0", "lock 0", "refill 133"}));
  model.lvSets_ItemClick(Entry(model, 16));
  EXPECT_EQ(calls.size(), 3u);  // a list click leaves the units alone
  EXPECT_EQ(model.GroupFlags(), 149);
}

TEST_F(ItemSetPolicies, TheTradeDialogKeepsIreTickedAndHasNoStorageRule) {
  Open();
  SetMemberships model(prompt, processes::TradeProcessSetPolicy());
  Record(model.Policy(), model);
  model.PopulateSetTree(TheModel(), "T");
  // IRE is added although the flags lack it: 1 + 2048 + 262144 = 264193, the figure in the
  // recorded calls.
  model.ShowItemFlags(1 | 2048);  // flags without IRE
  EXPECT_EQ(StateOf(model, kIre), SetEntryState::Ticked);
  EXPECT_EQ(model.GroupFlags(), 1 + 2048 + kIre);
  prompt.Press(ui::Answer::OK);
  model.lvSets_ItemClick(Entry(model, kIre));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "On the TradeProcess tab, the IRE checkbox must remain checked.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  EXPECT_EQ(StateOf(model, kIre), SetEntryState::Ticked);
  // 2048 and 524288 are both among the storage flags the fixture sets; the process dialog would
  // refuse the second.
  model.lvSets_ItemClick(Entry(model, 524288));  // a second storage set: no refusal here
  EXPECT_EQ(StateOf(model, 524288), SetEntryState::Ticked);
  EXPECT_EQ(model.GroupFlags(), 1 + 2048 + kIre + 524288);
  // OK is enabled after the tree and after every click.
  EXPECT_EQ(calls, (std::vector<std::string>{"lock 0", "ok 0", "lock 0", "refill 264193", "ok 264193", "ok 264193",
                                             "ok 788481"}));
}

TEST_F(ItemSetPolicies, TheTimeSliceDialogRefusesALevelChangeOfTheUserAlone) {
  OpenWithFixtureTree();
  SetMemberships model(prompt, processes::TimeSliceSetPolicy());
  std::vector<std::string> asked;
  bool editing = true;
  // The second argument tells the model's own selection from a user's click. While editing is true
  // only the former is accepted.
  model.Policy().acceptNodeClick = [&](const selector::SetTreeNode& node, bool ownSelection) {
    asked.push_back(node.key + (ownSelection ? " own" : " user"));
    return ownSelection || !editing;
  };
  model.Policy().updateOK = [&] { asked.push_back("ok"); };
  model.PopulateSetTree(TheModel(), "W");
  model.ShowItemFlags(5);
  EXPECT_EQ(model.GroupFlags(), 5);
  model.tvSets_NodeClick(Node(model, "9W"));
  EXPECT_EQ(model.Tree()[*model.SelectedNode()].key, "5W");
  EXPECT_EQ(model.GroupFlags(), 5);
  editing = false;
  model.tvSets_NodeClick(Node(model, "9W"));
  EXPECT_EQ(model.GroupFlags(), 9);
  // updateOK does not run for the refused click: the first "9W user" has no "ok" after it.
  EXPECT_EQ(asked, (std::vector<std::string>{"ok", "5W own", "ok", "9W user", "9W user", "ok"}));

  model.PopulateSetTree(TheModel(), "C");  // a list to click on: its entries do not change
  model.ShowItemFlags(5);
  const std::vector<selector::SetEntry> before = model.Entries();
  // Neither a tick entry nor an option entry reacts under this policy, so the flags stay 5 + 128.
  model.lvSets_ItemClick(Entry(model, 16));
  model.lvSets_ItemClick(Entry(model, 64));
  EXPECT_EQ(model.Entries().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(model.Entries()[i].state, before[i].state);
  EXPECT_EQ(model.GroupFlags(), 133);
}

TEST_F(ItemSetPolicies, TheGeneralDialogVetoesNodesAndRunsItsHooksAroundAnEntryClick) {
  OpenWithFixtureTree();
  SetMemberships model(prompt, processes::GeneralItemSetPolicy());
  std::vector<std::string> hooks;
  model.Policy().acceptNodeClick = [](const selector::SetTreeNode& node, bool) { return node.key != "11C"; };
  // Runs before the state changes, so X is still empty here; returning false stops the click, and
  // neither the change of state nor the second hook follows.
  model.Policy().beforeEntryClick = [&](std::vector<selector::SetEntry>& entries, size_t index) {
    hooks.push_back("before " + entries[index].text + (entries[index].state == SetEntryState::Ticked ? "+" : "-"));
    return entries[index].text != "Y";
  };
  model.Policy().afterEntryClick = [&](std::vector<selector::SetEntry>& entries, size_t index) {
    hooks.push_back("after " + entries[index].text + (entries[index].state == SetEntryState::Ticked ? "+" : "-"));
  };
  model.PopulateSetTree(TheModel(), "C");
  model.tvSets_NodeClick(Node(model, "11C"));  // refused with none accepted: none selected
  EXPECT_FALSE(model.SelectedNode());
  model.tvSets_NodeClick(Node(model, "5C"));
  model.lvSets_ItemClick(Entry(model, 16));
  model.tvSets_NodeClick(Node(model, "11C"));  // refused: the last accepted node stays, flags and list too
  EXPECT_EQ(model.Tree()[*model.SelectedNode()].key, "5C");
  EXPECT_EQ(model.Entries().size(), 5u);
  EXPECT_EQ(model.GroupFlags(), 5 + 16 + 128);
  model.lvSets_ItemClick(Entry(model, 32));  // refused by the first hook: Y stays empty
  EXPECT_EQ(StateOf(model, 32), SetEntryState::Empty);
  EXPECT_EQ(hooks, (std::vector<std::string>{"before X-", "after X+", "before Y-"}));
}

}  // namespace
