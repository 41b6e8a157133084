/*
 * Checks what WriteProcess stores for a new, edited or copied process, and that a failed write
 * leaves the tables as they were. New and Edit build the requests, the writer runs on them, and
 * the helpers read the tables back as sorted text lines. A primary commodity group of one
 * commodity is named directly in PRC_ACTUNT, while several need a group item such as P-G with
 * COM_GMAP rows for its members. Much of what is tested is the passage between these two forms. An
 * edit states both the stored and the wanted topology, so its initial one has to match what Stored
 * wrote before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/open_model.h"
#include "database/component_lookups.h"
#include "itemdialogs/process/process_writer.h"
#include "items/item_dialog.h"
#include "scenarios/selection/selection.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace {

using processes::ProcessWriteRequest;
using testsupport::QueryColumn;

// REGION1 with the scenario S1 and the energy commodities A, AB, B, C, C1, C2, ELC; the units
// model shows the template's defaults (activity PJ).
class ProcessWriterTest : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Scenario("S1");
    for (const char* name : {"A", "AB", "B", "C", "C1", "C2", "ELC"}) model.Item("REGION1", "E", name, 1 | 4, name);
    OpenModel();
    // The lookups and the unit controls are filled from the opened model, so both steps come after
    // OpenModel and before any write. The units that the tests find in tblITEMSUNITS come from
    // these controls.
    basGlob::LoadComponentLookups(TheModel());
    units.SetItem(true, "T", "", "", "BASE");
    units.PopulateUnitControls(Db(), 1);
  }
  // A process P declared in `scenario` with its topology and PCG rows, as the writer left them.
  void Stored(const std::string& scenario, const std::vector<std::string>& inputs,
              const std::vector<std::string>& outputs, const std::vector<std::string>& pcg,
              const std::string& process = "P") {
    // The starting state is written by the writer itself as a new item, so the edit and copy tests
    // begin with the rows that a real creation leaves.
    ProcessWriteRequest request = New(process, inputs, outputs, pcg);
    request.scenario = scenario;
    // A fatal assertion leaves only the function it stands in: if this write fails, the test is
    // marked as failed but goes on after the call to Stored.
    ASSERT_TRUE(processes::WriteProcess(prompt, TheModel(), request, units));
  }
  static processes::TopologySnapshot Topology(const std::vector<std::string>& inputs,
                                              const std::vector<std::string>& outputs,
                                              const std::vector<std::string>& pcg, const std::string& process) {
    processes::TopologySnapshot snapshot{inputs, outputs, 1, pcg, ""};
    // No member gives an empty name, one gives the commodity itself, and more give the group named
    // after the process: {"C"} gives C, while {"C1", "C2"} for P gives P-G.
    snapshot.pcgName = pcg.empty() ? "" : pcg.size() == 1 ? pcg[0] : processes::MakeGroupPCGName(process);
    return snapshot;
  }
  static ProcessWriteRequest New(const std::string& name, const std::vector<std::string>& inputs,
                                 const std::vector<std::string>& outputs, const std::vector<std::string>& pcg) {
    ProcessWriteRequest request;
    request.mode = items::kNewItem;
    request.name = name;
    request.region = "REGION1";
    request.oldRegion = "REGION1";
    request.description = "plant " + name;
    request.scenario = "BASE";
    request.groupFlags = 1;
    request.current = Topology(inputs, outputs, pcg, name);
    return request;
  }
  // An edit of P in `scenario` from its stored topology to another.
  static ProcessWriteRequest Edit(const std::string& scenario, const processes::TopologySnapshot& initial,
                                  const processes::TopologySnapshot& current, const std::string& name = "P") {
    // New fills the shared fields first, then the lines below replace those that differ for an
    // edit. The mode and the old values must therefore be set after this call.
    ProcessWriteRequest request = New(name, current.inputs, current.outputs, current.pcgMembers);
    request.mode = items::kEditItem;
    request.oldItem = "P";
    request.oldScenario = scenario;
    request.oldDescription = "plant P";
    request.description = "plant " + name;
    request.scenario = scenario;
    // Equal to the groupFlags that New sets, so an edit built here does not change the flags.
    request.iniGroupFlags = 1;
    request.initial = initial;
    request.current = current;
    // The name is worked out again for the process name after the edit: a group of C1 and C2
    // becomes Q-G when P is renamed to Q, even if the snapshot was made for P. A single commodity
    // keeps its own name.
    request.current.pcgName = current.pcgMembers.size() > 1 ? processes::MakeGroupPCGName(name) : current.pcgName;
    return request;
  }
  // The scenario's TIDDATA rows as "Parameter Item1 Item2 Item3 Item4", sorted.
  std::vector<std::string> TidRows(const std::string& scenario = "BASE") {
    // The lines cover the whole scenario, not one process, so rows left behind by a rename or a
    // deletion show up as well. G_YRFR rows are left out because the expected lists do not name
    // them.
    return QueryColumn(Db(),
                       "SELECT Parameter || ' ' || Item1 || ' ' || Item2 || ' ' || Item3 || ' ' || Item4 FROM tblTIDDATA "
                       "WHERE ScenarioName = ? AND Parameter <> 'G_YRFR' ORDER BY 1",
                       {scenario});
  }
  std::vector<std::string> TsRows(const std::string& scenario = "BASE") {
    return QueryColumn(Db(),
                       "SELECT Parameter || ' ' || Item1 || ' ' || Item2 || ' ' || Item3 || ' ' || Item4 FROM tblTDATA "
                       "WHERE ScenarioName = ? ORDER BY 1",
                       {scenario});
  }
  void Data(const std::string& table, const std::string& parameter, std::vector<std::string> items,
            const std::string& scenario = "BASE") {
    // Short lists are filled up with "-", so {"P"} is stored as P - - -. Names after the fourth
    // would be dropped.
    items.resize(4, "-");
    // The table name is joined into the statement because a placeholder can stand only for a
    // value.
    Db().Execute("INSERT INTO " + table + " (Region, Item1, Item2, Item3, Item4, ScenarioName, Parameter) "
                 "VALUES ('REGION1', ?, ?, ?, ?, ?, ?)",
                 {items[0], items[1], items[2], items[3], scenario, parameter});
  }
  std::string Item(const std::string& item) {
    // The query runs once to see whether there is a row and again to read it, since taking element
    // 0 of an empty result is undefined. An absent item gives "", which no stored one can give, as
    // the text always has the space after the component.
    return testsupport::QueryColumn(
               Db(), "SELECT Component || ' ' || coalesce(Description, '') FROM tblITEMS WHERE Item = ?", {item})
        .empty()
               ? ""
               : QueryColumn(Db(), "SELECT Component || ' ' || coalesce(Description, '') FROM tblITEMS WHERE Item = ?",
                             {item})[0];
  }
  std::vector<std::string> Sets(const std::string& item) {
    return QueryColumn(Db(), "SELECT ScenarioName || ' ' || GroupFlags FROM tblSETS WHERE Item = ? ORDER BY 1", {item});
  }

  // Must stay above units: members are constructed in the order of declaration, and units receives
  // this one in its constructor.
  scenarios::Selection selection;
  processes::ProcessUnits units{prompt, "PRC_CAPACT", selection};
};

TEST_F(ProcessWriterTest, NewWritesTheItemItsTopologyAndItsPCG) {
  const auto single = processes::WriteProcess(prompt, TheModel(), New("P", {"A", "B"}, {"C"}, {"C"}), units);
  ASSERT_TRUE(single);
  EXPECT_FALSE(single->commodityGroupsChanged);
  // A single commodity is named directly in PRC_ACTUNT, and there are no COM_GMAP rows.
  EXPECT_EQ(TidRows(), (std::vector<std::string>{"PRC_ACTUNT P - C -", "TOP-IN P A - -", "TOP-IN P B - -",
                                                 "TOP-OUT P C - -"}));
  EXPECT_EQ(Item("P"), "T plant P");
  EXPECT_EQ(Sets("P"), std::vector<std::string>{"BASE 1"});
  EXPECT_EQ(QueryColumn(Db(), "SELECT UnitComponent || UnitID FROM tblITEMSUNITS WHERE Item = 'P' ORDER BY 1"),
            (std::vector<std::string>{"TACTPJ", "TCAPPJa"}));
  EXPECT_EQ(Item("P-G"), "");

  const auto grouped = processes::WriteProcess(prompt, TheModel(), New("Q", {"A"}, {"C1", "C2"}, {"C1", "C2"}), units);
  ASSERT_TRUE(grouped);
  EXPECT_TRUE(grouped->commodityGroupsChanged);  // the commodity groups' tab is rebuilt when next shown
  EXPECT_EQ(Item("Q-G"), "D PCG for Q (plant Q)");
  // The group item has flags of its own, 3, where the process has 1.
  EXPECT_EQ(Sets("Q-G"), std::vector<std::string>{"BASE 3"});
  EXPECT_EQ(QueryColumn(Db(), "SELECT UnitComponent || UnitID FROM tblITEMSUNITS WHERE Item = 'Q-G'"),
            std::vector<std::string>{"COMMPJ"});
  EXPECT_EQ(QueryColumn(Db(), "SELECT Item2 FROM tblTIDDATA WHERE Parameter = 'COM_GMAP' AND Item3 = 'Q-G' ORDER BY 1"),
            (std::vector<std::string>{"C1", "C2"}));
  EXPECT_EQ(QueryColumn(Db(), "SELECT Item3 FROM tblTIDDATA WHERE Parameter = 'PRC_ACTUNT' AND Item1 = 'Q'"),
            std::vector<std::string>{"Q-G"});

  // With the flag 262144 the request has no inputs or outputs, yet its two group members still
  // lead to a group item.
  ProcessWriteRequest exchange = New("X", {}, {}, {});
  exchange.groupFlags = 1 | 262144;
  exchange.description = std::string(98, 'd');
  exchange.current = Topology({}, {}, {"C1", "C2"}, "X");
  ASSERT_TRUE(processes::WriteProcess(prompt, TheModel(), exchange, units));
  // The group's description is cut to 100 characters. "PCG for X (" takes 11 of them, so 89 of the
  // 98 d's remain and the closing bracket is lost. The leading "D " is the component that Item
  // puts in front and does not count.
  EXPECT_EQ(Item("X-G"), "D " + ("PCG for X (" + std::string(98, 'd')).substr(0, 100));
  ProcessWriteRequest noPCG = New("Y", {}, {}, {});
  noPCG.groupFlags = 1 | 262144;
  ASSERT_TRUE(processes::WriteProcess(prompt, TheModel(), noPCG, units));
  // With the same flag and no group members, Item3 of PRC_ACTUNT receives NRG instead of a
  // commodity or group.
  EXPECT_EQ(QueryColumn(Db(), "SELECT Item3 FROM tblTIDDATA WHERE Parameter = 'PRC_ACTUNT' AND Item1 = 'Y'"),
            std::vector<std::string>{"NRG"});
}

TEST_F(ProcessWriterTest, AGroupThatBecomesOneCommodityLeavesTheScenario) {
  Stored("BASE", {"A"}, {"C1", "C2"}, {"C1", "C2"});
  // The three rows name the group P-G in different parameters, because the change to a single
  // commodity does not treat them alike.
  Data("tblTDATA", "FLO_SHAR", {"P", "C1", "P-G"});
  Data("tblTDATA", "FLO_SUM", {"P", "C1", "P-G", "P-G"});
  Data("tblTDATA", "FLO_EMIS", {"P", "C2", "P-G"});
  ProcessWriteRequest request =
      Edit("BASE", Topology({"A"}, {"C1", "C2"}, {"C1", "C2"}, "P"), Topology({"A"}, {"C1", "C2"}, {"C1"}, "P"));
  request.retainParamInstances = true;
  ASSERT_TRUE(processes::WriteProcess(prompt, TheModel(), request, units));
  // Only FLO_EMIS is carried over, with C1 in the place of P-G. The FLO_SHAR and FLO_SUM rows that
  // name the group go, although retainParamInstances is set.
  EXPECT_EQ(TsRows(), std::vector<std::string>{"FLO_EMIS P C2 C1 -"});
  EXPECT_EQ(TidRows(), (std::vector<std::string>{"PRC_ACTUNT P - C1 -", "TOP-IN P A - -", "TOP-OUT P C1 - -",
                                                 "TOP-OUT P C2 - -"}));
  // With no row left that names it, the group loses its item and its set membership, and the list
  // above shows that its COM_GMAP rows are gone too.
  EXPECT_EQ(Item("P-G"), "");
  EXPECT_EQ(Sets("P-G"), std::vector<std::string>{});
}

TEST_F(ProcessWriterTest, TheOldGroupStaysWhileRowsStillNameIt) {
  Stored("BASE", {"A"}, {"C1", "C2"}, {"C1", "C2"});
  Data("tblTDATA", "FLO_EMIS", {"P", "C2", "P-G"});
  // The two rows differ only in Item3. Putting C1 for P-G in the first would make it a duplicate
  // of this one, so the writer has to leave it as it is.
  Data("tblTDATA", "FLO_EMIS", {"P", "C2", "C1"});
  ProcessWriteRequest request =
      Edit("BASE", Topology({"A"}, {"C1", "C2"}, {"C1", "C2"}, "P"), Topology({"A"}, {"C1", "C2"}, {"C1"}, "P"));
  request.retainParamInstances = true;
  // The answer is queued before the write, which shows its message while it runs.
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(processes::WriteProcess(prompt, TheModel(), request, units));
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{
                                "1 parameter rows of process P in region REGION1 still name P-G, because rows naming C1 "
                                "in its place exist already. P-G is kept; merge or delete these rows."});
  EXPECT_EQ(TsRows(), (std::vector<std::string>{"FLO_EMIS P C2 C1 -", "FLO_EMIS P C2 P-G -"}));
  EXPECT_EQ(Item("P-G"), "D PCG for P (plant P)");
  EXPECT_EQ(Sets("P-G"), std::vector<std::string>{"BASE 3"});
  // The process itself already points to C1. P-G stays only for the row that still names it, and
  // keeps both COM_GMAP rows so that it still has its members.
  EXPECT_EQ(QueryColumn(Db(), "SELECT Item3 FROM tblTIDDATA WHERE Parameter = 'PRC_ACTUNT'"),
            std::vector<std::string>{"C1"});
  EXPECT_EQ(QueryColumn(Db(), "SELECT count(*) FROM tblTIDDATA WHERE Parameter = 'COM_GMAP'"),
            std::vector<std::string>{"2"});
}

TEST_F(ProcessWriterTest, EditChangesTheGroupAndRenamesIt) {
  Stored("BASE", {"A"}, {"C"}, {"C"});
  // One commodity becomes a group.
  ProcessWriteRequest grouped =
      Edit("BASE", Topology({"A"}, {"C"}, {"C"}, "P"), Topology({"A"}, {"C", "C1"}, {"C", "C1"}, "P"));
  grouped.retainParamInstances = true;
  ASSERT_TRUE(processes::WriteProcess(prompt, TheModel(), grouped, units));
  EXPECT_EQ(QueryColumn(Db(), "SELECT Item2 FROM tblTIDDATA WHERE Parameter = 'COM_GMAP' ORDER BY 1"),
            (std::vector<std::string>{"C", "C1"}));
  EXPECT_EQ(QueryColumn(Db(), "SELECT Item3 FROM tblTIDDATA WHERE Parameter = 'PRC_ACTUNT'"),
            std::vector<std::string>{"P-G"});
  // Renamed with its group, members changed.
  Data("tblTDATA", "FLO_EMIS", {"P", "C", "P-G"});
  // Three changes come in one request: P becomes Q, C2 joins the outputs, and the group changes
  // from C and C1 to C1 and C2. The initial topology is the result of the edit above.
  ProcessWriteRequest renamed = Edit("BASE", Topology({"A"}, {"C", "C1"}, {"C", "C1"}, "P"),
                                     Topology({"A"}, {"C", "C1", "C2"}, {"C1", "C2"}, "Q"), "Q");
  renamed.retainParamInstances = true;
  ASSERT_TRUE(processes::WriteProcess(prompt, TheModel(), renamed, units));
  EXPECT_EQ(Item("P-G"), "");
  EXPECT_EQ(Item("Q-G"), "D PCG for Q (plant Q)");
  // Both the process in Item1 and the group in Item3 follow the new name.
  EXPECT_EQ(TsRows(), std::vector<std::string>{"FLO_EMIS Q C Q-G -"});
  // C is still an output but no longer a group member, so it keeps its TOP-OUT row and has no
  // COM_GMAP row. No line names P or P-G any more.
  EXPECT_EQ(TidRows(), (std::vector<std::string>{"COM_GMAP - C1 Q-G -", "COM_GMAP - C2 Q-G -", "PRC_ACTUNT Q - Q-G -",
                                                 "TOP-IN Q A - -", "TOP-OUT Q C - -", "TOP-OUT Q C1 - -",
                                                 "TOP-OUT Q C2 - -"}));
}

TEST_F(ProcessWriterTest, RowsOfCommoditiesNoLongerInTheTopologyGoUnlessRetained) {
  for (const bool retain : {true, false}) {
    SCOPED_TRACE(retain ? "retained" : "deleted");
    // Each pass runs in its own transaction and is rolled back at the end, so the second starts
    // from the same empty state. The writer therefore also has to work inside a transaction that
    // is already open.
    Db().BeginTrans();
    Stored("BASE", {"A", "AB"}, {"ELC"}, {"ELC"});
    Data("tblTDATA", "FLO_SHAR", {"P", "A", "P-G"});
    Data("tblTIDDATA", "ACT_EFF", {"P", "-", "A"});  // a single commodity in a group position
    // The same row in S1 must survive both passes, because the edit concerns BASE only.
    Data("tblTDATA", "FLO_SHAR", {"P", "A", "P-G"}, "S1");
    // AB begins with the removed A but stays in the topology, so names have to be compared whole.
    Data("tblTDATA", "FLO_SHAR", {"P", "AB", "P-G"});
    // The topology has ELC in capitals. This row must be kept, so letter case does not count here.
    Data("tblTDATA", "FLO_EMIS", {"P", "elc", "P-G"});
    // C2 was in neither the old nor the new topology. Without retaining, such a row is announced
    // in a message and then deleted.
    Data("tblTDATA", "FLO_SUM", {"P", "ELC", "P-G", "C2"});
    ProcessWriteRequest request =
        Edit("BASE", Topology({"A", "AB"}, {"ELC"}, {"ELC"}, "P"), Topology({"AB"}, {"ELC"}, {"ELC"}, "P"));
    request.retainParamInstances = retain;
    // Only the deleting pass shows a message, so only that one needs an answer.
    if (!retain) prompt.Press(ui::Answer::OK);
    ASSERT_TRUE(processes::WriteProcess(prompt, TheModel(), request, units));
    if (retain)
      EXPECT_EQ(TsRows().size(), 4u);
    else
      EXPECT_EQ(TsRows(), (std::vector<std::string>{"FLO_EMIS P elc P-G -", "FLO_SHAR P AB P-G -"}));
    // A stands in Item3 here, with "-" in Item2, so the clean-up has to look at the group position
    // too.
    EXPECT_EQ(QueryColumn(Db(), "SELECT count(*) FROM tblTIDDATA WHERE Parameter = 'ACT_EFF'"),
              std::vector<std::string>{retain ? "1" : "0"});
    EXPECT_EQ(TsRows("S1"), std::vector<std::string>{"FLO_SHAR P A P-G -"});
    if (!retain)
      EXPECT_EQ(prompt.Texts(),
                std::vector<std::string>{"'C2' in Item4 CG position is NOT an I/O commodity, about to Delete this TS record"});
    Db().Rollback();
  }
}

TEST_F(ProcessWriterTest, CopyBringsTheDeclarationAndTheData) {
  Stored("BASE", {"A"}, {"C1", "C2"}, {"C1", "C2"});
  Data("tblTDATA", "FLO_EMIS", {"P", "C2", "P-G"});
  Data("tblTIDDATA", "PRC_CAPACT", {"P"});
  // All stored rows are marked as having a comment, so that the copy can be seen to reset the
  // mark.
  Db().Execute("UPDATE tblTDATA SET HasComment = 1");
  const auto copy = [&](const std::string& name, const std::string& scenario, bool declarationOnly) {
    // Edit supplies the old name, scenario and topology of P, and the lines below turn the request
    // into a copy. The topology stays the same, but its group is named after the target: P-G for
    // P, Q-G for Q.
    ProcessWriteRequest request = Edit("BASE", Topology({"A"}, {"C1", "C2"}, {"C1", "C2"}, "P"),
                                       Topology({"A"}, {"C1", "C2"}, {"C1", "C2"}, name), name);
    request.mode = items::kCopyItem;
    request.scenario = scenario;
    request.copyDeclarationOnly = declarationOnly;
    request.retainParamInstances = true;
    request.comment = "copied";
    return processes::WriteProcess(prompt, TheModel(), request, units);
  };
  // Rolled back below, because the full copy that follows writes the same process into the same
  // scenario and needs it to be absent there.
  Db().BeginTrans();
  ASSERT_TRUE(copy("P", "S1", true));
  EXPECT_EQ(Sets("P"), (std::vector<std::string>{"BASE 1", "S1 1"}));
  EXPECT_EQ(QueryColumn(Db(), "SELECT Comment FROM tblItemsComments WHERE ScenarioName = 'S1'"),
            std::vector<std::string>{"copied"});
  // Only the declaration and its comment arrive in S1, without topology, group or capacity rows.
  EXPECT_EQ(TidRows("S1"), std::vector<std::string>{});
  Db().Rollback();

  ASSERT_TRUE(copy("P", "S1", false));
  // The name stays the same across scenarios, so the rows match exactly, including PRC_CAPACT,
  // which is not part of the topology.
  EXPECT_EQ(TidRows("S1"), TidRows("BASE"));
  EXPECT_EQ(TsRows("S1"), std::vector<std::string>{"FLO_EMIS P C2 P-G -"});
  // The mark is 0 in the copy although the source row has 1.
  EXPECT_EQ(QueryColumn(Db(), "SELECT HasComment FROM tblTDATA WHERE ScenarioName = 'S1'"), std::vector<std::string>{"0"});
  EXPECT_EQ(Sets("P-G"), (std::vector<std::string>{"BASE 3", "S1 3"}));

  // Now the name changes and the scenario stays, so the group and the rows that name it must be
  // renamed in the copy.
  ASSERT_TRUE(copy("Q", "BASE", false));
  EXPECT_EQ(Item("Q-G"), "D PCG for Q (plant Q)");
  EXPECT_EQ(QueryColumn(Db(), "SELECT Item2 FROM tblTIDDATA WHERE Parameter = 'COM_GMAP' AND Item3 = 'Q-G' AND "
                              "ScenarioName = 'BASE' ORDER BY 1"),
            (std::vector<std::string>{"C1", "C2"}));
  EXPECT_EQ(QueryColumn(Db(), "SELECT Item3 FROM tblTDATA WHERE Item1 = 'Q'"), std::vector<std::string>{"Q-G"});
  EXPECT_EQ(QueryColumn(Db(), "SELECT Item3 FROM tblTIDDATA WHERE Item1 = 'Q' AND Parameter = 'PRC_ACTUNT'"),
            std::vector<std::string>{"Q-G"});
  EXPECT_EQ(QueryColumn(Db(), "SELECT count(*) FROM tblTIDDATA WHERE Item1 = 'Q' AND Parameter = 'PRC_CAPACT'"),
            std::vector<std::string>{"1"});
}

TEST_F(ProcessWriterTest, AFailureRollsEverythingBackAndASecondTryWritesOnce) {
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // The trigger refuses only COM_GMAP rows, so whatever the request wrote before the first of them
  // has to be undone.
  Db().Execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblTIDDATA WHEN NEW.Parameter = 'COM_GMAP' "
               "BEGIN SELECT RAISE(ABORT, 'planted'); END");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(processes::WriteProcess(prompt, TheModel(), New("P", {"A"}, {"C1", "C2"}, {"C1", "C2"}), units));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  // rfind with position 0 tests the beginning only. The rest of the message is left open, as it
  // follows the database's own error text.
  EXPECT_EQ(prompt.Texts()[0].rfind("Unexpected error in frmAddItemTIMES::AddCOM_GMAPRows: ", 0), 0u)
      << prompt.Texts()[0];
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  // The trigger must go before the second try, and before another of the same name is created
  // further down.
  Db().Execute("DROP TRIGGER refuse");
  ASSERT_TRUE(processes::WriteProcess(prompt, TheModel(), New("P", {"A"}, {"C1", "C2"}, {"C1", "C2"}), units));
  // One input, two outputs, two COM_GMAP rows and one PRC_ACTUNT row make six. Anything left over
  // from the failed try would raise the number or block the insert.
  EXPECT_EQ(TidRows().size(), 6u);

  // The last write of an edit: the PRC_ACTUNT row.
  const testsupport::TableDigests written = testsupport::DigestTables(Db());
  // This one fires on updates, as an edit changes the existing PRC_ACTUNT row instead of inserting
  // a new one.
  Db().Execute("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON tblTIDDATA WHEN NEW.Parameter = 'PRC_ACTUNT' "
               "BEGIN SELECT RAISE(ABORT, 'planted'); END");
  prompt.Press(ui::Answer::OK);
  // The edit adds an input, reduces the group to one commodity and changes the description, so
  // several tables have changes to take back when the last write fails.
  ProcessWriteRequest edit = Edit("BASE", Topology({"A"}, {"C1", "C2"}, {"C1", "C2"}, "P"),
                                  Topology({"A", "B"}, {"C1", "C2"}, {"C1"}, "P"));
  edit.description = "changed";
  EXPECT_FALSE(processes::WriteProcess(prompt, TheModel(), edit, units));
  // The message of the first failure is still in the list, so the newest is taken from its end.
  EXPECT_EQ(prompt.Texts().back().rfind("Unexpected error in frmAddItemTIMES::EditPRC_ACTUNTInstance: ", 0), 0u)
      << prompt.Texts().back();
  EXPECT_EQ(testsupport::ChangedTables(written, testsupport::DigestTables(Db())), "");
}

}  // namespace
