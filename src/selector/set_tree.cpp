/*
 * Turns a component's set rows into a tree of set combinations, and a choice made in that tree
 * into a flag and back. BuildSetTree makes the nodes, FindNodeForFlag picks the one that shows a
 * flag, SetEntriesOfNode lists the sets it offers, ClickSetEntry changes their states, and
 * RecomputedFlag folds node and entries into a new flag. A combination is a sum of set bits in a
 * 32-bit integer. Nothing is kept between calls: the caller holds tree, entries and flag, and
 * passes the same sets and rules each time.
 */
#include "selector/set_tree.h"

#include <algorithm>
#include <cctype>

#include "database/storage_process_sets.h"

namespace selector {

namespace {

// The pointer refers into `sets`, so it holds only while that vector is unchanged.
const SetRow* SetOfFlag(const std::vector<SetRow>& sets, std::int32_t flag) {
  for (const SetRow& set : sets)
    if (set.flag == flag) return &set;
  return nullptr;
}

// Zero is ruled out first, because (mask & 0) == 0 would make every mask hold it. A flag of
// several bits is held only when all its bits are in the mask.
bool HoldsFlag(std::int32_t mask, std::int32_t flag) { return flag != 0 && (mask & flag) == flag; }

const SetChoiceRow* ChoiceOf(const std::vector<SetChoiceRow>& choices, std::int32_t value) {
  for (const SetChoiceRow& row : choices)
    if (row.flagsSelected == value) return &row;
  return nullptr;
}

// Adds the children of tree[index] depth first and gives the node its masks: its own row's when it
// is a leaf, else the union of its children's.
void AddChildNodes(SetTree& tree, size_t index, const std::vector<SetRow>& sets,
                   const std::vector<SetChoiceRow>& choices, const std::string& component) {
  // The node is reached by index throughout, since push_back below can move the nodes and would
  // leave a reference to tree[index] dangling.
  const std::int32_t value = tree[index].value;
  const SetChoiceRow* row = ChoiceOf(choices, value);
  if (!row) {
    tree[index].leaf = true;
    return;
  }
  tree[index].hasMasks = true;
  // With no sets to follow, the row's own masks are what the node offers.
  if (row->flagsNext == 0) {
    tree[index].leaf = true;
    tree[index].tickMask = row->flagsNext2;
    tree[index].optionMask = row->flagsNext3;
    return;
  }
  for (const SetRow& set : sets) {
    if (!HoldsFlag(row->flagsNext, set.flag)) continue;
    // The flag is added, not or-ed, so a set repeated on a path carries into the next bit: 2 + 2
    // gives 4. The sum is taken in 64 bits so that it can be compared with INT32_MAX before it is
    // narrowed.
    const std::int64_t childValue = std::int64_t{value} + set.flag;
    if (childValue > INT32_MAX) continue;  // a row that names a set twice on one path
    SetTreeNode child;
    child.value = static_cast<std::int32_t>(childValue);
    child.key = NodeKey(child.value, component);
    child.text = set.shortDesc;
    child.parent = static_cast<int>(index);
    tree.push_back(child);
    const size_t childIndex = tree.size() - 1;
    AddChildNodes(tree, childIndex, sets, choices, component);
    // The child's masks are complete only after its own subtree is built, so the union must follow
    // the recursive call. In this way the root ends up with the masks of the whole tree.
    tree[index].tickMask |= tree[childIndex].tickMask;
    tree[index].optionMask |= tree[childIndex].optionMask;
  }
}

bool IsTicked(const SetEntry& entry) { return entry.state == SetEntryState::Ticked; }

// The names come in the order of `sets`, not in bit order.
std::string JoinedSetNames(const std::vector<SetRow>& sets, std::int32_t flags) {
  std::string text;
  for (const SetRow& set : sets) {
    if (!HoldsFlag(flags, set.flag)) continue;
    if (!text.empty()) text += "+";
    text += set.name;
  }
  return text;
}

std::string StorageRefusalText(const std::string& entryText) {
  return "The storage process sets STGTSS, NST and STK represent disjoint types of storage processes, "
         "and so at most one of the STGTSS, NST and STK checkboxes can be checked concurrently.\n\n"
         "If you want to specify storage process '" +
         entryText + "', please first uncheck whichever of the other two storage process checkboxes is checked.";
}

bool IsChosenEntryOf(const std::vector<SetEntry>& entries, std::int32_t flag) {
  const std::string key = SetEntryKey(flag);
  return std::any_of(entries.begin(), entries.end(),
                     [&](const SetEntry& each) { return each.key == key && each.state == SetEntryState::Chosen; });
}

std::optional<RefusedTick> RefusalOfTick(const std::vector<SetEntry>& entries, const SetEntry& entry,
                                         const SetListRules& rules) {
  if (rules.storageProcessSets &&
      modNewProcessTIMES::IsStorageProcessSetKey(rules.storageProcessSetFlags, entry.key)) {
    std::vector<std::string> ticked;
    // The clicked entry is still Empty at this point, so the list holds only the boxes ticked
    // before the click.
    for (const SetEntry& each : entries)
      if (IsTicked(each)) ticked.push_back(each.key);
    if (modNewProcessTIMES::AnyStorageProcessSetChecked(rules.storageProcessSetFlags, ticked))
      return RefusedTick{StorageRefusalText(entry.text), "At most one of NST, STGTSS, STK checkboxes can be checked"};
  }
  if (rules.yniteFlag != 0 && IsChosenEntryOf(entries, rules.yniteFlag))
    return RefusedTick{"The YBAS checkbox is not appropriate when the YNITE radio button is selected.", ""};
  return std::nullopt;
}

}  // namespace

// For 13 (8 + 4 + 1), n = 1 gives 8 and n = 2 gives 12. A value with fewer than n bits gives all
// of them, and zero gives 0. The sign bit is not looked at.
std::int32_t HighestFlagBits(std::int32_t value, int n) {
  std::int32_t sum = 0;
  for (int bit = 30; bit >= 0 && n > 0; --bit) {
    const std::int32_t flag = std::int32_t{1} << bit;
    if (value & flag) {
      sum += flag;
      --n;
    }
  }
  return sum;
}

// Clearing the lowest set bit leaves nothing only when there was just one: 8 & 7 is 0, but 12 & 11
// is 8. The test for a positive value excludes 0 and keeps the subtraction from overflowing.
bool IsPowerOfTwo(std::int32_t value) { return value > 0 && (value & (value - 1)) == 0; }

// With root 1, a current flag of 13 gives 12, while 1 stays 1 instead of becoming 0.
std::int32_t CurrentFlagWithoutRootUnlessOnlyRoot(std::int32_t current, std::int32_t root) {
  return current == root ? current : current & ~root;
}

// With root 1, a flag of 5 counts as single, as only 4 is left without the root, but 13 does not,
// as 8 and 4 are left.
bool IsSingleSetSelection(std::int32_t current, std::int32_t root) {
  return HighestFlagBits(current) == HighestFlagBits(root) ||
         IsPowerOfTwo(CurrentFlagWithoutRootUnlessOnlyRoot(current, root));
}

std::string NodeKey(std::int32_t value, const std::string& component) { return std::to_string(value) + component; }

std::string SetEntryKey(std::int32_t flag) { return std::to_string(flag) + "GF"; }

std::int32_t FlagOfKey(const std::string& key) {
  std::int64_t value = 0;
  for (char c : key) {
    // Stopping once the value has passed INT32_MAX keeps a long run of digits from overflowing 64
    // bits; the result is then capped. A key without leading digits gives 0.
    if (!std::isdigit(static_cast<unsigned char>(c)) || value > INT32_MAX) break;
    value = value * 10 + (c - '0');
  }
  return static_cast<std::int32_t>(std::min<std::int64_t>(value, INT32_MAX));
}

SetTree BuildSetTree(const std::vector<SetRow>& sets, const std::vector<SetChoiceRow>& choices,
                     const std::string& component) {
  SetTree tree;
  if (choices.empty()) return tree;
  SetTreeNode root;
  // The first row has the lowest FlagsSelected, which makes it the root.
  root.value = choices.front().flagsSelected;
  root.key = NodeKey(root.value, component);
  if (const SetRow* set = SetOfFlag(sets, HighestFlagBits(root.value))) root.text = set->shortDesc;
  tree.push_back(root);
  AddChildNodes(tree, 0, sets, choices, component);
  return tree;
}

std::int32_t RootFlag(const SetTree& tree) { return tree.empty() ? 0 : tree.front().value; }

// Nodes 9 and 11 share the highest bit 8, so that bit alone does not tell them apart. Their two
// highest bits do: 9 against 10.
bool IncludeParentApplies(const SetTree& tree, std::int32_t value) {
  const std::int32_t highest = HighestFlagBits(value);
  return std::count_if(tree.begin(), tree.end(),
                       [highest](const SetTreeNode& node) { return HighestFlagBits(node.value) == highest; }) >= 2;
}

NodeForFlag FindNodeForFlag(const SetTree& tree, std::int32_t currentFlag) {
  NodeForFlag found;
  if (tree.empty()) return found;
  const std::int32_t offered = tree.front().tickMask | tree.front().optionMask;
  // With root 1 and offered sets 8 and 16, a flag of 13 loses the 8 and gives 5. A flag of 8 gives
  // 0, so the root flag is taken instead.
  const std::int32_t target = std::max(currentFlag & ~offered, RootFlag(tree));
  found.includeParentEnabled = IncludeParentApplies(tree, target);
  const bool single = IsPowerOfTwo(target);
  found.untickIncludeParent = single && found.includeParentEnabled;
  const int bits = single ? 1 : 2;
  // The first match in tree order wins. Target 4 matches node 5 by one bit; target 5 matches node
  // 5 by two. A target of three or more bits equals no two-bit sum, so `node` stays empty.
  for (size_t i = 0; i < tree.size(); ++i)
    if (HighestFlagBits(tree[i].value, bits) == target) {
      found.node = i;
      break;
    }
  return found;
}

SetListRules SetsFilterRules(bool timesFamily, const std::string& component, const std::vector<SetRow>& sets,
                             const std::array<std::int32_t, 3>& storageProcessSetFlags) {
  SetListRules rules;
  rules.storageProcessSets = timesFamily && component == "T";
  rules.storageProcessSetFlags = storageProcessSetFlags;
  // A name that is not among the sets leaves its flag at 0, which no offered entry has.
  if (!timesFamily && component == "W")
    for (const SetRow& set : sets) {
      if (set.name == "YNITE") rules.yniteFlag = set.flag;
      if (set.name == "YBAS") rules.ybasFlag = set.flag;
    }
  return rules;
}

std::vector<SetEntry> SetEntriesOfNode(const SetTreeNode& node, const std::vector<SetRow>& sets,
                                       std::int32_t currentFlag, const SetListRules& rules) {
  std::vector<SetEntry> entries;
  if (!node.hasMasks || (rules.branchesOfferNone && !node.leaf)) return entries;
  for (const SetRow& set : sets) {
    // The tick mask is tested first, so a set in both masks is offered as a tick box.
    if (HoldsFlag(node.tickMask, set.flag)) {
      const bool on = HoldsFlag(currentFlag, set.flag) || set.flag == rules.lockedTickFlag;
      entries.push_back({set.flag, SetEntryKey(set.flag), set.shortDesc, on ? SetEntryState::Ticked : SetEntryState::Empty});
    } else if (HoldsFlag(node.optionMask, set.flag)) {
      const bool on = HoldsFlag(currentFlag, set.flag);
      entries.push_back(
          {set.flag, SetEntryKey(set.flag), set.shortDesc, on ? SetEntryState::Chosen : SetEntryState::Unchosen});
    }
  }
  // This runs after the list is filled, because only then is it known that no option was in the
  // flag. It changes the entries alone; the flag follows when RecomputedFlag is called.
  if (rules.firstOptionByDefault &&
      std::none_of(entries.begin(), entries.end(), [](const SetEntry& e) { return e.state == SetEntryState::Chosen; })) {
    const auto first = std::find_if(entries.begin(), entries.end(),
                                    [](const SetEntry& e) { return e.state == SetEntryState::Unchosen; });
    if (first != entries.end()) first->state = SetEntryState::Chosen;
  }
  return entries;
}

std::int32_t RecomputedFlag(const std::vector<SetEntry>& entries, std::int32_t nodeValue, bool twoBits) {
  // For node 11 with a ticked set 16, one bit gives 8 + 16 = 24 and two bits give 10 + 16 = 26.
  // Lower bits of the node value are dropped. Or-ing keeps a set already among the node's bits
  // from counting twice.
  std::int32_t flag = HighestFlagBits(nodeValue, twoBits ? 2 : 1);
  for (const SetEntry& entry : entries)
    if (entry.state == SetEntryState::Ticked || entry.state == SetEntryState::Chosen) flag |= FlagOfKey(entry.key);
  return flag;
}

std::optional<RefusedTick> ClickSetEntry(std::vector<SetEntry>& entries, size_t index, const SetListRules& rules) {
  // An index outside the list throws std::out_of_range.
  SetEntry& entry = entries.at(index);
  switch (entry.state) {
    case SetEntryState::Empty:
      // The refusal is decided before the state changes, so a refused click leaves the list as it
      // was.
      if (auto refused = RefusalOfTick(entries, entry, rules)) return refused;
      entry.state = SetEntryState::Ticked;
      break;
    case SetEntryState::Ticked:
      if (rules.lockedTickFlag != 0 && entry.flag == rules.lockedTickFlag) return RefusedTick{rules.lockedTickText, ""};
      entry.state = SetEntryState::Empty;
      break;
    case SetEntryState::Unchosen:
      // Options exclude one another, so the previous choice is cleared before the new one is set.
      for (SetEntry& each : entries)
        if (each.state == SetEntryState::Chosen) each.state = SetEntryState::Unchosen;
      entry.state = SetEntryState::Chosen;
      // The counterpart of the refusal in RefusalOfTick: choosing YNITE clears a YBAS ticked
      // earlier, so the two do not end up on together.
      if (rules.yniteFlag != 0 && entry.flag == rules.yniteFlag)
        for (SetEntry& each : entries)
          if (each.key == SetEntryKey(rules.ybasFlag)) each.state = SetEntryState::Empty;
      break;
    case SetEntryState::Chosen:
      if (!rules.chosenOptionStays) entry.state = SetEntryState::Unchosen;
      break;
  }
  return std::nullopt;
}

std::string FilterDescription(const std::vector<SetRow>& sets, std::int32_t current, std::int32_t root,
                              const std::string& truePlural) {
  if (sets.empty()) return {};
  const std::int32_t withoutRoot = CurrentFlagWithoutRootUnlessOnlyRoot(current, root);
  if (IsSingleSetSelection(current, root)) {
    const std::int32_t rootBit = HighestFlagBits(root);
    // With root 3 and current 3, `withoutRoot` is 3, which is no single set's bit, so the root's
    // highest bit, 2, is looked up instead. If no set has the flag, the description is empty.
    const SetRow* set = SetOfFlag(sets, HighestFlagBits(current) == rootBit ? rootBit : withoutRoot);
    return set ? set->description : std::string();
  }
  return JoinedSetNames(sets, withoutRoot) + " " + truePlural + " (user defined)";
}

std::string SetNamesText(const std::vector<SetRow>& sets, std::int32_t current, std::int32_t root) {
  return JoinedSetNames(sets, CurrentFlagWithoutRootUnlessOnlyRoot(current, root));
}

}  // namespace selector
