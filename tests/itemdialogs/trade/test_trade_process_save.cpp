/*
 * Exercises the saving of a trade process from its dialog against a real database. The fixture
 * fills a small model and builds a dialog state, either opened on the stored process or for a new
 * one; a test changes that state, runs the save and compares the tables before and after as sorted
 * text lines or as digests. The state and the units object are separate inputs of a save, and the
 * units object is shared by the whole test, so a state has to be built right before the save that
 * uses it. Refusals and failures are checked through the recorded prompt messages and unchanged
 * tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "core/open_model.h"
#include "database/component_lookups.h"
#include "itemdialogs/process_units.h"
#include "itemdialogs/trade/trade_param_rows.h"
#include "itemdialogs/trade/trade_process_save.h"
#include "scenarios/selection/selection.h"
#include "support/german_locale.h"
#include "support/missing_items.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "trade/activity_units.h"
#include "trade/trade_attributes.h"
#include "trade/trade_links.h"
#include "trade/trade_records.h"

namespace {

using trade::NameSet;
using trade::TradeDialogState;
using Lines = std::vector<std::string>;

constexpr std::int32_t kFlags = 262144 + 1;  // IRE and processes

// Builds link or region sets through the same AddToNameSet call that RegionsOf uses, so test input
// and derived sets are put together alike.
NameSet Names(const std::vector<std::string>& names) {
  NameSet set;
  for (const std::string& name : names) trade::AddToNameSet(set, name);
  return set;
}

// The regions the links name, in order of first appearance.
NameSet RegionsOf(const NameSet& links) {
  // A key that does not parse as a link adds no region. For A!B!ELC!ELC! and B!C!ELC!ELC! the
  // result is A, B, C: B is named twice but listed once.
  NameSet regions;
  for (const auto& key : links)
    if (const auto link = modTradeProcessTIMES::TradeLinkFromKey(key.item)) {
      trade::AddToNameSet(regions, link->exportRegion);
      trade::AddToNameSet(regions, link->importRegion);
    }
  return regions;
}

// Gives every region the same group, which is enough here because no test needs groups that differ
// between regions.
trade::GroupsByRegion Groups(const NameSet& regions, const std::string& group) {
  trade::GroupsByRegion groups;
  for (const auto& region : regions) groups.Add(region.item, group);
  return groups;
}

// The lines that are in `from` and not in `less`, both sorted.
Lines Without(const Lines& from, const Lines& less) {
  // set_difference relies on both inputs being sorted, which Rows() guarantees, and its result is
  // sorted too. It counts duplicates: a line found twice in `from` and once in `less` is kept
  // once.
  Lines rest;
  std::set_difference(from.begin(), from.end(), less.begin(), less.end(), std::back_inserter(rest));
  return rest;
}

// Stands in for the dialog window. Only the set memberships message is recorded, because it is the
// one reaction the IRE rule test checks; the other calls do nothing.
struct SaveRecordingView : trade::TradeDialogView {
  void ShowSetMembershipsTab(const std::string& message) override { messages.push_back(message); }
  void ShowTab(int) override {}
  void SetCommodityComboText(const std::string&) override {}
  void UpdateOKButton() override {}
  void ShowNameAndDescription(const std::string&, const std::string&) override {}
  void FocusNameBox() override {}
  void FocusDescriptionBox() override {}
  Lines messages;
};

// Internal regions A, B, C and D, each with the energy commodities ELC and GAS; BASE and S1, S1
// editable; the case RUN1. The trade process TRD, described "Trade", PJ and PJa in every region:
//   S1    declared in A, B and C (a comment in C); links A>B ELC/ELC, A>B ELC/GAS and B>C ELC/ELC;
//         PRC_ACTUNT ELC and PRC_CAPACT 2 in A, B and C (a comment on C's); market trade through B,
//         master ELC
//   BASE  declared in A, B and C; PRC_ACTUNT ELC in C; bilateral trade
//   RUN1  a VAR_CAP result in A
class TradeProcessSave : public coretest::HandedModelTest {
 protected:
  // Builds the starting rows described above the class. The expected lines throughout the tests
  // are written against exactly these rows, so a row added or changed here shifts many of them.
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Region("A").Region("B").Region("C").Region("D").Scenario("S1").Case("RUN1", 0, {"BASE", "S1"});
    // D gets the commodities but not the process, so that a test can let D join through a new link
    // that names ELC there.
    for (const char* region : {"A", "B", "C", "D"})
      for (const char* scenario : {"BASE", "S1"})
        model.Item(region, "E", "ELC", 5, "Electricity", scenario).Item(region, "E", "GAS", 5, "Gas", scenario);
    for (const char* region : {"A", "B", "C"}) {
      for (const char* scenario : {"BASE", "S1"}) model.Item(region, "T", "TRD", kFlags, "Trade", scenario);
      model.Unit(region, "TRD", "TACT", "PJ").Unit(region, "TRD", "TCAP", "PJa");
      Row(region, "-", "PRC_ACTUNT", {"TRD", "-", "ELC"}, 1);
      Row(region, "-", "PRC_CAPACT", {"TRD"}, 2);
    }
    Row("A", "B", "TOP_IRE", {"TRD", "ELC", "-", "-", "-", "ELC"}, 1);
    Row("A", "B", "TOP_IRE", {"TRD", "ELC", "-", "-", "-", "GAS"}, 1);
    Row("B", "C", "TOP_IRE", {"TRD", "ELC", "-", "-", "-", "ELC"}, 1);
    // The one data row of TRD in BASE. It shows that dropping C or changing the group in S1 leaves
    // the rows of other scenarios alone.
    Row("C", "-", "PRC_ACTUNT", {"TRD", "-", "ELC"}, 1, "BASE");
    dao::Database& db = model.Db();
    db.Execute("INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) VALUES ('S1', 'C', 'TRD', 'c')");
    db.Execute(
        "INSERT INTO tblTIDDataComments (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
        "Parameter, Comment) VALUES ('C', '-', 'TRD', '-', '-', '-', '-', '-', 'S1', 'PRC_CAPACT', 'c')");
    // A result row under the old name lets the rename test see that results follow the process to
    // its new name.
    db.Execute("INSERT INTO tblTIDRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, "
               "Item6, Value) VALUES ('RUN1', 'VAR_CAP', 'A', '-', 'TRD', '-', '-', '-', '-', '-', 5)");
    // The two scenarios differ in type, market region and master commodity, so a save that touched
    // the wrong scenario's attribute row would show up in the comparison.
    db.Execute("INSERT INTO tblTradeProcessAttributes VALUES ('S1', 'TRD', 'MKT_TRADE', 'B', 'NRG', 1, 'ELC'), "
               "('BASE', 'TRD', 'BI_TRADE', '-', 'NRG', 1, '-')");
    OpenModel();
    // The lookups are loaded from the opened model, so this has to come after OpenModel.
    basGlob::LoadComponentLookups(TheModel());
  }

  // Stores one time-independent value, in S1 unless another scenario is named. A region2 of "-"
  // marks a row that concerns a single region; links give the importing region there.
  void Row(const std::string& region, const std::string& region2, const std::string& parameter,
           const std::vector<std::string>& items, double value, const std::string& scenario = "S1") {
    model.TimeIndependent({.region = region, .parameter = parameter, .items = items, .scenario = scenario,
                           .region2 = region2},
                          value);
  }

  // Every row of the trade processes (items named TRD...), sorted.
  Lines Rows() {
    // Each query turns a row into one text line that starts with a tag for its table, so after
    // sorting the lines are grouped by table and ATTR lines come first. Tests that take front() of
    // a process's rows depend on that. Columns that may be Null go through ifnull, because joining
    // text with Null in SQL gives Null and the whole line would be lost.
    Lines rows;
    for (const char* sql : {
             "SELECT 'ITEMS ' || Region || ' ' || Item || ' ' || Component || ' ' || Description || ' ' || "
             "IsLibraryTechnology FROM tblITEMS WHERE Item LIKE 'TRD*'",
             "SELECT 'SETS ' || ScenarioName || ' ' || Region || ' ' || Item || ' ' || GroupFlags FROM tblSETS "
             "WHERE Item LIKE 'TRD*'",
             "SELECT 'UNITS ' || Region || ' ' || Item || ' ' || UnitComponent || ' ' || UnitID FROM tblITEMSUNITS "
             "WHERE Item LIKE 'TRD*'",
             "SELECT 'COMMENT ' || ScenarioName || ' ' || Region || ' ' || Item FROM tblItemsComments "
             "WHERE Item LIKE 'TRD*'",
             "SELECT 'TID ' || ScenarioName || ' ' || Parameter || ' ' || Region || ' ' || Region2 || ' ' || Item1 || "
             "' ' || Item2 || ' ' || Item3 || ' ' || Item4 || ' ' || Item5 || ' ' || Item6 || ' ' || LibraryOperator "
             "|| ' ' || HasComment || ' ' || ifnull(Value, 'Null') FROM tblTIDDATA WHERE Item1 LIKE 'TRD*'",
             "SELECT 'DATACOMMENT ' || ScenarioName || ' ' || Parameter || ' ' || Region || ' ' || Item1 "
             "FROM tblTIDDataComments WHERE Item1 LIKE 'TRD*'",
             "SELECT 'RESULT ' || CaseName || ' ' || Parameter || ' ' || Region || ' ' || Item1 FROM tblTIDRESULTS "
             "WHERE Item1 LIKE 'TRD*'",
             "SELECT 'ATTR ' || ScenarioName || ' ' || TradeProcessItem || ' ' || TypeOfTrade || ' ' || "
             "ifnull(MarketRegion, 'Null') || ' ' || CommodityType || ' ' || SameCommodityNameInAllRegions || ' ' || "
             "MasterCommodity FROM tblTradeProcessAttributes WHERE TradeProcessItem LIKE 'TRD*'",
         })
      for (std::string& row : testsupport::QueryColumn(Db(), sql)) rows.push_back(std::move(row));
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  // The rows of one process.
  Lines RowsOf(const std::string& process) {
    // The name is searched with a space on both sides, so TRD does not match TRDX. The space added
    // to the end of the row is needed for lines that end in the name, such as "RESULT RUN1 VAR_CAP
    // A TRDX".
    Lines rows;
    for (const std::string& row : Rows())
      if ((row + " ").find(" " + process + " ") != std::string::npos) rows.push_back(row);
    return rows;
  }

  // The state of the dialog opened on TRD in S1, its current values those it opened with.
  TradeDialogState Opened(core::ItemDialogMode mode = core::kEditItem) {
    // Reads the stored links, groups and attributes from the database, so any statement that
    // prepares the rows must run before this call. Initial and current values start out equal; a
    // test then alters the current ones to play the user's changes.
    TradeDialogState state;
    state.menmMode = mode;
    state.msIniScenario = "S1";
    state.msIniItem = state.msCurItem = "TRD";
    state.msIniDescription = state.msCurDescription = "Trade";
    state.mlIniGroupFlags = state.mlCurGroupFlags = kFlags;
    state.msIniCapUnitValue = state.msCurCapUnitValue = "2";
    // The links must be loaded before the next line, which derives the regions from them.
    trade::GetInitialTradeLinks(prompt, Db(), state);
    state.mcolIniTradeLinkRegions = state.mcolCurTradeLinkRegions = RegionsOf(state.mcolIniTradeLinks);
    // Only S1 is read, so the PRC_ACTUNT row that BASE holds for C does not count as a group of
    // the edited scenario.
    state.mcolIniPCGByRegion = state.mcolCurPCGByRegion = trade::ReadPRC_ACTUNTByRegion(Db(), "S1", "TRD");
    EXPECT_TRUE(trade::GetTradeProcessAttributes(prompt, TheModel(), state));
    // Points the shared units object at the stored process, replacing whatever an earlier New or
    // Opened call in the same test had set.
    units.SetItem(false, "T", "TRD", "", "S1");
    units.PopulateUnitControls(Db(), kFlags);
    return state;
  }
  // A new process trading ELC over the links, bilateral, its units the defaults.
  TradeDialogState New(const std::string& name, const std::vector<std::string>& links) {
    // The initial links, regions and groups stay empty, so every link the state names counts as
    // added. The capacity value is left unset too, and the save then stores 1.
    TradeDialogState state;
    state.menmMode = core::kNewItem;
    state.msIniScenario = "S1";
    state.msCurItem = name;
    state.msCurDescription = "New trade";
    state.mlCurGroupFlags = kFlags;
    SetLinks(state, links, "ELC");
    state.TypeOfTrade = "BI_TRADE";
    // Set although the trade is bilateral: the expected attribute rows show "-" as market region
    // for BI_TRADE, so this value must not reach the table unless a test switches to MKT_TRADE.
    state.MarketRegion = "A";
    state.CommodityType = "NRG";
    state.SameCommodityNameInAllRegions = true;
    units.SetItem(true, "T", "", "", "S1");
    units.PopulateUnitControls(Db(), kFlags);
    return state;
  }
  // Changes links, regions and groups together, because the save reads all three and they have to
  // agree. Dropping B!C!ELC!ELC! from the links, for example, also takes C out of the regions and
  // out of the groups.
  static void SetLinks(TradeDialogState& state, const std::vector<std::string>& links, const std::string& group) {
    state.mcolCurTradeLinks = Names(links);
    state.mcolCurTradeLinkRegions = RegionsOf(state.mcolCurTradeLinks);
    state.mcolCurPCGByRegion = Groups(state.mcolCurTradeLinkRegions, group);
  }

  // Saves into S1, the editable scenario, with the units object last filled by Opened or New.
  bool Save(TradeDialogState& state) { return trade::SaveTradeProcess(prompt, Db(), "S1", state, units); }

  // Declared before units because members are initialised in order of declaration and units is
  // constructed from it.
  scenarios::Selection selection;
  processes::ProcessUnits units{prompt, "PRC_CAPACT", selection, true};
};

TEST_F(TradeProcessSave, NewDeclaresTheProcessInEveryRegionOfItsLinks) {
  // A key holds the exporting region, the importing region and a commodity for each. The
  // commodities end up in Item2 and Item6 of the TOP_IRE row. B takes part in both links but gets
  // one set of rows, so three regions give three ITEMS, SETS, PRC_ACTUNT and PRC_CAPACT lines, six
  // UNITS lines and two TOP_IRE lines.
  TradeDialogState state = New("TRDNEW", {"A!B!ELC!ELC!", "B!C!ELC!ELC!"});
  ASSERT_TRUE(Save(state));
  EXPECT_EQ(RowsOf("TRDNEW"), (Lines{
                                  "ATTR S1 TRDNEW BI_TRADE - NRG 1 -",
                                  "ITEMS A TRDNEW T New trade 0",
                                  "ITEMS B TRDNEW T New trade 0",
                                  "ITEMS C TRDNEW T New trade 0",
                                  "SETS S1 A TRDNEW 262145",
                                  "SETS S1 B TRDNEW 262145",
                                  "SETS S1 C TRDNEW 262145",
                                  "TID S1 PRC_ACTUNT A - TRDNEW - ELC - - - N 0 1.0",
                                  "TID S1 PRC_ACTUNT B - TRDNEW - ELC - - - N 0 1.0",
                                  "TID S1 PRC_ACTUNT C - TRDNEW - ELC - - - N 0 1.0",
                                  "TID S1 PRC_CAPACT A - TRDNEW - - - - - N 0 1.0",
                                  "TID S1 PRC_CAPACT B - TRDNEW - - - - - N 0 1.0",
                                  "TID S1 PRC_CAPACT C - TRDNEW - - - - - N 0 1.0",
                                  "TID S1 TOP_IRE A B TRDNEW ELC - - - ELC N 0 1.0",
                                  "TID S1 TOP_IRE B C TRDNEW ELC - - - ELC N 0 1.0",
                                  "UNITS A TRDNEW TACT PJ",
                                  "UNITS A TRDNEW TCAP PJa",
                                  "UNITS B TRDNEW TACT PJ",
                                  "UNITS B TRDNEW TCAP PJa",
                                  "UNITS C TRDNEW TACT PJ",
                                  "UNITS C TRDNEW TCAP PJa",
                              }));
}

TEST_F(TradeProcessSave, NewWritesTheAttributeRowOfTheEditableScenario) {
  struct Case {
    std::string type;
    bool sameName;
    std::string master;
    std::string row;
  };
  // The market region is stored only for market trade. The master commodity is stored only while
  // one name holds in all regions: the third case has ELC as master but the name turned off, so
  // "-" is written, as it is for the empty master of the second case.
  const std::vector<Case> cases = {
      {"BI_TRADE", true, "ELC", "ATTR S1 TRDN1 BI_TRADE - NRG 1 ELC"},
      {"MKT_TRADE", true, "", "ATTR S1 TRDN2 MKT_TRADE A NRG 1 -"},
      {"MKT_TRADE", false, "ELC", "ATTR S1 TRDN3 MKT_TRADE A NRG 0 -"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The counter yields TRDN1, TRDN2 and TRDN3, which the expected rows spell out, so the order
    // of the cases matters. A separate name per case also keeps earlier saves from interfering.
    const std::string name = "TRDN" + std::to_string(++n);
    TradeDialogState state = New(name, {"A!B!ELC!ELC!"});
    state.TypeOfTrade = c.type;
    state.SameCommodityNameInAllRegions = c.sameName;
    state.MasterCommodity = c.master;
    ASSERT_TRUE(Save(state)) << name;
    // Exactly one row, in S1: a new process must not get an attribute row in BASE.
    EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT ScenarioName FROM tblTradeProcessAttributes "
                                             "WHERE TradeProcessItem = ?",
                                       {name}),
              Lines{"S1"});
    EXPECT_EQ(RowsOf(name).front(), c.row);
  }

  // A row left behind under the new name (the process was deleted from the process tab) is rewritten.
  Exec({"INSERT INTO tblTradeProcessAttributes VALUES ('S1', 'TRDOLD', 'MKT_TRADE', 'C', 'MAT', 0, '-')"});
  TradeDialogState state = New("TRDOLD", {"A!B!ELC!ELC!"});
  ASSERT_TRUE(Save(state));
  EXPECT_EQ(RowsOf("TRDOLD").front(), "ATTR S1 TRDOLD BI_TRADE - NRG 1 -");
}

TEST_F(TradeProcessSave, EditBringsEveryRegionUpToDate) {
  struct Case {
    std::string name;
    std::vector<std::string> setup;  // statements run before the dialog opens
    std::function<void(TradeDialogState&, processes::ProcessUnits&)> change;
    // Both lists must be in sorted order, since they are compared as they stand with the output of
    // Without. A row whose value changes appears twice, with the old text here and the new text in
    // the added list.
    Lines removed;
    Lines added;
  };
  const Lines allLinks = {"A!B!ELC!ELC!", "A!B!ELC!GAS!", "B!C!ELC!ELC!"};
  // Keys and group are captured by value because the returned function runs long after this call's
  // arguments are gone.
  const auto linksBecome = [](const Lines& keys, const std::string& group) {
    return [keys, group](TradeDialogState& state, processes::ProcessUnits&) { SetLinks(state, keys, group); };
  };
  // The item and unit rows of a region belong to all scenarios, so dropping C keeps them while
  // BASE still declares the process there and removes them once no scenario does. Set flags,
  // description and units reach the rows of both scenarios, whereas data and attribute rows change
  // in S1 alone. With the item row of B deleted, its set and unit rows are gone before the dialog
  // opens; the save restores them for S1 but not the BASE set row.
  const std::vector<Case> cases = {
      {"nothing changed", {}, [](TradeDialogState&, processes::ProcessUnits&) {}, {}, {}},
      {"C dropped, still declared in BASE",
       {},
       linksBecome({"A!B!ELC!ELC!", "A!B!ELC!GAS!"}, "ELC"),
       {"COMMENT S1 C TRD", "DATACOMMENT S1 PRC_CAPACT C TRD", "SETS S1 C TRD 262145",
        "TID S1 PRC_ACTUNT C - TRD - ELC - - - N 0 1.0", "TID S1 PRC_CAPACT C - TRD - - - - - N 0 2.0",
        "TID S1 TOP_IRE B C TRD ELC - - - ELC N 0 1.0"},
       {}},
      {"C dropped, declared nowhere else",
       {"DELETE FROM tblSETS WHERE ScenarioName = 'BASE' AND Region = 'C'",
        "DELETE FROM tblTIDDATA WHERE ScenarioName = 'BASE' AND Region = 'C'"},
       linksBecome({"A!B!ELC!ELC!", "A!B!ELC!GAS!"}, "ELC"),
       {"COMMENT S1 C TRD", "DATACOMMENT S1 PRC_CAPACT C TRD", "ITEMS C TRD T Trade 0", "SETS S1 C TRD 262145",
        "TID S1 PRC_ACTUNT C - TRD - ELC - - - N 0 1.0", "TID S1 PRC_CAPACT C - TRD - - - - - N 0 2.0",
        "TID S1 TOP_IRE B C TRD ELC - - - ELC N 0 1.0", "UNITS C TRD TACT PJ", "UNITS C TRD TCAP PJa"},
       {}},
      {"one of two links between A and B removed",
       {},
       linksBecome({"A!B!ELC!ELC!", "B!C!ELC!ELC!"}, "ELC"),
       {"TID S1 TOP_IRE A B TRD ELC - - - GAS N 0 1.0"},
       {}},
      {"D joins",
       {},
       linksBecome({"A!B!ELC!ELC!", "A!B!ELC!GAS!", "B!C!ELC!ELC!", "C!D!ELC!ELC!"}, "ELC"),
       {},
       {"ITEMS D TRD T Trade 0", "SETS S1 D TRD 262145", "TID S1 PRC_ACTUNT D - TRD - ELC - - - N 0 1.0",
        "TID S1 PRC_CAPACT D - TRD - - - - - N 0 2.0", "TID S1 TOP_IRE C D TRD ELC - - - ELC N 0 1.0",
        "UNITS D TRD TACT PJ", "UNITS D TRD TCAP PJa"}},
      {"the group changes from ELC to GAS; B had no PRC_ACTUNT row",
       {"DELETE FROM tblTIDDATA WHERE ScenarioName = 'S1' AND Region = 'B' AND Parameter = 'PRC_ACTUNT'"},
       linksBecome(allLinks, "GAS"),
       {"TID S1 PRC_ACTUNT A - TRD - ELC - - - N 0 1.0", "TID S1 PRC_ACTUNT C - TRD - ELC - - - N 0 1.0"},
       {"TID S1 PRC_ACTUNT A - TRD - GAS - - - N 0 1.0", "TID S1 PRC_ACTUNT B - TRD - GAS - - - N 0 1.0",
        "TID S1 PRC_ACTUNT C - TRD - GAS - - - N 0 1.0"}},
      {"only the capacity value changed: 3 already in A, Null in C",
       {"UPDATE tblTIDDATA SET Value = 3 WHERE Region = 'A' AND Parameter = 'PRC_CAPACT'",
        "UPDATE tblTIDDATA SET Value = NULL WHERE Region = 'C' AND Parameter = 'PRC_CAPACT'"},
       [](TradeDialogState& state, processes::ProcessUnits&) { state.msCurCapUnitValue = "3"; },
       {"TID S1 PRC_CAPACT B - TRD - - - - - N 0 2.0", "TID S1 PRC_CAPACT C - TRD - - - - - N 0 Null"},
       {"TID S1 PRC_CAPACT B - TRD - - - - - N 0 3.0", "TID S1 PRC_CAPACT C - TRD - - - - - N 0 3.0"}},
      {"B's item row is missing",
       {"DELETE FROM tblITEMS WHERE Region = 'B' AND Item = 'TRD'"},
       [](TradeDialogState&, processes::ProcessUnits&) {},
       {},
       {"ITEMS B TRD T Trade 0", "SETS S1 B TRD 262145", "UNITS B TRD TACT PJ", "UNITS B TRD TCAP PJa"}},
      {"description, activity unit and set flags changed",
       {},
       [this](TradeDialogState& state, processes::ProcessUnits& units) {
         state.msCurDescription = "Trade 2";
         // 262145 | 2 gives 262147, the number the SETS lines below expect.
         state.mlCurGroupFlags = kFlags | 2;
         // The click handler takes a list position, so the entry is looked up by its text instead
         // of relying on a fixed index. The chosen entry is stored as TWh.
         const Lines& entries = units.Activity().Entries();
         units.cboTechActUnits_Click(
             Db(), static_cast<int>(std::find(entries.begin(), entries.end(), "Terawatt-hours") - entries.begin()));
       },
       {"ITEMS A TRD T Trade 0", "ITEMS B TRD T Trade 0", "ITEMS C TRD T Trade 0", "SETS BASE A TRD 262145",
        "SETS BASE B TRD 262145", "SETS BASE C TRD 262145", "SETS S1 A TRD 262145", "SETS S1 B TRD 262145",
        "SETS S1 C TRD 262145", "UNITS A TRD TACT PJ", "UNITS B TRD TACT PJ", "UNITS C TRD TACT PJ"},
       {"ITEMS A TRD T Trade 2 0", "ITEMS B TRD T Trade 2 0", "ITEMS C TRD T Trade 2 0", "SETS BASE A TRD 262147",
        "SETS BASE B TRD 262147", "SETS BASE C TRD 262147", "SETS S1 A TRD 262147", "SETS S1 B TRD 262147",
        "SETS S1 C TRD 262147", "UNITS A TRD TACT TWh", "UNITS B TRD TACT TWh", "UNITS C TRD TACT TWh"}},
      {"market trade to bilateral trade, the one name turned off",
       {},
       [](TradeDialogState& state, processes::ProcessUnits&) {
         state.TypeOfTrade = "BI_TRADE";
         state.SameCommodityNameInAllRegions = false;
       },
       {"ATTR S1 TRD MKT_TRADE B NRG 1 ELC"},
       {"ATTR S1 TRD BI_TRADE - NRG 0 -"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one pass of the loop and has to undo both the setup statements and the save, as
    // each case expects the rows of the fixture to start from.
    dao::TransactionGuard undo(Db());
    for (const std::string& sql : c.setup) Db().Execute(sql);
    // Taken after the setup statements, so that only the effect of the save shows in the
    // difference, and before the dialog opens.
    const Lines before = Rows();
    TradeDialogState state = Opened();
    c.change(state, units);
    ASSERT_TRUE(Save(state));
    const Lines after = Rows();
    EXPECT_EQ(Without(before, after), c.removed);
    EXPECT_EQ(Without(after, before), c.added);
  }
}

TEST_F(TradeProcessSave, ARenameCleansDroppedRegionsUnderTheOldNameFirst) {
  // The rename and the loss of C happen in one save. If the rename came first, the rows of C would
  // be looked for under TRDX and the S1 rows stored under TRD would stay behind.
  TradeDialogState state = Opened();
  state.msCurItem = "TRDX";
  SetLinks(state, {"A!B!ELC!ELC!", "A!B!ELC!GAS!"}, "ELC");
  ASSERT_TRUE(Save(state));
  // C keeps only what BASE holds, under the old name; A and B carry the new name everywhere, BASE's
  // rows and the results included; the attribute row of every scenario takes the new name.
  EXPECT_EQ(RowsOf("TRD"), (Lines{
                               "ITEMS C TRD T Trade 0",
                               "SETS BASE C TRD 262145",
                               "TID BASE PRC_ACTUNT C - TRD - ELC - - - N 0 1.0",
                               "UNITS C TRD TACT PJ",
                               "UNITS C TRD TCAP PJa",
                           }));
  EXPECT_EQ(RowsOf("TRDX"), (Lines{
                                "ATTR BASE TRDX BI_TRADE - NRG 1 -",
                                "ATTR S1 TRDX MKT_TRADE B NRG 1 ELC",
                                "ITEMS A TRDX T Trade 0",
                                "ITEMS B TRDX T Trade 0",
                                "RESULT RUN1 VAR_CAP A TRDX",
                                "SETS BASE A TRDX 262145",
                                "SETS BASE B TRDX 262145",
                                "SETS S1 A TRDX 262145",
                                "SETS S1 B TRDX 262145",
                                "TID S1 PRC_ACTUNT A - TRDX - ELC - - - N 0 1.0",
                                "TID S1 PRC_ACTUNT B - TRDX - ELC - - - N 0 1.0",
                                "TID S1 PRC_CAPACT A - TRDX - - - - - N 0 2.0",
                                "TID S1 PRC_CAPACT B - TRDX - - - - - N 0 2.0",
                                "TID S1 TOP_IRE A B TRDX ELC - - - ELC N 0 1.0",
                                "TID S1 TOP_IRE A B TRDX ELC - - - GAS N 0 1.0",
                                "UNITS A TRDX TACT PJ",
                                "UNITS A TRDX TCAP PJa",
                                "UNITS B TRDX TACT PJ",
                                "UNITS B TRDX TCAP PJa",
                            }));
  // No row may be left that names a process in a region where its item row is gone, for example a
  // link still pointing at C.
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

// Rows already stored under the key the save writes give way or are kept; the save never fails on
// them: a joining region that holds the process from another scenario, then, at a rename, unit rows
// left under the new name without an item row (written while relations were not checked) and an
// attribute row left under the new name.
TEST_F(TradeProcessSave, RowsAlreadyStoredUnderTheNewKeyDoNotFailTheSave) {
  // Checks only the listed lines and ignores the rest, so each part of the test can concentrate on
  // the rows that were in conflict.
  const auto has = [this](const std::string& process, const Lines& wanted, const Lines& unwanted) {
    const Lines rows = RowsOf(process);
    for (const std::string& row : wanted) EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
    for (const std::string& row : unwanted) EXPECT_EQ(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
  };
  // D already has TWh as activity unit and no capacity unit. After joining, the units of the
  // dialog win (PJ and PJa), while the BASE set row stays next to the new one for S1.
  Exec({"INSERT INTO tblITEMS (Component, Item, Region, Description) VALUES ('T', 'TRD', 'D', 'Trade')",
        "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'D', 'TRD', 262145)",
        "INSERT INTO tblITEMSUNITS (Region, Item, UnitComponent, UnitID) VALUES ('D', 'TRD', 'TACT', 'TWh')"});
  TradeDialogState joined = Opened();
  SetLinks(joined, {"A!B!ELC!ELC!", "A!B!ELC!GAS!", "B!C!ELC!ELC!", "C!D!ELC!ELC!"}, "ELC");
  ASSERT_TRUE(Save(joined));
  has("TRD", {"UNITS D TRD TACT PJ", "UNITS D TRD TCAP PJa", "SETS BASE D TRD 262145", "SETS S1 D TRD 262145"},
      {"UNITS D TRD TACT TWh"});

  Db().Execute("PRAGMA foreign_keys = OFF");
  Exec({"INSERT INTO tblITEMSUNITS (Region, Item, UnitComponent, UnitID) VALUES ('A', 'TRDX', 'TACT', 'TWh')",
        "INSERT INTO tblTradeProcessAttributes VALUES ('BASE', 'TRDX', 'MKT_TRADE', 'C', 'MAT', 0, '-')"});
  Db().Execute("PRAGMA foreign_keys = ON");
  TradeDialogState renamed = Opened();
  renamed.msCurItem = "TRDX";
  ASSERT_TRUE(Save(renamed));
  // D joined in the first save and no region is dropped now, so the rename covers every region and
  // nothing remains under the old name.
  EXPECT_EQ(RowsOf("TRD"), Lines{});
  has("TRDX", {"UNITS A TRDX TACT PJ", "ATTR BASE TRDX BI_TRADE - NRG 1 -", "ATTR S1 TRDX MKT_TRADE B NRG 1 ELC"},
      {"UNITS A TRDX TACT TWh", "ATTR BASE TRDX MKT_TRADE C MAT 0 -"});
}

TEST_F(TradeProcessSave, StoredLinksStayAndMalformedKeysArePassedOver) {
  // Adding: the stored link keeps its value, the other links are written, keys of three and of
  // five fields are passed over.
  Exec({"INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item6, ScenarioName, Parameter, Value) "
        "VALUES ('A', 'B', 'TRDNEW', 'ELC', 'ELC', 'S1', 'TOP_IRE', 7)"});
  // The passed-over keys both name A and C, so a key wrongly accepted would show up as an extra
  // "AC" line. The value 7 tells the stored link apart from a new one, which gets 1.
  TradeDialogState state = New("TRDNEW", {"A!B!ELC!ELC!", "A!C!ELC!", "A!C!ELC!ELC!GAS!", "B!C!ELC!ELC!"});
  ASSERT_TRUE(Save(state));
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Region || Region2 || ' ' || Value FROM tblTIDDATA "
                                           "WHERE Item1 = 'TRDNEW' AND Parameter = 'TOP_IRE' ORDER BY 1"),
            (Lines{"AB 7.0", "BC 1.0"}));

  // Deleting: a dropped key of five fields is no link, though its first four name a stored one.
  const Lines before = Rows();
  state = Opened();
  // Added to the initial links only, so the save sees these keys as links the user has dropped and
  // hands them to the deletion.
  state.mcolIniTradeLinks.Add("B!C!ELC!ELC!X!", "B!C!ELC!ELC!X!");
  state.mcolIniTradeLinks.Add("A!B!ELC!", "A!B!ELC!");
  ASSERT_TRUE(Save(state));
  EXPECT_EQ(Rows(), before);
}

TEST_F(TradeProcessSave, TheIreRuleShowsTheFirstTab) {
  TradeDialogState state;
  SaveRecordingView view;
  state.mlCurGroupFlags = kFlags;
  EXPECT_TRUE(trade::CheckIRESetMembership(prompt, state, view));
  EXPECT_TRUE(view.messages.empty());
  // Other flags are set but 262144 is not, so the check has to test that single flag and cannot
  // just ask whether any flag is present.
  state.mlCurGroupFlags = 1 | 2 | 524288;
  EXPECT_FALSE(trade::CheckIRESetMembership(prompt, state, view));
  EXPECT_EQ(view.messages, Lines{"For a Trade Process, the IRE checkbox must be checked."});
}

TEST_F(TradeProcessSave, EachRowOperationRefusesAnotherParameter) {
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  dao::Recordset data = Db().OpenTable("tblTIDDATA", "PrimaryKey");
  const std::vector<std::string> links = {"A!B!ELC!ELC!"}, regions = {"A"};
  // Old and new group differ, so the PRC_ACTUNT edits would have something to write if the
  // parameter were accepted.
  const trade::GroupsByRegion elc = Groups(Names(regions), "ELC"), gas = Groups(Names(regions), "GAS");
  // Each name must match the function called beside it, since it is compared with the end of the
  // message. Apart from the parameter the arguments are usable, so the refusal can only come from
  // the parameter check.
  const std::vector<std::pair<std::string, std::function<bool(const std::string&)>>> operations = {
      {"AddNewTOP_IREParamInstances",
       [&](const std::string& p) { return trade::AddNewTOP_IREParamInstances(prompt, data, "TRD", "S1", p, links); }},
      {"DeleteTOP_IREParamInstances",
       [&](const std::string& p) { return trade::DeleteTOP_IREParamInstances(prompt, data, "TRD", "S1", p, links); }},
      {"AddNewPRC_CAPACTInstancesForRegions",
       [&](const std::string& p) {
         return trade::AddNewPRC_CAPACTInstancesForRegions(prompt, data, "TRD", "S1", p, "", regions);
       }},
      {"AddNewPRC_CAPACTInstance",
       [&](const std::string& p) { return trade::AddNewPRC_CAPACTInstance(prompt, data, "D", "TRD", "S1", p, 1); }},
      {"EditPRC_CAPACTInstancesForRegions",
       [&](const std::string& p) {
         return trade::EditPRC_CAPACTInstancesForRegions(prompt, data, "TRD", "S1", p, "5", regions);
       }},
      {"EditPRC_CAPACTInstance",
       [&](const std::string& p) { return trade::EditPRC_CAPACTInstance(prompt, data, "A", "TRD", "S1", p, 5); }},
      {"EditPRC_ACTUNTInstancesForRegions",
       [&](const std::string& p) {
         return trade::EditPRC_ACTUNTInstancesForRegions(prompt, data, "TRD", "S1", p, regions, elc, gas);
       }},
      {"EditPRC_ACTUNTInstance",
       [&](const std::string& p) {
         return trade::EditPRC_ACTUNTInstance(prompt, data, "A", "TRD", "S1", p, "ELC", "GAS");
       }},
  };
  for (const auto& [name, operation] : operations) {
    // Messages pile up in the prompt, so it is emptied for each operation before exactly one is
    // expected. The answer is queued in advance because the operation shows its message while it
    // runs.
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    EXPECT_FALSE(operation("PRC_CAPACT_X")) << name;
    ASSERT_EQ(prompt.Messages().size(), 1u) << name;
    EXPECT_EQ(prompt.Messages()[0].text, "Serious logic error in frmAddItemTIMESTradeProcess::" + name);
    EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::None);
  }
  // The digests cover the tables as a whole, so a write to any row by any of the operations would
  // be noticed.
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
}

TEST_F(TradeProcessSave, CopyAndMoveAreRefusedAndWriteNothing) {
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  for (const core::ItemDialogMode mode : {core::kCopyItem, core::kMoveItem}) {
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    TradeDialogState state = Opened(mode);
    state.msCurItem = "TRDCOPY";
    EXPECT_FALSE(Save(state)) << mode;
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].text,
              "Right now on the TradeProcess tab, ZORVEL-TIMES only handles [New...], [Delete], [Edit...], [Browse].");
    EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  }
  // Browsing counts as a success without a write: the save returns true and the digests below
  // still match.
  TradeDialogState browse = Opened(core::kBrowseItem);
  EXPECT_TRUE(Save(browse));
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
}

TEST_F(TradeProcessSave, AFailureRollsTheWholeSaveBack) {
  struct Case {
    std::string trigger;
    bool edit;  // drop C from TRD; else a new process over three links
    std::string operation;
    std::string description;
  };
  // The first trigger fails on the attribute row. The second waits until two links of the process
  // are stored and fails on the third, so rows already written must be taken back. The third takes
  // abs of the smallest 64-bit integer, which SQLite answers with an overflow error, and so covers
  // an error that is not raised by RAISE; its text is not pinned down, hence the empty
  // description.
  const std::vector<Case> cases = {
      {"BEFORE INSERT ON tblTradeProcessAttributes BEGIN SELECT RAISE(ABORT, 'planted'); END", false,
       "UpdateTradeProcessAttributes", "planted"},
      {"BEFORE INSERT ON tblTIDDATA WHEN NEW.Parameter = 'TOP_IRE' AND (SELECT count(*) FROM tblTIDDATA "
       "WHERE Item1 = NEW.Item1 AND Parameter = 'TOP_IRE') = 2 BEGIN SELECT RAISE(ABORT, 'planted'); END",
       false, "AddNewTOP_IREParamInstances", "planted"},
      {"BEFORE DELETE ON tblSETS WHEN OLD.Region = 'C' BEGIN SELECT abs(-9223372036854775807 - 1); END", true,
       "SaveTradeProcessItemInRegions", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // A temporary trigger is kept apart from the tables of the model, and the digests are taken
    // after it is in place, so it cannot cause a difference itself.
    Db().Execute("CREATE TEMP TRIGGER planted " + c.trigger);
    const testsupport::TableDigests before = testsupport::DigestTables(Db());
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    TradeDialogState state;
    if (c.edit) {
      state = Opened();
      // Leaves out C, which makes the save delete the S1 set row of C and so fires the trigger on
      // tblSETS.
      SetLinks(state, {"A!B!ELC!ELC!", "A!B!ELC!GAS!"}, "ELC");
    } else {
      // Three links are needed here: with two, the count of stored links would never reach 2
      // before an insert and the second trigger would stay silent.
      state = New("TRDNEW", {"A!B!ELC!ELC!", "B!C!ELC!ELC!", "C!A!ELC!ELC!"});
    }
    EXPECT_FALSE(Save(state));
    ASSERT_EQ(prompt.Messages().size(), 1u);
    const std::string prefix = "Unexpected error in frmAddItemTIMESTradeProcess::" + c.operation + ": ";
    // rfind with position 0 tests whether the text starts with the prefix. The prefix names the
    // operation that failed, not just the save as a whole.
    EXPECT_EQ(prompt.Messages()[0].text.rfind(prefix, 0), 0u) << prompt.Messages()[0].text;
    EXPECT_NE(prompt.Messages()[0].text.find(c.description), std::string::npos) << prompt.Messages()[0].text;
    EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
    const testsupport::TableDigests after = testsupport::DigestTables(Db());
    EXPECT_EQ(after, before) << testsupport::ChangedTables(before, after);
    // The next case creates a trigger of the same name, so this one has to go first.
    Db().Execute("DROP TRIGGER temp.planted");
  }
}

TEST_F(TradeProcessSave, ACapacityValueThatIsNoNumberFailsTheSave) {
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  TradeDialogState state = New("TRDNEW", {"A!B!ELC!ELC!"});
  // The value is only read when the PRC_CAPACT rows are added, which is why the message names that
  // operation. The digests at the end show that whatever the save wrote before that point is
  // rolled back.
  state.msCurCapUnitValue = "1,5x";
  EXPECT_FALSE(Save(state));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text.rfind(
                "Unexpected error in frmAddItemTIMESTradeProcess::AddNewPRC_CAPACTInstancesForRegions: 13 ", 0),
            0u)
      << prompt.Messages()[0].text;
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
}

// The German locale entered and left around a test of the fixture.
class GermanLocaleScope : public testsupport::GermanLocale {
 public:
  void Enter() { SetUp(); }
  void Leave() { TearDown(); }

 private:
  void TestBody() override {}
};

TEST_F(TradeProcessSave, TheCapacityValueReadsAlikeInADecimalCommaLocale) {
  GermanLocaleScope german;
  german.Enter();
  // Entering the locale may skip the test, but a skip only returns from the function it happens
  // in, so it has to be asked for here.
  if (!IsSkipped()) {
    TradeDialogState state = New("TRDNEW", {"A!B!ELC!ELC!"});
    state.msCurCapUnitValue = "1.5";
    // EXPECT rather than ASSERT, because an early return would bypass Leave and carry the German
    // locale into the tests that follow.
    EXPECT_TRUE(Save(state));
    // One row each for A and B. The point must count as the decimal sign even though the locale
    // uses a comma, so 1.5 is stored as one and a half.
    EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Value FROM tblTIDDATA "
                                             "WHERE Item1 = 'TRDNEW' AND Parameter = 'PRC_CAPACT'"),
              (Lines{"1.5", "1.5"}));
  }
  german.Leave();
}

}  // namespace
