/*
 * Turns a choice in a set tree and a list of further sets into one flags number for an item. A
 * node click fills the list from currentGroupFlags_, then adds the node's value and the flags of
 * the entries that are on, and writes the sum back to currentGroupFlags_; an entry click changes
 * the list and sums again. Because the list reads what the sum overwrites, the fill has to come
 * before the sum. What differs between dialogs lies in a policy of rules and optional hooks.
 * PopulateSetTree must have built the tree before a node can be selected.
 */
#include "itemdialogs/set_memberships.h"

#include <algorithm>
#include <exception>

#include "core/error_text.h"
#include "database/component_lookups.h"
#include "exchange/set_lists.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "selector/set_membership_rows.h"

namespace processes {

namespace {

selector::SetListRules ItemDialogRules() {
  selector::SetListRules rules;
  rules.branchesOfferNone = true;
  rules.firstOptionByDefault = true;
  rules.chosenOptionStays = true;
  return rules;
}

bool IsOn(const selector::SetEntry& entry) {
  return entry.state == selector::SetEntryState::Ticked || entry.state == selector::SetEntryState::Chosen;
}

}  // namespace

SetMembershipPolicy ProcessSetPolicy() {
  SetMembershipPolicy policy;
  policy.errorSource = "frmAddItemTIMES.";
  policy.rules = ItemDialogRules();
  policy.rules.storageProcessSets = true;
  return policy;
}

SetMembershipPolicy TradeProcessSetPolicy() {
  SetMembershipPolicy policy;
  policy.errorSource = "frmAddItemTIMESTradeProcess.";
  policy.rules = ItemDialogRules();
  // A single bit, 1 << 18, matched by flag and not by the entry's text.
  policy.rules.lockedTickFlag = 262144;  // IRE
  policy.rules.lockedTickText = "On the TradeProcess tab, the IRE checkbox must remain checked.";
  return policy;
}

SetMembershipPolicy TimeSliceSetPolicy() {
  SetMembershipPolicy policy;
  policy.errorSource = "frmAddItemTIMESTimeSlice::";
  policy.rules = ItemDialogRules();
  // Nothing in this class reads listHidden; the flag below is what makes lvSets_ItemClick return
  // before it touches entries, flags or OK.
  policy.listHidden = true;
  policy.entryClicksChangeNothing = true;
  return policy;
}

SetMembershipPolicy GeneralItemSetPolicy() {
  SetMembershipPolicy policy;
  policy.errorSource = "frmAddItem.";
  policy.rules = ItemDialogRules();
  return policy;
}

SetMemberships::SetMemberships(ui::Prompt& prompt, SetMembershipPolicy policy)
    : prompt_(prompt), policy_(std::move(policy)) {}

void SetMemberships::PopulateSetTree(const database::OpenModel& model, const std::string& component,
                                     selector::SetChoiceTable table) {
  dao::Database& db = database::DatabaseOf(model);
  // These flags come from the open database, so the policy functions cannot fill them in; they
  // must be set before a node click passes the rules on.
  policy_.rules.storageProcessSetFlags = model.StorageProcessSetFlags;
  component_ = component;
  // Emptied before the read, so that a failed read leaves no nodes or entries of the component
  // shown before.
  sets_.clear();
  tree_.clear();
  entries_.clear();
  selectedNode_.reset();
  groupFlags_ = 0;
  allFlagsSelected_ = 0;
  try {
    sets_ = selector::ReadSetRows(db, component, model.Flags.NewGroup);
    const std::vector<selector::SetChoiceRow> choices = selector::ReadSetChoiceRows(db, component, table);
    // Raised as a DAO error so that the catch below reports it like a failed read; it also stops
    // the code before it takes the front of a tree built from no rows.
    if (choices.empty()) throw dao::DbError(dao::err::kNoCurrentRecord, "No current record.");
    dao::Recordset rules = db.OpenSnapshot(std::string("SELECT * FROM ") + selector::SetChoiceTableName(table) +
                                               " WHERE Component = ? ORDER BY FlagsSelected",
                                           {dao::Value(component)});
    allFlagsSelected_ = ListUtils::GetAllFlagsSelectedForComponent(rules, component);
    tree_ = selector::BuildSetTree(sets_, choices, component);
    // When no set row carries the root's flag, the root shows the component's description as its
    // text.
    const std::int32_t rootSet = selector::HighestFlagBits(tree_.front().value);
    if (std::none_of(sets_.begin(), sets_.end(), [&](const selector::SetRow& set) { return set.flag == rootSet; }))
      tree_.front().text = basGlob::GetComponentDescription(model, component);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt_, "Error in " + policy_.errorSource + "PopulateSetTree: " + std::to_string(info.number) +
                                   " " + info.description);
  }
  // Reached after a failure too, so the view and the hooks follow the emptied state.
  if (view_) {
    view_->ShowSetTree();
    view_->ShowSetEntries();
  }
  Run(policy_.lockUnits);
  Run(policy_.updateOK);
}

void SetMemberships::SelectRootSetNodeIfLeaf() {
  if (tree_.empty()) return;
  const bool rootHasChild =
      std::any_of(tree_.begin(), tree_.end(), [](const selector::SetTreeNode& node) { return node.parent == 0; });
  if (!rootHasChild) ClickNode(0, true);
}

void SetMemberships::SelectSetNodeOfFlags(std::int32_t flags) {
  const std::string key = selector::NodeKey(flags, component_);
  for (size_t i = 0; i < tree_.size(); ++i)
    if (tree_[i].key == key) {
      ClickNode(i, true);
      return;
    }
}

// With allFlagsSelected_ 6, flags 13 give 4: bits 1 and 8 are on no node and drop out.
std::int32_t SetMemberships::MaskComponentFlags(std::int32_t flags) const { return flags & allFlagsSelected_; }

void SetMemberships::ShowItemFlags(std::int32_t flags) {
  // Both are set before the click, which takes the ticks from currentGroupFlags_ and then replaces
  // it with the sum; shownItemFlags_ keeps the original for MembershipsGiven.
  currentGroupFlags_ = shownItemFlags_ = flags;
  SelectSetNodeOfFlags(MaskComponentFlags(flags));
}

void SetMemberships::RestoreGroupFlags(std::int32_t flags) {
  groupFlags_ = flags;
  ShowItemFlags(flags);
}

void SetMemberships::ClearSetList() {
  entries_.clear();
  if (view_) view_->ShowSetEntries();
}

void SetMemberships::tvSets_NodeClick(size_t index) {
  if (index < tree_.size()) ClickNode(index, false);
}

// The hook is asked before anything changes, so a refusal only makes the view show the old node
// again. selectedNode_ has to be set before the flags are calculated, and refillUnits runs after
// that so it can read the new flags.
void SetMemberships::ClickNode(size_t index, bool ownSelection) {
  if (policy_.acceptNodeClick && !policy_.acceptNodeClick(tree_[index], ownSelection)) {
    if (view_) view_->ShowSelectedNode();
    return;
  }
  PopulateSetOptions(index);
  selectedNode_ = index;
  if (view_) view_->ShowSelectedNode();
  Run(policy_.lockUnits);
  CalculateGroupFlags();
  Run(policy_.refillUnits);
  Run(policy_.updateOK);
}

void SetMemberships::lvSets_ItemClick(size_t index) {
  if (policy_.entryClicksChangeNothing || index >= entries_.size()) return;
  if (!policy_.beforeEntryClick || policy_.beforeEntryClick(entries_, index)) {
    if (const auto refused = selector::ClickSetEntry(entries_, index, policy_.rules))
      prompt_.Say(refused->text, ui::Buttons::OK, ui::Icon::Information, refused->title);
    else if (policy_.afterEntryClick)
      policy_.afterEntryClick(entries_, index);
  }
  // Shown again after a refusal as well, which brings the view back to the states the model holds.
  if (view_) view_->ShowSetEntries();
  CalculateGroupFlags();
  Run(policy_.updateOK);
}

void SetMemberships::PopulateSetOptions(size_t nodeIndex) {
  entries_ = selector::SetEntriesOfNode(tree_.at(nodeIndex), sets_, currentGroupFlags_, policy_.rules);
  if (view_) view_->ShowSetEntries();
}

// Node value 4 with entries 16 and 64 on gives 84. This equals a bitwise union only while no bit
// occurs twice: a second 4 would make 8, another flag.
void SetMemberships::CalculateGroupFlags() {
  if (!selectedNode_) {
    groupFlags_ = currentGroupFlags_;
    return;
  }
  // A sum, as the flags were always made: wrapping rather than overflowing on bit 31.
  std::uint32_t sum = static_cast<std::uint32_t>(tree_[*selectedNode_].value);
  for (const selector::SetEntry& entry : entries_)
    if (IsOn(entry)) sum += static_cast<std::uint32_t>(entry.flag);
  groupFlags_ = currentGroupFlags_ = static_cast<std::int32_t>(sum);
}

bool SetMemberships::IsEndNodeSelected() const { return selectedNode_ && tree_[*selectedNode_].leaf; }

bool SetMemberships::MembershipsGiven() const {
  return IsEndNodeSelected() || (shownItemFlags_ != 0 && currentGroupFlags_ == shownItemFlags_);
}

// Calling an empty std::function throws, so unset hooks are skipped here.
void SetMemberships::Run(const std::function<void()>& hook) const {
  if (hook) hook();
}

bool IsNameAndDescriptionFilled(const std::string& name, const std::string& description) {
  return !name.empty() && !description.empty();
}

}  // namespace processes
