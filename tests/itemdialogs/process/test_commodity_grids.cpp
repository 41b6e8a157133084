#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "itemdialogs/process/commodity_grids.h"
#include "itemdialogs/process/topology_snapshot.h"
#include "support/strict_prompt.h"

namespace {

using processes::CommodityGrids;
using processes::CommodityRow;
using processes::kInputGrid;
using processes::kOutputGrid;
using processes::RowSpan;
using Names = std::vector<std::string>;

// The picker's stand-in: records what it was asked and picks the names it is given (nothing when
// cancelled).
class StandInPicker : public processes::CommodityPicker {
 public:
  // The arguments are noted before cancel is looked at, so a cancelled pick is recorded too. An
  // empty optional means Cancel; an empty vector means that nothing was chosen.
  std::optional<std::vector<items::CommodityChoice>> Pick(const std::string& caption, const std::string& region,
                                                          const std::vector<std::string>& leaveOut) override {
    captions.push_back(caption);
    regions.push_back(region);
    leftOut.push_back(leaveOut);
    if (cancel) return std::nullopt;
    std::vector<items::CommodityChoice> picked;
    for (const std::string& name : toPick) picked.push_back({name, name + " description", "NRG"});
    return picked;
  }
  Names toPick;
  bool cancel = false;
  std::vector<std::string> captions;
  std::vector<std::string> regions;
  std::vector<Names> leftOut;
};

// Records what the grids tell their window.
class RecordingView : public processes::CommodityGridsView {
 public:
  void ShowCommodityGrid(int index) override { ++shown[index]; }
  void ActivateCommodityRow(int index, int row) override { activeRow[index] = row; }
  void ShowActivityBasis() override { ++basisShown; }
  int shown[2] = {0, 0};
  // Empty until the grids activate a row, which lets a test show that none was activated.
  std::optional<int> activeRow[2];
  int basisShown = 0;
};

class CommodityGridsTest : public ::testing::Test {
 protected:
  void SetUp() override { grids.SetView(&view); }
  // Fills the grid with the names, the ticked ones marked by a leading '*'.
  void Fill(int index, const Names& names) {
    // "*A" becomes a ticked row named A. Tests that fill the same grid again clear it first.
    std::vector<CommodityRow> rows;
    for (const std::string& name : names)
      rows.push_back(name[0] == '*' ? CommodityRow{name.substr(1), "", "NRG", true} : CommodityRow{name, "", "NRG", false});
    grids.AppendRows(index, rows);
  }
  // The grid's names, the ticked ones marked by a leading '*'.
  Names Shown(int index) const {
    Names names;
    for (const CommodityRow& row : grids.CollectGridRows(index)) names.push_back((row.pcg ? "*" : "") + row.name);
    return names;
  }

  // Declared before grids, whose initializer takes it: members are built in the order of their
  // declaration.
  testsupport::StrictPrompt prompt;
  CommodityGrids grids{prompt};
  RecordingView view;
  StandInPicker picker;
};

TEST_F(CommodityGridsTest, AddAppendsThePickedRowsUntickedAndActivatesTheFirstEmptyRow) {
  picker.toPick = {"A", "B"};
  grids.cmdAdd_Click(kInputGrid, picker, "REGION1");
  EXPECT_EQ(Shown(kInputGrid), (Names{"A", "B"}));
  // Two picked rows fill rows 1 and 2, so 3 is the first empty one.
  EXPECT_EQ(view.activeRow[kInputGrid], 3);
  EXPECT_EQ(picker.captions.back(), "Input Commodity Selection for region REGION1 - multi-select allowed");
  EXPECT_EQ(picker.regions.back(), "REGION1");

  Fill(kOutputGrid, {"*X", "Y", "Z"});
  picker.toPick = {"A", "W"};
  grids.cmdAdd_Click(kOutputGrid, picker, "REGION1");
  EXPECT_EQ(Shown(kOutputGrid), (Names{"*X", "Y", "Z", "A", "W"}));
  // Three rows were there and two were picked, which makes 6 the first empty row.
  EXPECT_EQ(view.activeRow[kOutputGrid], 6);
  EXPECT_EQ(grids.CollectGridRows(kOutputGrid)[3],
            (CommodityRow{"A", "A description", "NRG", false}));
  EXPECT_EQ(picker.captions.back(), "Output Commodity Selection for region REGION1 - multi-select allowed");
  // Only the grid's own names are left out: A of the inputs was offered to the outputs.
  EXPECT_EQ(picker.leftOut.back(), (Names{"X", "Y", "Z"}));
  // The input grid was still empty at the first pick, so there was nothing to leave out.
  EXPECT_EQ(picker.leftOut.front(), Names{});
}

TEST_F(CommodityGridsTest, ACancelledOrEmptyPickChangesNothing) {
  Fill(kInputGrid, {"*A"});
  // Taken after Fill, so that a redraw caused by the filling isn't mistaken for one caused by the
  // picks.
  const int shown = view.shown[kInputGrid];
  picker.cancel = true;
  grids.cmdAdd_Click(kInputGrid, picker, "REGION1");
  picker.cancel = false;
  picker.toPick = {};
  grids.cmdAdd_Click(kInputGrid, picker, "REGION1");
  EXPECT_EQ(Shown(kInputGrid), (Names{"*A"}));
  EXPECT_EQ(view.shown[kInputGrid], shown);
  EXPECT_FALSE(view.activeRow[kInputGrid]);
}

TEST_F(CommodityGridsTest, AGridGrowsPastTwentyRowsAndAlwaysEndsInAnEmptyRow) {
  // The count is the larger of 20 and the number of commodities plus one: 19 still gives 20, 20
  // gives 21 and 25 gives 26.
  EXPECT_EQ(processes::CommodityGridRowCount(0), 20);
  EXPECT_EQ(processes::CommodityGridRowCount(19), 20);
  EXPECT_EQ(processes::CommodityGridRowCount(20), 21);
  for (int i = 0; i < 25; ++i) picker.toPick.push_back("C" + std::to_string(i));
  grids.cmdAdd_Click(kInputGrid, picker, "REGION1");
  EXPECT_EQ(grids.CollectGridRows(kInputGrid).size(), 25u);
  EXPECT_EQ(processes::CommodityGridRowCount(25), 26);
  EXPECT_EQ(view.activeRow[kInputGrid], 26);
}

// Spans include both ends and name the rows as they stood before the removal. {1, 1} and {3, 3}
// take A and C; if the first removal shifted the second, D would go in place of C. The active row
// is again the first empty one, so two rows left give 3.
TEST_F(CommodityGridsTest, RemoveClosesTheGapsKeepingTheTicks) {
  struct Case {
    const char* what;
    std::vector<RowSpan> spans;
    Names left;
    int activeRow;
  };
  const Case cases[] = {
      {"row 2 of four", {{2, 2}}, {"A", "C", "*D"}, 4},
      {"two separate rows", {{1, 1}, {3, 3}}, {"*B", "*D"}, 3},
      {"a span and rows past the last", {{3, 30}}, {"A", "*B"}, 3},
      {"every row", {{1, 4}}, {}, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    grids.ClearCommodityGrid(kOutputGrid);
    Fill(kOutputGrid, {"A", "*B", "C", "*D"});
    grids.cmdDelete_Click(kOutputGrid, each.spans);
    EXPECT_EQ(Shown(kOutputGrid), each.left);
    EXPECT_EQ(view.activeRow[kOutputGrid], each.activeRow);
  }
}

TEST_F(CommodityGridsTest, RemoveWithoutWholeRowsSaysHowToSelectThemAndRemovesNothing) {
  // The answer has to be in place before the removal runs, because the message is answered within
  // that call.
  prompt.Press(ui::Answer::OK);
  Fill(kInputGrid, {"A", "B"});
  grids.cmdDelete_Click(kInputGrid, {});
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Multi-select full rows to be removed by clicking in column 0 of each row while holding down the Ctrl key.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  EXPECT_EQ(Shown(kInputGrid), (Names{"A", "B"}));
  EXPECT_FALSE(view.activeRow[kInputGrid]);
}

// Ticks count only in the grid chosen as the basis. With OUT1, IN1 and IN2 all ticked, the members
// are OUT1 alone or IN1 and IN2, and switching back and forth clears no tick.
TEST_F(CommodityGridsTest, TheBasisDecidesWhichTicksMakeThePCG) {
  Fill(kInputGrid, {"*IN1", "*IN2"});
  Fill(kOutputGrid, {"*OUT1", "OUT2"});
  processes::ProcessTopology topology;
  EXPECT_EQ(grids.ActivityBasis(), kOutputGrid);
  // The first argument is true for the state at loading and false for the current one. The names
  // after the grids are the name box's text and the name to fall back on.
  topology.TakeTopologySnapshot(false, grids, "P", "");
  EXPECT_EQ(topology.Current().pcgMembers, Names{"OUT1"});

  grids.optActivityBasis_Click(kInputGrid);
  EXPECT_EQ(view.basisShown, 1);
  topology.TakeTopologySnapshot(false, grids, "P", "");
  EXPECT_EQ(topology.Current().activityBasis, 0);
  EXPECT_EQ(topology.Current().pcgMembers, (Names{"IN1", "IN2"}));

  // The output ticks stayed while their column was hidden.
  grids.optActivityBasis_Click(kOutputGrid);
  topology.TakeTopologySnapshot(false, grids, "P", "");
  EXPECT_EQ(topology.Current().activityBasis, 1);
  EXPECT_EQ(topology.Current().pcgMembers, Names{"OUT1"});
  EXPECT_EQ(Shown(kOutputGrid), (Names{"*OUT1", "OUT2"}));
}

// No tick gives an empty name, one tick the commodity's own name, and two ticks the trimmed
// process name with "-G" added. An empty name box makes the earlier name step in, so "OLD" gives
// "OLD-G".
TEST_F(CommodityGridsTest, ThePCGNameFollowsItsMembers) {
  struct Case {
    Names outputs;
    std::string name;  // the name box
    std::string pcgName;
    bool truePCG;
  };
  const Case cases[] = {
      {{"A", "B"}, "P", "", false},
      {{"*A", "B"}, "P", "A", false},
      {{"*A", "*B"}, " P ", "P-G", true},
      {{"*A", "*B"}, "", "OLD-G", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.pcgName);
    grids.ClearCommodityGrid(kOutputGrid);
    Fill(kOutputGrid, each.outputs);
    processes::ProcessTopology topology;
    topology.TakeTopologySnapshot(false, grids, each.name, "OLD");
    EXPECT_EQ(topology.PCGName(), each.pcgName);
    EXPECT_EQ(topology.GetCurPCGName(), each.pcgName);
    EXPECT_EQ(topology.CurTruePCG(), each.truePCG);
  }
  EXPECT_EQ(processes::MakeGroupPCGName("  Q "), "Q-G");
}

// Old commodities are those of the loading snapshot that the grids no longer hold, compared
// without regard to case. C came back as "c" and isn't old, while B is.
TEST_F(CommodityGridsTest, TheSnapshotsTellWhatChangedSinceLoading) {
  Fill(kInputGrid, {"A", "B", "C"});
  Fill(kOutputGrid, {"*X", "*Y"});
  processes::ProcessTopology topology;
  topology.TakeTopologySnapshot(true, grids, "P", "P");
  EXPECT_EQ(topology.GetIniPCGName(), "P-G");

  // A group became one commodity; input B removed; C removed and added again in other letters.
  grids.SetTick(kOutputGrid, 1, false);
  grids.cmdDelete_Click(kInputGrid, {{2, 3}});
  picker.toPick = {"c"};
  grids.cmdAdd_Click(kInputGrid, picker, "REGION1");
  topology.TakeTopologySnapshot(false, grids, "P", "P");
  EXPECT_TRUE(topology.IniTruePCG());
  EXPECT_FALSE(topology.CurTruePCG());
  // Y, at index 1, lost its tick, so X alone is the PCG and gives it its name in place of "P-G".
  EXPECT_EQ(topology.PCGName(), "X");
  EXPECT_EQ(topology.InputCommodities(), (Names{"A", "c"}));
  EXPECT_EQ(topology.GetOldInputCommodities(), Names{"B"});
  EXPECT_EQ(topology.GetOldOutputCommodities(), Names{});

  grids.cmdDelete_Click(kOutputGrid, {{1, 1}});
  // Refreshes the commodity lists without a new snapshot, which is enough for the removed X to
  // turn up as an old output.
  topology.StoreGridCommodities(grids);
  EXPECT_EQ(topology.OutputCommodities(), Names{"Y"});
  EXPECT_EQ(topology.GetOldOutputCommodities(), Names{"X"});
}

}  // namespace
