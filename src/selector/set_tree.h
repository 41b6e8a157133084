#pragma once
// The set-membership tree of a component and the choice made in it, as plain data: the tree of
// set combinations that the component's set-choice rows allow, the sets a node offers as tick
// boxes or options, and the flag and texts of a choice. The Set Memberships Items Filter dialog
// and the item dialogs show them, each under its own SetListRules; nothing here knows a widget.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace selector {

// A set of the component (a tblGROUPS row); `name` is NewGroup where the table has it, else Group.
struct SetRow {
  std::string name;
  std::string description;
  std::string shortDesc;
  std::int32_t flag = 0;
};

// A set-choice row (tblCREATEITEM): a node's combination, the sets that follow it as child nodes,
// the sets offered as tick boxes and the sets of which at most one is chosen.
struct SetChoiceRow {
  std::int32_t flagsSelected = 0;
  std::int32_t flagsNext = 0;
  std::int32_t flagsNext2 = 0;
  std::int32_t flagsNext3 = 0;
};

struct SetTreeNode {
  std::int32_t value = 0;
  std::string key;   // value and component letter, e.g. "3T"
  std::string text;  // the ShortDesc of its set
  bool leaf = false;
  bool hasMasks = false;  // false for a node without a set-choice row: it offers nothing
  std::int32_t tickMask = 0;
  std::int32_t optionMask = 0;
  int parent = -1;  // index of the parent node; -1 for the root
};

// The nodes in the order they are added: the root first, every node followed by its subtree.
// Empty when the component has no set-choice row.
using SetTree = std::vector<SetTreeNode>;

enum class SetEntryState { Ticked, Empty, Chosen, Unchosen };

// A set offered in the list for the selected node.
struct SetEntry {
  std::int32_t flag = 0;
  std::string key;  // flag and "GF", e.g. "2048GF"
  std::string text;
  SetEntryState state = SetEntryState::Empty;
};

// The sum of the `n` highest bits set in `value` among bits 30 down to 0.
std::int32_t HighestFlagBits(std::int32_t value, int n = 1);
bool IsPowerOfTwo(std::int32_t value);
// The flag that is saved, deleted and returned: `current` without the root's bits, unless it is the root.
std::int32_t CurrentFlagWithoutRootUnlessOnlyRoot(std::int32_t current, std::int32_t root);
bool IsSingleSetSelection(std::int32_t current, std::int32_t root);

std::string NodeKey(std::int32_t value, const std::string& component);
std::string SetEntryKey(std::int32_t flag);
// The number a key begins with ("3T" gives 3, "2048GF" 2048).
std::int32_t FlagOfKey(const std::string& key);

// `choices` ordered by FlagsSelected, `sets` by GroupOrder.
SetTree BuildSetTree(const std::vector<SetRow>& sets, const std::vector<SetChoiceRow>& choices,
                     const std::string& component);
std::int32_t RootFlag(const SetTree& tree);

// True when the highest bit of `value` is the highest bit of at least two nodes.
bool IncludeParentApplies(const SetTree& tree, std::int32_t value);

struct NodeForFlag {
  std::optional<size_t> node;  // nullopt: no node matches and the root is taken with the root flag
  bool includeParentEnabled = false;
  bool untickIncludeParent = false;
};
// The node that shows `currentFlag`: its part outside the tick-box and option sets of the tree,
// or the root flag when larger, compared by its highest bit (two bits for a target of several).
NodeForFlag FindNodeForFlag(const SetTree& tree, std::int32_t currentFlag);

// How a set list is filled and how its entries answer a click. The sets filter derives its rules
// from the family and component (SetsFilterRules); an item dialog states its own.
struct SetListRules {
  // A branch offers nothing (otherwise it offers the sets of the end nodes below it).
  bool branchesOfferNone = false;
  // An end node with options none of which is in the flag chooses its first option.
  bool firstOptionByDefault = false;
  // A click on the chosen option leaves it chosen (otherwise it is unchosen).
  bool chosenOptionStays = false;
  // At most one of the storage-process sets STGTSS, NST and STK, whose flags the model gives, may be
  // ticked.
  bool storageProcessSets = false;
  std::array<std::int32_t, 3> storageProcessSetFlags{};
  // The other family's time slices: YBAS cannot be ticked while YNITE is chosen, and choosing
  // YNITE unticks YBAS. 0 when the rule does not apply.
  std::int32_t yniteFlag = 0;
  std::int32_t ybasFlag = 0;
  // A set shown ticked whatever the flag, which a click does not untick; 0 for none. The click
  // is refused with `lockedTickText`.
  std::int32_t lockedTickFlag = 0;
  std::string lockedTickText;
};

// The rules of the Set Memberships Items Filter dialog: the storage-process rule for the TIMES
// family's processes (with the model's `storageProcessSetFlags`), the YNITE and YBAS rule for the
// other family's time slices (flags of the sets of that name).
SetListRules SetsFilterRules(bool timesFamily, const std::string& component, const std::vector<SetRow>& sets,
                             const std::array<std::int32_t, 3>& storageProcessSetFlags);

// The sets the node offers, in GroupOrder, each ticked or chosen when its bit is in `currentFlag`.
std::vector<SetEntry> SetEntriesOfNode(const SetTreeNode& node, const std::vector<SetRow>& sets,
                                       std::int32_t currentFlag, const SetListRules& rules = {});

// The ticked and chosen sets plus the node value's highest bit, or its two highest bits when
// Include Parent is ticked and enabled.
std::int32_t RecomputedFlag(const std::vector<SetEntry>& entries, std::int32_t nodeValue, bool twoBits);

struct RefusedTick {
  std::string text;
  std::string title;
};
// Applies a click on entry `index` by its present state; a refused click changes nothing.
std::optional<RefusedTick> ClickSetEntry(std::vector<SetEntry>& entries, size_t index, const SetListRules& rules);

// The "Description:" text of a choice, and the set names handed to the items filter form.
std::string FilterDescription(const std::vector<SetRow>& sets, std::int32_t current, std::int32_t root,
                              const std::string& truePlural);
std::string SetNamesText(const std::vector<SetRow>& sets, std::int32_t current, std::int32_t root);

}  // namespace selector
