/*
 * Runs the checks made when OK is pressed in the time slice dialog, for new, edited and copied
 * time slices. A test opens the dialog, types into it and queues the answers; the boxes are then
 * captured and ValidateTimeSlice decides. The outcome is read from its result, the messages asked,
 * the control last focused and the dialog's fields, since a refusal may also put back earlier
 * values. The answers must match the questions in number and order.
 */
#include <optional>

#include "core/item_dialog_mode.h"
#include "time_slice_dialog_test.h"

namespace {

using timeslices::DialogControl;
using timeslicetest::Names;
using ui::Answer;

class TimeSliceChecks : public timeslicetest::TimeSliceDialogTest {
 protected:
  // The base fixture runs first because the model extended here is its own. COA, described as
  // Coal, exists only as a commodity in REGION2, so the cases can show that names and descriptions
  // clash across component types and regions.
  void SetUp() override {
    TimeSliceDialogTest::SetUp();
    Opened().ComponentDescriptions.Add("E", "Commodity");
    model.Item("REGION2", "E", "COA", 5, "Coal");
  }
  // OK's capture, then the checks.
  bool Validate() {
    // Validation works on the captured fields rather than on the boxes, so without this step it
    // would judge older values.
    dialog.CaptureDialogState(false);
    return dialog.ValidateTimeSlice();
  }
  // Gives the last control focused, or nothing if validation moved no focus; the latter differs
  // from focusing the wrong control.
  std::optional<DialogControl> Focused() const {
    return view.focused.empty() ? std::nullopt : std::optional<DialogControl>(view.focused.back());
  }
};

TEST_F(TimeSliceChecks, NewTimeSlices) {
  // One new time slice and its expected outcome: answers are given in order, texts lists the
  // complete sequence of messages, and an empty focus means that no control was to be focused.
  struct Case {
    const char* what;
    bool same;
    const char* region;
    const char* level;
    const char* name;
    const char* description;
    std::vector<Answer> answers;
    Names texts;
    bool ok;
    std::optional<DialogControl> focus;
  };
  // Shared by the No and Yes cases below, which differ only in what follows this question.
  const std::string sameLevel =
      "The Name S is already being used for TimeSlice S in region REGION1, at the same TimeSlice Level.\r\nYou may "
      "use this Name for a TimeSlice in region REGION2. If you do the Description will be set to Summer and any "
      "changes you may have made to the Global TimeSlice Order will be disregarded.\r\n\r\nDo you wish to use this "
      "Name?";
  // The clashes build on S, a Seasonal time slice of REGION1 described as Summer. With same set,
  // its name is refused outright. Without it, REGION2 may reuse the name at the same level after a
  // Yes, but not at another level. Descriptions are compared with regard to letter case here:
  // Summer is refused for SU, summer passes without a question.
  const Case cases[] = {
      {"Annual level, description in small letters", false, "REGION1", "3W", "ANNUAL", "annual", {Answer::OK},
       {"For the Annual Level TimeSlice, the Name must be ANNUAL and the Description must be Annual.\r\nBut perhaps "
        "you mis-specified the TimeSlice Level?"},
       false, std::nullopt},
      {"a season named ANNUAL", false, "REGION1", "5W", "ANNUAL", "x", {Answer::OK},
       {"The Name ANNUAL is reserved for the Annual Level TimeSlice.\r\nPlease specify a different Name."}, false,
       DialogControl::Name},
      {"a season described Annual", false, "REGION1", "5W", "NS", "Annual", {Answer::OK},
       {"The Description Annual is reserved for the Annual Level TimeSlice.\r\nPlease specify a different "
        "Description."},
       false, DialogControl::Description},
      {"a season described ANNUAL passes, the description of ANNUAL kept", false, "REGION1", "5W", "NS", "ANNUAL",
       {Answer::No},
       {"This Description is already being used for TimeSlice ANNUAL in Region REGION1. Do you want to change the "
        "Description?"},
       true, std::nullopt},
      {"a commodity's name in another region", false, "REGION1", "5W", "COA", "x", {Answer::OK},
       {"The Name COA is already being used in region REGION2 as a Commodity Name.\r\n\r\nPlease specify a "
        "different Name."},
       false, DialogControl::Name},
      {"a commodity's description in another region", false, "REGION1", "5W", "NS", "Coal", {Answer::OK},
       {"The Description 'Coal' is already being used in region REGION2 as a Description for Commodity COA.\r\n\r\n"
        "Please specify a different Description."},
       false, DialogControl::Description},
      {"everywhere the same: a time slice's name", true, "REGION2", "5W", "S", "x", {Answer::OK},
       {"The Name S is already being used as a TimeSlice Name.\r\n\r\nPlease specify a different Name."}, false,
       DialogControl::Name},
      {"everywhere the same: a time slice's description", true, "REGION2", "5W", "NS", "Summer", {Answer::OK},
       {"The Description 'Summer' is already being used as a Description for TimeSlice S.\r\n\r\nPlease specify a "
        "different Description."},
       false, DialogControl::Description},
      {"per region: the same name at the same level, No", false, "REGION2", "5W", "S", "x",
       {Answer::No, Answer::OK}, {sameLevel, "Please specify a different Name."}, false, DialogControl::Name},
      {"per region: the same name at the same level, Yes", false, "REGION2", "5W", "S", "x", {Answer::Yes},
       {sameLevel}, true, std::nullopt},
      {"per region: the same name at another level", false, "REGION2", "9W", "S", "x", {Answer::OK},
       {"The Name S is already being used for TimeSlice S in region REGION1, at a different TimeSlice Level.\r\n"
        "Please specify a different Name, or specify a different TimeSlice Level."},
       false, DialogControl::Name},
      {"per region: another slice's description", false, "REGION2", "5W", "SU", "Summer", {Answer::OK},
       {"The Description Summer is already being used for TimeSlice S in region REGION1.\r\nPlease specify a "
        "different Description."},
       false, DialogControl::Description},
      {"per region: a description differing in letter case only", false, "REGION2", "5W", "SU", "summer", {}, {},
       true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Opened().Flags.SameTimeSlicesInEveryRegion = c.same;
    // The remembered region outlives a case, so it is emptied here; otherwise a refused case could
    // find the region left by an earlier one that passed.
    timeslices::RememberLastRegion("");
    NewSlice(c.region, c.level, c.name, c.description);
    // Focus moves and messages from opening and filling the dialog are dropped, so that the
    // comparisons below see validation alone.
    view.focused.clear();
    prompt.Clear();
    // Queued before validation, because the prompt needs its answers while the checks are running.
    for (const Answer answer : c.answers) prompt.Press(answer);
    EXPECT_EQ(Validate(), c.ok);
    EXPECT_EQ(prompt.Texts(), c.texts);
    EXPECT_EQ(Focused(), c.focus);
    // Only a New that passed is remembered.
    EXPECT_EQ(timeslices::LastRegion(), c.ok ? c.region : "");
  }
}

TEST_F(TimeSliceChecks, ReusingANameOfAnotherRegionTakesItsDescriptionAndDropsTheReordering) {
  NewSlice("REGION2", "5W", "S", "mine");
  // The order is S, W and then the new row, so the third row is the new one and moving it up puts
  // it before W. This gives the Yes below a reordering to discard.
  dialog.lvTimeSliceLevel_Click(3);
  dialog.cmdMoveUp_Click(0);
  prompt.Press(Answer::Yes);
  ASSERT_TRUE(Validate());
  // The description of the existing S replaces the captured value only; the box still shows what
  // was typed.
  EXPECT_EQ(dialog.msCurDescription, "Summer");
  EXPECT_EQ(view.description, "mine");
  // The order is global, and S already has its place in it, so the move made for the new row must
  // not survive.
  EXPECT_FALSE(dialog.GlobalOrderChanged());
}

// W of REGION1 is declared in BASE and HIGH; X only in HIGH and LOW.
class OtherScenarioChecks : public TimeSliceChecks {
 protected:
  // HIGH and LOW are created before the items that name them. W and X then cover the two
  // situations the edit checks tell apart: also declared in BASE, and declared in non-BASE
  // scenarios only.
  void SetUp() override {
    TimeSliceChecks::SetUp();
    model.Scenario("HIGH").Scenario("LOW");
    model.Item("REGION1", "W", "W", 5, "Winter", "HIGH");
    model.Item("REGION1", "W", "X", 5, "Extra", "HIGH").Item("REGION1", "W", "X", 5, "Extra", "LOW");
    // Leaves X without a declaration in BASE; with one, editing it in HIGH would be refused like W
    // instead of leading to the question about other scenarios.
    model.Db().Execute("DELETE FROM tblSETS WHERE ScenarioName = 'BASE' AND Item = 'X'");
  }
  // edited is the scenario that receives the changes, scenario the one whose row is opened. The
  // first is set before the dialog opens.
  void Edit(const std::string& edited, const std::string& item, const std::string& scenario) {
    selection.SetEditScenarioName(edited);
    Open(core::kEditItem, item, "REGION1", scenario);
  }
};

// Covers three outcomes for a changed name: refused because BASE has the time slice, confirmed or
// cancelled because other scenarios share it, and confirmed but then stopped by the name lookup.
TEST_F(OtherScenarioChecks, EditsReachingOtherScenarios) {
  // Not in a non-BASE scenario while BASE declares the slice too: the boxes show it as it was.
  Edit("HIGH", "W", "HIGH");
  TypeName("WW");
  TypeDescription("Cold");
  prompt.Press(Answer::OK);
  EXPECT_FALSE(Validate());
  EXPECT_EQ(prompt.Texts(), Names{"TimeSlice W is also fully defined in the BASE scenario.  Changes to its Name and "
                                  "Description in non-BASE scenario HIGH are not allowed!  Initial Name and "
                                  "Description will be restored."});
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(view.name, "W");
  EXPECT_EQ(view.description, "Winter");
  // Typing had renamed the marked row to WW, so putting back the name has to rename that row too.
  EXPECT_EQ(OrderShown(), (Names{"S", "*W"}));
  EXPECT_EQ(Focused(), DialogControl::Name);

  // Other non-BASE scenarios: Cancel, then the restore asked for.
  Edit("HIGH", "X", "HIGH");
  TypeName("XX");
  prompt.Clear();
  // Cancel declines the change and Yes accepts the restore offered next, which is why X is back in
  // the box although validation fails.
  prompt.Press(Answer::Cancel).Press(Answer::Yes);
  EXPECT_FALSE(Validate());
  EXPECT_EQ(prompt.Texts(), (Names{"TimeSlice X is fully defined in other non-BASE scenario(s) 'LOW'.  Changes to its "
                                   "Name/Description in scenario HIGH will flow through to these non-BASE "
                                   "scenario(s)!  Are you sure that you want to make these changes?",
                                   "Restore initial Name and Description?"}));
  // Cancel is the second button, so a bare Enter does not spread the change to other scenarios.
  EXPECT_EQ(prompt.Messages()[0].defaultButton, 2);
  EXPECT_EQ(view.name, "X");

  // BASE edited: OK goes on, and a name of the region is refused.
  Edit("BASE", "W", "BASE");
  TypeName("S");
  prompt.Clear();
  // The first OK accepts the effect on HIGH; the second only acknowledges that S is taken in
  // REGION1.
  prompt.Press(Answer::OK).Press(Answer::OK);
  EXPECT_FALSE(Validate());
  EXPECT_EQ(prompt.Texts(),
            (Names{"TimeSlice W is fully defined in both the BASE and in non-BASE scenario(s) 'HIGH'.  Changes to its "
                   "Name/Description in the BASE scenario will flow through to these non-BASE scenario(s), and to any "
                   "results involving TimeSlice W ! Are you sure that you want to make these changes?",
                   "This Name is already being used as TimeSlice name in Region REGION1 in Scenario(s) BASE!  Either "
                   "enter another Name, or Copy/Move this TimeSlice from one of these Scenarios."}));
  EXPECT_EQ(Focused(), DialogControl::Name);
  // Cancel and No: refused, the boxes as typed.
  prompt.Clear();
  // The dialog has not been reopened, so S is still in the box and the question about HIGH comes
  // again before the name lookup is reached.
  prompt.Press(Answer::Cancel).Press(Answer::No);
  EXPECT_FALSE(Validate());
  EXPECT_EQ(view.name, "S");
}

TEST_F(OtherScenarioChecks, Copies) {
  // From BASE into HIGH under its own name, the description changed: put back.
  selection.SetEditScenarioName("HIGH");
  Open(core::kCopyItem, "S", "REGION1", "BASE");
  TypeDescription("Hot");
  // The first OK accepts the redundant copy. The second lets the description Hot be replaced by
  // the existing Summer, and so the copy passes.
  prompt.Press(Answer::OK).Press(Answer::OK);
  EXPECT_TRUE(Validate());
  EXPECT_EQ(prompt.Texts(),
            (Names{"Copying an entire TimeSlice from BASE to non-BASE scenario with the same Name is unusual and will "
                   "create redundant data!  Are you sure that you want to perform this copy operation?",
                   "When copying/moving to a different scenario, if Name is unchanged, Description must correspond to "
                   "existing Description.  Change Description so that it corresponds to existing Description and "
                   "proceed with copy/move?"}));
  EXPECT_EQ(dialog.msCurDescription, "Summer");
  // A copy that passes remembers its region, unlike the edit at the end of the next test.
  EXPECT_EQ(timeslices::LastRegion(), "REGION1");
  prompt.Clear();
  // Only one answer is needed: cancelling the first question ends validation before the
  // description is looked at.
  prompt.Press(Answer::Cancel);
  EXPECT_FALSE(Validate());

  // Within BASE under another name: the name lookup, then the description lookup.
  selection.SetEditScenarioName("BASE");
  // Source and target are both BASE, so no question about scenarios comes up and only the lookups
  // remain.
  Open(core::kCopyItem, "W", "REGION1", "BASE");
  TypeName("W2");
  TypeDescription("Summer");
  prompt.Clear();
  // Yes means going back to change the description, so it fails and focuses that box. The No
  // further down keeps the shared description and passes.
  prompt.Press(Answer::Yes);
  EXPECT_FALSE(Validate());
  EXPECT_EQ(prompt.Texts(), Names{"This Description is already being used for TimeSlice S in Region REGION1. Do you "
                                  "want to change the Description?"});
  EXPECT_EQ(Focused(), DialogControl::Description);
  prompt.Clear();
  prompt.Press(Answer::No);
  EXPECT_TRUE(Validate());
}

TEST_F(OtherScenarioChecks, AChangedLevelIsConfirmedOrPutBack) {
  Edit("BASE", "W", "BASE");
  dialog.CaptureDialogState(false);
  // Other scenarios declare W: their question; then the level, its order and its parents come back.
  dialog.mlCurGroupFlags = 9;
  // Order and parents are emptied so that finding them filled below proves that the restore
  // rebuilt them.
  dialog.order.Clear();
  dialog.parents = {};
  // As with names, Cancel declines the change and Yes to the next question puts the old state
  // back: flags 9 return to 5, with level "5W" selected again.
  prompt.Press(Answer::Cancel).Press(Answer::Yes);
  EXPECT_FALSE(dialog.ValidateTimeSlice());
  EXPECT_EQ(prompt.Texts(),
            (Names{"TimeSlice W in region REGION1 is also fully defined in other scenario(s) 'HIGH'. Changes to its Set "
                   "Memberships will flow through to the other scenario(s).\r\n\r\nAre you sure that you want to make "
                   "these changes?",
                   "Restore initial SET memberships?"}));
  EXPECT_EQ(dialog.mlCurGroupFlags, 5);
  EXPECT_EQ(SelectedLevel(), "5W");
  EXPECT_EQ(OrderShown(), (Names{"S", "*W"}));
  EXPECT_EQ(ParentNames(), Names{"ANNUAL"});

  // A slice no other scenario declares: the short question; OK lets the change pass.
  Open(core::kEditItem, "S", "REGION1", "BASE");
  dialog.CaptureDialogState(false);
  dialog.mlCurGroupFlags = 9;
  prompt.Clear();
  // S is declared in BASE alone, so the question has no effect on other scenarios to warn about,
  // and OK is enough to pass.
  prompt.Press(Answer::OK);
  EXPECT_TRUE(dialog.ValidateTimeSlice());
  EXPECT_EQ(prompt.Texts(), Names{"Confirm change of SET memberships?"});
  EXPECT_EQ(timeslices::LastRegion(), "");  // an Edit is not remembered
}

}  // namespace
