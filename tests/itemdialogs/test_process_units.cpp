/*
 * Drives the unit controls of the process dialog without any widgets. Show() names the item and
 * refills the two combos and the capacity value; the tests then call the event handlers as the
 * dialog would and read the result from the model, from the recording view or from the item's unit
 * rows. The view keeps just the last state it was shown, while messages, beeps and answers go
 * through the prompt. One test joins the units to a set model, so that clicks in the set tree
 * drive the refill and the locking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itemdialogs/process_units.h"
#include "itemdialogs/set_memberships.h"
#include "units_fixture.h"

namespace {

using processes::ProcessUnits;

// The controls as the dialog would show them.
struct UnitsRecordingView : processes::ProcessUnitsView {
  // TACT goes to the activity text, any other component to the capacity text; a negative selection
  // means none and is kept as an empty string.
  void ShowUnitCombo(const processes::UnitComboModel& combo) override {
    (combo.UnitComponent() == "TACT" ? activity : capacity) =
        combo.Selected() < 0 ? "" : combo.Entries()[static_cast<size_t>(combo.Selected())];
  }
  void ShowCapUnitValue(const std::string& text) override { value = text; }
  // Kept in the order activity, capacity, value, so one comparison with kLocked or kUnlocked
  // checks all three pairs.
  void ShowUnitControlsEnabled(bool activityPair, bool capacityPair, bool valuePair) override {
    enabled = {activityPair, capacityPair, valuePair};
  }
  void FocusCapUnitValue() override { ++focused; }
  std::string activity, capacity, value;
  std::vector<bool> enabled;
  int focused = 0;
};

const std::vector<bool> kLocked = {false, false, false};
const std::vector<bool> kUnlocked = {true, true, true};

class ProcessUnitsModel : public processestest::ProcessUnitsTest {
 protected:
  void SetUp() override {
    ProcessUnitsTest::SetUp();
    units.SetView(&view);
  }
  // A new item has no region yet, so it gets an empty one; stored items are read in REGION1.
  // SetItem comes first because the refill works on the item it names.
  void Show(bool newItem, const std::string& item, std::int32_t flags) {
    units.SetItem(newItem, "T", item, newItem ? "" : "REGION1", "S1");
    units.PopulateUnitControls(Db(), flags);
  }
  // Gives the first entry with the text. A missing one is recorded as a failure but the test runs
  // on, with -1 as the index.
  int EntryOf(const processes::UnitComboModel& combo, const std::string& description) {
    for (size_t i = 0; i < combo.Entries().size(); ++i)
      if (combo.Entries()[i] == description) return static_cast<int>(i);
    ADD_FAILURE() << "no entry " << description;
    return -1;
  }
  void NewItemRow(const std::string& item) {
    Db().Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'REGION1', ?)", {item});
  }

  // Declared before units, so it is built first and destroyed last: units is given a pointer to it
  // in SetUp.
  UnitsRecordingView view;
  ProcessUnits units{prompt, "PRC_CAPACT", selection};
};

TEST_F(ProcessUnitsModel, RefillsForNewItemsAndStoredUnits) {
  struct Case {
    std::string name;
    bool newItem;
    std::string item;
    std::int32_t flags;
    std::string activity, activityId, capacity, value;
  };
  for (const Case& c : std::vector<Case>{
           {"new, no default for the sets", true, "", 4, "", "", "", ""},
           {"new, one default", true, "", 1, "Petajoules", "PJ", "Petajoules per year", "1"},
           // the highest matching default wins; the capacity value is the first matching row's
           {"new, several defaults", true, "", 1 | 32, "Ton's", "TON", "Petajoules per year", "1"},
           {"stored, the edited scenario's value", false, "P1", 3, "Petajoules", "PJ", "Gigawatts", "40"},
           {"stored, a Null value", false, "P2", 1, "Petajoules", "PJ", "Gigawatts", ""},
           {"stored, no value row and no capacity unit", false, "P3", 1, "Megawatt hour", "MWH1", "", ""}}) {
    SCOPED_TRACE(c.name);
    Show(c.newItem, c.item, c.flags);
    EXPECT_EQ(units.Activity().CurrentDescription(), c.activity);
    EXPECT_EQ(units.Activity().CurrentUnitID(), c.activityId);
    EXPECT_EQ(units.Capacity().CurrentDescription(), c.capacity);
    EXPECT_EQ(units.m_sIniCapUnitValue(), c.value);
    EXPECT_EQ(units.m_sCapUnitValue(), c.value);
    EXPECT_EQ(view.activity, c.activity);
    EXPECT_EQ(view.value, c.value);
  }
  // Of the two "Megawatt hour" entries the last is selected; the first unit by UnitID is written.
  Show(false, "P3", 1);
  // The entry before the selected one has the same text, which shows that the last of the two is
  // selected. Were Selected() 0 or -1, the index would wrap to a huge number and at() would throw.
  const int selected = units.Activity().Selected();
  EXPECT_EQ(units.Activity().Entries().at(static_cast<size_t>(selected) - 1), "Megawatt hour");
  NewItemRow("NEW1");
  units.AddProcessUnits(Db(), "NEW1", "REGION1");
  // P3 has no capacity unit, so no TCAP row is written.
  EXPECT_EQ(UnitsOf("NEW1"), std::vector<std::string>{"TACT MWH1"});
}

TEST_F(ProcessUnitsModel, ANodeClickRefillsAndLocksTheUnitsAListClickLeavesThem) {
  processes::SetMemberships sets(prompt, processes::ProcessSetPolicy());
  // Attached before the tree is filled, since filling it is what first locks the controls.
  units.AttachTo(sets, Db());
  units.SetItem(true, "T", "", "", "S1");
  sets.PopulateSetTree(TheModel(), "T");
  EXPECT_EQ(view.enabled, kLocked);
  sets.SelectRootSetNodeIfLeaf();
  EXPECT_EQ(units.Activity().CurrentDescription(), "Petajoules");
  EXPECT_EQ(view.enabled, kLocked);
  units.cmdChangeUnits_Click();
  EXPECT_EQ(view.enabled, kUnlocked);
  // A unit other than the default, so that an unwanted refill would show.
  units.cboTechActUnits_Click(Db(), EntryOf(units.Activity(), "Terawatt-hours"));
  sets.lvSets_ItemClick(4);  // DMD: the defaults would change, the units do not
  EXPECT_EQ(sets.GroupFlags(), 1 + 32);
  EXPECT_EQ(units.Activity().CurrentDescription(), "Terawatt-hours");
  EXPECT_EQ(view.enabled, kUnlocked);
  // Node 0 is the root, already selected; clicking it again still refills, now for flags 33, where
  // Ton's wins over Petajoules.
  sets.tvSets_NodeClick(0);
  EXPECT_EQ(units.Activity().CurrentDescription(), "Ton's");  // the default of the new flags
  EXPECT_EQ(view.enabled, kLocked);
}

TEST_F(ProcessUnitsModel, TheValueIsCheckedOnLeavingUnlessForCancel) {
  Show(false, "P1", 3);
  units.cmdChangeUnits_Click();
  for (const char* text : {"abc", ""}) {
    SCOPED_TRACE(text);
    units.txtCapUnitValue_Change(text);
    EXPECT_FALSE(units.IsCapUnitValueNumber());  // the rule of OK
    // true means focus is leaving for Cancel: the bad text passes without message or beep, as the
    // counts of 2 after the loop show.
    EXPECT_TRUE(units.txtCapUnitValue_LostFocus(true));
    prompt.Press(ui::Answer::OK);
    EXPECT_FALSE(units.txtCapUnitValue_LostFocus(false));
    EXPECT_EQ(prompt.Messages().back().text, "CAPUNIT value is not a valid number!");
    EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Exclamation);
  }
  EXPECT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.BeepCount(), 2);
  EXPECT_EQ(view.focused, 2);
  units.txtCapUnitValue_Change("-1.5");
  EXPECT_TRUE(units.txtCapUnitValue_LostFocus(false));
  EXPECT_TRUE(units.IsCapacityComplete());
}

TEST_F(ProcessUnitsModel, OnlyChangedUnitsAreWritten) {
  Show(false, "P1", 3);
  units.txtCapUnitValue_Change("41");
  EXPECT_TRUE(units.IsCapacityUnitOrValueChanged());
  units.UpdateChangedProcessUnits(Db(), "P1", "REGION1");  // a changed value alone writes no unit row
  EXPECT_EQ(UnitsOf("P1"), (std::vector<std::string>{"TACT PJ", "TCAP GW"}));
  // Only the capacity unit differs now, so TCAP turns from GW to PJa and TACT keeps PJ.
  units.cboTechCapUnits_Click(Db(), EntryOf(units.Capacity(), "Petajoules per year"));
  units.UpdateChangedProcessUnits(Db(), "P1", "REGION1");
  EXPECT_EQ(UnitsOf("P1"), (std::vector<std::string>{"TACT PJ", "TCAP PJa"}));
  // "Ton's" is offered, selected, found and written.
  Show(true, "", 1 | 32);
  NewItemRow("NEW1");
  units.AddProcessUnits(Db(), "NEW1", "REGION1");
  EXPECT_EQ(UnitsOf("NEW1"), (std::vector<std::string>{"TACT TON", "TCAP PJa"}));
  EXPECT_TRUE(units.AreUnitsComplete());
}

TEST_F(ProcessUnitsModel, TheTradeVariantShowsTheItemOfAnyRegionAndTheProcessDefaults) {
  ProcessUnits trade(prompt, "PRC_CAPACT", selection, true);
  trade.SetItem(false, "H", "T1", "REGION1", "S1");
  trade.PopulateUnitControls(Db(), 1);
  EXPECT_EQ(trade.Activity().CurrentDescription(), "Terawatt-hours");
  EXPECT_EQ(trade.Capacity().CurrentDescription(), "Petajoules per year");
  EXPECT_EQ(trade.m_sCapUnitValue(), "5");
  trade.SetItem(true, "H", "", "", "S1");
  // Flags 1 gives the H item the same defaults, Petajoules and 1, as a new T process gets.
  trade.PopulateUnitControls(Db(), 1);
  EXPECT_EQ(trade.Activity().CurrentDescription(), "Petajoules");
  EXPECT_EQ(trade.m_sCapUnitValue(), "1");
}

TEST_F(ProcessUnitsModel, AFailedRefillWarnsAndLeavesTheControlsEmpty) {
  Exec({"ALTER TABLE tblUNITDEFAULTS RENAME TO tblUNITDEFAULTS_gone"});
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  Show(true, "", 1);
  ASSERT_EQ(prompt.Messages().size(), 2u);  // one for each combo
  EXPECT_EQ(prompt.Messages()[0].text.rfind("Error in frmAddItemTIMES.PopulateUnitCombo: ", 0), 0u)
      << prompt.Messages()[0].text;
  EXPECT_TRUE(units.Activity().Entries().empty());
  EXPECT_EQ(view.activity, "");
  EXPECT_EQ(units.m_sCapUnitValue(), "1");  // the value has its own query
}

TEST_F(ProcessUnitsModel, AComboOfAnotherNameIsRefused) {
  prompt.Press(ui::Answer::OK);
  // Neither unit combo has this name; the call must report that and not fall back to one of them.
  units.RunUnitComboClick(Db(), "cboRegion");
  EXPECT_EQ(prompt.Messages().at(0).text, "Called cbo_Click with bad argument");
}

}  // namespace
