/*
 * Checks what BulkCopySetupOf decides ahead of a copy: from the mode, the tab, the edited scenario
 * and the listed items it gives either a refusal with its message or the set-up of the region
 * dialog. Summary flattens such a set-up into one line, so that the table of operations can
 * compare whole dialogs as text. The last test passes the destinations remembered in a Selection
 * back into the set-up and follows how they change the pre-ticked regions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "copy/bulk_copy_setup.h"
#include "copy_model.h"
#include "regions/region_collections.h"
#include "scenarios/selection/selection.h"

namespace {

using copyitems::BulkCopyFacts;
using copyitems::ItemListEntry;
using Rows = std::vector<std::string>;

// The comma goes in only once there is text before it, so an empty list gives an empty string and
// REGION1 with REGION2 gives "REGION1,REGION2".
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
  return text;
}

// The dialog's set-up on one line: variant | origin scenario | origin region | destination
// scenario | destinations (pre-ticked of offered) | check box.
std::string Summary(const copyitems::RegionCopySetup& d) {
  // Only a disabled frame is marked, so an expected line without "(fixed)" also states that the
  // user may change that choice.
  const auto fixed = [](bool enabled) { return enabled ? "" : " (fixed)"; };
  // Pre-ticked and offered regions are printed side by side because they can differ: in mode 2
  // _GLOBAL is among the pre-ticked ones although the commodity tab does not offer it.
  return std::string(d.variant == copyitems::RegionCopyVariant::frmCopyWithSelectRegions2 ? "2" : "1") + " | " +
         d.originScenarioFrameDesc + ": " + d.initialOriginScenario + fixed(d.originScenarioFrameEnabled) + " | " +
         d.regionComboFrameDesc + ": " + d.initialOriginRegion + " of " + Joined(d.originRegions) +
         fixed(d.regionComboFrameEnabled) + " | " + d.destinationScenarioFrameDesc + ": " +
         d.initialDestinationScenario + fixed(d.destinationScenarioFrameEnabled) + " | " + d.description + ": " +
         Joined(d.preselectedRegions) + " of " + Joined(d.destinationRegions) + fixed(d.regionsListViewFrameEnabled) +
         " | " + (d.preserveChildParamCheckBoxVisible ? "box" : "no box") + (d.allowOverwriteOfU ? ", U" : "");
}

class BulkCopySetup : public copytest::CopyModelTest {
 protected:
  void SetUp() override {
    CopyModelTest::SetUp();
    // Has to follow the base SetUp, which provides the model and the settings used here.
    modMultiRegion::LoadRegionCollections(TheModel(), core::IsTimesFamily(settings.Family));
  }
  // The library item first, an unselected local one, then the local item the copies start from.
  static std::vector<ItemListEntry> Commodities() {
    // The order tests the search for the origin region. In mode 4 the library entry is no local
    // item and C!REGION2 is not selected, so the origin comes out as REGION1, the last of the
    // three.
    return {{"C!_LIBRARY", true}, {"C!REGION2", false}, {"C!REGION1", true}};
  }
};

TEST_F(BulkCopySetup, TheDialogOfEachOperation) {
  struct Case {
    // The table runs through modes 0 to 6. Modes 0 and 1 share one dialog, whose sole destination
    // is the origin region, and mode 6 alone uses the second variant.
    std::int32_t mode;
    const char* tab;  // "E", or "W" for the time-slice tab
    // Matters in the two time-slice cases: _GLOBAL is offered as a destination when this is true
    // and left out when it is false.
    bool timesFamily;
    // Decides the check box: the two mode 4 cases on tab "E" differ in this flag, and their
    // dialogs differ only in "box" against "no box".
    bool libraryTables;
    std::string dialog;
  } cases[] = {
      {0, "E", true, true,
       "1 | Select Origin Scenario: BASE | Select Origin Region: REGION1 of REGION1,REGION2,REGION3 | Select "
       "Destination Scenario for Copy/Move: S1 | Destination Region: REGION1 of REGION1 (fixed) | box, U"},
      {1, "E", true, true,
       "1 | Select Origin Scenario: BASE | Select Origin Region: REGION1 of REGION1,REGION2,REGION3 | Select "
       "Destination Scenario for Copy/Move: S1 | Destination Region: REGION1 of REGION1 (fixed) | box, U"},
      {2, "E", true, true,
       "1 | Origin Scenario: BASE (fixed) | Origin Region: _LIBRARY of _LIBRARY (fixed) | Select Destination "
       "Scenario for Copy: S1 | Select Destination Regions for Copy: _GLOBAL,REGION1,REGION2,REGION3 of "
       "REGION1,REGION2,REGION3 | box"},
      {3, "E", true, true,
       "1 | Select Origin Scenario: BASE | Select Origin Region: REGION1 of REGION1,REGION2,REGION3 | Destination "
       "Scenario for Copy: BASE (fixed) | Destination Region for Copy: _LIBRARY of _LIBRARY (fixed) | box"},
      {4, "E", true, true,
       "1 | Select Origin Scenario: BASE | Select Origin Region: REGION1 of REGION1,REGION2,REGION3 | Select "
       "Destination Scenario for Copy/Move: S1 | Select Destination Regions for Copy: _GLOBAL,REGION2,REGION3 of "
       "REGION1,REGION2,REGION3 | box"},
      {4, "E", true, false,
       "1 | Select Origin Scenario: BASE | Select Origin Region: REGION1 of REGION1,REGION2,REGION3 | Select "
       "Destination Scenario for Copy/Move: S1 | Select Destination Regions for Copy: _GLOBAL,REGION2,REGION3 of "
       "REGION1,REGION2,REGION3 | no box"},
      {5, "E", true, true,
       "1 | Origin Scenario: BASE (fixed) | Origin Region: _LIBRARY of _LIBRARY (fixed) | Select Target Scenario "
       "for Update: S1 | Select Target Regions for Update: _GLOBAL,REGION1,REGION2,REGION3 of "
       "REGION1,REGION2,REGION3 | box"},
      {6, "E", true, true,
       "2 | Origin Scenario: BASE (fixed) | Origin Region: REGION1 of _LIBRARY (fixed) | Select Target Scenario "
       "for Update: S1 | Select Target Regions for Update: _GLOBAL,REGION2,REGION3 of REGION1,REGION2,REGION3 | "
       "box"},
      {4, "W", true, true,
       "1 | Select Origin Scenario: BASE (fixed) | Select Origin Region: REGION1 of REGION1,REGION2,REGION3 | "
       "Select Destination Scenario for Copy/Move: BASE (fixed) | Select Destination Regions for Copy: "
       "_GLOBAL,REGION2,REGION3 of _GLOBAL,REGION1,REGION2,REGION3 | box"},
      {4, "W", false, true,
       "1 | Select Origin Scenario: BASE (fixed) | Select Origin Region: REGION1 of REGION1,REGION2,REGION3 | "
       "Select Destination Scenario for Copy/Move: BASE (fixed) | Select Destination Regions for Copy: "
       "_GLOBAL,REGION2,REGION3 of REGION1,REGION2,REGION3 | box"},
  };
  for (const Case& c : cases) {
    // Switches the tab flag, the edited scenario and the items together, because time slices are
    // refused unless BASE is being edited.
    const bool timeSlices = std::string(c.tab) == "W";
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.tab);
    const copyitems::BulkCopySetup setup = copyitems::BulkCopySetupOf(
        TheModel(),
        {.mode = c.mode, .timeSliceTab = timeSlices, .timesFamily = c.timesFamily,
         .editScenario = timeSlices ? "BASE" : "S1", .libraryRegionTables = c.libraryTables,
         .items = timeSlices ? std::vector<ItemListEntry>{{"SUMMER!REGION1", true}} : Commodities()});
    // A refusal ends the whole test here, since the dialog part would then have nothing to
    // compare.
    ASSERT_FALSE(setup.refusal);
    EXPECT_EQ(Summary(setup.dialog), c.dialog);
    EXPECT_EQ(setup.dialog.operation, copyitems::CopyOrUpdateOperation(c.mode));
    EXPECT_EQ(setup.dialog.CopyOrUpdateMode, c.mode);
    // The unselected C!REGION2 is counted too, which makes three commodities; the time-slice list
    // has its one entry.
    EXPECT_EQ(setup.dialog.items.size(), timeSlices ? 1u : 3u) << "the tab's whole list";
  }
}

// Each case leaves a single ground for refusal. The time slice is a selected local item, so only
// the edited scenario stands against it; in the other two an entry of the needed kind is listed
// but not selected, which shows that the selection counts and not the mere presence.
TEST_F(BulkCopySetup, Refusals) {
  struct Case {
    const char* name;
    // Members left out of a case keep their defaults, so each case names only what its refusal
    // depends on.
    BulkCopyFacts facts;
    std::string text;
    std::string title;
  } cases[] = {
      {"time slices while S1 is edited",
       {.mode = 4, .timeSliceTab = true, .editScenario = "S1", .items = {{"SUMMER!REGION1", true}}},
       "Copying TimeSlice Items is only allowed when the editable scenario is the BASE scenario!",
       "Copying TimeSlice(s) only allowed when editable scenario is BASE scenario"},
      {"no local item selected",
       {.mode = 4, .editScenario = "S1", .items = {{"C!_LIBRARY", true}, {"C!REGION1", false}}},
       "You can only do 'Copy Item(s) from Region to Region(s)...' if at least one of the selected Items involves a "
       "Local Region!",
       "None of the selected Items is suitable for Copy Item(s) from Region to Region(s)..."},
      {"no library item selected",
       {.mode = 5, .editScenario = "S1", .items = {{"C!_LIBRARY", false}, {"C!REGION1", true}}},
       "You can only do 'Update Children of Library Region Item(s) in Region(s)...' if at least one of the selected "
       "Items involves the Library Region!",
       "None of the selected Items is suitable for Update Children of Library Region Item(s) in Region(s)..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const copyitems::BulkCopySetup setup = copyitems::BulkCopySetupOf(TheModel(), c.facts);
    // Must hold before the next lines reach through the refusal, which is empty when the copy is
    // allowed.
    ASSERT_TRUE(setup.refusal);
    EXPECT_EQ(setup.refusal->text, c.text);
    EXPECT_EQ(setup.refusal->title, c.title);
    EXPECT_EQ(setup.refusal->icon, ui::Icon::Exclamation);
  }
}

// Uses a Selection of its own, which starts with no remembered destinations and which the steps
// below change in turn, so their order matters.
TEST_F(BulkCopySetup, RememberedDestinationsAcrossCopies) {
  scenarios::Selection selection;
  // Holds the selection by reference and reads it at each call, so every call sees the
  // destinations remembered up to then.
  const auto preticked = [this, &selection](std::int32_t mode, const std::string& key) {
    return copyitems::BulkCopySetupOf(TheModel(),
                                      {.mode = mode,
                                       .editScenario = "S1",
                                       .items = {{key, true}},
                                       .lastCopyDestinations = selection.gcolLastCopyDestinationRegions()})
        .dialog.preselectedRegions;
  };
  // With nothing remembered, all regions but the origin are pre-ticked, _GLOBAL included.
  EXPECT_EQ(preticked(4, "C!REGION1"), (Rows{"_GLOBAL", "REGION2", "REGION3"})) << "before the first copy";
  copyitems::RememberCopyDestinations(selection, 2, {"REGION1", "REGION3"});
  // The origin is taken out of what was remembered: REGION1 and REGION3 less REGION1 leaves
  // REGION3.
  EXPECT_EQ(preticked(4, "C!REGION1"), Rows{"REGION3"});
  // A copy into the library has one possible destination, so the remembered regions play no part
  // in mode 3.
  EXPECT_EQ(preticked(3, "C!REGION1"), Rows{"_LIBRARY"});
  copyitems::RememberCopyDestinations(selection, 3, {"_LIBRARY"});
  // From REGION2 neither remembered region is the origin, so both come back. Had mode 3 been
  // remembered, _LIBRARY would have replaced them.
  EXPECT_EQ(preticked(4, "C!REGION2"), (Rows{"REGION1", "REGION3"})) << "mode 3 changes nothing";
  // Loads the region collections anew, as opening a database does, while the selection lives on.
  modMultiRegion::LoadRegionCollections(TheModel(), core::IsTimesFamily(settings.Family));
  EXPECT_EQ(preticked(5, "C!_LIBRARY"), (Rows{"REGION1", "REGION3"})) << "a database opened again keeps them";
}

}  // namespace
