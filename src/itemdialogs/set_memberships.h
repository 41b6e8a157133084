#pragma once
// The set memberships of the item in an item dialog: the component's set tree, the further sets of
// the chosen end node as check boxes and options, and the GroupFlags they make. The process, trade
// process, time-slice and general item dialogs share this model and differ by a policy: the rules
// of their set lists and the hooks by which the model calls back into the dialog (units, OK
// button, refusals). A view (the binding of itemdialogs/forms) shows the tree and the list; the model
// works without one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "selector/set_membership_rows.h"
#include "selector/set_tree.h"

namespace ui {
class Prompt;
}

namespace processes {

struct SetMembershipPolicy {
  // Where the error messages say they come from: the form and the separator before the procedure
  // ("frmAddItemTIMES." gives "Error in frmAddItemTIMES.PopulateSetTree: ").
  std::string errorSource;
  selector::SetListRules rules;
  bool listHidden = false;
  bool entryClicksChangeNothing = false;

  // Hooks, each optional. Locks and empties the unit controls: after the tree is built and at
  // every node click before the flags are calculated.
  std::function<void()> lockUnits;
  // Refills the unit controls at every node click, after the flags are calculated.
  std::function<void()> refillUnits;
  // Enables OK as the dialog's rules say, after the tree and after every click.
  std::function<void()> updateOK;
  // Asked first at every node click, the model's own selections (`ownSelection`) included: false
  // refuses the click, and the last accepted node stays selected with the list and flags as they were.
  std::function<bool(const selector::SetTreeNode& node, bool ownSelection)> acceptNodeClick;
  // Around the change of an entry by a click: false from the first leaves the entry as it was.
  std::function<bool(std::vector<selector::SetEntry>& entries, size_t index)> beforeEntryClick;
  std::function<void(std::vector<selector::SetEntry>& entries, size_t index)> afterEntryClick;
};

// The process dialog: the storage-process rule.
SetMembershipPolicy ProcessSetPolicy();
// The trade-process dialog: the IRE entry always ticked, no storage-process rule.
SetMembershipPolicy TradeProcessSetPolicy();
// The time-slice dialog: the list hidden, an entry click changes nothing.
SetMembershipPolicy TimeSliceSetPolicy();
// The general item dialog: its rules come as hooks.
SetMembershipPolicy GeneralItemSetPolicy();

// What the model tells the view that shows it.
class SetMembershipView {
 public:
  virtual ~SetMembershipView() = default;
  virtual void ShowSetTree() = 0;       // the tree was built again
  virtual void ShowSelectedNode() = 0;  // the selected node, or none, as the model has it
  virtual void ShowSetEntries() = 0;    // the list's entries and their states
};

class SetMemberships {
 public:
  // The model's messages speak through `prompt`.
  SetMemberships(ui::Prompt& prompt, SetMembershipPolicy policy);

  SetMembershipPolicy& Policy() { return policy_; }
  void SetView(SetMembershipView* view) { view_ = view; }

  // Reads the component's sets and set-tree rows and builds the tree; nothing is selected and
  // the flags are 0. A failed read or a component without rows shows
  // "Error in <source>PopulateSetTree: <number> <description>" and leaves the tree empty. Edit
  // Default Units reads its tree from its own table. The sets are the model's, named as its set
  // table names them.
  void PopulateSetTree(const database::OpenModel& model, const std::string& component,
                       selector::SetChoiceTable table = selector::SetChoiceTable::CreateItem);
  // Selects the root when it is the only node that can be chosen (it has no child).
  void SelectRootSetNodeIfLeaf();
  // Selects the node of exactly these flags, when there is one.
  void SelectSetNodeOfFlags(std::int32_t flags);
  // The flags without the bits that no node of the component's tree carries.
  std::int32_t MaskComponentFlags(std::int32_t flags) const;

  // The item's flags from loading or from an origin item: the list takes its ticks from them and
  // their node is selected.
  void ShowItemFlags(std::int32_t flags);
  // Back to the initial memberships: the flags and the current flags become `flags`, their node is
  // selected.
  void RestoreGroupFlags(std::int32_t flags);
  void SetCurrentGroupFlags(std::int32_t flags) { currentGroupFlags_ = flags; }
  void ClearSetList();

  // A user's click on the node at `index` of the tree, on the entry at `index` of the list.
  void tvSets_NodeClick(size_t index);
  void lvSets_ItemClick(size_t index);

  void PopulateSetOptions(size_t nodeIndex);
  // m_lGroupFlags and the current flags: the node's FlagsSelected plus the flags of the ticked and
  // chosen entries; without a selected node, the flags the item was shown with (0 for a new one).
  void CalculateGroupFlags();

  const std::string& Component() const { return component_; }
  const std::vector<selector::SetRow>& Sets() const { return sets_; }
  const selector::SetTree& Tree() const { return tree_; }
  const std::vector<selector::SetEntry>& Entries() const { return entries_; }
  std::optional<size_t> SelectedNode() const { return selectedNode_; }
  // An end node is selected: the only complete choice of memberships.
  bool IsEndNodeSelected() const;
  // The memberships are complete: an end node is selected, or the item keeps the memberships it
  // was shown with where no end node stands for them (the template items every database holds).
  bool MembershipsGiven() const;
  std::int32_t GroupFlags() const { return groupFlags_; }  // the dialogs' m_lGroupFlags
  std::int32_t CurrentGroupFlags() const { return currentGroupFlags_; }

 private:
  void ClickNode(size_t index, bool ownSelection);
  void Run(const std::function<void()>& hook) const;

  ui::Prompt& prompt_;
  SetMembershipPolicy policy_;
  SetMembershipView* view_ = nullptr;
  std::string component_;
  std::vector<selector::SetRow> sets_;
  selector::SetTree tree_;
  std::int32_t allFlagsSelected_ = 0;
  std::vector<selector::SetEntry> entries_;
  std::optional<size_t> selectedNode_;
  std::int32_t groupFlags_ = 0;
  std::int32_t currentGroupFlags_ = 0;
  std::int32_t shownItemFlags_ = 0;  // the flags ShowItemFlags last showed
};

// Both texts are filled (they are not trimmed).
bool IsNameAndDescriptionFilled(const std::string& name, const std::string& description);

}  // namespace processes
