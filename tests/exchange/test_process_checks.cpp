// The item checks, topology rows, commodity types and PCG rows of the second-new-format data
// sheets, and the memberships they are judged by.

#include "database/component_lookups.h"
#include "engine_test.h"
#include "exchange/excel_import/compulsory_parameters.h"
#include "exchange/excel_import/process_checks.h"
#include "support/missing_items.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace exchangetest {
namespace {

// Calls the import's process checks directly on a test database and compares what they return, the
// messages they hand back and the rows they leave. The fixture adds items and memberships to two
// regions, then starts a run for the checks to work with. DataRows and GroupRows read the results
// back as one text per row, so a whole outcome compares as a list. The topology and PCG tables
// clear what the previous case wrote before the next call. Outputs are preset to marker words
// where a test must tell a value that was replaced from one left alone.
class ProcessChecks : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // REGION1: PP1 also in REGION2; commodities of each type, two without one. REGION2 holds NRG1
    // and UNT1 too.
    Declare("REGION2", "T", "PP1", 1);
    // Bit 4 gives NRG1 its type: 1 | 4 is 5, which reads as NRG. UNT1 has 1 alone, which yields no
    // type. REGION2 is given neither MAT1 nor UNT2, and the per-region PCG cases below depend on
    // that difference.
    Declare("REGION2", "E", "NRG1", 1 | 4);
    Declare("REGION2", "E", "UNT1", 1);
    Declare("REGION1", "E", "NRG1", 1 | 4);
    Declare("REGION1", "E", "NRG2", 1 | 4);
    Declare("REGION1", "E", "MAT1", 1 | 16);
    Declare("REGION1", "E", "DEM1", 1 | 2);
    Declare("REGION1", "E", "UNT1", 1);
    Declare("REGION1", "E", "UNT2", 1);
    Exec("UPDATE tblITEMS SET Description = 'Power plant' WHERE Item = 'PP1'");
    NewRun(exchange::kWorkbookLayoutV2);
  }
  void Declare(const std::string& region, const std::string& component, const std::string& item, long flags,
               const std::string& scenario = "BASE") {
    // An item may be declared again for another scenario, as ZERO is below: the item row is then
    // left as it stands and just the membership row is added.
    Exec("INSERT OR IGNORE INTO tblITEMS (Component, Region, Item) VALUES (?, ?, ?)",
         {dao::Value(component), dao::Value(region), dao::Value(item)});
    Exec("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES (?, ?, ?, ?)",
         {dao::Value(scenario), dao::Value(region), dao::Value(item), dao::Value(static_cast<long long>(flags))});
  }
  // NEWS's rows of tblTIDDATA: parameter, region, Item1 to Item3.
  std::vector<std::string> DataRows() {
    // Rowid order is the order of writing, so the expected lists also fix that COM_GMAP rows come
    // before the PRC_ACTUNT row that uses their group. A NULL in one of the joined columns would
    // turn the whole text into NULL.
    return testsupport::QueryColumn(Db(), "SELECT Parameter || ' ' || Region || ' ' || Item1 || ' ' || Item2 || ' ' || "
                                          "Item3 FROM tblTIDDATA WHERE ScenarioName = 'NEWS' ORDER BY rowid");
  }
  std::vector<std::string> GroupRows() {
    // The scenario is tested in the join condition, not in WHERE, so that a group without a
    // membership in NEWS still appears, with 'none' for its flags.
    return testsupport::QueryColumn(
        Db(), "SELECT tblITEMS.Region || ' ' || tblITEMS.Item || ' ' || Component || ' ' || coalesce(Description, '') "
              "|| ' ' || coalesce(GroupFlags, 'none') FROM tblITEMS LEFT JOIN tblSETS ON tblSETS.Region = "
              "tblITEMS.Region AND tblSETS.Item = tblITEMS.Item AND ScenarioName = 'NEWS' WHERE tblITEMS.Item GLOB "
              "'*-G' ORDER BY tblITEMS.Region");
  }
};

TEST_F(ProcessChecks, ItemsAreValidInTheirRegionWithTheirComponent) {
  const std::string commodities = basGlob::GetComponentPlural(TheModel(), "E");
  // The message depends on why the item fails. GRP1 exists in REGION1 but is no commodity, so the
  // component's plural is named; NOPE is not there at all, so no component is. The case of the
  // letters does not matter: pp1 finds PP1.
  const struct {
    std::string item, component;
    bool valid;
    std::string message;
  } cases[] = {
      {"PP1", "T", true, ""},
      {"pp1", "T", true, ""},
      {"GRP1", "E", false, "GRP1 is not a valid " + commodities + " Item Name for Region REGION1. "},
      {"NOPE", "T", false, "NOPE is not a valid Item Name for Region REGION1. "},
  };
  for (const auto& c : cases) {
    // A valid item must clear the old text, so the marker may survive in no case.
    std::string message = "old";
    EXPECT_EQ(modDatabase::ValidateItemInRegion(*run, "REGION1", c.item, c.component, message), c.valid) << c.item;
    EXPECT_EQ(message, c.message);
  }
}

TEST_F(ProcessChecks, TopologyRowsPerRegionUntilTheFirstProblem) {
  // Item and commodity are both checked before a region's row is written, so two faults give one
  // joined message and no row. Regions are taken in order: DEMA is held by REGION1 but not by
  // REGION2, so the first row is written and stays when the second region fails.
  const struct {
    const char* name;
    std::vector<std::string> regions;
    std::string process, commodity;
    long processFlags;  // of PP1 in NEWS
    std::string message;
    std::vector<std::string> rows;
  } cases[] = {
      {"a trade process is skipped", {"REGION1", "REGION2"}, "PP1", "ELC", 3 | 262144, "", {}},
      {"a row per region; existing rows stay", {"REGION1", "REGION2"}, "PP1", "ELC", 3, "",
       {"TOP-IN REGION1 PP1 ELC -", "TOP-IN REGION2 PP1 ELC -"}},
      {"process and commodity texts joined", {"REGION1"}, "NOPE", "GRP1", 3,
       "NOPE is not a valid Item Name for Region REGION1. GRP1 is not a valid Commodity Item Name for Region REGION1.",
       {}},
      {"not a process; commodity missing", {"REGION1"}, "ELC", "NOPE", 3,
       "ELC is not a valid Process Item Name for Region REGION1. NOPE is not a valid Item Name for Region REGION1.", {}},
      {"the second region fails after the first's row", {"REGION1", "REGION2"}, "PP1", "DEMA", 3,
       "DEMA is not a valid Item Name for Region REGION2.", {"TOP-IN REGION1 PP1 DEMA -"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM tblTIDDATA");
    // Adding 262144 to the flags is what turns PP1 into the trade process of the first case; 3
    // makes it an ordinary process again for the others.
    Exec("UPDATE tblSETS SET GroupFlags = ? WHERE ScenarioName = 'NEWS' AND Item = 'PP1'",
         {dao::Value(static_cast<long long>(c.processFlags))});
    // The second call meets the rows of the first. It must give the same message and the same
    // rows, with no duplicate and no complaint about a row that exists.
    for (int call = 1; call <= 2; ++call) {
      std::string message = "old";
      modDatabase::AddTopologyRows(*run, c.regions, "TOP-IN", c.process, c.commodity, message);
      EXPECT_EQ(message, c.message);
      EXPECT_EQ(DataRows(), c.rows);
    }
  }
  // Reads the single row that the last case left, so a case added after it changes what is read
  // here. The text is operator N, comment flag 0, value 1 and second region '-'; the cast keeps
  // the 1 from reading as 1.0.
  EXPECT_EQ(Db().Scalar("SELECT LibraryOperator || HasComment || CAST(Value AS INTEGER) || Region2 FROM tblTIDDATA")
                .TextOr(),
            "N01-");
}

TEST_F(ProcessChecks, AFailedTopologyRowNamesItsRegion) {
  // The trigger refuses REGION2 alone, so the insert for REGION1 succeeds first and the test can
  // show that it is not undone by the later failure.
  Exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblTIDDATA WHEN NEW.Region = 'REGION2' BEGIN "
       "SELECT RAISE(ABORT, 'refused'); END");
  std::string message;
  modDatabase::AddTopologyRows(*run, {"REGION1", "REGION2"}, "TOP-OUT", "PP1", "ELC", message);
  // Searching backwards from position 0 matches at the start of the text or nowhere. What follows
  // the prefix is left open, since it carries the error's own wording.
  EXPECT_EQ(message.rfind("Error creating TOP-OUT for (REGION2,PP1,ELC) : ", 0), 0u) << message;
  EXPECT_EQ(DataRows(), std::vector<std::string>{"TOP-OUT REGION1 PP1 ELC -"});
}

TEST_F(ProcessChecks, CommodityTypesComeFromMemberships) {
  const struct {
    std::int32_t flags;
    // Where several type bits are set, one wins: 2 | 4 gives NRG rather than DEM, and 16 | 32
    // gives MAT rather than FIN. Flags with none of the type bits, such as 1 | 64 or 0, give BAD.
    const char* type;
  } bits[] = {{2, "DEM"}, {4, "NRG"}, {2 | 4, "NRG"}, {8, "ENV"}, {16 | 32, "MAT"}, {32, "FIN"}, {1 | 64, "BAD"}, {0, "BAD"}};
  for (const auto& b : bits) EXPECT_EQ(modDatabase::GetCommodityTypeFromGroupFlags(b.flags), b.type) << b.flags;

  Declare("REGION1", "E", "ZERO", 1 | 4);
  // The two rows disagree on purpose: BASE says 5, which would be NRG, and the target says 0. The
  // target's row is decisive here even when it is zero.
  Declare("REGION1", "E", "ZERO", 0, kTarget);
  const struct {
    std::string commodity, type;
  } commodities[] = {
      {"ELC", "NRG"},    // BASE only: found through the other scenarios
      {"DEMT", "DEM"},   // the target's row
      {"DEMO", "DEM"},   // another scenario's row
      {"ZERO", "BAD"},   // the target's row holds no type, whatever BASE says
      {"GRP1", "BAD"},   // no commodity
      {"NOSET", "BAD"},  // no memberships
      {"NOPE", "BAD"},
  };
  for (const auto& c : commodities)
    EXPECT_EQ(modDatabase::GetCommodityType(*run, kTarget, "REGION1", c.commodity), c.type) << c.commodity;

  std::string type, untyped;
  // NRG1 and NRG2 share the chosen type and come back in the order given. MAT1 has a type but is
  // dropped without being reported, while UNT1 and UNT2 are listed in the text for the caller's
  // warning.
  EXPECT_EQ(modDatabase::SelectPcgCommodities(*run, "REGION1", kTarget, {"UNT1", "NRG1", "MAT1", "NRG2", "UNT2"},
                                              type, untyped),
            (std::vector<std::string>{"NRG1", "NRG2"}));
  EXPECT_EQ(type, "NRG");
  EXPECT_EQ(untyped, "UNT1, UNT2");
  // The type still holds NRG from the call above, so this also shows that it is overwritten when
  // nothing can be chosen.
  EXPECT_TRUE(modDatabase::SelectPcgCommodities(*run, "REGION1", kTarget, {"UNT1"}, type, untyped).empty());
  EXPECT_EQ(type, "BAD");
  // Commodities without a type, even one that does not exist, all count as BAD and so as alike.
  EXPECT_TRUE(modDatabase::HaveSameCommodityType(*run, "REGION1", kTarget, {"UNT1", "UNT2", "NOPE"}));
  EXPECT_FALSE(modDatabase::HaveSameCommodityType(*run, "REGION1", kTarget, {"NRG1", "ELC", "MAT1"}));
}

TEST_F(ProcessChecks, MembershipsArePreferredFromBaseThenTheTargetThenTheOthers) {
  // BASE holds 3 for PP1, so a result of 5 would mean that the target's row had been taken first.
  Exec("UPDATE tblSETS SET GroupFlags = 5 WHERE ScenarioName = 'NEWS' AND Item = 'PP1'");
  Exec("INSERT INTO tblSCENARIOS (ScenarioName) VALUES ('AAA')");
  Declare("REGION1", "E", "DEMO", 1 | 8, "AAA");
  // The run was started before scenario AAA was added, so its list of names must be read again for
  // the search to reach AAA's row of DEMO.
  run->ReloadScenarioNames();
  // Zero flags stand for no row found. DEMT has a row in NEWS, yet a search made for BASE does not
  // find it there.
  const struct {
    std::string scenario, item;
    std::int32_t flags;
    std::string rowScenario;
  } cases[] = {
      {kTarget, "PP1", 3, "BASE"},   {kTarget, "DEMT", 3, "NEWS"}, {kTarget, "DEMO", 9, "AAA"},
      {"BASE", "DEMT", 0, ""},       {kTarget, "NOSET", 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(modNewImportExcel::FindItemGroupFlags(*run, c.scenario, "REGION1", c.item), c.flags) << c.item;
    // A search that succeeds leaves the run's membership recordset on the row found, which tells
    // the scenario the flags came from. After a failed search there is no such row to look at.
    if (c.flags) EXPECT_EQ(run->Sets().Get("ScenarioName").TextOr(), c.rowScenario) << c.item;
  }
}

TEST_F(ProcessChecks, ThePcgOfAProcessPerRegion) {
  const std::string words = "Input-Based Process PP1 for Region REGION1.  Unable to determine PCG.";
  const struct {
    const char* name;
    // With fromColumn the commodities must share one type or the region gets no PCG; without it a
    // type is chosen among them. A sole commodity is taken whatever its type. The choice is not by
    // majority: DEM1 beside NRG1 and NRG2 gives DEM1.
    bool fromColumn, outputBased;
    std::vector<std::string> regions, commodities;
    // One chosen commodity is itself the PCG, while several are gathered in a group named after
    // the process, PP1-G. Where no region gets a PCG, the text passed in stays as it was.
    std::string pcg, message;
    std::vector<std::string> rows, groups;
  } cases[] = {
      {"one commodity, no type check", false, false, {"REGION1", "REGION2"}, {"UNT1"}, "UNT1", "",
       {"PRC_ACTUNT REGION1 PP1 - UNT1", "PRC_ACTUNT REGION2 PP1 - UNT1"}, {}},
      {"NRG, NRG, MAT: a group", false, false, {"REGION1"}, {"NRG1", "NRG2", "MAT1"}, "PP1-G", "",
       {"COM_GMAP REGION1 - NRG1 PP1-G", "COM_GMAP REGION1 - NRG2 PP1-G", "PRC_ACTUNT REGION1 PP1 - PP1-G"},
       {"REGION1 PP1-G D PCG for PP1 (Power plant) 3"}},
      {"DEM, NRG, NRG: the one demand", false, false, {"REGION1"}, {"DEM1", "NRG1", "NRG2"}, "DEM1", "",
       {"PRC_ACTUNT REGION1 PP1 - DEM1"}, {}},
      {"untyped ones: each region written and warned for, of the commodities it holds", false, false,
       {"REGION1", "REGION2"}, {"UNT1", "NRG1", "UNT2"}, "NRG1",
       "Commodity Type of PCG specified for Input-Based Process PP1 for Region REGION1 has been determined to be "
       "NRG. Be aware that Commodity Type for following CommIN Commodities could not be determined: UNT1, UNT2 "
       "Commodity Type of PCG specified for Input-Based Process PP1 for Region REGION2 has been determined to be "
       "NRG. Be aware that Commodity Type for following CommIN Commodities could not be determined: UNT1",
       {"PRC_ACTUNT REGION1 PP1 - NRG1", "PRC_ACTUNT REGION2 PP1 - NRG1"}, {}},
      {"a problem in one region does not keep the next from its PCG", false, false, {"REGION2", "REGION1"},
       {"MAT1"}, "MAT1",
       "No valid CommIN Commodities have been specified for Input-Based Process PP1 for Region REGION2.  Unable to "
       "determine PCG.",
       {"PRC_ACTUNT REGION1 PP1 - MAT1"}, {}},
      {"no type at all", false, true, {"REGION1"}, {"UNT1", "UNT2"}, "before",
       "No valid Commodity Types for CommOUT Commodities have been specified for Output-Based Process PP1 for "
       "Region REGION1.  Unable to determine PCG.",
       {}, {}},
      {"from the column: mixed types", true, false, {"REGION1"}, {"NRG1", "MAT1"}, "before",
       "Not all of the CommIN Commodities that have been specified via PRC_ACTUNT column for Input-Based Process PP1 "
       "for Region REGION1 have the same same commodity type.  Unable to determine PCG.",
       {}, {}},
      {"from the column: all untyped form a group", true, false, {"REGION1"}, {"UNT1", "UNT2"}, "PP1-G", "",
       {"COM_GMAP REGION1 - UNT1 PP1-G", "COM_GMAP REGION1 - UNT2 PP1-G", "PRC_ACTUNT REGION1 PP1 - PP1-G"},
       {"REGION1 PP1-G D PCG for PP1 (Power plant) 3"}},
      {"no commodities", false, false, {"REGION1"}, {}, "before",
       "No valid CommIN Commodities have been specified for " + words, {}, {}},
      {"from the column: commodities the region lacks are left out", true, false, {"REGION1"},
       {"NOPE", "NRG1", "GRP1"}, "NRG1", "", {"PRC_ACTUNT REGION1 PP1 - NRG1"}, {}},
      {"from the column: none the region holds", true, false, {"REGION1"}, {"NOPE1", "NOPE2"}, "before",
       "No valid CommIN Commodities have been specified for " + words, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM tblTIDDATA");
    // A group left by an earlier case would be found as an existing one, and GroupRows would list
    // it for cases that expect none.
    Exec("DELETE FROM tblSETS WHERE Item GLOB '*-G'");
    Exec("DELETE FROM tblITEMS WHERE Item GLOB '*-G'");
    std::string pcg = "before", message = "old";
    modDatabase::CreateProcessPCG(*run, c.fromColumn, c.outputBased, c.regions, "PP1", c.commodities, pcg, message);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(pcg, c.pcg);
    EXPECT_EQ(DataRows(), c.rows);
    EXPECT_EQ(GroupRows(), c.groups);
    EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
  }
}

TEST_F(ProcessChecks, AnExistingGroupIsRedescribedAndKeepsItsRows) {
  // The flags 7 differ from the 3 that a newly made group gets, so they show that the existing
  // membership is kept while the description is replaced.
  Declare("REGION1", "D", "PP1-G", 7, kTarget);
  Exec("UPDATE tblITEMS SET Description = 'old' WHERE Item = 'PP1-G'");
  // A process without a description leaves the brackets in the group's description empty.
  Exec("UPDATE tblITEMS SET Description = NULL WHERE Item = 'PP1'");
  // MAT1 is not among the commodities passed below, so its row shows that earlier members of the
  // group are added to, not replaced.
  Exec("INSERT INTO tblTIDDATA (ScenarioName, Region, Region2, Parameter, Item1, Item2, Item3, Item4, Item5, Item6, "
       "Value) VALUES ('NEWS', 'REGION1', '-', 'COM_GMAP', '-', 'MAT1', 'PP1-G', '-', '-', '-', 1)");
  std::string pcg, message;
  modDatabase::CreateProcessPCG(*run, false, false, {"REGION1"}, "PP1", {"NRG1", "NRG2"}, pcg, message);
  EXPECT_EQ(message, "");
  EXPECT_EQ(GroupRows(), std::vector<std::string>{"REGION1 PP1-G D PCG for PP1 () 7"});
  EXPECT_EQ(DataRows(), (std::vector<std::string>{"COM_GMAP REGION1 - MAT1 PP1-G", "COM_GMAP REGION1 - NRG1 PP1-G",
                                                  "COM_GMAP REGION1 - NRG2 PP1-G", "PRC_ACTUNT REGION1 PP1 - PP1-G"}));
}

TEST_F(ProcessChecks, AGroupNameTakenByAnotherKindOfItemGivesNoPcg) {
  Declare("REGION1", "E", "PP1-G", 1 | 4);
  // Taken after the conflicting item is declared, so that the later comparison covers just the
  // call. It shows that the name is checked before the first COM_GMAP row is written.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  std::string pcg = "before", message;
  modDatabase::CreateProcessPCG(*run, false, false, {"REGION1"}, "PP1", {"NRG1", "NRG2"}, pcg, message);
  EXPECT_EQ(message, "PP1-G is not a Commodity Group in Region REGION1.  Unable to determine PCG.");
  EXPECT_EQ(pcg, "before");
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
}

TEST_F(ProcessChecks, ParametersTellWhichCommodityOfAProcessTheyTake) {
  Exec("UPDATE tblPARAMDATA SET INOUT = 'A' WHERE Parameter = 'RESID'");
  Exec("UPDATE tblPARAMDATA SET INOUT = 'i' WHERE Parameter = 'LIFE'");
  Exec("UPDATE tblPARAMDATA SET INOUT = NULL WHERE Parameter = 'IBOND(BD)'");
  Exec("INSERT INTO tblPARAMDATA (Parameter, TID, INOUT) VALUES ('P_IN', 1, 'I'), ('P_OUT', 1, 'O'), ('P_N', 1, 'N')");
  // The run made by SetUp predates these changes to the parameter table, so a new one is started
  // before the parameters are asked for.
  NewRun(exchange::kWorkbookLayoutV2);
  const struct {
    const char* parameter;
    int type;
  } cases[] = {{"RESID", 1}, {"P_IN", 2}, {"P_OUT", 3}, {"P_N", 0}, {"LIFE", 0}, {"IBOND(BD)", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(modDatabase::DetermineTypeOfTechnologyParam(*run, c.parameter), c.type) << c.parameter;
}

}  // namespace
}  // namespace exchangetest
