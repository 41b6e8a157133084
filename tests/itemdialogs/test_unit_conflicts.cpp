/*
 * Exercises the questions raised when a unit change would leave a technology and its commodities
 * in different units, and the repair that follows. The technology side goes through
 * CheckItemUnitChange directly or through a ProcessUnits control. The commodity side is a check
 * followed by ApplyCommodityUnitChange, with the capacity the check found handed on to the repair.
 * Answers are queued with Press before the call that asks, and the messages are read afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "itemdialogs/general/commodity_unit_change.h"
#include "itemdialogs/process_units.h"
#include "units_fixture.h"

namespace {

using processestest::CapacityQuestion;
using processes::CapacityChoice;

class UnitConflicts : public processestest::ProcessUnitsTest {
 protected:
  // Clears the capacity first, so that a test calling this twice cannot mistake the first call's
  // choice for the second's. The check reports through its result and through the two fields
  // below.
  bool CheckCommodity(const std::string& item, const std::string& unitId) {
    capacity.reset();
    return processes::CheckCommodityUnitChange(prompt, TheModel(), "S1", item, "REGION1", "COMM", unitId, question, capacity);
  }
  // Takes the place of the capacity question: asked collects one "commodity unit" text per
  // question, and cancel makes it answer with a refusal.
  CapacityQuestion question;
  // Stays empty when no rule concerned the capacity; otherwise it holds the unit and value that
  // the repair is to write.
  std::optional<CapacityChoice> capacity;
};

TEST_F(UnitConflicts, ATechnologysActivityUnitChangeListsTheCommoditiesItPutsIntoConflict) {
  prompt.Press(ui::Answer::No);
  EXPECT_FALSE(processes::CheckItemUnitChange(prompt, Db(), "S1", "D1", "REGION1", "TACT", "kt"));
  // Asserted rather than expected, because the lines below index the first message.
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // TOP-OUT to DEM1 stands in BASE and S1: one line.
  EXPECT_EQ(prompt.Messages()[0].text,
            "Changing Activity units units for Technology D1 to kt will create the following Commodity unit conflicts:"
            "\r\n\r\nParameter TOP-IN, Commodity ELC, Units PJ\r\nParameter TOP-OUT, Commodity DEM1, Units TWh\r\n"
            "\r\nAre you sure that you wish to change units?");
  EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  // The second button of Yes/No is No, so a bare Enter keeps the old units.
  EXPECT_EQ(prompt.Messages()[0].defaultButton, 2);
  prompt.Press(ui::Answer::Yes);
  EXPECT_TRUE(processes::CheckItemUnitChange(prompt, Db(), "S1", "D1", "REGION1", "TACT", "kt"));
  // D2 is no demand device: its TOP-OUT row never counts. A new process has no rows.
  EXPECT_TRUE(processes::CheckItemUnitChange(prompt, Db(), "S1", "D2", "REGION1", "TACT", "kt"));
  EXPECT_TRUE(processes::CheckItemUnitChange(prompt, Db(), "S1", "", "REGION1", "TACT", "kt"));
  // One message for the No and one for the Yes: the calls for D2 and for the empty item added
  // none.
  EXPECT_EQ(prompt.Messages().size(), 2u);
}

TEST_F(UnitConflicts, NoInTheDialogPutsBackTheUnitsAndValueOfTheLastRefill) {
  processes::ProcessUnits units(prompt, "PRC_CAPACT", selection);
  units.SetItem(false, "T", "D1", "REGION1", "S1");
  units.PopulateUnitControls(Db(), 1 | 32);
  units.txtCapUnitValue_Change("7");
  // The click takes a list position, so the entry is looked up by its description instead of
  // relying on a fixed order.
  const auto kt = [&] {
    const auto& entries = units.Activity().Entries();
    return static_cast<int>(std::find(entries.begin(), entries.end(), "Thousand tonnes") - entries.begin());
  }();
  prompt.Press(ui::Answer::No);
  // No undoes more than the click: the 7 typed above goes as well, and the value is again the 10
  // that the refill loaded.
  units.cboTechActUnits_Click(Db(), kt);
  EXPECT_EQ(units.Activity().CurrentDescription(), "Petajoules");
  EXPECT_EQ(units.Activity().CurrentUnitID(), "PJ");
  EXPECT_EQ(units.m_sCapUnitValue(), "10");
  prompt.Press(ui::Answer::Yes);
  units.cboTechActUnits_Click(Db(), kt);
  EXPECT_EQ(units.Activity().CurrentUnitID(), "kt");
  // A new process asks nothing.
  units.SetItem(true, "T", "", "", "S1");
  units.PopulateUnitControls(Db(), 1);
  // No answer is queued here, so a question would fail the test.
  units.cboTechActUnits_Click(Db(), kt);
  EXPECT_EQ(units.Activity().CurrentUnitID(), "kt");
}

TEST_F(UnitConflicts, AStoredUnitOutsideItsGroupShowsNoUnitAndAsksNothing) {
  // Foreign keys are off only around the delete, which takes PJ out of the TACT group while D1
  // goes on storing it.
  Exec({"PRAGMA foreign_keys = OFF", "DELETE FROM tblUNITGROUPS WHERE UnitComponent = 'TACT' AND UnitID = 'PJ'",
        "PRAGMA foreign_keys = ON"});
  processes::ProcessUnits units(prompt, "PRC_CAPACT", selection);
  units.SetItem(false, "T", "D1", "REGION1", "S1");
  units.PopulateUnitControls(Db(), 1 | 32);  // the strict prompt fails on any question
  EXPECT_EQ(units.Activity().Selected(), -1);
  EXPECT_EQ(units.Activity().CurrentUnitID(), "");
  EXPECT_FALSE(units.HasActivityUnit());
  // Restoring must not bring back the stored PJ either, since the list has no entry to select for
  // it.
  units.RestoreInitialUnits(Db());
  EXPECT_FALSE(units.HasActivityUnit());
}

TEST_F(UnitConflicts, ACommodityChangeWithoutConflictAsksNothingYetRepairsUnderEveryRule) {
  EXPECT_TRUE(CheckCommodity("ELC", "PJ"));  // D1 is in PJ already
  // GAS's only rule advises nobody: no question, but P2 follows it.
  EXPECT_TRUE(CheckCommodity("GAS", "TWh"));
  EXPECT_TRUE(
      processes::ApplyCommodityUnitChange(prompt, Db(), "S1", "PRC_CAPACT", "GAS", "REGION1", "COMM", "TWh", capacity));
  // Only the activity unit follows the commodity; the capacity unit stays GW because the choice
  // passed in is empty.
  EXPECT_EQ(UnitsOf("P2"), (std::vector<std::string>{"TACT TWh", "TCAP GW"}));
  EXPECT_TRUE(question.asked.empty());
}

TEST_F(UnitConflicts, OnlyACapacityRuleAsksForTheCapacityAndItsCancelRefuses) {
  prompt.Press(ui::Answer::Yes);
  EXPECT_TRUE(CheckCommodity("ELC", "TWh"));  // TOP-IN: no capacity concerned
  EXPECT_TRUE(question.asked.empty());
  EXPECT_FALSE(capacity);
  prompt.Press(ui::Answer::Yes);
  // Yes to the conflicts is not enough: the capacity question comes after it, and its cancel turns
  // the whole check into a refusal.
  question.cancel = true;
  EXPECT_FALSE(CheckCommodity("DEM1", "kt"));
  EXPECT_EQ(question.asked, std::vector<std::string>{"DEM1 kt"});
  EXPECT_EQ(prompt.Messages().back().text,
            "If you change Commodity units units for Commodity DEM1 to Thousand tonnes, ZORVEL will automatically make "
            "changes to resolve the following unit conflicts:\r\n\r\nParameter TOP-OUT, Technology D1, Activity units "
            "Unit Petajoules\r\n\r\nAre you sure that you wish to change units?");
  prompt.Press(ui::Answer::No);
  EXPECT_FALSE(CheckCommodity("DEM1", "kt"));
}

TEST_F(UnitConflicts, TheCapacityRepairWritesTheValueOnceInTheFirstConflictingScenario) {
  prompt.Press(ui::Answer::Yes);
  ASSERT_TRUE(CheckCommodity("DEM1", "kt"));
  // The repair below depends on this choice; without it the expected capacity unit and value could
  // not come about.
  ASSERT_TRUE(capacity);
  EXPECT_TRUE(
      processes::ApplyCommodityUnitChange(prompt, Db(), "S1", "PRC_CAPACT", "DEM1", "REGION1", "COMM", "kt", capacity));
  // D1 starts with TACT PJ, TCAP GW and 10.0 in BASE, as the next test shows; the repair leaves
  // kt, PJa and 3.5.
  EXPECT_EQ(UnitsOf("D1"), (std::vector<std::string>{"TACT kt", "TCAP PJa"}));
  EXPECT_EQ(CapacityValuesOf("D1"), std::vector<std::string>{"BASE 3.5"});  // the existing row, updated
  EXPECT_EQ(UnitsOf("D3"), (std::vector<std::string>{"TACT kt", "TCAP GW"}));  // in the new unit already
  EXPECT_EQ(CapacityValuesOf("D3"), std::vector<std::string>{});
  // ACT_FLO concerns capacity but advises nobody: the activity unit alone.
  EXPECT_EQ(UnitsOf("D4"), (std::vector<std::string>{"TACT kt", "TCAP GW"}));
  EXPECT_EQ(CapacityValuesOf("D4"), std::vector<std::string>{});
}

TEST_F(UnitConflicts, AFailedCapacityWriteTakesBackTheWholeRepair) {
  // ABORT undoes only the statement that failed, so changes made earlier in the same repair
  // disappear only if the function rolls them back itself.
  Exec({"CREATE TEMP TRIGGER refuse_capacity BEFORE UPDATE ON tblTIDDATA WHEN NEW.Parameter = 'PRC_CAPACT' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"});
  prompt.Press(ui::Answer::OK);
  // The choice is built by hand and the check skipped, so the one queued OK is left for the error
  // message.
  EXPECT_FALSE(processes::ApplyCommodityUnitChange(prompt, Db(), "S1", "PRC_CAPACT", "DEM1", "REGION1", "COMM", "kt",
                                                   CapacityChoice{"PJa", 3.5}));
  // rfind from position 0 tests for a prefix; the rest of the message is left open.
  EXPECT_EQ(prompt.Messages().back().text.rfind("Unexpected error in frmAddItem::ApplyCommodityUnitChange: ", 0), 0u)
      << prompt.Messages().back().text;
  // D4 needs no capacity write itself, yet its activity unit must also be back at PJ: the repair
  // counts as one unit across technologies.
  EXPECT_EQ(UnitsOf("D1"), (std::vector<std::string>{"TACT PJ", "TCAP GW"}));
  EXPECT_EQ(UnitsOf("D4"), (std::vector<std::string>{"TACT PJ", "TCAP GW"}));
  EXPECT_EQ(CapacityValuesOf("D1"), std::vector<std::string>{"BASE 10.0"});
}

}  // namespace
