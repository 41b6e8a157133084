#pragma once
// Processes and commodities with units and data rows in two scenarios of the test's model, S1 the
// edited scenario. Besides the template's units, catalogue and rules:
//
//   units        "Ton's" (TON) and two units described "Megawatt hour" (MWH1, MWH2), activity units
//   defaults     process activity: PJ for set 1 (the template's), TWh for set 2, Ton's for set 32;
//                capacity value: 1 for set 1 (the template's, first in the table), 2 for set 32
//   rules        TOP-OUT  demand devices (32) TACT ~ demand (2) COMM   capacity, advise (template's)
//                TOP-IN   processes (1) TACT ~ energy (4) COMM          advise
//                FLO_SHAR processes (1) TACT ~ energy (4) COMM          neither (time series)
//                ACT_FLO  processes (1) TACT ~ demand (2) COMM          capacity
//   P1 (1+2)     PJ, GW; capacity value 31.536 in BASE, 40 in S1
//   P2 (1)       PJ, GW; a Null capacity value; FLO_SHAR from GAS in BASE
//   P3 (1)       Megawatt hour (MWH2); no capacity value
//   D1 (1+32)    PJ, GW; capacity value 10 in BASE; TOP-OUT to DEM1 in BASE and S1; TOP-IN from ELC
//   D2 (1+2)     PJ; TOP-OUT to DEM1 (no demand device: the rule does not apply)
//   D3 (1+32)    kt, GW; TOP-OUT to DEM1 in S1
//   D4 (1)       PJ, GW; ACT_FLO to DEM1 in BASE
//   DEM1 (1+2) TWh;  ELC (1+4) PJ;  GAS (1+4) PJ
//   T1 in REGION2 (1): TWh, PJa; capacity value 5 in BASE

#include <string>
#include <vector>

#include "core/open_model.h"
#include "core/settings.h"
#include "database/component_lookups.h"
#include "database/model_family.h"
#include "itemdialogs/general/commodity_unit_change.h"
#include "scenarios/selection/selection.h"
#include "support/query_rows.h"

namespace processestest {

// frmCOMMtoTECHUnit as the tests answer it.
struct CapacityQuestion : processes::CapacityUnitQuestion {
  void BeforeShow(const std::string& item, const std::string& unitId) override { asked.push_back(item + " " + unitId); }
  void ShowModal() override {}
  bool Cancel() const override { return cancel; }
  std::string TCAPUnit() const override { return "PJa"; }
  double CapUnitValue() const override { return 3.5; }
  std::vector<std::string> asked;
  bool cancel = false;
};

class ProcessUnitsTest : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    model.Region("REGION2").Scenario("S1");
    dao::Database& db = model.Db();
    db.Execute("INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES ('TON', 'Ton''s'), ('MWH1', 'Megawatt hour'), "
               "('MWH2', 'Megawatt hour')");
    db.Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('TACT', 'TON'), ('TACT', 'MWH1'), "
               "('TACT', 'MWH2')");
    db.Execute("INSERT INTO tblUNITDEFAULTS (Component, GroupFlags, UnitComponent, UnitDefault) VALUES "
               "('T', 2, 'TACT', 'TWh'), ('T', 32, 'TACT', 'TON')");
    db.Execute("INSERT INTO tblCAPUNITDEFAULTS (Component, GroupFlags, CapUnitDefault) VALUES ('T', 32, 2)");
    db.Execute("INSERT INTO tblUNITCONFLICTCHECK (Parameter, GroupFlags1, UnitComponent1, GroupFlags2, UnitComponent2, "
               "AffectsTCAP, AdviseUser, TID) VALUES ('TOP-IN', 1, 'TACT', 4, 'COMM', 0, 1, 1), "
               "('FLO_SHAR', 1, 'TACT', 4, 'COMM', 0, 0, 0), ('ACT_FLO', 1, 'TACT', 2, 'COMM', 1, 0, 1)");
    Process("P1", 1 | 2, "PJ", "GW");
    Process("P2", 1, "PJ", "GW");
    Process("P3", 1, "MWH2", "");
    Process("D1", 1 | 32, "PJ", "GW");
    Process("D2", 1 | 2, "PJ", "");
    Process("D3", 1 | 32, "kt", "GW");
    Process("D4", 1, "PJ", "GW");
    model.Item("REGION1", "E", "DEM1", 1 | 2).Unit("REGION1", "DEM1", "COMM", "TWh");
    model.Item("REGION1", "E", "ELC", 1 | 4).Unit("REGION1", "ELC", "COMM", "PJ");
    model.Item("REGION1", "E", "GAS", 1 | 4).Unit("REGION1", "GAS", "COMM", "PJ");
    model.Item("REGION2", "T", "T1", 1).Unit("REGION2", "T1", "TACT", "TWh").Unit("REGION2", "T1", "TCAP", "PJa");
    Capacity("P1", "BASE", 31.536);
    Capacity("P1", "S1", 40);
    Capacity("P2", "BASE", dao::Value::Null());
    Capacity("D1", "BASE", 10);
    model.TimeIndependent({.region = "REGION2", .parameter = "PRC_CAPACT", .items = {"T1"}}, 5);
    Flow("TOP-OUT", "D1", "DEM1", "BASE");
    Flow("TOP-OUT", "D1", "DEM1", "S1");
    Flow("TOP-IN", "D1", "ELC", "BASE");
    Flow("TOP-OUT", "D2", "DEM1", "BASE");
    Flow("TOP-OUT", "D3", "DEM1", "S1");
    Flow("ACT_FLO", "D4", "DEM1", "BASE");
    model.TimeSeries({.parameter = "FLO_SHAR", .items = {"P2", "GAS"}}, {0.5});
    OpenModel();
    basGlob::LoadComponentLookups(TheModel());
    selection.SetEditScenarioName("S1");
  }

  void Process(const std::string& name, long flags, const std::string& activity, const std::string& capacity) {
    model.Item("REGION1", "T", name, flags).Unit("REGION1", name, "TACT", activity);
    if (!capacity.empty()) model.Unit("REGION1", name, "TCAP", capacity);
  }
  void Capacity(const std::string& process, const std::string& scenario, const dao::Value& value) {
    model.TimeIndependent({.parameter = "PRC_CAPACT", .items = {process}, .scenario = scenario}, value);
  }
  void Flow(const std::string& parameter, const std::string& process, const std::string& commodity,
            const std::string& scenario) {
    model.TimeIndependent({.parameter = parameter, .items = {process, commodity}, .scenario = scenario}, 1);
  }
  // The item's units as "<component> <UnitID>" in component order.
  std::vector<std::string> UnitsOf(const std::string& item, const std::string& region = "REGION1") {
    return testsupport::QueryColumn(Db(),
                                    "SELECT UnitComponent || ' ' || UnitID FROM tblITEMSUNITS "
                                    "WHERE Item = ? AND Region = ? ORDER BY UnitComponent",
                                    {item, region});
  }
  // The item's capacity values as "<scenario> <value>" in scenario order.
  std::vector<std::string> CapacityValuesOf(const std::string& item) {
    return testsupport::QueryColumn(Db(),
                                    "SELECT ScenarioName || ' ' || Value FROM tblTIDDATA "
                                    "WHERE Item1 = ? AND Parameter = 'PRC_CAPACT' ORDER BY ScenarioName",
                                    {item});
  }

  core::Settings settings;  // of the TIMES family
  // The selection the units read their capacity value in, S1 edited.
  scenarios::Selection selection;
};

}  // namespace processestest
