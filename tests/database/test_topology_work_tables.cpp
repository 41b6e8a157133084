/*
 * These tests build the topology check's work tables from the model of TopologyModelTest and read
 * them back as sorted, space-joined strings. The scope comes first: tblProcessesTemp is filled
 * from a list of scenarios and a list of regions. The topology rows and the true commodity groups
 * are then derived from that table, so a test has to build the processes before it builds either
 * of the others. The last test makes an insert fail to see what is reported and what is left
 * behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/topology_work_tables.h"
#include "topology_model.h"

namespace {

using testsupport::QueryColumn;

class TopologyWorkTables : public topologytest::TopologyModelTest {
 protected:
  // The sort is added here, so the expected lists do not depend on insertion order; the query
  // passed in must not end in an ORDER BY of its own.
  std::vector<std::string> Table(const std::string& sql) { return QueryColumn(Db(), sql + " ORDER BY 1"); }
  std::vector<std::string> Processes() {
    return Table("SELECT ScenarioName || ' ' || Region || ' ' || Process FROM tblProcessesTemp");
  }
};

TEST_F(TopologyWorkTables, GatherTheProcessesInScopeWithTheirTopologyAndTrueGroups) {
  Exec({"INSERT INTO tblProcessTrueCGTemp VALUES ('OLD', 'REGION1', 'PP9', 'CG9')",  // an earlier run's row
                                                                                     // A second TOP-IN of PP1 and coal,
                                                                                     // differing only in Item3, gives
                                                                                     // no second topology row.
        "INSERT INTO tblTIDDATA (Region, Item1, Item2, Item3, ScenarioName, Parameter) "
        "VALUES ('REGION1', 'PP1', 'COAL', 'CG1', 'BASE', 'TOP-IN')"});
  ASSERT_TRUE(modDatabase::BuildTblProcessesTemp(prompt, Db(), {"BASE", "S1"}, {"REGION1", "REGION2"}));
  ASSERT_TRUE(modDatabase::BuildTblProcessIOCommOrPCGTempFromTblProcessesTemp(prompt, Db()));
  // For BASE PP1, CG2 comes from the time-series row NCAP_AFC and <ProcPCG> from the
  // time-independent PRC_ACTUNT. The OLD row must be gone afterwards, so the builder has to empty
  // the table before filling it.
  ASSERT_TRUE(modDatabase::BuildTblProcessTrueCGTempFromTblProcessesTemp(prompt, Db()));

  // IMP trades in BASE only; TOTAL_PRC, S2 and the external region stay out.
  EXPECT_EQ(Processes(), (std::vector<std::string>{"BASE REGION1 PP1", "BASE REGION1 PP2", "BASE REGION2 PP1",
                                                   "S1 REGION1 IMP", "S1 REGION1 PP1"}));
  // S1 IMP is in scope but has no row here, because its TOP-OUT is a BASE row: topology is taken
  // from the process's own scenario. PRC_ACTUNT gives its Item3, the TOP parameters their Item2.
  EXPECT_EQ(Table("SELECT ScenarioName || ' ' || Region || ' ' || Process || ' ' || TopologyParam || ' ' || "
                  "IOCommOrPCG FROM tblProcessIOCommOrPCGTemp"),
            (std::vector<std::string>{
                "BASE REGION1 PP1 PRC_ACTUNT <ProcPCG>", "BASE REGION1 PP1 TOP-IN COAL", "BASE REGION1 PP1 TOP-OUT CO2",
                "BASE REGION1 PP1 TOP-OUT ELC", "BASE REGION1 PP2 PRC_ACTUNT OIL", "BASE REGION1 PP2 TOP-IN ELC",
                "BASE REGION1 PP2 TOP-IN GAS", "BASE REGION1 PP2 TOP-OUT ELC", "BASE REGION2 PP1 TOP-IN GAS",
                "BASE REGION2 PP1 TOP-OUT ELC", "S1 REGION1 PP1 TOP-IN GAS", "S1 REGION1 PP1 TOP-OUT ELC"}));
  // Groups from both tables and both positions, each once; commodities, "-" and unknown names are none.
  EXPECT_EQ(Table("SELECT ScenarioName || ' ' || Region || ' ' || Process || ' ' || TrueCG FROM tblProcessTrueCGTemp"),
            (std::vector<std::string>{"BASE REGION1 PP1 <ProcPCG>", "BASE REGION1 PP1 CG1", "BASE REGION1 PP1 CG2",
                                      "BASE REGION1 PP2 CG1", "BASE REGION1 PP2 CG2", "S1 REGION1 PP1 CG1"}));
}

TEST_F(TopologyWorkTables, EmptyListsPutNoRestrictionOnTheProcesses) {
  ASSERT_TRUE(modDatabase::BuildTblProcessesTemp(prompt, Db(), {}, {}));
  EXPECT_EQ(Processes(),
            (std::vector<std::string>{"BASE EXTREG PP1", "BASE REGION1 PP1", "BASE REGION1 PP2", "BASE REGION2 PP1",
                                      "S1 REGION1 IMP", "S1 REGION1 PP1", "S2 REGION1 PP1"}));
  // The lower-case name still finds S2, and the rows of the build before are replaced, not added
  // to.
  ASSERT_TRUE(modDatabase::BuildTblProcessesTemp(prompt, Db(), {"s2"}, {}));
  EXPECT_EQ(Processes(), (std::vector<std::string>{"S2 REGION1 PP1"}));
}

TEST_F(TopologyWorkTables, ATableThatCannotBeBuiltIsReportedAndLeftEmpty) {
  // PP1's rows may go in before PP2's is refused, so the count of zero at the end shows that no
  // partial result stays.
  Exec(
      {"CREATE TRIGGER refuse BEFORE INSERT ON tblProcessIOCommOrPCGTemp WHEN NEW.Process = 'PP2' "
       "BEGIN SELECT RAISE(ABORT, 'refused'); END"});
  ASSERT_TRUE(modDatabase::BuildTblProcessesTemp(prompt, Db(), {"BASE"}, {"REGION1"}));
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modDatabase::BuildTblProcessIOCommOrPCGTempFromTblProcessesTemp(prompt, Db()));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // rfind with position 0 tests for a prefix; the database's own error text in between is not
  // pinned down.
  EXPECT_EQ(prompt.Messages()[0].text.rfind(
                "Unexpected error in modDatabase::BuildTblProcessIOCommOrPCGTempFromTblProcessesTemp: ", 0),
            0u);
  EXPECT_TRUE(prompt.Messages()[0].text.ends_with(". Contact Veltrane!"));
  EXPECT_EQ(Scalar("SELECT count(*) FROM tblProcessIOCommOrPCGTemp").ToLong(), 0);
}

}  // namespace
