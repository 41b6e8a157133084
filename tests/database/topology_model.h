#pragma once
// A model for the process topology check: processes with their topology in two internal regions
// and one external region, a selected scenario S1 that changes a process's topology and an
// unselected scenario S2, an inter-regional process, TOTAL_PRC, and rows that fit or do not fit.
// The test is the open model; its program folder is a temporary folder with the work folder in it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/open_model.h"
#include "platform/folders/program_folders.h"
#include "platform/launcher/scripted_launcher.h"
#include "support/query_rows.h"
#include "support/temp_dir.h"

namespace topologytest {

inline constexpr long kProcess = 64;    // PRE
inline constexpr long kTrade = 262144;  // IRE
inline constexpr long kCommodity = 1;
inline constexpr long kGroup = 1;
inline constexpr const char* kWorkFolder = "Zor_WrkTI";

class TopologyModelTest : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    BuildModel();
    OpenModel();
    folders::SetProgramRoot(programFolder.Path().string());
    std::filesystem::create_directory(programFolder.Path() / kWorkFolder);
    regions.Add("REGION1", "REGION1");
    regions.Add("REGION2", "REGION2");
  }
  void TearDown() override {
    folders::SetProgramRoot("");
    HandedModelTest::TearDown();
  }

  std::string LogPath(const std::string& name) const { return (programFolder.Path() / kWorkFolder / name).string(); }
  std::string ReadLog(const std::string& name) const { return ReadFile(LogPath(name)); }
  static std::string Expected(const std::string& name) {
    return ReadFile(std::string(std::getenv("ZORVEL_SOURCE_DIR")) + "/tests/database/expected/" + name);
  }

  // Every row of a data table, as "scenario parameter region item1 item2 item3 item4".
  std::vector<std::string> Rows(const std::string& table) {
    return testsupport::QueryColumn(Db(),
                                    "SELECT ScenarioName || ' ' || Parameter || ' ' || Region || ' ' || Item1 || "
                                    "' ' || Item2 || ' ' || Item3 || ' ' || Item4 FROM " +
                                        table + " ORDER BY 1");
  }

  testsupport::TempDir programFolder;
  launcher::ScriptedLauncher launch;
  dao::KeyedCollection<std::string> regions;  // the internal regions
  const std::vector<std::string> selected = {"BASE", "S1"};

 protected:
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  void Topology(const std::string& region, const std::string& process, const std::string& parameter,
                const std::string& commodity, const std::string& scenario = "BASE") {
    if (parameter == "PRC_ACTUNT")
      model.TimeIndependent(
          {.region = region, .parameter = parameter, .items = {process, "-", commodity}, .scenario = scenario},
          dao::Value::Null());
    else
      model.TimeIndependent(
          {.region = region, .parameter = parameter, .items = {process, commodity}, .scenario = scenario},
          dao::Value::Null());
  }
  void Flow(const std::vector<std::string>& items, const std::string& parameter = "FLO_COST",
            const std::string& region = "REGION1", const std::string& scenario = "BASE") {
    model.TimeSeries({.region = region, .parameter = parameter, .items = items, .scenario = scenario}, {1.0});
  }
  void Membership(const std::string& commodity, const std::string& group, const std::string& scenario = "BASE") {
    model.TimeIndependent({.parameter = "COM_GMAP", .items = {"-", commodity, group}, .scenario = scenario},
                          dao::Value::Null());
  }

  void BuildModel() {
    model.Region("REGION2").Region("EXTREG", false).Scenario("S1").Scenario("S2");
    for (const char* commodity : {"COAL", "GAS", "OIL", "ELC", "CO2"})
      model.Item("REGION1", "E", commodity, kCommodity).Item("REGION2", "E", commodity, kCommodity);
    model.Item("EXTREG", "E", "COAL", kCommodity);
    for (const char* group : {"CG1", "CG2", "CG3"}) model.Item("REGION1", "D", group, kGroup);
    model.Item("REGION1", "T", "PP1", kProcess)
        .Item("REGION1", "T", "PP2", kProcess)
        .Item("REGION1", "T", "IMP", kProcess + kTrade)
        .Item("REGION1", "T", "PP1", kProcess, "", "S1")
        .Item("REGION1", "T", "IMP", kProcess, "", "S1")  // no trade process in S1
        .Item("REGION1", "T", "PP1", kProcess, "", "S2")
        .Item("REGION2", "T", "PP1", kProcess)
        .Item("EXTREG", "T", "PP1", kProcess);

    Topology("REGION1", "PP1", "TOP-IN", "COAL");
    Topology("REGION1", "PP1", "TOP-OUT", "ELC");
    Topology("REGION1", "PP1", "TOP-OUT", "CO2");
    Topology("REGION1", "PP1", "PRC_ACTUNT", "<ProcPCG>");
    Topology("REGION1", "PP2", "TOP-IN", "GAS");
    Topology("REGION1", "PP2", "TOP-IN", "ELC");
    Topology("REGION1", "PP2", "TOP-OUT", "ELC");
    Topology("REGION1", "PP2", "PRC_ACTUNT", "OIL");  // a commodity where the group belongs
    Topology("REGION1", "IMP", "TOP-OUT", "GAS");
    Topology("REGION1", "PP1", "TOP-IN", "GAS", "S1");  // S1 feeds PP1 with gas instead of coal
    Topology("REGION1", "PP1", "TOP-OUT", "ELC", "S1");
    Topology("REGION2", "PP1", "TOP-IN", "GAS");
    Topology("REGION2", "PP1", "TOP-OUT", "ELC");

    // Time-series rows.
    Flow({"PP1", "COAL"});
    Flow({"PP1", "GAS"});                     // not PP1's in BASE
    Flow({"PP1", "OIL", "OIL"}, "FLO_SHAR");  // fails in Item2 and in Item3
    Flow({"PP1", "-", "CG1"}, "ACT_EFF");
    Flow({"PP1", "-", "GAS"}, "ACT_EFF");  // a commodity where the group belongs, not PP1's
    Flow({"PP1", "-", "COAL"}, "ACT_EFF");
    Flow({"PP1", "-", "NOSUCH"}, "ACT_EFF");  // no such item: not examined
    Flow({"PP1", "-", "CG2"}, "NCAP_AFC");
    Flow({"PP2", "-", "CG2", "COAL"}, "FLO_FUNC");  // Item4 not PP2's
    Flow({"PP2", "-", "CG1", "GAS"}, "FLO_FUNC");
    Flow({"PP2", "OIL"});  // PRC_ACTUNT is no topology
    Flow({"IMP", "OIL"});  // trade process in BASE
    Flow({"TOTAL_PRC", "OIL"});
    Flow({"PP1", "OIL"}, "ZZ_OFF");  // a parameter that is not examined
    Flow({"PP1", "GAS"}, "FLO_COST", "REGION1", "S1");
    Flow({"PP1", "COAL"}, "FLO_COST", "REGION1", "S1");  // coal is BASE's topology, not S1's
    Flow({"IMP", "OIL"}, "FLO_COST", "REGION1", "S1");
    Flow({"PP2", "OIL"}, "FLO_COST", "REGION1", "S1");  // PP2 has no set row in S1
    Flow({"PP1", "-", "CG1"}, "ACT_EFF", "REGION1", "S1");
    Flow({"PP1", "OIL"}, "FLO_COST", "REGION1", "S2");  // S2 is not selected
    Flow({"PP1", "GAS"}, "FLO_COST", "REGION2");
    Flow({"PP1", "COAL"}, "FLO_COST", "REGION2");
    Flow({"PP1", "COAL"}, "FLO_COST", "EXTREG");  // not an internal region
    model.Db().Execute(
        "INSERT INTO tblPARAMDATA (Parameter, Component1, Component2, GroupFlags) VALUES ('ZZ_OFF', 'T', 'E', 0)");

    // Time-independent rows.
    model.TimeIndependent({.parameter = "FLO_CUM", .items = {"PP1", "OIL"}}, 1.0)
        .TimeIndependent({.parameter = "FLO_CUM", .items = {"PP1", "COAL"}}, 1.0);
    Membership("COAL", "CG1");  // PP2 lacks coal
    Membership("GAS", "CG1");   // PP1 lacks gas
    Membership("OIL", "CG2");   // both lack oil
    Membership("ELC", "CG2");
    Membership("OIL", "CG3");  // no process names CG3
    Membership("COAL", "<ProcPCG>");
    Membership("COAL", "CG1", "S1");  // PP1 has gas, not coal, in S1
    Membership("OIL", "CG1", "S2");
    // A row that the library marks for deletion; the check must leave it alone.
    model.Db().Execute("UPDATE tblTIDDATA SET LibraryOperator = 'D' WHERE Parameter = 'FLO_CUM' AND Item2 = 'COAL'");
  }
};

}  // namespace topologytest
