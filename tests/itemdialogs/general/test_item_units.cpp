// The general item dialog's units without its window: the rows each component and set fill, the
// unit-conflict checks of a user's pick, Change Units, the capacity value, the writes with the
// item and the component's defaults.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/global_variables.h"
#include "database/model_family.h"
#include "itemdialogs/general/add_item_state.h"
#include "itemdialogs/general/item_units.h"
#include "itemdialogs/units_fixture.h"

namespace {

using processestest::CapacityQuestion;
using itemdialog::ItemUnits;
using itemdialog::kActivityRow;
using itemdialog::kCapacityRow;
using itemdialog::kCommodityRow;

// What the view was last told.
struct UnitsView : itemdialog::ItemUnitsView {
  // Left empty, as the tests read the contents of the rows from ItemUnits itself. What it tells
  // the view about enabling and focus is recorded below.
  void ShowUnitCombo(itemdialog::UnitRow, const processes::UnitComboModel&) override {}
  void ShowCapUnitValue(const std::string&) override {}
  void ShowUnitRowsEnabled(const std::array<bool, 4>& rows) override { enabled = rows; }
  void FocusCapUnitValue() override { ++focused; }
  // In the order commodity, activity, capacity unit, capacity value.
  std::array<bool, 4> enabled{};
  // Counts up over a whole test, so a check compares it with the count taken just before the step.
  int focused = 0;
};

// The fixture of the process units with S1 edited, and: electricity ELC (1+4+64) with activity and
// capacity defaults of its set and stored units PJ, TWh, GW; a constraint and its unit.
class ItemUnitsTest : public processestest::ProcessUnitsTest {
 protected:
  // Runs after the base has made its tables, which these statements change. The new default TWh
  // for flags 64 is what a New electricity item shows as its activity, while the inserted rows
  // give ELC units of its own for Edit.
  void SetUp() override {
    ProcessUnitsTest::SetUp();
    Exec({"UPDATE tblSETS SET GroupFlags = 69 WHERE Item = 'ELC'",
          "UPDATE tblUNITDEFAULTS SET UnitDefault = 'TWh' WHERE Component = 'E' AND GroupFlags = 64 "
          "AND UnitComponent = 'TACT'",
          "INSERT INTO tblITEMSUNITS (Region, Item, UnitComponent, UnitID) VALUES ('REGION1', 'ELC', 'TACT', 'TWh'), "
          "('REGION1', 'ELC', 'TCAP', 'GW')"});
    basGlob::SetUnitKindSetFlags(TheModel());  // as opening the database sets them
  }
  // Goes through the calls a node click in the dialog needs. The item, view and question are set
  // first, since filling uses them; then the rows are disabled and cleared, because the same
  // object is filled several times in a test and would otherwise keep the rows of the previous
  // item. S1 is the edited scenario throughout, and without an item the region is empty too.
  ItemUnits& Fill(const std::string& component, std::int32_t mode, const std::string& item, std::int32_t flags) {
    units.SetItem(mode, component, item, item.empty() ? "" : "REGION1", "S1");
    units.SetView(&view);
    units.SetCapacityQuestion(&question);
    units.DisableUnitRows();
    units.ClearUnitRows();
    units.FillUnitRows(Db(), TheModel().OtherFamilyFlags, flags);
    return units;
  }
  // Turns a description into the index that the click handlers take. It uses EXPECT because ASSERT
  // can't stand in a function that returns a value; when the description is absent, the failure is
  // recorded and the index is one past the last entry.
  static int Entry(const ItemUnits& units, itemdialog::UnitRow row, const std::string& description) {
    const auto& entries = units.Row(row).Entries();
    const auto found = std::find(entries.begin(), entries.end(), description);
    EXPECT_NE(found, entries.end()) << description;
    return static_cast<int>(found - entries.begin());
  }
  // "<commodity>|<activity>|<capacity>|<value>", each row's unit description or "-" when not filled.
  static std::string Shown(const ItemUnits& units) {
    const itemdialog::FilledRows& filled = units.Filled();
    // Keeps two cases apart: "-" is a row that was not filled, and an empty text is a filled row
    // without a unit. "-||-|-" thus means that the activity row alone is filled, with nothing
    // selected.
    const auto row = [&](bool on, itemdialog::UnitRow r) { return on ? units.Row(r).CurrentDescription() : "-"; };
    return row(filled.commodity, kCommodityRow) + "|" + row(filled.activity, kActivityRow) + "|" +
           row(filled.capacity, kCapacityRow) + "|" + (filled.value ? units.m_sCapUnitValue() : "-");
  }

  // PRC_CAPACT is the same name the tests later pass to UpdateChangedItemUnits.
  ItemUnits units{prompt, "PRC_CAPACT", selection};
  UnitsView view;
  CapacityQuestion question;
};

// Checks which of the four rows are filled and with what, for combinations of component, mode and
// flags. The commodity row also serves other components, under a different unit component: USRCON
// for C and SPEC for F.
TEST_F(ItemUnitsTest, TheRowsEachComponentAndSetFill) {
  struct Case {
    std::string component;
    std::int32_t mode;
    std::string item;
    std::int32_t flags;
    std::string shown;
    std::string commodityUnitComponent;
  };
  // For a New E item, flags 5 fill the commodity row alone, and adding 64 brings in activity and
  // capacity. For T, flags 35 are 32 + 2 + 1 and take the defaults of 32: Ton's, Petajoules per
  // year and the value 1.
  for (const Case& c : std::vector<Case>{
           {"E", items::kNewItem, "", 1 | 4, "Petajoules|-|-|-", "COMM"},
           {"E", items::kNewItem, "", 1 | 8, "Thousand tonnes|-|-|-", "COMM"},
           {"E", items::kNewItem, "", 1 | 4 | 64, "Petajoules|Terawatt-hours|Gigawatts|-", "COMM"},
           {"E", items::kEditItem, "ELC", 69, "Petajoules|Terawatt-hours|Gigawatts|-", "COMM"},
           {"E", items::kEditDefaultUnits, "", 1 | 2, "Petajoules|-|-|-", "COMM"},
           {"L", items::kNewItem, "", 1, "|-|-|-", "COMM"},
           {"C", items::kNewItem, "", 1, "No unit|-|-|-", "USRCON"},
           {"F", items::kNewItem, "", 1, "|-|-|-", "SPEC"},
           // The highest set shared: 32 before 2 and 1.
           {"T", items::kNewItem, "", 1 | 2 | 32, "|Ton's|Petajoules per year|1", "COMM"},
           {"T", items::kNewItem, "", 1 | 16, "|Petajoules|-|-", "COMM"},
           {"T", items::kNewItem, "", 16, "-||-|-", "COMM"},  // no activity default shares a set
           // An item without a commodity unit shows the row empty; the value of BASE when S1 has none.
           {"T", items::kEditItem, "D1", 1 | 32, "|Petajoules|Gigawatts|10", "COMM"},
           {"T", items::kEditItem, "P1", 1 | 2, "|Petajoules|Gigawatts|40", "COMM"},
           {"T", items::kCopyItem, "P3", 1 | 2, "|Megawatt hour||", "COMM"},
       }) {
    SCOPED_TRACE(c.component + " " + std::to_string(c.mode) + " " + c.item + " " + std::to_string(c.flags));
    Fill(c.component, c.mode, c.item, c.flags);
    EXPECT_EQ(Shown(units), c.shown);
    EXPECT_EQ(units.Row(kCommodityRow).UnitComponent(), c.commodityUnitComponent);
  }
}

// Filling leaves the rows disabled, and Change Units enables those that were filled. A filled row
// counts even when it is empty: T with flags 16 has an activity row without a unit, and it is
// enabled while the other three stay off.
TEST_F(ItemUnitsTest, ChangeUnitsEnablesTheFilledRowsUntilTheNextNodeClick) {
  Fill("E", items::kNewItem, "", 1 | 4 | 64);
  EXPECT_EQ(view.enabled, (std::array<bool, 4>{}));
  units.cmdChangeUnits_Click();
  EXPECT_EQ(view.enabled, (std::array<bool, 4>{true, true, true, false}));
  units.DisableUnitRows();
  EXPECT_EQ(view.enabled, (std::array<bool, 4>{}));
  Fill("T", items::kNewItem, "", 16);
  units.cmdChangeUnits_Click();
  EXPECT_EQ(view.enabled, (std::array<bool, 4>{false, true, false, false}));
  Fill("T", items::kNewItem, "", 1 | 32);
  units.cmdChangeUnits_Click();
  EXPECT_EQ(view.enabled, (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(ItemUnitsTest, ARefusedCommodityChangeRevertsEveryRow) {
  Fill("E", items::kEditItem, "ELC", 69);
  // Made first so that a second row has a pending change when the commodity change is refused
  // below.
  units.cboTechActUnits_Click(Db(), Entry(units, kActivityRow, "Petajoules"));  // no rule: no question
  EXPECT_TRUE(units.IsTechActivityUnitChanged());
  // D1 takes ELC by TOP-IN in PJ: a change to TWh is asked.
  prompt.Press(ui::Answer::No);
  units.cboCommUnits_Click(TheModel(), Entry(units, kCommodityRow, "Terawatt-hours"));
  // Just the beginning of the message is compared; its remaining text is printed if the check
  // fails.
  EXPECT_EQ(prompt.Messages().back().text.rfind("If you change Commodity units units for Commodity ELC to "
                                                "Terawatt-hours, ZORVEL will automatically make changes",
                                                0),
            0u)
      << prompt.Messages().back().text;
  // The activity is back at Terawatt-hours as well, although its own change was accepted without a
  // question.
  EXPECT_EQ(Shown(units), "Petajoules|Terawatt-hours|Gigawatts|-");
  EXPECT_FALSE(units.AnyUnitChanged());

  // DEM1's TOP-OUT rule concerns capacity: Yes, then Cancel in frmCOMMtoTECHUnit, reverts too.
  Fill("E", items::kEditItem, "DEM1", 1 | 2);
  // Two steps can stop this change: the message, answered Yes here, and then the capacity
  // question, which is cancelled.
  prompt.Press(ui::Answer::Yes);
  question.cancel = true;
  units.cboCommUnits_Click(TheModel(), Entry(units, kCommodityRow, "Thousand tonnes"));
  // One entry in the whole list also shows that the refused change of ELC above never got as far
  // as the capacity question.
  EXPECT_EQ(question.asked, std::vector<std::string>{"DEM1 kt"});
  EXPECT_EQ(units.Row(kCommodityRow).CurrentDescription(), "Terawatt-hours");

  // In Edit Default Units there is no item, so nothing asks.
  Fill("E", items::kEditDefaultUnits, "", 1 | 2);
  units.cboCommUnits_Click(TheModel(), Entry(units, kCommodityRow, "Thousand tonnes"));
  EXPECT_EQ(units.Row(kCommodityRow).CurrentUnitID(), "kt");
  EXPECT_TRUE(units.AnyUnitChanged());
  // Clicking by name repeats the click on the entry already selected, so kt stays. A name that is
  // none of the unit combos, such as cboRegion, ends in a message instead.
  units.ClickUnitComboByName(Db(), "cboCommUnits");
  EXPECT_EQ(units.Row(kCommodityRow).CurrentUnitID(), "kt");
  prompt.Press(ui::Answer::OK);
  units.ClickUnitComboByName(Db(), "cboRegion");
  EXPECT_EQ(prompt.Messages().back().text, "Called cbo_Click with bad argument");
}

TEST_F(ItemUnitsTest, TheCapacityValueIsANumberWhenLeftAndOnOk) {
  Fill("T", items::kNewItem, "", 1 | 32);
  units.cmdChangeUnits_Click();
  EXPECT_TRUE(units.IsTechCapacityValid());
  // Letters and an empty text are treated alike: neither is a number.
  for (const std::string text : {"abc", ""}) {
    SCOPED_TRACE(text);
    units.txtCapUnitValue_Change(text);
    EXPECT_FALSE(units.IsTechCapacityValid());
    units.txtCapUnitValue_LostFocus(true);  // to Cancel: no message
    prompt.Press(ui::Answer::OK);
    const int focused = view.focused;
    // Leaving the box for anything but Cancel shows the message and puts the focus back on the
    // value, seen as one more in the count.
    units.txtCapUnitValue_LostFocus(false);
    EXPECT_EQ(prompt.Messages().back().text, "CAPUNIT value is not a valid number!");
    EXPECT_EQ(view.focused, focused + 1);
    prompt.Press(ui::Answer::OK);
    // The reply queued above answers the message of this call. The next call, with false, accepts
    // the same text.
    EXPECT_FALSE(units.CheckCapUnitValue(true));
    EXPECT_TRUE(units.CheckCapUnitValue(false));
  }
  units.txtCapUnitValue_Change("2.5");
  EXPECT_TRUE(units.CheckCapUnitValue(true));
  EXPECT_TRUE(units.IsTechCapacityChanged());
}

// Covers the three ways units get written: a New writes the rows it filled, an Edit writes what
// was changed, and a commodity change also reaches the technologies it conflicts with.
TEST_F(ItemUnitsTest, NewAndEditWriteTheirRows) {
  Exec({"INSERT INTO tblITEMS (Component, Region, Item, Description, IsLibraryTechnology) VALUES "
        "('E', 'REGION1', 'NEWELC', 'new', 0), ('T', 'REGION1', 'NEWP', 'new', 0)"});  // as the item writer adds them
  Fill("E", items::kNewItem, "", 1 | 4 | 64);
  units.AddItemUnits(Db(), "NEWELC", "REGION1");
  EXPECT_EQ(UnitsOf("NEWELC"), (std::vector<std::string>{"COMM PJ", "TACT TWh", "TCAP GW"}));
  // An empty row writes nothing.
  Fill("T", items::kNewItem, "", 1 | 2);
  units.AddItemUnits(Db(), "NEWP", "REGION1");
  // There is no COMM entry because the commodity row of a T item has no unit. The other two are
  // the defaults for flags 3, which is 2 + 1.
  EXPECT_EQ(UnitsOf("NEWP"), (std::vector<std::string>{"TACT TWh", "TCAP PJa"}));

  // DEM1 to kt: D1 in conflict takes kt, the chosen capacity unit and the value once.
  Fill("E", items::kEditItem, "DEM1", 1 | 2);
  prompt.Press(ui::Answer::Yes);
  // Yes is queued and the capacity question is not cancelled this time, so the change stands and
  // waits in memory until the update below writes it.
  units.cboCommUnits_Click(TheModel(), Entry(units, kCommodityRow, "Thousand tonnes"));
  EXPECT_TRUE(units.UpdateChangedItemUnits(Db(), "PRC_CAPACT", "DEM1", "REGION1"));
  EXPECT_EQ(UnitsOf("DEM1"), std::vector<std::string>{"COMM kt"});
  // D1 was not edited itself, yet its activity follows DEM1 to kt, because it was in conflict with
  // the new unit.
  EXPECT_EQ(UnitsOf("D1"), (std::vector<std::string>{"TACT kt", "TCAP PJa"}));
  // One value is left, 3.5 in BASE, where the table of rows above shows 10 for D1 before the
  // change.
  EXPECT_EQ(CapacityValuesOf("D1"), std::vector<std::string>{"BASE 3.5"});

  // "Ton's" offered, selected, found and written.
  Fill("T", items::kEditItem, "P3", 1);
  // The apostrophe in the description is the point here: it has to survive the lookup, which ends
  // at the ID TON.
  units.cboTechActUnits_Click(Db(), Entry(units, kActivityRow, "Ton's"));
  EXPECT_EQ(units.Row(kActivityRow).CurrentUnitID(), "TON");
  EXPECT_TRUE(units.UpdateChangedItemUnits(Db(), "PRC_CAPACT", "P3", "REGION1"));
  EXPECT_EQ(UnitsOf("P3"), std::vector<std::string>{"TACT TON"});
}

// Flags 13 are 8 + 4 + 1, so the defaults are stored under 8 and not under 13. A later item picks
// them up when its own flags contain that bit.
TEST_F(ItemUnitsTest, DefaultsAreSavedUnderTheHighestBitOfTheFlags) {
  Fill("T", items::kEditDefaultUnits, "", 13);
  units.cboTechActUnits_Click(Db(), Entry(units, kActivityRow, "Ton's"));
  units.txtCapUnitValue_Change("4");
  units.SaveUnitDefaults(Db(), 13);
  EXPECT_EQ(Scalar("SELECT UnitDefault FROM tblUNITDEFAULTS WHERE Component = 'T' AND GroupFlags = 8 "
                   "AND UnitComponent = 'TACT'")
                .TextOr(),
            "TON");
  EXPECT_EQ(Scalar("SELECT CapUnitDefault FROM tblCAPUNITDEFAULTS WHERE Component = 'T' AND GroupFlags = 8").ToDouble(), 4);
  // Saved again: the rows are edited, not added.
  units.SaveUnitDefaults(Db(), 13);
  // The count would grow if the second save inserted its rows again.
  EXPECT_EQ(Scalar("SELECT count(*) FROM tblUNITDEFAULTS WHERE Component = 'T' AND GroupFlags = 8").ToLong(), 2);
  // Flags 12 are 8 + 4 and share the 8, so the saved Ton's and 4 come back. Flags 7 are 4 + 2 + 1
  // and lack it, so the activity stays at Terawatt-hours.
  Fill("T", items::kNewItem, "", 12);
  EXPECT_EQ(Shown(units), "-|Ton's|Petajoules per year|4");
  Fill("T", items::kNewItem, "", 7);
  EXPECT_EQ(units.Row(kActivityRow).CurrentDescription(), "Terawatt-hours");
}

TEST_F(ItemUnitsTest, AFailedSaveOfTheDefaultsChangesNothing) {
  // Makes the save fail partway: updates of the capacity defaults are aborted, while those of the
  // unit defaults are still allowed. The trigger is temporary and belongs to this connection.
  Exec({"CREATE TEMP TRIGGER refuse_capacity BEFORE UPDATE ON tblCAPUNITDEFAULTS BEGIN SELECT RAISE(ABORT, 'refused'); END"});
  // The test goes through AddItemState, which has its own units, because SaveUnitDefaultsOnOK is
  // the call that turns the database error into a message and a false result.
  itemdialog::AddItemState state(prompt, TheModel(), selection, settings.Family);
  ASSERT_TRUE(state.BeforeShow(Db(), "T", "", "", "", items::kEditDefaultUnits, 0));
  state.PopulateSetTree();
  // Needs the set tree filled first, as the activity row and its entries have to be there to pick
  // from.
  state.units.cboTechActUnits_Click(Db(), Entry(state.units, kActivityRow, "Ton's"));
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(state.SaveUnitDefaultsOnOK(Db()));
  EXPECT_EQ(prompt.Messages().back().text.rfind("Unexpected error in frmAddItem::SaveUnitDefaults: ", 0), 0u)
      << prompt.Messages().back().text;
  EXPECT_FALSE(state.m_bAdded);
  // Still PJ, the value before the pick: the unit default must not remain changed when the
  // capacity value that belongs to it was refused.
  EXPECT_EQ(Scalar("SELECT UnitDefault FROM tblUNITDEFAULTS WHERE Component = 'T' AND GroupFlags = 1 "
                   "AND UnitComponent = 'TACT'")
                .TextOr(),
            "PJ");
}

}  // namespace
