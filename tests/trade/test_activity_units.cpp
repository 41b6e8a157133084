/*
 * Checks how a trade process gets its activity unit group per region and how these groups become
 * PRC_ACTUNT rows, along with the pick list for a region's commodity. The group functions work on
 * a TradeDialogState: depending on mode and naming they take stored rows, the trade links or the
 * cells of the commodity matrix, and return groups keyed by region. Such a collection is then
 * handed to the row writers, which report failures through the prompt. The pick list is tested
 * through a scripted chooser in place of a dialog.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/query_rows.h"
#include "trade/activity_units.h"
#include "trade/region_commodity_pick.h"
#include "trade/trade_model_test.h"

namespace {

using trade::GroupsByRegion;
using trade::TradeDialogState;
using tradetest::TradeModelTest;

// "<region>=<group>" of each entry, in order.
std::vector<std::string> Entries(const GroupsByRegion& groups) {
  std::vector<std::string> entries;
  for (const auto& entry : groups) entries.push_back(*entry.key + "=" + entry.item);
  return entries;
}

TEST(TradeGroupsByRegion, OneNameInAllRegionsGivesTheLinkedCommodityOrTheType) {
  struct Case {
    std::vector<std::string> traded;
    std::vector<std::string> links;
    std::vector<std::string> regions;
    std::vector<std::string> groups;
  };
  // With one linked commodity each region gets its name, with several the commodity type. No
  // traded commodity gives no groups, even where a link exists. In the last case COAL, ELC and GAS
  // are all linked, so R1 to R3 get NRG.
  const std::vector<Case> cases = {
      {{}, {"R1!R2!COAL!COAL!"}, {"R1", "R2"}, {}},
      {{"COAL", ""}, {"R1!R2!COAL!COAL!", "R2!R1!COAL!COAL!"}, {"R1", "R2"}, {"R1=COAL", "R2=COAL"}},
      {{"COAL", "", "ELC", "GAS"},
       {"R1!R2!COAL!COAL!", "R1!R3!GAS!GAS!", "R2!R3!ELC!GAS!"},
       {"R1", "R2", "R3"},
       {"R1=NRG", "R2=NRG", "R3=NRG"}},
  };
  for (const Case& c : cases) {
    TradeDialogState state;
    state.CommodityType = "NRG";
    state.SameCommodityNameInAllRegions = true;
    state.mcolCurTradeLinks = tradetest::Links(c.links);
    state.mcolCurTradeLinkRegions = tradetest::Links(c.regions);
    EXPECT_EQ(Entries(trade::GetPCGByRegionSameName(state, c.traded)), c.groups) << c.traded.size();
  }

  std::string last;
  // The empty name and the unlinked ELC are not counted, which leaves COAL and GAS. The last one
  // counted comes back through the third argument.
  EXPECT_EQ(trade::CountLinkedTradedCommodities({"COAL", "", "ELC", "GAS"},
                                                tradetest::Links({"R1!R2!COAL!COAL!", "R1!R3!GAS!GAS!"}), last),
            2);
  EXPECT_EQ(last, "GAS");
}

TEST(TradeGroupsByRegion, DifferentNamesTakeTheRegionsCommodityCells) {
  TradeDialogState state;
  state.CommodityType = "NRG";
  state.SameCommodityNameInAllRegions = false;
  // R1 has two different names and falls back to the type. R2's name is trimmed and its blank cell
  // ignored, R4 has blanks only and gets no entry, and R5 has the same name twice, which counts as
  // one.
  const trade::CommodityTabContents tabs{
      {},
      {{"R1", "COAL1", "COAL2"}, {"R2", " COAL1 ", " "}, {"R3", "", "COAL2"}, {"R4", " ", ""}, {"R5", "ELC", "ELC"}}};
  EXPECT_EQ(Entries(trade::GetPCGByRegionFromMatrix(state, tabs.matrixRegions)),
            (std::vector<std::string>{"R1=NRG", "R2=COAL1", "R3=COAL2", "R5=ELC"}));
}

class TradeActivityUnits : public TradeModelTest {
 protected:
  std::vector<std::string> ActivityUnitRows() {
    // The group stands in Item3, the fifth word of the text. In SQL a null in one column would
    // make the whole text null, so the expected texts also show that no column was left null.
    return testsupport::QueryColumn(
        Db(),
        "SELECT Region || ' ' || Region2 || ' ' || Item1 || ' ' || Item2 || ' ' || Item3 || ' ' || Item4 || ' ' || "
        "Item5 || ' ' || Item6 || ' ' || ScenarioName || ' ' || LibraryOperator || ' ' || HasComment || ' ' || Value "
        "FROM tblTIDData WHERE Parameter = 'PRC_ACTUNT' AND Item1 = 'TRD2' ORDER BY Region");
  }
};

TEST_F(TradeActivityUnits, TheStoredGroupsAreReadOncePerRegion) {
  // Adds a further stored group for R1. The result still has one entry for R1, with COAL.
  ActivityUnit("TRD1", "R1", "NRG");
  TradeDialogState state = Opened(core::kBrowseItem, "TRD1");
  EXPECT_EQ(Entries(trade::GetPCGByRegion(Db(), state, true, {})), (std::vector<std::string>{"R1=COAL", "R2=COAL"}));
  // In New mode the same call gives nothing, although TRD1 has stored groups.
  state.menmMode = core::kNewItem;
  EXPECT_TRUE(trade::GetPCGByRegion(Db(), state, true, {}).Empty());

  state.menmMode = core::kEditItem;
  state.SameCommodityNameInAllRegions = false;
  // With the flag false and differing names, the group comes from the matrix passed in, not from
  // the rows stored for TRD1.
  EXPECT_EQ(Entries(trade::GetPCGByRegion(Db(), state, false, {{}, {{"R2", "ELC", ""}}})),
            (std::vector<std::string>{"R2=ELC"}));
}

TEST_F(TradeActivityUnits, RowsOfNewRegionsAreAddedAndExistingOnesKept) {
  GroupsByRegion groups;
  groups.Add("R1", "ELC");
  groups.Add("R2", "NRG");
  dao::Recordset data = Db().OpenTable("tblTIDData");
  ASSERT_TRUE(
      trade::AddNewPRC_ACTUNTInstancesForRegions(prompt, data, "TRD2", "BASE", "PRC_ACTUNT", {"R1", "R2"}, groups));
  // R2 already has its row from the first call. It is passed over without a message, and the query
  // below finds it once.
  ASSERT_TRUE(trade::AddNewPRC_ACTUNTInstancesForRegions(prompt, data, "TRD2", "BASE", "PRC_ACTUNT", {"R2"}, groups));
  EXPECT_EQ(ActivityUnitRows(), (std::vector<std::string>{"R1 - TRD2 - ELC - - - BASE N 0 1.0",
                                                           "R2 - TRD2 - NRG - - - BASE N 0 1.0"}));
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(TradeActivityUnits, AFailingRowIsShownAndGivesFailure) {
  GroupsByRegion groups;
  groups.Add("R1", "ELC");
  dao::Recordset data = Db().OpenTable("tblTIDData");
  // One answer for each of the three failing calls.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK);
  // R3 has no entry in the groups, so the call fails with error 5 after R1's row was written. That
  // row stays, as the last check shows: the writer does not undo earlier regions.
  EXPECT_FALSE(
      trade::AddNewPRC_ACTUNTInstancesForRegions(prompt, data, "TRD2", "BASE", "PRC_ACTUNT", {"R1", "R3"}, groups));
  // Any parameter name but PRC_ACTUNT is refused here, as is the near miss PRC_ACTUNTX in the next
  // call, and neither adds a row.
  EXPECT_FALSE(trade::AddNewPRC_ACTUNTInstancesForRegions(prompt, data, "TRD2", "BASE", "TOP_IRE", {"R1"}, groups));
  EXPECT_FALSE(trade::AddNewPRC_ACTUNTInstance(prompt, data, "R1", "TRD2", "ELC", "BASE", "PRC_ACTUNTX"));
  ASSERT_EQ(prompt.Messages().size(), 3u);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the message and leaves the error's own text open.
  EXPECT_EQ(prompt.Messages()[0].text.rfind(
                "Unexpected error in frmAddItemTIMESTradeProcess::AddNewPRC_ACTUNTInstancesForRegions: 5 ", 0),
            0u)
      << prompt.Messages()[0].text;
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(prompt.Messages()[1].text,
            "Serious logic error in frmAddItemTIMESTradeProcess::AddNewPRC_ACTUNTInstancesForRegions");
  EXPECT_EQ(prompt.Messages()[2].text, "Serious logic error in frmAddItemTIMESTradeProcess::AddNewPRC_ACTUNTInstance");
  EXPECT_EQ(ActivityUnitRows(), (std::vector<std::string>{"R1 - TRD2 - ELC - - - BASE N 0 1.0"}));
}

// A pick list that records what it was given and answers as scripted.
class ScriptedChooser : public trade::RegionCommodityChooser {
 public:
  explicit ScriptedChooser(std::optional<std::string> answer) : answer_(std::move(answer)) {}
  std::optional<std::string> Choose(const std::string& caption, const std::vector<std::string>& lines,
                                    int current) override {
    // The parameters hide the fields of the same name, hence this->.
    this->caption = caption;
    this->lines = lines;
    this->current = current;
    ++shown;
    return answer_;
  }
  std::string caption;
  std::vector<std::string> lines;
  // Starts at -2, since -1 is a real value: it is what the chooser is given when no line is
  // current.
  int current = -2;
  int shown = 0;

 private:
  std::optional<std::string> answer_;
};

TEST_F(TradeActivityUnits, ThePickListShowsTheRegionsCommoditiesWithTheirDescriptions) {
  Exec({"INSERT INTO tblITEMS (Component, Item, Region, Description) VALUES ('E', 'BIOMASS_WOODCHIP', 'R1', 'Wood')"});
  const std::vector<std::string> entries = {" ", "COAL", "MISSING", "BIOMASS_WOODCHIP", "ELC"};
  ScriptedChooser picked("ELC");
  EXPECT_EQ(trade::PickRegionCommodity(prompt, Db(), picked, "R1", entries, "coal "),
            std::optional<std::string>("ELC"));
  EXPECT_EQ(picked.caption, "Commodity Item Selection in region R1");
  // MISSING gets no line either. Names are padded to the longest one, 16 characters, plus two
  // spaces, so that the descriptions line up.
  EXPECT_EQ(picked.lines, (std::vector<std::string>{"COAL              Hard coal", "BIOMASS_WOODCHIP  Wood",
                                                    "ELC               Electricity"}));
  EXPECT_EQ(picked.current, 0);

  ScriptedChooser cancelled(std::nullopt);
  // A blank current commodity gives -1, and a cancelled list is passed on as no value.
  EXPECT_EQ(trade::PickRegionCommodity(prompt, Db(), cancelled, "R1", entries, " "), std::nullopt);
  EXPECT_EQ(cancelled.current, -1);

  ScriptedChooser unused("ELC");
  // The only entry that is not blank is already the current one, so there is nothing to pick: a
  // beep instead of a list.
  EXPECT_EQ(trade::PickRegionCommodity(prompt, Db(), unused, "R1", {"", "COAL"}, "COAL"), std::nullopt);
  EXPECT_EQ(unused.shown, 0);
  EXPECT_EQ(prompt.BeepCount(), 1);
}

}  // namespace
