// The general item dialog's caption, instruction, arrangement and region combo as tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/item_dialog_mode.h"
#include "itemdialogs/general/dialog_layout.h"
#include "itemdialogs/general/dialog_texts.h"

namespace {

using itemdialog::DialogTextsInput;

// One row of the caption and instruction tables: the situation first, then the two texts expected
// from it. The fixed parts, such as the item ELC and the scenario BASE, are filled in by the test.
struct TextCase {
  std::int32_t mode;
  bool library, stochastic, chosen;
  std::string origin;  // O; E is always BASE
  std::string region;  // R
  std::string caption;
  std::string instruction;
};

// Texts are compared character by character, so double blanks, trailing blanks and line breaks
// belong to what is expected. A change of wording in the dialog has to be made here as well.
TEST(ItemDialogTexts, EveryRowOfTheCaptionAndInstructionTables) {
  // The region part brings its own leading blank, so that leaving it empty closes the gap: "ELC in
  // scenario BASE".
  const std::string R = " in Region REGION1";
  // The forms of name allowed for a stochastic item. Instructions that let the user enter such a
  // name repeat this hint word for word.
  const std::string S = "(S1 to S9 for STAGE, SW1-001 to SW9-300 for SWPAIR, W001 to W300 for SOW)";
  // For copy and move, `chosen` decides first: without an origin item the caption is short and the
  // text asks for one, whatever the library and stochastic flags say. Once chosen, origin S1 gives
  // the "differs" text and origin BASE the "same as" text, which demands a new name. Browsing
  // names the origin scenario S1 in its caption, where editing names BASE.
  const std::vector<TextCase> cases = {
      {core::kNewItem, false, false, false, "", R, "New Commodity in scenario BASE",
       "Enter Name and Description for the new Commodity. Check the Region combobox setting. Specify Set "
       "Memberships, and change Units if necessary.  Optionally enter Comment. After clicking OK, specify parameter "
       "data as appropriate."},
      {core::kNewItem, false, true, false, "", "", "New Commodity in scenario BASE",
       "Enter Name for the new Commodity " + S +
           ". Description and Set Memberships will be auto-generated from Name.  Optionally enter Comment. After "
           "clicking OK, specify parameter data as appropriate."},
      {core::kEditItem, false, false, false, "", R, "Edit Commodity ELC in Region REGION1 in scenario BASE",
       "Edit Name/Description for Commodity ELC, or change Set Memberships/Units if necessary, or edit Comment."},
      {core::kEditItem, false, false, false, "", "", "Edit Commodity ELC in scenario BASE",
       "Edit Name/Description for Commodity ELC, or change Set Memberships/Units if necessary, or edit Comment."},
      {core::kEditItem, true, false, false, "", R, "Edit Library Technology ELC in Region REGION1 in scenario BASE",
       "Edit Name/Description for Library Technology ELC, or change Input/Output Commodities, or edit Comment. (Set "
       "Memberships/Units may be edited if 'Change to Local Technology' is checked.) "},
      {core::kEditItem, false, true, false, "", R, "Edit Commodity ELC in Region REGION1 in scenario BASE",
       "Edit Name for Commodity ELC " + S + ", or edit Comment.  (Change of Set Memberships on Edit is not allowed.)"},
      {core::kBrowseItem, false, false, false, "S1", R, "Browse Commodity ELC in Region REGION1 in scenario S1",
       "You are in Browse mode. The only actions available are change of tabs and clicking on the OK button to exit."},
      {core::kBrowseItem, true, false, false, "S1", R, "Browse Library Technology ELC in Region REGION1 in scenario S1",
       "You are in Browse mode. The only actions available are change of tabs and clicking on the OK button to exit."},
      {core::kCopyItem, false, false, false, "S1", R, "Copy Commodity to scenario BASE",
       "Use 'Copy/Move from' Scenario and Name combo boxes to choose Commodity to be copied/moved to scenario BASE."},
      {core::kMoveItem, true, true, false, "S1", R, "Move Commodity to scenario BASE",
       "Use 'Copy/Move from' Scenario and Name combo boxes to choose Commodity to be copied/moved to scenario BASE."},
      {core::kCopyItem, false, false, true, "S1", R, "Copy Commodity ELC in Region REGION1 from scenario S1 to scenario BASE",
       "Target scenario (BASE) differs from origin scenario (S1).  Existing/new Name and Description may be used for "
       "this Commodity.  You may change Set Memberships, or edit Comment."},
      {core::kCopyItem, true, false, true, "S1", R,
       "Copy Library Technology ELC in Region REGION1 from scenario S1 to scenario BASE",
       "Target scenario (BASE) differs from origin scenario (S1).  Existing/new Name and Description may be used for "
       "this Library Technology. You may change Input/Output Commodities, or Comment. (Set Memberships may be edited "
       "if 'Copy/Move as Local Technology' is checked.)"},
      {core::kMoveItem, false, true, true, "S1", R, "Move Commodity ELC in Region REGION1 from scenario S1 to scenario BASE",
       "Target scenario (BASE) differs from origin scenario (S1).  Existing/new Name may be used for this Commodity " +
           S + ", and Comment edited . (Change of Set Memberships on Copy not allowed.)"},
      {core::kCopyItem, false, false, true, "BASE", R,
       "Copy Commodity ELC in Region REGION1 from scenario BASE to scenario BASE",
       "Target scenario (BASE) is same as origin scenario.  You must enter new Name and Description for this "
       "Commodity.  You may change Set Memberships, or edit Comment."},
      {core::kCopyItem, true, false, true, "BASE", R,
       "Copy Library Technology ELC in Region REGION1 from scenario BASE to scenario BASE",
       "Target scenario (BASE) is same as origin scenario.  You must enter new Name and Description for this Library "
       "Technology. You may change Input/Output Commodities, or Comment. (Set Memberships may be edited if "
       "'Copy/Move as Local Technology' is checked.)"},
      {core::kCopyItem, false, true, true, "BASE", R,
       "Copy Commodity ELC in Region REGION1 from scenario BASE to scenario BASE",
       "Target scenario (BASE) is same as origin scenario.  You must enter new Name for this Commodity " + S +
           ", and you may edit Comment.  (Change of Set Memberships on Copy is not allowed.)"},
      {core::kEditDefaultUnits, false, false, false, "", "", "Edit Default Unit(s) for Commodity",
       "Specify Set Memberships for the Commodity subset whose Default Unit(s) you wish to edit. \r\nClick on Change "
       "Units, choose the new Default Unit(s), and click OK."},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.caption + " / " + std::to_string(c.library) + std::to_string(c.stochastic));
    // Filled by position, so the order must follow the fields of DialogTextsInput; several
    // neighbours are strings, and a swap would still compile.
    DialogTextsInput in{c.mode, c.library, c.stochastic, c.chosen, "Commodity", "ELC", "BASE", c.origin,
                        c.mode == core::kMoveItem ? "Move" : "Copy", c.region};
    EXPECT_EQ(itemdialog::WindowCaption(in), c.caption);
    EXPECT_EQ(itemdialog::Instructions(in), c.instruction);
  }
}

// "C-A-V-M-N": the commodity, activity, capacity and value rows shown (1) or hidden (0), then
// Change Units shown and enabled and the no-units label, each as 1 or 0.
std::string RowsText(const itemdialog::Arrangement& a) {
  // For example, "0000-01-1" means no unit row, Change Units hidden though enabled, and the
  // no-units label shown.
  std::string text;
  for (bool shown : a.unitRowShown) text += shown ? "1" : "0";
  return text + "-" + (a.changeUnitsShown ? "1" : "0") + (a.changeUnitsEnabled ? "1" : "0") + "-" +
         (a.noUnitsShown ? "1" : "0");
}

// Each case packs the visible rows into one short text and lists the four labels, then the checks
// below derive the panels from the mode alone.
TEST(ItemDialogArrangement, PanelsUnitRowsAndLabelsByModeComponentAndFamily) {
  struct Case {
    std::int32_t mode;
    std::string component;
    // The family, and a second condition passed on to ArrangeForMode. Moving a technology with it
    // set shows all four rows, while browsing one without it hides the commodity row.
    bool times, rule;
    std::string rows;
    std::array<std::string, 4> labels;
  };
  // Labels are expected for hidden rows too: a new commodity shows only the first row, "1000", yet
  // has to carry all four of these texts.
  const std::array<std::string, 4> conversion = {"Commodity Units:", "Conversion Technology Activity Units:",
                                                 "Conversion Technology Capacity Units:", "CAPUNIT Value:"};
  const std::array<std::string, 4> technology = {"Input(DMD)/Output(PRC) Commodity Units:",
                                                 "Technology Activity Units:", "Technology Capacity Units:",
                                                 "CAPUNIT Value:"};
  // The family decides for component D: under TIMES it has no units at all, otherwise it gets the
  // commodity row. In the default-units cases it also changes the wording, "Process" and
  // PRC_CAPACT under TIMES against "Technology" and CAPUNIT otherwise. The constraint and
  // specification cases replace just the first label.
  const std::vector<Case> cases = {
      {core::kNewItem, "E", true, false, "1000-11-0", conversion},
      {core::kEditItem, "C", true, false, "1000-11-0",
       {"Constraint Units:", conversion[1], conversion[2], conversion[3]}},
      {core::kCopyItem, "F", true, false, "1000-10-0",
       {"Specification Units:", conversion[1], conversion[2], conversion[3]}},
      {core::kBrowseItem, "T", false, false, "0111-10-0", technology},
      {core::kMoveItem, "T", false, true, "1111-10-0", technology},
      {core::kNewItem, "D", true, false, "0000-01-1", {}},
      {core::kNewItem, "D", false, false, "1000-11-0", conversion},
      {core::kEditDefaultUnits, "E", true, false, "1000-11-0",
       {"Commodity Units:", "Default Conversion Process Activity Units:", "Default Conversion Process Capacity Units:",
        "CAPUNIT Value:"}},
      {core::kEditDefaultUnits, "E", false, false, "1110-11-0",
       {"Commodity Units:", "Default Conversion Technology Activity Units:",
        "Default Conversion Technology Capacity Units:", "CAPUNIT Value:"}},
      {core::kEditDefaultUnits, "T", true, true, "0111-11-0",
       {"Default Input(DMD)/Output(PRC) Commodity Units:", "Default Process Activity Units:",
        "Default Process Capacity Units:", "Default PRC_CAPACT Value:"}},
      {core::kEditDefaultUnits, "T", false, false, "1111-11-0",
       {"Default Input(DMD)/Output(PRC) Commodity Units:", "Default Technology Activity Units:",
        "Default Technology Capacity Units:", "Default CAPUNIT Value:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component + " " + std::to_string(c.mode) + (c.times ? " TIMES" : " other"));
    const itemdialog::Arrangement a = itemdialog::ArrangeForMode({c.mode, c.component, "Commodity groups", c.times, c.rule});
    EXPECT_EQ(RowsText(a), c.rows);
    // A component without units has no labels worth comparing, which is why its case leaves them
    // empty.
    if (!a.noUnitsShown) EXPECT_EQ(a.unitLabels, c.labels);
    EXPECT_EQ(a.copyFramesShown, c.mode == core::kCopyItem || c.mode == core::kMoveItem);
    EXPECT_EQ(a.infoShown, c.mode != core::kEditDefaultUnits);
    EXPECT_EQ(a.cancelShown, c.mode != core::kBrowseItem);
    // The three flags are joined, so outside Browse each of them must be on, while Browse passes
    // as soon as one is off.
    EXPECT_EQ(a.setsEnabled && a.commentEnabled && a.infoEnabled, c.mode != core::kBrowseItem);
  }
  // Edit Default Units keeps the Comment tab only for a component without units.
  const auto noUnits = itemdialog::ArrangeForMode({core::kEditDefaultUnits, "G", "Global items", true, false});
  // The name passed in is placed before the fixed word "Items", which is why the word appears
  // twice here.
  EXPECT_EQ(noUnits.noUnitsText, "(There are no Units associated with Global items Items.)");
  EXPECT_TRUE(noUnits.commentTabShown);
  // The opposite case: commodities have units, so their default-units window drops the Comment
  // tab.
  EXPECT_FALSE(itemdialog::ArrangeForMode({core::kEditDefaultUnits, "E", "", true, false}).commentTabShown);
}

// Checks what the region combo lists, which entry it starts on and whether the user may change it,
// without building the combo.
TEST(ItemDialogRegions, TheRegionComboByModeAndComponent) {
  struct Case {
    std::string what;
    std::int32_t mode;
    // The region remembered from before. It is only a wish: it counts if it is among the entries.
    std::string component, remembered;
    std::vector<std::string> selected;
    bool hide;
    std::vector<std::string> entries;
    // A position within the entries, from 0, with -1 for no selection.
    int chosen;
    bool enabled;
  };
  const std::vector<std::string> regions = {"_GLOBAL", "R1", "R2"};
  // A commodity's list leaves out _GLOBAL, so remembered R2 is at position 1, and R3, which is not
  // listed, falls back to 0. A constraint keeps _GLOBAL and starts behind it, at R1, unless
  // _GLOBAL is the only entry, as in the next case. Where the region is settled, the combo has one
  // entry and is disabled: _GLOBAL for stochastic items, the item's own region on edit, "-" for
  // default units.
  for (const Case& c : std::vector<Case>{
           {"remembered", core::kNewItem, "E", "R2", regions, false, {"R1", "R2"}, 1, true},
           {"remembered no longer listed", core::kNewItem, "E", "R3", regions, false, {"R1", "R2"}, 0, true},
           {"second behind _GLOBAL", core::kNewItem, "C", "", regions, false, regions, 1, true},
           {"_GLOBAL alone", core::kNewItem, "W", "", {"_GLOBAL"}, false, {"_GLOBAL"}, 0, true},
           {"stochastic", core::kCopyItem, "S", "R1", regions, false, {"_GLOBAL"}, 0, false},
           {"hidden single region", core::kNewItem, "E", "", {"R1"}, true, {"R1"}, 0, false},
           {"edit", core::kEditItem, "E", "R2", regions, false, {"R9"}, 0, false},
           {"default units", core::kEditDefaultUnits, "E", "R2", regions, false, {"-"}, 0, false},
           {"nothing selected", core::kMoveItem, "E", "", {}, false, {}, -1, false},
       }) {
    SCOPED_TRACE(c.what);
    const itemdialog::RegionChoice choice =
        itemdialog::RegionComboFor(c.mode, c.component, "R9", c.remembered, c.selected, c.hide);
    EXPECT_EQ(choice.entries, c.entries);
    EXPECT_EQ(choice.selected, c.chosen);
    EXPECT_EQ(choice.enabled, c.enabled);
  }
}

}  // namespace
