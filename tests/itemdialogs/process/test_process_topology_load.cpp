/*
 * Checks how the stored rows of a process turn into the input and output commodity grids, how its
 * primary commodity group gets its ticks, and how the ticks are judged. The fixture declares the
 * commodities, the tests add tblTIDDATA rows, and Load runs the two loaders on one key. The grids
 * are filled before the ticks are set, since a tick needs a row to sit on. The closing test sends
 * a built demonstration database through the same two loaders and then the rule check, without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/open_model.h"
#include "itemdialogs/process/process_topology_load.h"
#include "platform/dao/recordset.h"
#include "support/model_fixture.h"

namespace {

using processes::kInputGrid;
using processes::kOutputGrid;

// Commodities of REGION1: A, B, C energy (NRG, set 4), M material (MAT, 16), N declared only in S1
// (NRG there), T declared MAT in BASE and NRG in S1, X without any membership.
class ProcessTopologyLoad : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Scenario("S1");
    for (const char* name : {"A", "B", "C"}) model.Item("REGION1", "E", name, 1 | 4, std::string("commodity ") + name);
    model.Item("REGION1", "E", "M", 1 | 16, "material")
        .Item("REGION1", "E", "N", 1 | 4, "new in S1", "S1")
        .Item("REGION1", "E", "T", 1 | 16, "typed", "BASE")
        .Item("REGION1", "E", "T", 1 | 4, "typed", "S1")
        .Item("REGION1", "T", "P", 1, "process");
    // X goes straight into tblITEMS with no tblSETS row, so it exists as an item but has no
    // membership to take a type from.
    model.Db().Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('E', 'REGION1', 'X', 'x')");
    OpenModel();
  }
  void Row(const std::string& parameter, const std::string& item2, const std::string& item3 = "-",
           const std::string& scenario = "S1", const std::string& item1 = "P") {
    // The defaults suit a topology row: process in Item1, commodity in Item2, "-" in Item3. The
    // bound values follow the column list, not the order of the function's arguments, so a change
    // to one list needs the same change in the other.
    Db().Execute("INSERT INTO tblTIDDATA (Region, Item1, Item2, Item3, ScenarioName, Parameter, Value) "
                 "VALUES ('REGION1', ?, ?, ?, ?, ?, 1)",
                 {item1, item2, item3, scenario, parameter});
  }
  void Load() {
    const processes::TopologyKey key{"P", "REGION1", "S1"};
    processes::LoadTopologyIntoGrids(Db(), grids, key);
    processes::LoadPCGTicks(Db(), grids, key);
  }
  // The grid's rows as "name type", a ticked one marked with a leading '*'.
  std::vector<std::string> Shown(int index) const {
    std::vector<std::string> shown;
    // The order of CollectGridRows is kept, so comparing with an expected list checks the order of
    // the rows as well as their content.
    for (const processes::CommodityRow& row : grids.CollectGridRows(index))
      shown.push_back((row.pcg ? "*" : "") + row.name + " " + row.type);
    return shown;
  }

  // One object serves the whole test, so a second Load has to replace the rows, ticks and basis
  // that the previous one left.
  processes::CommodityGrids grids{prompt};
};

TEST_F(ProcessTopologyLoad, FillsTheGridsFromTheTopologyRows) {
  // B is stored before A, yet A is expected first: the grid shows the rows by name, not in the
  // order of insertion.
  Row("TOP-IN", "B");
  Row("TOP-IN", "A");
  Row("TOP-IN", "X");  // no membership: no grid row
  Row("TOP-IN", "C", "-", "BASE");  // another scenario
  Row("TOP-OUT", "T");
  Row("TOP-OUT", "N");
  // A ticked row is already in the grid, and the load has to remove it rather than add to it.
  grids.AppendRows(kInputGrid, {{"OLD", "", "", true}});
  Load();
  EXPECT_EQ(Shown(kInputGrid), (std::vector<std::string>{"A NRG", "B NRG"}));
  // N takes its S1 membership; T its BASE one although S1 differs.
  EXPECT_EQ(Shown(kOutputGrid), (std::vector<std::string>{"N NRG", "T MAT"}));
  EXPECT_EQ(grids.CollectGridRows(kInputGrid)[0].description, "commodity A");
}

TEST_F(ProcessTopologyLoad, TicksThePCGAndChoosesItsSide) {
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> rows;  // parameter, commodity
    std::vector<std::string> members;                        // of the group PCG P-G
    std::string pcg;
    // Where a tick is expected, this is the opposite of the final basis, so the load must switch
    // it. Where none is expected, both are equal, so the load must leave it alone.
    int basisBefore;
    std::vector<std::string> inputs, outputs;
    int basis;
  };
  // The output side takes precedence. With A an input, B an output and both in P-G, only B is
  // ticked and the basis becomes output. Inputs are ticked when no member is an output, as with A
  // and B in P-G and C as the only output.
  const std::vector<Case> cases = {
      {"single in both grids: the output's", {{"TOP-IN", "A"}, {"TOP-OUT", "A"}}, {}, "A", kInputGrid,
       {"A NRG"}, {"*A NRG"}, kOutputGrid},
      {"single among the inputs only", {{"TOP-IN", "A"}, {"TOP-OUT", "B"}}, {}, "A", kOutputGrid,
       {"*A NRG"}, {"B NRG"}, kInputGrid},
      {"letter case counts", {{"TOP-IN", "A"}}, {}, "a", kOutputGrid, {"A NRG"}, {}, kOutputGrid},
      {"group split between the grids: the output member only", {{"TOP-IN", "A"}, {"TOP-OUT", "B"}}, {"A", "B"},
       "P-G", kInputGrid, {"A NRG"}, {"*B NRG"}, kOutputGrid},
      {"group among the inputs", {{"TOP-IN", "A"}, {"TOP-IN", "B"}, {"TOP-OUT", "C"}}, {"A", "B"}, "P-G",
       kOutputGrid, {"*A NRG", "*B NRG"}, {"C NRG"}, kInputGrid},
      {"group in neither grid", {{"TOP-IN", "C"}}, {"A", "B"}, "P-G", kInputGrid, {"C NRG"}, {}, kInputGrid},
      {"no PRC_ACTUNT row", {{"TOP-OUT", "C"}}, {}, "", kInputGrid, {}, {"C NRG"}, kInputGrid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one database, so the rows of the previous case have to go before the next
    // ones are stored.
    Db().Execute("DELETE FROM tblTIDDATA");
    for (const auto& [parameter, commodity] : c.rows) Row(parameter, commodity);
    // A group member row has "-" for the process, the member in Item2 and the group in Item3.
    for (const std::string& member : c.members) Row("COM_GMAP", member, "P-G", "S1", "-");
    // The group or single commodity stands in Item3. An empty pcg stores no row at all, which is
    // the last case.
    if (!c.pcg.empty()) Row("PRC_ACTUNT", "-", c.pcg);
    grids.optActivityBasis_Click(c.basisBefore);
    Load();
    EXPECT_EQ(Shown(kInputGrid), c.inputs);
    EXPECT_EQ(Shown(kOutputGrid), c.outputs);
    EXPECT_EQ(grids.ActivityBasis(), c.basis);
  }
}

TEST_F(ProcessTopologyLoad, LoadsMoreThanTwentyCommoditiesWhole) {
  std::vector<std::string> names;
  for (int i = 0; i < 25; ++i) {
    // The zero padding makes text order equal to number order, C00 to C24, so the names can be
    // compared in the order they were made.
    const std::string name = "C" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    Db().Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('E', 'REGION1', ?)", {name});
    // The flags 5 are the same as 1 | 4 in SetUp. The membership is in BASE while the process is
    // loaded for S1, so the load must also find types declared there.
    Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', ?, 5)", {name});
    Row("TOP-IN", name);
    names.push_back(name);
  }
  Load();
  EXPECT_EQ(grids.GetGridCommodityNames(kInputGrid), names);
}

TEST_F(ProcessTopologyLoad, ThePCGRulesReadTheGridOfTheBasis) {
  struct Case {
    std::string name;
    int basis;
    std::vector<processes::CommodityRow> inputs, outputs;
    std::string broken;  // "" when the rules hold
  };
  const std::string none =
      "None of the checkboxes in the PCG column are checked. At least one checkbox must be checked to indicate the PCG.";
  // An empty grid on the side of the basis is reported before the ticks are looked at: a tick on
  // the other side does not help. In the mixed case the unticked B stands between the ticked A and
  // M, so the comparison must cover all ticked rows, not just neighbours.
  const std::vector<Case> cases = {
      {"input basis, no input", kInputGrid, {}, {{"A", "", "NRG", true}},
       "An Input-based Process must have at least one Input Commodity."},
      {"output basis, no output", kOutputGrid, {{"A", "", "NRG", true}}, {},
       "An Output-based Process must have at least one Output Commodity."},
      {"no tick", kOutputGrid, {}, {{"A", "", "NRG", false}}, none},
      {"ticks only on the other side", kOutputGrid, {{"A", "", "NRG", true}}, {{"B", "", "NRG", false}}, none},
      {"NRG with MAT", kOutputGrid, {}, {{"A", "", "NRG", true}, {"B", "", "NRG", false}, {"M", "", "MAT", true}},
       "At least two of the checkboxes in the PCG column that are checked involve Commodities of different Type. All "
       "checkboxes in the PCG column that are checked must involve Commodities of the same Type."},
      {"two of one type", kInputGrid, {{"A", "", "NRG", true}, {"B", "", "NRG", true}}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // AppendRows adds to what is there, so each case gets its own grids.
    processes::CommodityGrids rules{prompt};
    rules.AppendRows(kInputGrid, c.inputs);
    rules.AppendRows(kOutputGrid, c.outputs);
    rules.optActivityBasis_Click(c.basis);
    EXPECT_EQ(processes::BrokenPCGRule(rules).value_or(""), c.broken);
  }
}

// Every process of the demonstration model opens in the process dialog with its primary
// commodity group ticked on its side, so that OK without a change passes the PCG rules; the trade
// process is left out, as those rules skip it.
TEST(DemoModelProcesses, EachOpensWithItsPCGTickedAndPassesThePCGRules) {
  auto db = dao::Database::Open(testsupport::BuiltDatabaseFile("DemoModel.mdb"), dao::OpenMode::ReadOnly);
  testsupport::StrictPrompt prompt;
  // One list serves both regions. It is sorted by process name because the query is, and the
  // comparison depends on that order.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"BIOSUP", "*BIO NRG"}, {"CHPBIO", "*ELC NRG"}, {"IMPGAS", "*GAS NRG"}, {"IMPOIL", "*OIL NRG"},
      {"INDENE", "*IND DEM"}, {"MINCOA", "*COA NRG"}, {"PPCOAL", "*ELC NRG"}, {"PPGAS", "*ELC NRG"},
      {"PPWIND", "*ELC NRG"}, {"RSDHEAT", "*RSD DEM"}, {"TRAOIL", "*TRA DEM"}};
  for (const char* region : {"REGION1", "REGION2"}) {
    std::vector<std::pair<std::string, std::string>> found;
    // Each process in the scenario that declares it, as Edit opens it there.
    for (dao::Reader row = db->OpenReader(
             "SELECT s.Item, s.ScenarioName FROM tblSETS s JOIN tblITEMS i ON i.Region = s.Region AND i.Item = s.Item "
             "WHERE s.Region = ? AND i.Component = 'T' AND i.Item <> 'TOTAL_PRC' AND (s.GroupFlags & 262144) = 0 "
             "ORDER BY s.Item",
             {dao::Value(std::string(region))});
         row.Next();) {
      const processes::TopologyKey key{row.Get(0).TextOr(), region, row.Get(1).TextOr()};
      // New grids for each process keep the ticks and basis of one from reaching the next.
      processes::CommodityGrids grids{prompt};
      processes::LoadTopologyIntoGrids(*db, grids, key);
      processes::LoadPCGTicks(*db, grids, key);
      EXPECT_EQ(processes::BrokenPCGRule(grids).value_or(""), "") << key.process << " in " << region;
      std::string ticked;
      // Only the output grid is read. A process with its ticks among the inputs would give an
      // empty text here and fail the comparison below. Several ticks would be joined as "*A NRG *B
      // NRG".
      for (const processes::CommodityRow& commodity : grids.CollectGridRows(kOutputGrid))
        if (commodity.pcg) ticked += (ticked.empty() ? "*" : " *") + commodity.name + " " + commodity.type;
      found.emplace_back(key.process, ticked);
    }
    EXPECT_EQ(found, expected) << region;
  }
}

}  // namespace
