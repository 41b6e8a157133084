/*
 * Drives the region copy dialog without a window: what it lists and selects when activated, how
 * ticks steer its buttons, and what its OK check refuses or asks. A RegionCopySetup describes the
 * call, Shown builds and activates a dialog from it, and a test then clicks, ticks or presses OK.
 * Answers are handed to the prompt before OK runs, because OK shows its question and reads the
 * reply in the same call. The shared prompt gathers messages across dialogs, so table tests clear
 * it or read the latest text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "copy/region_copy_dialog.h"
#include "copy/region_copy_port.h"
#include "database/open_model.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace {

using copyitems::GridRowCells;
using copyitems::ItemListEntry;
using copyitems::RegionCopyDialog;
using copyitems::RegionCopySetup;
using copyitems::RegionCopyVariant;
using Names = std::vector<std::string>;

// Appears in the titles and questions that the dialog builds, so the expected texts are put
// together from it.
constexpr const char* kOperation = "Copy Item(s) from Region to Region(s)...";
const Names kRegions = {"REGION1", "REGION2", "REGION3"};

// REGION1 to REGION3; BASE, S1 and _TMPSCEN. P is declared in BASE of REGION1 and REGION2, and
// REGION3 has it in S1 only; Q of REGION1 has no membership; X is REGION2's alone.
class RegionCopyDialogModel : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Region("REGION2").Region("REGION3").Scenario("S1").Scenario("_TMPSCEN");
    model.Item("REGION1", "T", "P", 1).Item("REGION2", "T", "P", 1).Item("REGION3", "T", "P", 1, "", "S1");
    model.Item("REGION2", "T", "X", 1);
    // Inserted straight into tblITEMS, so Q is declared but gets no row in tblSETS and must not
    // count as suitable.
    model.Db().Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'REGION1', 'Q')");
  }
  dao::Database& Db() { return handed.Db(); }

  // An item copy of mode 4 from BASE of REGION1 into BASE, REGION2 ticked; `change` adjusts it.
  RegionCopySetup ItemCopy(const std::function<void(RegionCopySetup&)>& change = {}) {
    // The destination scenario is S1, so ticking the origin region is allowed unless a test sets
    // BASE. Of the four items flagged true, only P of REGION1 suits the origin: Q lacks a
    // membership and the other two belong to REGION2.
    RegionCopySetup setup{.CopyOrUpdateMode = 4, .operation = kOperation, .initialOriginScenario = "BASE",
                          .initialOriginRegion = "REGION1", .originRegions = kRegions,
                          .initialDestinationScenario = "S1", .destinationRegions = kRegions,
                          .preselectedRegions = {"REGION2"}, .preserveChildParamCheckBoxVisible = true,
                          .items = {{"P!REGION1", true}, {"P!REGION2", true}, {"Q!REGION1", true},
                                    {"X!REGION2", true}, {"P!REGION3", false}}};
    // Calling an empty std::function throws, so the default is tested first.
    if (change) change(setup);
    return setup;
  }
  // Builds a new dialog in place of the last one, which is destroyed; a reference from an earlier
  // call must not be used afterwards. The setup goes in before Activate, and the tests read the
  // lists and choices after both.
  RegionCopyDialog& Shown(const RegionCopySetup& setup) {
    dialog = std::make_unique<RegionCopyDialog>(prompt, Db(), setup.timesFamily, database::kDefaultItemNameWidth,
                                                setup.variant);
    copyitems::ApplyRegionCopySetup(*dialog, setup);
    dialog->Activate();
    return *dialog;
  }
  static Names Ticked(RegionCopyDialog& d) {
    Names ticked;
    for (const regions::PickerEntry& entry : d.Picker().Entries())
      if (entry.ticked) ticked.push_back(entry.name);
    return ticked;
  }
  static Names Listed(RegionCopyDialog& d) {
    Names listed;
    for (const regions::PickerEntry& entry : d.Picker().Entries()) listed.push_back(entry.name);
    return listed;
  }
  // Fixed to origin BASE and REGION1, so it fits only cases that keep those initial choices.
  static std::string Question(const std::string& noun, int count) {
    return "Number of selected " + noun + " for '" + kOperation +
           "' that occur in the Origin Scenario 'BASE' and the Origin Region 'REGION1' is " + std::to_string(count) +
           ".\r\n\r\nDo you wish to proceed?";
  }

  // Members are destroyed from the bottom up, so the dialog goes before the prompt and the
  // database it was given.
  testsupport::ModelFixture model;
  testsupport::HandedModel handed{model};  // the fixture's calls work on its database
  testsupport::StrictPrompt prompt;
  std::unique_ptr<RegionCopyDialog> dialog;
};

TEST_F(RegionCopyDialogModel, ListsAndInitialChoices) {
  struct Case {
    const char* name;
    RegionCopySetup setup;
    Names selectedScenarios;
    std::string origin, originRegion;
    Names scenarioEntries;
  } cases[] = {
      {"the selected scenarios", ItemCopy(), {"BASE", "S1"}, "BASE", "REGION1", {"BASE", "S1"}},
      {"an empty selected list offers every scenario but _TMPSCEN and _DELETED", ItemCopy(), {}, "BASE", "REGION1",
       {"BASE", "S1"}},
      {"an initial region not offered selects the first",
       ItemCopy([](RegionCopySetup& s) {
         // The offered order counts, not the alphabet: with REGION3 listed before REGION2, REGION3
         // is the one selected.
         s.initialOriginRegion = "NOWHERE";
         s.originRegions = {"REGION3", "REGION2"};
       }),
       {"BASE"}, "BASE", "REGION3", {"BASE"}},
      {"an initial scenario no entry begins with selects none",
       ItemCopy([](RegionCopySetup& s) { s.initialOriginScenario = "ZZ"; }), {}, "", "REGION1", {"BASE", "S1"}},
  };
  for (const Case& c : cases) {
    RegionCopySetup setup = c.setup;
    // Kept apart from the setup so that the cases can share ItemCopy() and vary the scenarios
    // alone.
    setup.selectedScenarios = c.selectedScenarios;
    RegionCopyDialog& d = Shown(setup);
    EXPECT_EQ(d.OriginScenarioSelected, c.origin) << c.name;
    EXPECT_EQ(d.OriginRegionSelected, c.originRegion) << c.name;
    EXPECT_EQ(d.OriginScenarioEntries().names, c.scenarioEntries) << c.name;
    EXPECT_EQ(Listed(d), kRegions) << c.name;
    EXPECT_EQ(Ticked(d), Names{"REGION2"}) << c.name;
  }
  // Choosing an origin region in modes 0 and 1 leaves it alone in the destination list, ticked.
  for (const std::int32_t mode : {0, 1, 4}) {
    RegionCopyDialog& d = Shown(ItemCopy([mode](RegionCopySetup& s) { s.CopyOrUpdateMode = mode; }));
    // The index counts from 0, so 2 is REGION3. In mode 4 the click changes just the origin, and
    // the destination list keeps its three regions with REGION2 ticked.
    d.ClickOriginRegion(2);
    EXPECT_EQ(d.OriginRegionSelected, "REGION3");
    EXPECT_EQ(Listed(d), mode == 4 ? kRegions : Names{"REGION3"}) << mode;
    EXPECT_EQ(Ticked(d), mode == 4 ? Names{"REGION2"} : Names{"REGION3"}) << mode;
  }
}

TEST_F(RegionCopyDialogModel, ButtonsFollowTheTicks) {
  RegionCopyDialog& d = Shown(ItemCopy());
  // With nothing ticked there is nothing to clear and no destination to copy to, so only "select
  // all" stays enabled.
  d.Picker().SelectNoRegions();
  EXPECT_EQ(d.Picker().Buttons(), (regions::PickerButtons{.selectAll = true, .selectNone = false, .ok = false}));
  EXPECT_FALSE(d.NumberRegionsSelected());
  d.SelectAllRegions();
  EXPECT_EQ(d.Picker().Buttons(), (regions::PickerButtons{.selectAll = false, .selectNone = true, .ok = true}));
  EXPECT_TRUE(d.AllRegionsSelected());
  EXPECT_TRUE(d.NumberRegionsSelected());
}

TEST_F(RegionCopyDialogModel, OkRefusesTheOriginRegionIntoTheSameScenario) {
  RegionCopyDialog& d = Shown(ItemCopy([](RegionCopySetup& s) {
    s.initialDestinationScenario = "BASE";
    s.preselectedRegions = {"REGION1", "REGION2"};
  }));
  // This OK answers a refusal, not a question, so the dialog stays open and OKPressed stays false.
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(d.OK());
  EXPECT_EQ(prompt.Texts().back(),
            "One of the Destination Regions is the same as the Origin Region (REGION1). This is not allowed when the "
            "Destination Scenario is the same as the Origin Scenario!");
  EXPECT_FALSE(d.OKPressed());
  // Entry 0 is REGION1. Once it is unticked, the same dialog passes the check and goes on to its
  // question, which the Yes answers.
  d.ItemCheck(0, false);
  prompt.Press(ui::Answer::Yes);
  EXPECT_TRUE(d.OK());
  EXPECT_EQ(d.RegionsSelected().Items(), Names{"REGION2"});
  // Into another scenario the origin region may stay ticked.
  RegionCopyDialog& other = Shown(ItemCopy([](RegionCopySetup& s) { s.preselectedRegions = {"REGION1"}; }));
  prompt.Press(ui::Answer::Yes);
  EXPECT_TRUE(other.OK());
}

TEST_F(RegionCopyDialogModel, TheChecksCountItemsOrRowsAndAsk) {
  // Only the first two rows suit BASE and REGION1. The others fail one by one on another scenario,
  // another region, a second region other than '-', and the tags U and L.
  const std::vector<GridRowCells> rows = {
      {"BASE", "REGION1", "-", "N"},  {"BASE", "REGION1", "-", "N"}, {"S1", "REGION1", "-", "N"},
      {"BASE", "REGION2", "-", "N"},  {"BASE", "REGION1", "REGION2", "N"},
      {"BASE", "REGION1", "-", "U"},  {"BASE", "REGION1", "-", "L"},
  };
  struct Case {
    const char* name;
    RegionCopySetup setup;
    ui::Answer reply;  // OK: a refusal
    bool closes;
    std::int32_t count;
    Names itemList;
    std::string title, text;
  } cases[] = {
      {"items of the origin region with a membership", ItemCopy(), ui::Answer::Yes, true, 1, {"P"},
       "Number of selected Items suitable for " + std::string(kOperation), Question("Items", 1)},
      {"No keeps the dialog open", ItemCopy(), ui::Answer::No, false, 1, {"P"}, "", Question("Items", 1)},
      {"child items of other regions count once per region",
       ItemCopy([](RegionCopySetup& s) {
         // Four entries are selected and two count, so ItemList holds P twice: this variant does
         // not merge the same name from different regions.
         s.variant = RegionCopyVariant::frmCopyWithSelectRegions2;
         s.items = {{"P!REGION1", true}, {"P!REGION2", true}, {"P!REGION3", true}, {"X!REGION2", true}};
       }),
       ui::Answer::Yes, true, 2, {"P", "P"}, "", Question("Items", 2)},
      {"no suitable item",
       ItemCopy([](RegionCopySetup& s) { s.items = {{"Q!REGION1", true}, {"P!REGION2", true}}; }),
       ui::Answer::OK, false, 0, {}, "None of the selected Items is suitable for " + std::string(kOperation),
       "You can only do '" + std::string(kOperation) +
           "' if at least one of the selected Items occurs in the Origin Scenario 'BASE' and the Origin Region "
           "'REGION1'!"},
      {"rows of the origin scenario and region, '-' and 'N'",
       ItemCopy([&rows](RegionCopySetup& s) {
         s.CopyOrUpdateMode = 7;
         s.dataRowsBeingUsed = true;
         s.rows = rows;
       }),
       ui::Answer::Yes, true, 2, {}, "", Question("Rows", 2)},
      {"no suitable row",
       ItemCopy([&rows](RegionCopySetup& s) {
         s.CopyOrUpdateMode = 7;
         s.dataRowsBeingUsed = true;
         // Drops the two suitable rows; the five that remain must give a count of 0 and a refusal.
         s.rows = {rows.begin() + 2, rows.end()};
       }),
       ui::Answer::OK, false, 0, {}, "None of the selected Rows is suitable for " + std::string(kOperation),
       "You can only do '" + std::string(kOperation) +
           "' if at least one of the selected Rows involves the Origin Scenario 'BASE' and the Origin Region "
           "'REGION1'\r\nand column 0 does not contain 'L' or '×' or '+' or 'O' or 'U'"},
  };
  for (const Case& c : cases) {
    RegionCopyDialog& d = Shown(c.setup);
    // The prompt outlives the dialogs, so without this the single-message check would also count
    // earlier cases.
    prompt.Clear();
    prompt.Press(c.reply);
    EXPECT_EQ(d.OK(), c.closes) << c.name;
    EXPECT_EQ(d.OKPressed(), c.closes) << c.name;
    // The count is set whether the user says Yes or No, and is 0 on a refusal.
    EXPECT_EQ(d.NoItemsInList, c.count) << c.name;
    if (!c.setup.dataRowsBeingUsed) EXPECT_EQ(d.ItemList, c.itemList) << c.name;
    if (c.setup.dataRowsBeingUsed && c.closes) EXPECT_EQ(d.NoOfRowsCopyable, c.count) << c.name;
    ASSERT_EQ(prompt.Messages().size(), 1u) << c.name;
    EXPECT_EQ(prompt.Messages()[0].text, c.text) << c.name;
    // An empty title in a case means that the title is not checked there.
    if (!c.title.empty()) EXPECT_EQ(prompt.Messages()[0].title, c.title) << c.name;
  }
}

TEST_F(RegionCopyDialogModel, TheCheckBoxGivesAllowOverwriteOfU) {
  struct Case {
    // The box means the opposite of the setting: allow false shows it ticked, and ticked gives
    // false after OK. A hidden box is unticked, so the third case goes in with false and comes out
    // with true.
    bool visible, allow, tickedAtActivation, allowAfterOk;
  } cases[] = {{true, false, true, false}, {true, true, false, true}, {false, false, false, true}};
  for (const Case& c : cases) {
    RegionCopyDialog& d = Shown(ItemCopy([&c](RegionCopySetup& s) {
      s.preserveChildParamCheckBoxVisible = c.visible;
      s.allowOverwriteOfU = c.allow;
    }));
    EXPECT_EQ(d.CheckBoxVisible(), c.visible);
    EXPECT_EQ(d.CheckBoxTicked(), c.tickedAtActivation);
    prompt.Press(ui::Answer::Yes);
    // The result is read after a successful OK, so a refusal ends the test here.
    ASSERT_TRUE(d.OK());
    EXPECT_EQ(copyitems::RegionCopyResultOf(d).AllowOverwriteOfU, c.allowAfterOk);
  }
}

}  // namespace
