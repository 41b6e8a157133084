// OK's checks in the general item dialog, in their order: every refusal with its exact message and
// the box it puts the focus on, the questions and what each reply does, and what passes. A refused
// OK writes nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "item_ok_fixture.h"
#include "timeslices/every_region_items.h"

namespace {

using itemdialogtest::ItemOkTest;
using itemdialogtest::kCRLF;
using itemdialogtest::OkControl;
using ui::Answer;

using Change = std::function<void(ItemOkTest&)>;

// The title is empty unless the case gives one, and the default button is left at whatever
// ui::Message itself starts with. ExpectMessages compares both, so a message that gains a title
// fails the case.
ui::Message Info(const std::string& text, const std::string& title = {}) {
  return {text, title, ui::Buttons::OK, ui::Icon::Information};
}
ui::Message Warning(const std::string& text) { return {text, "", ui::Buttons::OK, ui::Icon::Exclamation}; }
// A default button of 1 is the first button. The questions about changes that reach other
// scenarios pass 2, which with OKCancel is Cancel.
ui::Message Question(const std::string& text, ui::Buttons buttons, ui::Icon icon = ui::Icon::Question,
                     int defaultButton = 1) {
  return {text, "", buttons, icon, defaultButton};
}

// The arguments of Open in its order, kept as data so that a case can be a row of a table. A New
// leaves item and listed empty. A Copy such as ELC, BASE, S1 takes the item listed in BASE while
// S1 is edited.
struct Opened {
  std::string component;
  std::int32_t mode;
  std::string item, listed, edit, region = "REGION1";
};

// Each case goes the same way: Open sets the dialog up, a Change acts as the user, Press answers
// the messages and clicks OK, and ExpectMessages compares what was shown. The view, state, prompt
// and database come from the base fixture and are shared by the cases of one test, so a case has
// to leave the database as it found it.
class ItemOkChecks : public ItemOkTest {
 public:
  // Returns the typing as a function instead of doing it, because the tables of cases are built
  // before any dialog is open. A node of 0 picks no node, which suits Edit and Copy, where the
  // item is already there.
  Change Typed(std::string name, std::string description, std::int32_t node = 0) {
    // Captured by copy: the parameters are gone by the time the case runs.
    return [=](ItemOkTest& t) {
      t.view.name = name;
      t.view.description = description;
      // The downcast holds because the tests pass *this, which is an ItemOkChecks or derives from
      // it.
      if (node) static_cast<ItemOkChecks&>(t).Choose(node);
    };
  }
  // OK with the replies: whether it wrote, the messages shown in order; a refusal changed nothing.
  bool Press(const std::vector<Answer>& replies, std::vector<ui::Message>& shown) {
    // Drops what earlier cases left in the prompt, since its whole list of messages is compared
    // afterwards.
    prompt.Clear();
    // The replies are queued before OK runs and are used up in this order, one for each message.
    for (const Answer reply : replies) prompt.Press(reply);
    const testsupport::TableDigests before = testsupport::DigestTables(Db());
    // An accepted OK does write, so it runs inside a transaction that is rolled back. The next row
    // of the table then starts from the same data.
    Db().BeginTrans();
    const bool wrote = OK();
    // Compared before the rollback, which would otherwise undo a stray write and hide it. An empty
    // string means that no table differs.
    if (!wrote) EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
    Db().Rollback();
    shown = prompt.Messages();
    return wrote;
  }
  // Returns void because ASSERT_EQ needs that. A failed assertion leaves just this helper, and the
  // calling test goes on with its other checks, so the helper's own result can't be relied on
  // there.
  static void ExpectMessages(const std::vector<ui::Message>& shown, const std::vector<ui::Message>& expected) {
    // Stops on a different count before the loop can index past the end of the shorter list.
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(shown[i].text, expected[i].text);
      EXPECT_EQ(shown[i].title, expected[i].title);
      EXPECT_EQ(shown[i].buttons, expected[i].buttons);
      EXPECT_EQ(shown[i].icon, expected[i].icon);
      EXPECT_EQ(shown[i].defaultButton, expected[i].defaultButton);
    }
  }
};

// Shared by the three rows whose names fall just outside the ranges listed here, so the wording is
// kept in one place.
const std::string kInvalidStochastic =
    "Name for a Stochastic Item must be: S1 to S9 for STAGE, SW1-001 to SW9-300 for SWPAIR, W001 to W300 for SOW." +
    kCRLF + "Please specify a valid Name.";
// Ends the refusals for a name another component or time slice holds. The warning about a name
// declared in other scenarios has its own ending, with the advice to Copy or Move.
const std::string kDifferentName = kCRLF + kCRLF + "Please specify a different Name.";

// Every row expects exactly one message, a false result from OK and untouched tables. What differs
// is the message, the box that gets the focus and what is left in the description.
TEST_F(ItemOkChecks, EachRefusalShowsItsMessageAndFocusesTheBoxToCorrect) {
  struct Case {
    std::string name;
    Opened opened;
    Change change;
    ui::Message message;
    // Compared as a whole list, so an additional focus fails too. It is empty for the stochastic
    // refusals, which may not move the focus.
    std::vector<OkControl> focus;
    // Shows whether the description was changed by the time OK refused. Two rows differ from what
    // was typed: S1 turns an empty description into "Stage 1", and the refused rename of GAS puts
    // "natural gas" back in place of "gas two".
    std::string descriptionAfter;
  };
  // The stochastic names sit one step outside their ranges: W000 below W001, W301 above W300,
  // SW1-000 below SW1-001. S1 is a valid name but on the wrong node, so it gets a different
  // message. The name clashes then go by where the name is held: by another component in the
  // region, by the component in the edited scenario, which the message names, or in other
  // scenarios, which the warning lists.
  const std::vector<Case> cases = {
      {"stochastic W000", {"S", items::kNewItem, "", "", "BASE", "_GLOBAL"}, Typed("W000", "", 9),
       Info(kInvalidStochastic), {}, ""},
      {"stochastic W301", {"S", items::kNewItem, "", "", "BASE", "_GLOBAL"}, Typed("W301", "", 9),
       Info(kInvalidStochastic), {}, ""},
      {"stochastic SW1-000", {"S", items::kNewItem, "", "", "BASE", "_GLOBAL"}, Typed("SW1-000", "", 5),
       Info(kInvalidStochastic), {}, ""},
      {"stochastic S1 on the SOW node", {"S", items::kNewItem, "", "", "BASE", "_GLOBAL"}, Typed("S1", "", 9),
       Info("Stochastic Item has a valid Name, but with this Name its Set Memberships should be STAGE." + kCRLF +
            "Please either adjust the Name or the Set Memberships, as appropriate."),
       {}, "Stage 1"},
      {"another component's name in the region", {"E", items::kNewItem, "", "", "BASE"}, Typed("UC1", "new", 5),
       Info("UC1 is already being used in region REGION1 as a User Constraint Name." + kDifferentName),
       {OkControl::txtName}, "new"},
      {"another component's, declared in another scenario only", {"E", items::kNewItem, "", "", "BASE"},
       Typed("PX", "new", 5), Info("PX is already being used in region REGION1 as a Process Name." + kDifferentName),
       {OkControl::txtName}, "new"},
      {"the component's, declared in the edited scenario", {"E", items::kNewItem, "", "", "S1"},
       Typed("COAL", "new", 5),
       Info("COAL is already being used in region REGION1 and scenario S1 as a Commodity Name." + kDifferentName),
       {OkControl::txtName}, "new"},
      {"a Copy under another component's name", {"E", items::kCopyItem, "ELC", "BASE", "BASE"}, Typed("UC1", "new"),
       Info("UC1 is already being used in region REGION1 as a User Constraint Name." + kDifferentName),
       {OkControl::txtName}, "new"},
      {"declared only in other scenarios of the region", {"E", items::kNewItem, "", "", "BASE"},
       Typed("OIL", "new", 5),
       Warning("This Name is already being used as a Commodity name in Region REGION1 in Scenario(s) S1, S2!  Either "
               "enter another Name, or Copy/Move this Commodity from one of these Scenarios."),
       {OkControl::txtName}, "new"},
      {"Edit renaming onto another item of the region", {"E", items::kEditItem, "ELC", "BASE", "BASE"},
       Typed("OIL", "electricity"),
       Warning("This Name is already being used as a Commodity name in Region REGION1 in Scenario(s) S1, S2!  Either "
               "enter another Name, or Copy/Move this Commodity from one of these Scenarios."),
       {OkControl::txtName}, "electricity"},
      {"Edit outside BASE of an item BASE holds, restored", {"E", items::kEditItem, "GAS", "S1", "S1"},
       Typed("GAS2", "gas two"),
       Warning("Commodity GAS is also fully defined in the BASE scenario.  Changes to its Name/Description/Units in "
               "non-BASE scenario S1 are not allowed!  Initial Name, Description and Units will be restored."),
       {OkControl::txtName}, "natural gas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.opened.component, c.opened.mode, c.opened.item, c.opened.listed, c.opened.edit, c.opened.region);
    // Comes after Open, which fills the boxes from the item and would overwrite what was typed.
    c.change(*this);
    std::vector<ui::Message> shown;
    // One reply is enough, as a refusal shows a single box with an OK button.
    EXPECT_FALSE(Press({Answer::OK}, shown));
    ExpectMessages(shown, {c.message});
    EXPECT_EQ(view.focus, c.focus);
    EXPECT_EQ(view.description, c.descriptionAfter);
    EXPECT_FALSE(state->m_bAdded);
    // The region is remembered for later dialogs once all checks have passed, so a refusal must
    // leave the record blank.
    EXPECT_EQ(itemdialog::ProgramWideRecord().msRememberedRegion, "");
  }
}

// Here the outcome hangs on the replies. A row lists them next to the questions they answer, in
// the same order, so the first message belongs to the first reply.
TEST_F(ItemOkChecks, QuestionsGoOnPutBackOrStopAsTheRepliesSay) {
  struct Case {
    std::string name;
    Opened opened;
    Change change;
    std::vector<Answer> replies;
    std::vector<ui::Message> messages;
    // Expected both as the result of OK and as the state's added flag.
    bool writes;
    std::string nameAfter, descriptionAfter;
    // Defaults to no focus, so the rows that leave it out also check that no box was focused.
    std::vector<OkControl> focus = {};
  };
  // Cancel here doesn't end the matter: the restore question follows. Yes to that one brings
  // "natural gas" back and focuses the name, while No leaves "changed" in the box. Neither writes.
  const ui::Message inBaseAndOthers = Question(
      "Commodity GAS is fully defined in both the BASE and in non-BASE scenario(s) 'S1', 'S2'.  Changes to its "
      "Name/Description/Units in the BASE scenario will flow through to these non-BASE scenario(s), and to any results "
      "involving Commodity GAS ! Are you sure that you want to make these changes?",
      ui::Buttons::OKCancel, ui::Icon::Exclamation, 2);
  const ui::Message restore = Question("Restore initial Name, Description and Units?", ui::Buttons::YesNo);
  // Asked when a whole item is copied from BASE under its own name. A Move and a declaration-only
  // Copy pass without it, as two rows below check.
  const ui::Message redundant = Question(
      "Copying an entire Commodity from BASE to non-BASE scenario with the same Name is unusual and will create "
      "redundant data!  Are you sure that you want to perform this copy operation?",
      ui::Buttons::OKCancel, ui::Icon::Exclamation, 2);
  // Comes second, after the redundant-data question was accepted. OK replaces the typed
  // description with the origin's and goes on to write; Cancel keeps the typed one, refuses and
  // focuses the description.
  const ui::Message sameDescription = Question(
      "When copying/moving to a different scenario, if Name is unchanged, Description must correspond to existing "
      "Description.  Change Description so that it corresponds to existing Description and proceed with copy/move?",
      ui::Buttons::OKCancel);
  // The replies work the other way round here: Yes means the user wants to change the description,
  // so OK is refused, and No keeps it and writes.
  const ui::Message usedDescription = Question(
      "This Description is already being used for Commodity ELC in Region REGION1. Do you want to change the "
      "Description?",
      ui::Buttons::YesNo);
  const ui::Message confirmSets = Question("Confirm change of SET memberships?", ui::Buttons::OKCancel);
  const ui::Message restoreSets = Question("Restore initial SET memberships?", ui::Buttons::YesNo);
  // Builds the question about memberships for an item held in other scenarios. The note is empty
  // or a full sentence with its own trailing space, since it is placed directly before "Changes".
  const auto otherScenarios = [](std::string item, std::string list, std::string note) {
    return Question("Commodity " + item + " in region REGION1 is also fully defined in other scenario(s) " + list +
                        ". " + note +
                        "Changes to its Description/Set Memberships/Units will flow through to the other scenario(s)." +
                        kCRLF + kCRLF + "Are you sure that you want to make these changes?",
                    ui::Buttons::OKCancel, ui::Icon::Question, 2);
  };
  // Ticks the first entry of the set list, which alters the memberships of the item and nothing
  // else. The rows using it therefore get the questions about sets and not those about the
  // description.
  const Change tickFirstSet = [](ItemOkTest& t) { t.state->sets.lvSets_ItemClick(0); };
  // Leaves the name alone, so that the questions in these rows come from the description.
  const Change describe = [](ItemOkTest& t) { t.view.description = "changed"; };
  const Opened editGasInBase{"E", items::kEditItem, "GAS", "BASE", "BASE"};
  const Opened copyElcToS1{"E", items::kCopyItem, "ELC", "BASE", "S1"};
  // Most rows come in groups that open the same dialog and differ in the replies. Copying ELC from
  // BASE to S1 with a changed description shows the order: OK, OK writes with "electricity", while
  // OK, Cancel refuses and leaves "changed".
  const std::vector<Case> cases = {
      {"Edit in BASE of an item of other scenarios, OK", editGasInBase, describe, {Answer::OK}, {inBaseAndOthers},
       true, "GAS", "changed"},
      {"the same, Cancel and restore", editGasInBase, describe, {Answer::Cancel, Answer::Yes},
       {inBaseAndOthers, restore}, false, "GAS", "natural gas", {OkControl::txtName}},
      {"the same, Cancel without restoring", editGasInBase, describe, {Answer::Cancel, Answer::No},
       {inBaseAndOthers, restore}, false, "GAS", "changed"},
      {"Edit in S1 of an item of S2", {"E", items::kEditItem, "OIL", "S1", "S1"}, describe, {Answer::OK},
       {Question("Commodity OIL is fully defined in other non-BASE scenario(s) 'S2'.  Changes to its "
                 "Name/Description/Units in scenario S1 will flow through to these non-BASE scenario(s)!  Are you "
                 "sure that you want to make these changes?",
                 ui::Buttons::OKCancel, ui::Icon::Exclamation, 2)},
       true, "OIL", "changed"},
      {"Copy from BASE under the same name", copyElcToS1, [](ItemOkTest&) {}, {Answer::OK}, {redundant}, true, "ELC",
       "electricity"},
      {"the same, not copying", copyElcToS1, [](ItemOkTest&) {}, {Answer::Cancel}, {redundant}, false, "ELC",
       "electricity"},
      {"the same with a changed description: the origin's taken", copyElcToS1, describe, {Answer::OK, Answer::OK},
       {redundant, sameDescription}, true, "ELC", "electricity"},
      {"the same, keeping the changed description", copyElcToS1, describe, {Answer::OK, Answer::Cancel},
       {redundant, sameDescription}, false, "ELC", "changed", {OkControl::txtDescription}},
      {"Move is not asked", {"E", items::kMoveItem, "ELC", "BASE", "S1"}, [](ItemOkTest&) {}, {}, {}, true, "ELC",
       "electricity"},
      {"a declaration-only Copy is not asked", copyElcToS1, [](ItemOkTest& t) { t.state->m_bCopyDeclarationOnly = true; },
       {}, {}, true, "ELC", "electricity"},
      {"a description in use, changed", {"E", items::kNewItem, "", "", "BASE"}, Typed("NEWC", "electricity", 5),
       {Answer::Yes}, {usedDescription}, false, "NEWC", "electricity", {OkControl::txtDescription}},
      {"a description in use, kept", {"E", items::kNewItem, "", "", "BASE"}, Typed("NEWC", "electricity", 5),
       {Answer::No}, {usedDescription}, true, "NEWC", "electricity"},
      {"memberships of an item of no other scenario", {"E", items::kEditItem, "ELC", "BASE", "BASE"}, tickFirstSet,
       {Answer::OK}, {confirmSets}, true, "ELC", "electricity"},
      {"memberships declined, kept", {"E", items::kEditItem, "ELC", "BASE", "BASE"}, tickFirstSet,
       {Answer::Cancel, Answer::No}, {confirmSets, restoreSets}, false, "ELC", "electricity"},
      {"memberships of an item of other scenarios", editGasInBase, tickFirstSet, {Answer::OK},
       {otherScenarios("GAS", "'S1', 'S2'", "")}, true, "GAS", "natural gas"},
      {"memberships in S1 of an item of BASE and S2, the note", {"E", items::kEditItem, "GAS", "S1", "S1"},
       tickFirstSet, {Answer::Cancel, Answer::Yes},
       {otherScenarios("GAS", "'BASE', 'S2'", "Note that one of these other scenario(s) is the BASE scenario. "),
        restoreSets},
       false, "GAS", "natural gas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.opened.component, c.opened.mode, c.opened.item, c.opened.listed, c.opened.edit, c.opened.region);
    c.change(*this);
    std::vector<ui::Message> shown;
    // The result has to match in both directions: a row that should write fails when OK refuses,
    // and the reverse.
    EXPECT_EQ(Press(c.replies, shown), c.writes);
    ExpectMessages(shown, c.messages);
    EXPECT_EQ(view.name, c.nameAfter);
    EXPECT_EQ(view.description, c.descriptionAfter);
    EXPECT_EQ(view.focus, c.focus);
    // The flag is held in memory, so it still tells of the write after Press has rolled the
    // database back.
    EXPECT_EQ(state->m_bAdded, c.writes);
  }
}

// ELC starts with flags 5, that is 1 + 4, and the click on the first set adds 64, giving 69.
// Declining the change and then answering Yes returns to 5; answering No keeps 69 in the dialog.
// Both replies refuse OK, so no transaction is needed here.
TEST_F(ItemOkChecks, DeclinedMembershipsAreRestoredOnlyOnYes) {
  for (const Answer restore : {Answer::Yes, Answer::No}) {
    Open("E", items::kEditItem, "ELC", "BASE", "BASE");
    state->sets.lvSets_ItemClick(0);
    prompt.Clear();
    prompt.Press(Answer::Cancel).Press(restore);
    EXPECT_FALSE(OK());
    // The flags are worked out again from the ticks before they are read, so the check sees the
    // tree as it stands after the replies.
    state->sets.CalculateGroupFlags();
    EXPECT_EQ(state->sets.GroupFlags(), restore == Answer::Yes ? 5 : 5 | 64);
  }
}

TEST_F(ItemOkChecks, BrowseClosesAtOnceAndADatabaseErrorKeepsTheDialogOpen) {
  Open("E", items::kBrowseItem, "ELC", "BASE", "BASE");
  // The result says that the dialog may close, not that something was written: the added flag
  // stays false.
  EXPECT_TRUE(OK());
  EXPECT_FALSE(state->m_bAdded);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{});

  Open("E", items::kNewItem, "", "", "BASE");
  Typed("NEWC", "new", 5)(*this);
  // Dropped after the dialog is open and the node is chosen, so the error arises inside OK. The
  // table is not put back, so nothing after this in the test may need the sets.
  Db().Execute("DROP TABLE tblSETS");
  prompt.Press(Answer::OK);
  EXPECT_FALSE(OK());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // A find at position 0 is a test for a prefix. The rest of the text comes from the database and
  // is left out of the check, but it is printed on failure.
  EXPECT_EQ(prompt.Messages()[0].text.rfind("Unexpected error in frmAddItem::cmdOK_Click: ", 0), 0u)
      << prompt.Messages()[0].text;
  EXPECT_FALSE(state->m_bAdded);
}

// A New in REGION2 sets the remembered region, and an Edit in REGION1 after it must not replace
// it.
TEST_F(ItemOkChecks, NewCopyAndMoveRememberTheirRegionOnceEveryCheckPassed) {
  Open("E", items::kNewItem, "", "", "BASE", "REGION2");
  Typed("NEWC", "new", 5)(*this);
  Db().BeginTrans();
  EXPECT_TRUE(OK());
  Db().Rollback();
  // The record lives in the program and not in the database, so the rollback before this line
  // doesn't touch it.
  EXPECT_EQ(itemdialog::ProgramWideRecord().msRememberedRegion, "REGION2");
  Open("E", items::kEditItem, "ELC", "BASE", "BASE");
  // Gives Edit something to write that raises no question, as no replies are queued.
  view.comment = "a comment";
  Db().BeginTrans();
  EXPECT_TRUE(OK());
  Db().Rollback();
  EXPECT_EQ(itemdialog::ProgramWideRecord().msRememberedRegion, "REGION2");
}

// The other family's time slices: every region at once, their length, and a 4-character Season
// outside ZY refused while a slice of ZY passes.
class OtherFamilyTimeSlices : public ItemOkChecks {
 protected:
  // The base goes first, because the database and settings used below are its own. Removing the W
  // items leaves the slice a test adds itself as the one slice name that can clash.
  void SetUp() override {
    ItemOkChecks::SetUp();
    modMARKAL_TIMES::SetModelFamily(settings.Family, true);
    Db().Execute("DELETE FROM tblITEMS WHERE Component = 'W'");
  }
  // Sets the flag together with the level flags that go with it. Both belong to the model, which
  // outlives a single case, so the test clears both after each row.
  void FlexTSLAware() {
    TheModel().Flags.FlexTSLAware = true;
    TheModel().OtherFamilyTimeSliceLevelFlags = {2, 4, 8, 32, 64};
  }
};

TEST_F(OtherFamilyTimeSlices, NamesAreFreeInEveryRegionAndShortOutsideZY) {
  const std::string tooLong =
      "Name is restricted to 3 characters, and Description is restricted to 40 characters, for both Season (Z) and "
      "Time of Day (Y) timeslices. Please shorten the Name and/or Description.";
  const std::string title = "Name/Description too long for Season/Time of Day Timeslice";
  // Asserted, because the WIN row below rests on this slice being present. It is added to all
  // regions, which is why the refusal for WIN names no region while the one for ELC names REGION1.
  ASSERT_TRUE(modNewTimeSlice::AddNewTimeSliceItemToAllRegions(prompt, Db(), core::IsTimesFamily(settings.Family),
                                                               "WIN", "Winter", 3, ""));
  struct Case {
    std::string name, description;
    std::int32_t node;
    bool flexTSLAware;
    std::vector<ui::Message> messages;
    std::vector<OkControl> focus;
  };
  // SUMR has four characters where three are allowed, and 41 letters exceed the 40 of the
  // description; the focus goes to the box at fault. The last two rows choose the same node 5 with
  // four-character names: SUMR is refused without FlexTSLAware, and SU-D passes with it.
  const std::vector<Case> cases = {
      {"ELC", "a slice", 3, false,
       {Info("ELC is already being used in region REGION1 as a Commodity Name." + kDifferentName)},
       {OkControl::txtName}},
      {"WIN", "a slice", 3, false, {Info("WIN is already being used as a TimeSlice Name." + kDifferentName)},
       {OkControl::txtName}},
      {"SUMR", "Summer", 3, true, {Info(tooLong, title)}, {OkControl::txtName}},
      {"SUM", std::string(41, 's'), 3, true, {Info(tooLong, title)}, {OkControl::txtDescription}},
      {"SUMR", "outside FlexTSLAware every slice is held", 5, false, {Info(tooLong, title)}, {OkControl::txtName}},
      {"SU-D", "a slice of ZY", 5, true, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.description);
    // Set before Open, so the dialog is opened with the flags the case asks for.
    if (c.flexTSLAware) FlexTSLAware();
    Open("W", items::kNewItem, "", "", "BASE");
    Typed(c.name, c.description, c.node)(*this);
    std::vector<ui::Message> shown;
    // Gives one OK for each expected message, and expects a write exactly when the row expects
    // none.
    EXPECT_EQ(Press(std::vector<Answer>(c.messages.size(), Answer::OK), shown), c.messages.empty());
    ExpectMessages(shown, c.messages);
    EXPECT_EQ(view.focus, c.focus);
    // Without this reset the fifth row, which needs the flag off, would run with what the rows
    // before it switched on.
    TheModel().Flags.FlexTSLAware = false;
    TheModel().OtherFamilyTimeSliceLevelFlags = {};
  }
}

}  // namespace
