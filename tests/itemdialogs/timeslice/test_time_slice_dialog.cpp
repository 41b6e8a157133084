/*
 * Drives the time slice dialog as a user would and checks its state after each action: when OK is
 * enabled, how the order list and the parent choices follow the level, region and name, and what
 * the region-only tick does. Most tests type or click through the fixture's helpers and then
 * compare the dialog's fields with what the view shows. One dialog object serves several openings
 * in a test, so opening must also clear what the previous command left behind.
 */
#include <functional>

#include "core/item_dialog_mode.h"
#include "time_slice_dialog_test.h"

namespace {

using timeslicetest::Names;

// The helpers below return actions instead of performing them, so that a table of steps can be
// written down completely before the first one runs.
class TimeSliceDialogModel : public timeslicetest::TimeSliceDialogTest {
 protected:
  // A step of the user and the state of OK after it.
  struct Step {
    const char* what;
    std::function<void()> act;
    bool ok;
  };
  // Steps build on each other: each starts from the state left by the one before, so their order
  // matters. The dialog's own answer and the button shown in the view are compared separately,
  // because a change could update one without the other.
  void RunSteps(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      step.act();
      EXPECT_EQ(dialog.IsOKEnabled(), step.ok) << step.what;
      EXPECT_EQ(view.okEnabled, step.ok) << step.what;
    }
  }
  // The text is captured by copy, since the parameter is gone by the time the action runs.
  std::function<void()> Name(std::string text) {
    return [this, text] { TypeName(text); };
  }
  std::function<void()> Description(std::string text) {
    return [this, text] { TypeDescription(text); };
  }
  std::function<void()> Comment(std::string text) {
    return [this, text] { TypeComment(text); };
  }
  std::function<void()> Level(std::string key) {
    return [this, key] { ClickLevel(key); };
  }
  // A move acts on the row selected in the list, so the click has to come before the button.
  std::function<void()> MoveUp(int row) {
    return [this, row] {
      dialog.lvTimeSliceLevel_Click(row);
      dialog.cmdMoveUp_Click(0);
    };
  }
  // Lets a table check the state right after opening, before the user has done anything.
  std::function<void()> Nothing() {
    return [] {};
  }
};

TEST_F(TimeSliceDialogModel, OKOfNewCopyAndBrowse) {
  Open(core::kNewItem);
  // A new time slice needs a name, a description and a level together. The single blank counts as
  // a description, whereas an emptied name switches OK off again.
  RunSteps({{"opened", Nothing(), false},
            {"name without level", Name("X"), false},
            {"blank description without level", Description(" "), false},
            {"level: blanks count as entered", Level("5W"), true},
            {"name emptied", Name(""), false},
            {"name again", Name("X"), true}});

  Open(core::kCopyItem, "W", "REGION1");
  // Source and target are the same scenario here, so a copy under its own name would collide with
  // the original; OK waits for another name.
  RunSteps({{"copy under its own name", Nothing(), false},
            {"another name", Name("W2"), true},
            {"its own name again", Name("W"), false}});

  Open(core::kBrowseItem, "W", "REGION1");
  RunSteps({{"browse with its level selected", Nothing(), true}});
  EXPECT_TRUE(view.browse);
}

TEST_F(TimeSliceDialogModel, OKOfEdit) {
  // Two incomplete time slices: NOORDER has a parent but no order row, and NOPARENT has an order
  // row but no parent. Opening either one therefore already differs from what is stored.
  Slice("REGION1", "NOORDER", 4, "ANNUAL");
  Slice("REGION1", "NOPARENT", 4);
  Slice("_GLOBAL", "NOPARENT", 4);
  OrderRow("TS_ORD_SEASON", "NOPARENT", 3);

  Open(core::kEditItem, "W", "REGION1");
  // OK follows the comparison with the values at opening, so typing a value back disables it. The
  // comparison is exact: "W " counts as a change. A different order is enough on its own.
  RunSteps({{"nothing changed", Nothing(), false},
            {"comment", Comment("note"), true},
            {"comment typed back", Comment(""), false},
            {"description", Description("Cold"), true},
            {"description typed back", Description("Winter"), false},
            {"name with a blank", Name("W "), true},
            {"name typed back", Name("W"), false},
            {"the row above the marked one moved", MoveUp(2), true}});

  Open(core::kEditItem, "NOORDER", "REGION1");
  EXPECT_EQ(OrderShown(), (Names{"S", "W", "NOPARENT", "*NOORDER"}));
  // Comment("") changes nothing but makes the dialog work out OK again. The appended row counts
  // only at opening, so OK goes off.
  RunSteps({{"its order row appended", Nothing(), true}, {"then nothing changed", Comment(""), false}});

  Open(core::kEditItem, "NOPARENT", "REGION1");
  EXPECT_EQ(dialog.msIniParent, "-none-");
  // Here the reason lasts: the initial parent is "-none-" while a real one is offered, so OK stays
  // on after the same empty comment.
  RunSteps({{"its parent row missing", Nothing(), true}, {"and after a change", Comment(""), true}});

  Open(core::kEditItem, "ANNUAL", "REGION1");
  EXPECT_TRUE(dialog.order.Rows().empty());
  EXPECT_TRUE(dialog.parents.choices.entries.empty());
  RunSteps({{"ANNUAL", Nothing(), true}, {"and after a change", Comment(""), true}});
}

TEST_F(TimeSliceDialogModel, NewChoosesALevelAndPlacesTheTimeSlice) {
  Open(core::kNewItem);
  EXPECT_EQ(view.regionEntries, (Names{"REGION1", "REGION2"}));
  // The first region is chosen beforehand, while the level is left open and keeps the parent list
  // empty.
  EXPECT_EQ(view.region, "REGION1");
  EXPECT_EQ(SelectedLevel(), "");
  EXPECT_EQ(dialog.parents.note, "Parent TimeSlice cannot be specified until Seasonal/Weekly/Day-Night is selected.");

  TypeName("N");
  ClickLevel("5W");
  // The new time slice goes to the end of the chosen level's order and is marked with the star.
  EXPECT_EQ(OrderShown(), (Names{"S", "W", "*N"}));
  EXPECT_EQ(dialog.order.CurrentRow(), 3);
  // For New, the initial order holds the existing rows only; compare the copy further down, whose
  // own row is included.
  EXPECT_EQ(dialog.mcolIniGlobalTSOrder, (Names{"S", "W"}));
  EXPECT_EQ(ParentNames(), (Names{"ANNUAL"}));
  EXPECT_EQ(dialog.GetSelectedParent(), "ANNUAL");
  EXPECT_EQ(dialog.parents.note, "Seasonal TimeSlice must have ANNUAL as Parent TimeSlice.");
  EXPECT_EQ(dialog.mlCurGroupFlags, 5);

  // Typing renames the marked row.
  TypeName("NEW");
  TypeDescription("New season");
  EXPECT_EQ(OrderShown(), (Names{"S", "W", "*NEW"}));
  EXPECT_EQ(dialog.order.Rows()[2].description, "New season");

  // Past either end; the row below the marked one up moves the mark down.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  dialog.lvTimeSliceLevel_Click(3);
  dialog.cmdMoveDown_Click(0);
  dialog.lvTimeSliceLevel_Click(1);
  dialog.cmdMoveUp_Click(0);
  EXPECT_EQ(prompt.Texts(), (Names{"You cannot move this TimeSlice any lower in the order.",
                                   "You cannot move this TimeSlice any higher in the order."}));
  // S, W, NEW becomes W, S, NEW when row 2 moves up, and W, NEW, S when row 3 moves up. The marked
  // row thus goes from 3 to 2.
  dialog.lvTimeSliceLevel_Click(2);
  dialog.cmdMoveUp_Click(0);
  dialog.lvTimeSliceLevel_Click(3);
  dialog.cmdMoveUp_Click(0);
  EXPECT_EQ(OrderShown(), (Names{"W", "*NEW", "S"}));
  EXPECT_EQ(dialog.order.CurrentRow(), 2);
  // Renaming has to find the row by its new position; with the old one, S would be renamed
  // instead.
  TypeName("NE");
  EXPECT_EQ(OrderShown(), (Names{"W", "*NE", "S"}));

  // Annual: no order and no parent; typing touches nothing.
  ClickLevel("3W");
  TypeName("NEW");
  EXPECT_TRUE(dialog.order.Rows().empty());
  EXPECT_EQ(dialog.order.CurrentRow(), 0);
  EXPECT_TRUE(dialog.parents.choices.entries.empty());
  EXPECT_EQ(dialog.parents.note, "Annual TimeSlice does not have a Parent TimeSlice.");
  EXPECT_EQ(dialog.GetSelectedParent(), "");
}

TEST_F(TimeSliceDialogModel, NewWeeklyInARegionWithoutSeasons) {
  model.Region("REGION3");
  // The region has to be among the selected ones for the dialog to work with it.
  Opened().gcolSelectedRegions.Add("REGION3", "REGION3");
  // The choices are the same under both settings; only the note changes, blaming either the
  // database or the region.
  for (const bool same : {false, true}) {
    Opened().Flags.SameTimeSlicesInEveryRegion = same;
    Open(core::kNewItem);
    ClickLevel("9W");
    EXPECT_EQ(ParentNames(), (Names{"ANNUAL", "S", "W"}));
    // ANNUAL is in the list but is not preselected, because a Weekly time slice should have a
    // season as its parent while there is one.
    EXPECT_EQ(dialog.GetSelectedParent(), "S");
    // No name has been typed, so the new row shows the mark alone.
    EXPECT_EQ(OrderShown(), (Names{"WK", "*"}));
    // Another region refills the parents for the level chosen.
    view.region = "REGION3";
    // Setting the box does not raise the event, so the click is called by hand. It refills the
    // parents for the Weekly level chosen earlier.
    dialog.cboRegion_Click();
    EXPECT_EQ(dialog.msCurRegion, "REGION3");
    EXPECT_EQ(ParentNames(), (Names{"ANNUAL"}));
    EXPECT_EQ(dialog.GetSelectedParent(), "ANNUAL");
    EXPECT_EQ(dialog.parents.note,
              std::string("Since ") + (same ? "the database" : "region REGION3") +
                  " has no Seasonal TimeSlices, this Weekly TimeSlice must have ANNUAL as Parent TimeSlice.");
  }
}

TEST_F(TimeSliceDialogModel, EditAndCopyKeepTheLevel) {
  // WK2 is a second Weekly time slice under ANNUAL although REGION1 has seasons, which is the
  // mismatch examined further down.
  Slice("REGION1", "WK2", 8, "ANNUAL", "Week 2");
  Slice("_GLOBAL", "WK2", 8);
  OrderRow("TS_ORD_WEEKLY", "WK2", 2);

  // A Weekly time slice with a Seasonal parent: its row marked, its parent preselected.
  Open(core::kEditItem, "WK", "REGION1");
  EXPECT_EQ(SelectedLevel(), "9W");
  EXPECT_EQ(OrderShown(), (Names{"*WK", "WK2"}));
  EXPECT_EQ(dialog.order.SelectedRow(), 1);
  EXPECT_EQ(ParentNames(), (Names{"ANNUAL", "S", "W"}));
  EXPECT_EQ(dialog.GetSelectedParent(), "S");
  EXPECT_FALSE(dialog.ParentChanged());
  EXPECT_EQ(dialog.mlIniGroupFlags, 9);
  // The click on another level is answered with a message and then undone, so the list, the order
  // and the flags must all still be Weekly.
  prompt.Press(ui::Answer::OK);
  ClickLevel("5W");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Changes to TimeSlice Level not allowed");
  EXPECT_EQ(prompt.Messages()[0].text, "Changes to TimeSlice Level are not allowed when Copying/Editing a TimeSlice Item.");
  EXPECT_EQ(SelectedLevel(), "9W");
  EXPECT_EQ(OrderShown(), (Names{"*WK", "WK2"}));
  EXPECT_EQ(dialog.mlCurGroupFlags, 9);

  // With ANNUAL as parent while the region has seasons, the first season is offered instead.
  Open(core::kEditItem, "WK2", "REGION1");
  EXPECT_EQ(dialog.msIniParent, "ANNUAL");
  EXPECT_EQ(dialog.GetSelectedParent(), "S");
  // The stored parent is ANNUAL and the offered one is S, so the dialog counts as changed and OK
  // is on before the user does anything.
  EXPECT_TRUE(dialog.ParentChanged());
  EXPECT_TRUE(dialog.IsOKEnabled());

  // A copy's row goes last; the original keeps its place and its ordinary mark.
  Open(core::kCopyItem, "W", "REGION1");
  EXPECT_EQ(OrderShown(), (Names{"S", "W", "*W"}));
  // The copy's own row is already part of the initial order, so appending it does not count as a
  // reordering.
  EXPECT_EQ(dialog.mcolIniGlobalTSOrder, (Names{"S", "W", "W"}));
  // The copy starts with the same name as its original, so the renaming must go by the marked row
  // and not by the name.
  TypeName("W2");
  EXPECT_EQ(OrderShown(), (Names{"S", "W", "*W2"}));
}

TEST_F(TimeSliceDialogModel, RegionOnlyOptionOfAnEdit) {
  // A commodity in REGION2 shares the name S. Only time slices may count as occurrences in other
  // regions, so the option must stay hidden.
  model.Item("REGION2", "E", "S", 1, "A commodity named S");
  Open(core::kEditItem, "S", "REGION1");
  EXPECT_FALSE(view.regionOnly.shown);
  EXPECT_FALSE(dialog.mblnEditWhereTimeSliceInOtherRegions);

  Open(core::kEditItem, "W", "REGION1");
  EXPECT_TRUE(view.regionOnly.shown);
  EXPECT_EQ(view.regionOnly.note, "TimeSlice W being edited occurs in Other Regions.");
  EXPECT_EQ(view.regionOnly.caption, "Apply Name and/or Description Changes Only to Region REGION1");
  EXPECT_TRUE(dialog.mblnEditWhereTimeSliceInOtherRegions);
  EXPECT_FALSE(dialog.mblnEditNameAndDescChangesOnlyInCurRegion);
  TypeName("W9");
  // With the change limited to one region, the others keep W. The order S, *W9 therefore splits
  // into S, W, *W9, with the old name and description back in the middle row. Unticking joins the
  // two rows again.
  dialog.chkNameAndDescChangesOnlyToThisRegion_Click();
  EXPECT_TRUE(dialog.mblnEditNameAndDescChangesOnlyInCurRegion);
  EXPECT_EQ(OrderShown(), (Names{"S", "W", "*W9"}));
  EXPECT_EQ(dialog.order.Rows()[1].description, "Winter");
  dialog.chkNameAndDescChangesOnlyToThisRegion_Click();
  EXPECT_FALSE(dialog.mblnEditNameAndDescChangesOnlyInCurRegion);
  EXPECT_EQ(OrderShown(), (Names{"S", "*W9"}));

  // ANNUAL has no order row to split: the tick only toggles the flag.
  Open(core::kEditItem, "ANNUAL", "REGION1");
  EXPECT_TRUE(view.regionOnly.shown);
  dialog.chkNameAndDescChangesOnlyToThisRegion_Click();
  EXPECT_TRUE(dialog.mblnEditNameAndDescChangesOnlyInCurRegion);
  EXPECT_TRUE(dialog.order.Rows().empty());

  // Not offered with the same time slices everywhere, nor outside Edit.
  Opened().Flags.SameTimeSlicesInEveryRegion = true;
  Open(core::kEditItem, "W", "REGION1");
  // With the same time slices everywhere, a change for one region alone would contradict the
  // setting, so the option is hidden and the note says where changes apply.
  EXPECT_FALSE(view.regionOnly.shown);
  EXPECT_EQ(view.sameNote,
            "NOTE: Database has the Same TimeSlices in Every Region, so TimeSlice Changes Apply in All Regions.");
  EXPECT_TRUE(view.sameTicked);
  Opened().Flags.SameTimeSlicesInEveryRegion = false;
  Open(core::kBrowseItem, "W", "REGION1");
  EXPECT_FALSE(view.regionOnly.shown);
  EXPECT_EQ(view.sameNote, "NOTE: Database has Different TimeSlices in Different Regions.");
}

TEST_F(TimeSliceDialogModel, EveryCommandStartsWithoutAnEarlierOKOrRegionChoice) {
  Open(core::kBrowseItem, "W", "REGION1");
  // Sets the flag that the next opening has to clear; left standing, it would make a cancelled
  // edit look confirmed.
  EXPECT_TRUE(dialog.cmdOK_Click());
  EXPECT_TRUE(dialog.mblnOKPressed);
  Open(core::kEditItem, "W", "REGION1");
  EXPECT_FALSE(dialog.mblnOKPressed);
  dialog.chkNameAndDescChangesOnlyToThisRegion_Click();
  // Browse follows the ticked edit directly and New follows Browse, so the tick must not survive
  // into a mode that does not offer it.
  for (const std::int32_t mode : {core::kBrowseItem, core::kNewItem}) {
    Open(mode, mode == core::kNewItem ? "" : "W", mode == core::kNewItem ? "" : "REGION1");
    EXPECT_FALSE(dialog.mblnEditWhereTimeSliceInOtherRegions) << mode;
    EXPECT_FALSE(dialog.mblnEditNameAndDescChangesOnlyInCurRegion) << mode;
  }
  dialog.cmdCancel_Click();
  EXPECT_FALSE(dialog.mblnOKPressed);
}

TEST_F(TimeSliceDialogModel, CopyOfARowOfAnotherScenario) {
  model.Scenario("HIGH").Item("REGION1", "W", "W", 5, "", "HIGH");
  Open(core::kCopyItem, "W", "REGION1", "HIGH");
  EXPECT_EQ(view.scenario, "");  // the box lists the edited scenario only
  EXPECT_EQ(dialog.msIniScenario, "HIGH");
  EXPECT_EQ(view.captions.caption, "Copy TimeSlice W in Region REGION1 from scenario HIGH to scenario BASE");
  // The copy keeps its name and is still allowed, because it goes from HIGH to BASE and does not
  // collide with its source.
  EXPECT_TRUE(dialog.IsOKEnabled());
  dialog.CaptureDialogState(false);
  // The capture takes the edited scenario as the target, while the initial scenario remains HIGH
  // as the source.
  EXPECT_EQ(dialog.msCurScenario, "BASE");
  dialog.cboParentTimeSlice_Click(0);
  // The parent was clicked after the first capture, so a second one is taken before the result is
  // read.
  dialog.CaptureDialogState(false);
  // The result carries both ends of the copy: the old scenario and item to read from, and the
  // added item and region to write to.
  const items::ItemDialogResult result = dialog.Result();
  EXPECT_EQ(result.m_sOldScenario, "HIGH");
  EXPECT_EQ(result.m_sOldItem, "W");
  EXPECT_EQ(result.m_sAddedItem, "W");
  EXPECT_EQ(result.m_sAddedRegion, "REGION1");
  EXPECT_EQ(result.m_sDescription, "Winter");
  EXPECT_EQ(result.m_lGroupFlags, 5);
  EXPECT_EQ(result.msIniParent, "ANNUAL");
  EXPECT_EQ(result.msNewParent, "ANNUAL");
}

// Names up to 24 characters.
class LongTimeSliceNames : public timeslicetest::TimeSliceDialogTest {
 protected:
  // The longer names need a database made from another template, so it is chosen in the
  // constructor, before the fixture sets anything up.
  LongTimeSliceNames() : TimeSliceDialogTest({.templateFile = "TemplateTIMESMultiV6-24.mdb"}) {}
};

TEST_F(LongTimeSliceNames, AParentIsReturnedWhole) {
  // The two seasons have 19 and 20 characters and differ only in the last one. A parent name cut
  // to 19 characters would therefore match the wrong season instead of failing visibly.
  Slice("REGION1", "SEASON_OF_TWENTY_CH", 4, "ANNUAL", "Long");
  Slice("REGION1", "SEASON_OF_TWENTY_CHR", 4, "ANNUAL", "Longer");
  Slice("REGION1", "WK20", 8, "SEASON_OF_TWENTY_CHR");
  Open(core::kEditItem, "WK20", "REGION1");
  EXPECT_EQ(dialog.GetSelectedParent(), "SEASON_OF_TWENTY_CHR");
  EXPECT_FALSE(dialog.ParentChanged());
  dialog.CaptureDialogState(false);
  // The name must also survive the capture uncut, since this is the value taken over when OK is
  // pressed.
  EXPECT_EQ(dialog.msCurParent, "SEASON_OF_TWENTY_CHR");
}

}  // namespace
