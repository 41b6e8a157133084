// The general item dialog's state without its window: what BeforeShow loads per mode, the set
// rules, and the enabling of OK.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/open_model.h"
#include "core/settings.h"
#include "database/component_lookups.h"
#include "database/global_variables.h"
#include "database/model_family.h"
#include "itemdialogs/general/add_item_state.h"
#include "scenarios/selection/selection.h"

namespace {

using itemdialog::AddItemState;
using itemdialog::OkInputs;
using selector::SetEntryState;

// Two regions, BASE and S1: commodities with and without a comment, one whose flags name no
// node, a true and a false commodity group, a constraint and a stochastic item.
class AddItemStateTest : public coretest::HandedModelTest {
 protected:
  // The rows go in before OpenModel, and the lookups are loaded from the opened model afterwards.
  // ELC carries flags 69 (5 + 64) in BASE but 5 in S1, so a test can tell which scenario's row was
  // read.
  void SetUp() override {
    HandedModelTest::SetUp();
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    model.Region("REGION2")
        .Scenario("S1")
        .Item("REGION1", "E", "ELC", 5 | 64, "electricity")
        .Item("REGION1", "E", "ELC", 5, "electricity", "S1")
        .Item("REGION2", "E", "ELC", 5, "electricity two")
        .Item("REGION1", "E", "DEMA", 3, "demand")
        .Item("REGION1", "E", "ODD", 2, "no node")
        .Item("REGION1", "D", "TCG", 3, "true group")
        .Item("REGION1", "D", "PCG", 5, "predefined group")
        .Item("REGION1", "C", "UC1", 1 | 2, "constraint")
        .Item("_GLOBAL", "S", "S2", 3, "stage 2");
    // Only ELC of REGION1 in BASE gets a comment; the line break inside it shows that the text is
    // carried over whole.
    model.Db().Execute(
        "INSERT INTO tblItemsComments (ScenarioName, Item, Region, Comment) VALUES ('BASE', 'ELC', 'REGION1', ?)",
        {dao::Value("first line\r\nsecond")});
    OpenModel();
    basGlob::LoadComponentLookups(TheModel());
    basGlob::SetUnitKindSetFlags(TheModel());
    // With BASE as the edited scenario, copying or moving from BASE stays within one scenario,
    // while S1 is a different origin.
    selection.SetEditScenarioName("BASE");
  }

  // BeforeShow's data steps as the window runs them.
  void Prepare(AddItemState& state, const std::string& component, std::int32_t mode, const std::string& item = "",
               const std::string& region = "", const std::string& scenario = "") {
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on with a
    // state that was not prepared.
    ASSERT_TRUE(state.BeforeShow(Db(), component, item, region, scenario, mode, 0));
    // New items and default units have no item row to read. The set tree comes last, since its
    // first selection depends on the flags just loaded.
    if (mode != items::kNewItem && mode != items::kEditDefaultUnits) state.ReadItem(Db());
    state.PopulateSetTree();
  }
  // Gives the key of the selected node, or an empty string when no node is selected. Keys are
  // flags followed by the component letter, such as 5E.
  static std::string Selected(const AddItemState& state) {
    const auto node = state.sets.SelectedNode();
    return node ? state.sets.Tree()[*node].key : "";
  }
  // Finds a node by key, because tvSets_NodeClick takes a position. A missing key is recorded as a
  // failure and yields 0, so the test carries on with the first node instead of stopping.
  static size_t Node(const AddItemState& state, const std::string& key) {
    for (size_t i = 0; i < state.sets.Tree().size(); ++i)
      if (state.sets.Tree()[i].key == key) return i;
    ADD_FAILURE() << "no node " << key;
    return 0;
  }
  // Positions of entries depend on the leaf selected, so look one up again after each node click
  // instead of keeping it. A missing flag fails the test and yields 0.
  static size_t Entry(const AddItemState& state, std::int32_t flag) {
    for (size_t i = 0; i < state.sets.Entries().size(); ++i)
      if (state.sets.Entries()[i].flag == flag) return i;
    ADD_FAILURE() << "no entry " << flag;
    return 0;
  }
  static SetEntryState StateOf(const AddItemState& state, std::int32_t flag) {
    return state.sets.Entries()[Entry(state, flag)].state;
  }

  core::Settings settings;  // of the TIMES family
  scenarios::Selection selection;  // BASE editable
};

TEST_F(AddItemStateTest, BeforeShowLoadsTheItemOfEachMode) {
  struct Case {
    std::int32_t mode;
    std::string component, item, region, scenario;
    // The flags as loaded, before a node is matched. They can differ from the flags after
    // selection: ODD loads 2, matches no node and ends with 0.
    std::int32_t iniFlags;
    std::string node, description, comment;
    std::int32_t flags;  // m_lGroupFlags after the first selection
  };
  // Copying puts this line ahead of the origin's comment. The move of DEMA, which has no comment,
  // expects an empty text without it.
  const std::string note = "(Copy of comment for Commodity ELC in region REGION1 in scenario BASE follows)\r\n";
  // A new commodity starts without a node, while a new constraint starts at 1C and a new group at
  // 3D. For existing items the node matches part of the flags and the rest is kept: ELC's 69
  // selects 5E and stays 69, and UC1's 3 selects 1C and stays 3.
  for (const Case& c : std::vector<Case>{
           {items::kNewItem, "E", "", "", "", 0, "", "", "", 0},
           {items::kNewItem, "C", "", "", "", 0, "1C", "", "", 1},
           {items::kNewItem, "D", "", "", "", 0, "3D", "", "", 3},
           {items::kEditItem, "E", "ELC", "REGION1", "BASE", 69, "5E", "electricity", "first line\r\nsecond", 69},
           {items::kEditItem, "E", "ELC", "REGION1", "S1", 5, "5E", "electricity", "", 5},
           {items::kBrowseItem, "E", "DEMA", "REGION1", "BASE", 3, "3E", "demand", "", 3},
           {items::kEditItem, "E", "ODD", "REGION1", "BASE", 2, "", "no node", "", 0},
           {items::kEditItem, "C", "UC1", "REGION1", "BASE", 3, "1C", "constraint", "", 3},
           {items::kCopyItem, "E", "ELC", "REGION1", "BASE", 69, "5E", "electricity", note + "first line\r\nsecond", 69},
           {items::kMoveItem, "E", "DEMA", "REGION1", "BASE", 3, "3E", "demand", "", 3},
           // The commodity-group rule refuses the dialog's own choice of another node too.
           {items::kEditItem, "D", "PCG", "REGION1", "BASE", 5, "", "predefined group", "", 0},
           {items::kEditItem, "S", "S2", "_GLOBAL", "BASE", 3, "3S", "stage 2", "", 3},
       }) {
    SCOPED_TRACE(c.component + " " + std::to_string(c.mode) + " " + c.item + " " + c.scenario);
    AddItemState state(prompt, TheModel(), selection, settings.Family);
    Prepare(state, c.component, c.mode, c.item, c.region, c.scenario);
    EXPECT_EQ(state.m_lIniGroupFlags, c.iniFlags);
    EXPECT_EQ(Selected(state), c.node);
    EXPECT_EQ(state.m_sDescription, c.description);
    const bool copy = c.mode == items::kCopyItem || c.mode == items::kMoveItem;
    // Copy and move deliver the comment through CopiedComment, the other modes through
    // InitialComment, so each mode is checked where it puts its text.
    EXPECT_EQ(copy ? state.CopiedComment() : state.InitialComment(), c.comment);
    EXPECT_EQ(state.Result().m_lGroupFlags, c.flags);
    // Loading by itself must not mark an item as added.
    EXPECT_FALSE(state.m_bAdded);
  }
}

TEST_F(AddItemStateTest, EditDefaultUnitsReadsItsOwnTreeAndModeFiveIsRefused) {
  AddItemState units(prompt, TheModel(), selection, settings.Family);
  Prepare(units, "C", items::kEditDefaultUnits);
  // This mode has a tree of its own: one node for constraints, selected from the start, and six
  // for commodities with none selected.
  ASSERT_EQ(units.sets.Tree().size(), 1u);
  EXPECT_EQ(Selected(units), "1C");
  EXPECT_TRUE(units.sets.Entries().empty());  // the item dialogs' tree would offer three ticks here
  AddItemState energy(prompt, TheModel(), selection, settings.Family);
  Prepare(energy, "E", items::kEditDefaultUnits);
  EXPECT_EQ(energy.sets.Tree().size(), 6u);
  EXPECT_EQ(Selected(energy), "");

  AddItemState refused(prompt, TheModel(), selection, settings.Family);
  // The answer has to be set up before the call that shows the message, here as in the tests
  // below.
  prompt.Press(ui::Answer::OK);
  // kCopyFromLibrary is the mode 5 named in the message. BeforeShow reports it and returns false
  // instead of preparing the dialog.
  EXPECT_FALSE(refused.BeforeShow(Db(), "E", "", "", "", items::kCopyFromLibrary, 0));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], "Error in frmAddItem.BeforeShow: bad value for nMode - 5");
}

// The boxes as they stand, and "Change to Local Technology".
OkInputs Boxes(std::string name, std::string description, std::string comment = "", bool localTechnology = false) {
  // Holds only what the user can type or tick. The sets and the units are read from the state
  // itself, so tests change those there.
  OkInputs in;
  in.name = std::move(name);
  in.description = std::move(description);
  in.comment = std::move(comment);
  in.localTechnologyTicked = localTechnology;
  return in;
}

TEST_F(AddItemStateTest, OkIsEnabledByModeAtAnEndNodeOnly) {
  // These are the boxes exactly as loaded for ELC in BASE. The edit cases depart from them in one
  // respect at a time, so each shows that this one change is enough to enable OK.
  const OkInputs elc = Boxes("ELC", "electricity", "first line\r\nsecond");
  struct Case {
    std::string what;
    std::int32_t mode;
    std::string component, item, scenario;
    OkInputs in;
    std::string node;  // a node clicked after loading
    bool enabled;
  };
  // A new item needs a leaf: 1E is a branch and refuses, 3E accepts. A single blank counts as a
  // name or description, and only the stochastic item may lack the latter. "Edit commented" leaves
  // the comment box empty, which differs from the loaded two lines and so counts as a change. An
  // unchanged copy is refused from BASE, where it would meet its own origin, but allowed from S1.
  for (const Case& c : std::vector<Case>{
           {"new without a node", items::kNewItem, "E", "", "", Boxes("NEW", "new"), "", false},
           {"new at a branch", items::kNewItem, "E", "", "", Boxes("NEW", "new"), "1E", false},
           {"new at a leaf", items::kNewItem, "E", "", "", Boxes("NEW", "new"), "3E", true},
           {"new without a description", items::kNewItem, "E", "", "", Boxes("NEW", ""), "3E", false},
           {"blanks count", items::kNewItem, "E", "", "", Boxes(" ", " "), "3E", true},
           {"stochastic without a description", items::kNewItem, "S", "", "", Boxes("S4", ""), "3S", true},
           {"edit unchanged", items::kEditItem, "E", "ELC", "BASE", elc, "", false},
           {"edit renamed", items::kEditItem, "E", "ELC", "BASE", Boxes("ELC2", "electricity", elc.comment), "", true},
           {"edit described", items::kEditItem, "E", "ELC", "BASE", Boxes("ELC", "Electricity", elc.comment), "", true},
           {"edit commented", items::kEditItem, "E", "ELC", "BASE", Boxes("ELC", "electricity"), "", true},
           {"edit other sets", items::kEditItem, "E", "ELC", "BASE", elc, "3E", true},
           {"edit local technology", items::kEditItem, "E", "ELC", "BASE",
            Boxes("ELC", "electricity", elc.comment, true), "", true},
           {"copy in the edited scenario", items::kCopyItem, "E", "ELC", "BASE", elc, "", false},
           {"copy under another name", items::kCopyItem, "E", "ELC", "BASE", Boxes("ELD", "electricity"), "", true},
           {"copy from another scenario", items::kCopyItem, "E", "ELC", "S1", elc, "", true},
           {"move in the edited scenario", items::kMoveItem, "E", "ELC", "BASE", elc, "", false},
           {"browse", items::kBrowseItem, "E", "ELC", "BASE", OkInputs(), "", true},
           {"default units unchanged", items::kEditDefaultUnits, "C", "", "", OkInputs(), "", false},
       }) {
    SCOPED_TRACE(c.what);
    AddItemState state(prompt, TheModel(), selection, settings.Family);
    Prepare(state, c.component, c.mode, c.item, c.item.empty() ? "" : "REGION1", c.scenario);
    // Clicked after loading, so it replaces the node the dialog chose; an empty key keeps the
    // loaded one.
    if (!c.node.empty()) state.sets.tvSets_NodeClick(Node(state, c.node));
    EXPECT_EQ(state.IsOKEnabled(c.in), c.enabled);
  }
}

TEST_F(AddItemStateTest, OkFollowsTheUnits) {
  AddItemState edit(prompt, TheModel(), selection, settings.Family);
  Prepare(edit, "E", items::kEditItem, "ELC", "REGION1", "BASE");
  const OkInputs elc = Boxes("ELC", "electricity", "first line\r\nsecond");
  // Nothing has changed yet, so OK is off. That makes the unit click below the one thing that can
  // turn it on.
  EXPECT_FALSE(edit.IsOKEnabled(elc));
  const auto& entries = edit.units.Row(itemdialog::kCommodityRow).Entries();
  // The combo's click takes a position, not a text, so the unit is looked up in the list first.
  // The same position serves the two dialogs below and relies on their commodity lists having the
  // same order.
  const int kt = static_cast<int>(std::find(entries.begin(), entries.end(), "Thousand tonnes") - entries.begin());
  edit.units.cboCommUnits_Click(TheModel(), kt);  // no process uses ELC: nothing is asked
  EXPECT_TRUE(edit.IsOKEnabled(elc));

  // A new commodity of a type without a default unit waits for one.
  Exec({"DELETE FROM tblUNITDEFAULTS WHERE Component = 'E' AND GroupFlags = 2"});
  // Built after the default unit is deleted, so that the state loads without one.
  AddItemState fresh(prompt, TheModel(), selection, settings.Family);
  Prepare(fresh, "E", items::kNewItem);
  fresh.sets.tvSets_NodeClick(Node(fresh, "3E"));
  // The name, the description and the leaf are all present; only the unit is lacking, and choosing
  // one enables OK.
  EXPECT_FALSE(fresh.IsOKEnabled(Boxes("NEW", "new")));
  fresh.units.cboCommUnits_Click(TheModel(), kt);
  EXPECT_TRUE(fresh.IsOKEnabled(Boxes("NEW", "new")));

  AddItemState defaults(prompt, TheModel(), selection, settings.Family);
  Prepare(defaults, "E", items::kEditDefaultUnits);
  defaults.sets.tvSets_NodeClick(Node(defaults, "5E"));
  // Selecting a subset changes nothing by itself. In this mode OK waits for a different unit, and
  // the empty boxes do not matter.
  EXPECT_FALSE(defaults.IsOKEnabled(OkInputs()));
  defaults.units.cboCommUnits_Click(TheModel(), kt);
  EXPECT_TRUE(defaults.IsOKEnabled(OkInputs()));
}

TEST_F(AddItemStateTest, TheCommodityGroupAndStochasticRules) {
  AddItemState group(prompt, TheModel(), selection, settings.Family);
  // There is no window here, so the test answers for it that the tree can be seen. It is set
  // before Prepare, which already fills the tree.
  group.treeVisible = [] { return true; };
  Prepare(group, "D", items::kNewItem);
  ASSERT_EQ(Selected(group), "3D");
  prompt.Press(ui::Answer::OK);
  // The click on 5D is refused with a message, and both the selection and the flags must be back
  // at 3D and 3 afterwards, not merely one of them.
  group.sets.tvSets_NodeClick(Node(group, "5D"));
  EXPECT_EQ(prompt.Messages().back().text,
            "On the CommGroup tab, True Commodity Group is the only allowable Set Membership for New/Copy/Edit.");
  EXPECT_EQ(prompt.Messages().back().title, "Only True Commodity Group is allowed");
  EXPECT_EQ(Selected(group), "3D");
  EXPECT_EQ(group.sets.GroupFlags(), 3);

  // Editing and copying a stochastic item refuse every click of the user; moving it accepts them.
  for (std::int32_t mode : {items::kEditItem, items::kCopyItem, items::kMoveItem}) {
    SCOPED_TRACE(mode);
    AddItemState stochastic(prompt, TheModel(), selection, settings.Family);
    Prepare(stochastic, "S", mode, "S2", "_GLOBAL", "BASE");
    ASSERT_EQ(Selected(stochastic), "3S");
    // Only moving leaves the sets open. An answer is set up just for the modes that show the
    // message.
    const bool refused = mode != items::kMoveItem;
    if (refused) prompt.Press(ui::Answer::OK);
    stochastic.sets.tvSets_NodeClick(Node(stochastic, "9S"));
    EXPECT_EQ(Selected(stochastic), refused ? "3S" : "9S");
    if (refused) {
      EXPECT_EQ(prompt.Messages().back().text,
                "Changes to Set Memberships are not allowed when Copying/Editing a Stochastic Item.");
      EXPECT_EQ(prompt.Messages().back().title, "Changes to Set Memberships not allowed");
    }
  }
}

TEST_F(AddItemStateTest, ALeafKeepsItsTicksAndChoosesOneOption) {
  // Turns 64 and 128 into options of leaf 3E, where one excludes the other. It has to run before
  // the state is prepared, because the tree is loaded then.
  Exec({"UPDATE tblCREATEITEM SET FlagsNext3 = 64 + 128 WHERE Component = 'E' AND FlagsSelected = 3"});
  AddItemState state(prompt, TheModel(), selection, settings.Family);
  Prepare(state, "E", items::kEditItem, "ELC", "REGION1", "BASE");
  EXPECT_EQ(StateOf(state, 64), SetEntryState::Ticked);
  // At leaf 5E the entry 8192 is a tick of its own, so it joins the flags without disturbing 64: 5
  // + 64 + 8192 = 8261.
  state.sets.lvSets_ItemClick(Entry(state, 8192));
  EXPECT_EQ(state.sets.GroupFlags(), 5 | 64 | 8192);
  state.sets.tvSets_NodeClick(Node(state, "3E"));
  EXPECT_EQ(StateOf(state, 8192), SetEntryState::Ticked);  // held over from the last leaf
  // The same flag plays another part here: 64 was a tick under 5E but is one of two options under
  // 3E, so it reads Chosen instead of Ticked.
  EXPECT_EQ(StateOf(state, 64), SetEntryState::Chosen);
  EXPECT_EQ(StateOf(state, 128), SetEntryState::Unchosen);
  // Choosing 128 drops 64, since options exclude each other, but leaves the tick 8192 alone: 3 +
  // 128 + 8192 = 8323.
  state.sets.lvSets_ItemClick(Entry(state, 128));
  EXPECT_EQ(StateOf(state, 64), SetEntryState::Unchosen);
  EXPECT_EQ(state.sets.GroupFlags(), 3 | 128 | 8192);
}

// The other family's time slices: YBAS (32) and YNITE (64) as a tick and an option of one leaf.
TEST_F(AddItemStateTest, TheOtherFamilysYniteAndYbasRulesOnlyWhereTheFlagsExist) {
  // Sets 32 up as a tick and 64 and 128 as options of leaf 3W, and adds the group rows that name
  // them. This comes before the states are built.
  Exec({"UPDATE tblCREATEITEM SET FlagsNext2 = 32, FlagsNext3 = 64 + 128 WHERE Component = 'W' AND FlagsSelected = 3",
        "INSERT INTO tblGROUPS (Component, [Group], Description, ShortDesc, Flag, GroupOrder, NewGroup) "
        "VALUES ('W', 'YBAS', 'YBAS', 'YBAS', 32, 90, 'YBAS'), ('W', 'YDAY', 'YDAY', 'YDAY', 128, 91, 'YDAY'), "
        "('W', 'YNITE', 'YNITE', 'YNITE', 64, 92, 'YNITE')"});
  // The family is shared by the whole program. SetUp puts it back to false before the next test of
  // this fixture.
  modMARKAL_TIMES::SetModelFamily(settings.Family, true);
  for (const bool flexible : {true, false}) {
    SCOPED_TRACE(flexible);
    TheModel().Flags.FlexTSLAware = flexible;
    // The rule needs its flags to exist: the first pass lists 32 and 64 among the levels, the
    // second has nothing but zeros. Both values are set on the shared model in each pass, so
    // nothing carries over.
    TheModel().OtherFamilyTimeSliceLevelFlags = flexible ? std::array<std::int32_t, 5>{2, 4, 8, 32, 64}
                                                         : std::array<std::int32_t, 5>{};
    AddItemState state(prompt, TheModel(), selection, settings.Family);
    Prepare(state, "W", items::kNewItem);
    state.sets.tvSets_NodeClick(Node(state, "3W"));
    state.sets.lvSets_ItemClick(Entry(state, 32));
    ASSERT_EQ(StateOf(state, 32), SetEntryState::Ticked);
    state.sets.lvSets_ItemClick(Entry(state, 64));  // choosing YNITE unticks YBAS
    // With the levels present, choosing 64 empties 32; without them the two live side by side.
    EXPECT_EQ(StateOf(state, 32), flexible ? SetEntryState::Empty : SetEntryState::Ticked);
    if (flexible) prompt.Press(ui::Answer::OK);
    // The second click on 32 ends at Empty in both passes, by different routes. In the first it is
    // refused with a message and stays Empty; in the second it is an ordinary click that removes
    // the tick.
    state.sets.lvSets_ItemClick(Entry(state, 32));
    EXPECT_EQ(StateOf(state, 32), SetEntryState::Empty);  // refused, or unticked
    if (flexible)
      EXPECT_EQ(prompt.Texts().back(),
                "The YBAS checkbox is not appropriate when the YNITE radio button is selected. It may be appropriate "
                "when the YDAY radio button is selected.");
    // Both passes therefore end at 3 + 64 = 67.
    EXPECT_EQ(state.sets.GroupFlags(), 3 | 64);
  }
  // One message over the two passes shows that the second, without the levels, asked nothing.
  EXPECT_EQ(prompt.Messages().size(), 1u);
}

TEST(AddItemStateHelpers, HighestFlagBitAndIsInList) {
  // Keeps only the highest bit: 13 is 8 + 4 + 1 and gives 8. Zero has no bit set and gives 1, and
  // the largest case is the highest bit of a positive 32-bit number.
  for (const auto& [value, bit] : std::vector<std::pair<std::int32_t, std::int32_t>>{
           {0, 1}, {1, 1}, {2, 2}, {13, 8}, {1073741824, 1073741824}})
    EXPECT_EQ(itemdialog::GetHighestFlagBit(value), bit) << value;
  const std::vector<std::string> list = {"A", "B", "C"};
  // The number says how many entries are searched from the front. "C" is third and so not found
  // among the first 2, and "b" is not found among 3 because case matters.
  EXPECT_TRUE(itemdialog::IsInList("B", 2, list));
  EXPECT_FALSE(itemdialog::IsInList("C", 2, list));
  EXPECT_FALSE(itemdialog::IsInList("b", 3, list));
}

}  // namespace
