// The other family's diagram: time-series and time-independent rows, the side decided by the sign
// of the value, Item2 before Item3, and its emission switches.

#include "core/settings.h"
#include "diagram_test.h"

namespace {

using namespace diagramtest;
using Names = std::vector<std::string>;

class OtherFamily : public DiagramTest {
 protected:
  void SetUp() override {
    // The family is set before any parameter or item is written, and the base SetUp is not called:
    // this fixture fills the model itself.
    modMARKAL_TIMES::SetModelFamily(settings.Family, true);
    // Each row gives the name, whether a positive value means an input, whether the parameter is
    // time-independent, and the commodity type.
    for (const auto& [name, input, tid, type] :
         {std::tuple{"IN_TS", true, false, "E"}, std::tuple{"ENV_TS", false, false, "M"},
          std::tuple{"OUT_TID", false, true, "E"}}) {
      model.Db().Execute(
          "INSERT INTO tblINPUT_OUTPUT_PARAMS (Parameter, InputParameter, TID, CommodityType) VALUES (?, ?, ?, ?)",
          {dao::Value(name), dao::Value(input), dao::Value(tid), dao::Value(type)});
    }
    for (const char* name : {"COAL", "GAS", "OIL", "ELC", "CO2"}) Commodity(name);
    Process("P").Process("Q");
    Series("P", "IN_TS", "COAL", "-", {1, dao::Value::Null(), 2});  // sum 3: an input
    Series("Q", "IN_TS", "COAL", "-", {1, -4});                     // sum -3: an output
    Series("P", "IN_TS", "-", "GAS", {1});                          // Item3 when Item2 is "-"
    Series("P", "IN_TS", "OIL", "GAS", {1});                        // Item2 first
    Series("P", "IN_TS", "-", "-", {5});                            // nothing
    Series("P", "ENV_TS", "CO2", "-", {1});
    // OUT_TID is an output parameter: 2.0 keeps ELC an output of P, while -1.0 below turns it into
    // an input of Q.
    model.TimeIndependent({.parameter = "OUT_TID", .items = {"P", "ELC"}}, 2.0);
    model.TimeIndependent({.parameter = "OUT_TID", .items = {"Q", "ELC"}}, -1.0);  // an input of Q
    Open();
  }

  void Series(const std::string& process, const std::string& parameter, const std::string& item2,
              const std::string& item3, std::vector<dao::Value> values) {
    // Pads the short lists above with nulls, one value for each model year.
    values.resize(model.Years().size(), dao::Value::Null());
    model.TimeSeries({.parameter = parameter, .items = {process, item2, item3}}, values);
  }

  // Keeps the list's order, so the comparisons check sorting as well as membership.
  Names NamesOf(const diagram::CommodityList& list) {
    Names names;
    for (const auto& entry : list) names.push_back(entry.name);
    return names;
  }
};

TEST_F(OtherFamily, TheSignOfTheValueDecidesTheSide) {
  Show("P");
  EXPECT_EQ(NamesOf(res->Inputs()), Names({"GAS", "COAL", "OIL"}));  // by Item2: "-" first
  EXPECT_EQ(NamesOf(res->Outputs()), Names({"ELC", "CO2"}));
  Show("Q");
  EXPECT_EQ(NamesOf(res->Inputs()), Names({"ELC"}));
  EXPECT_EQ(NamesOf(res->Outputs()), Names({"COAL"}));

  // Clears the earlier drawings, so the first text below is the heading of COAL's own view.
  screen.ForgetOps();
  Show("COAL");
  ASSERT_EQ(res->LeftProcesses().size(), 1u);
  // The sides follow the same signs: Q has COAL as an output and stands left as a supplier, P
  // takes it and stands right.
  EXPECT_EQ(res->LeftProcesses()[0].name, "Q");
  ASSERT_EQ(res->RightProcesses().size(), 1u);
  EXPECT_EQ(res->RightProcesses()[0].name, "P");
  EXPECT_EQ(Texts()[0], "Commodity");
}

TEST_F(OtherFamily, EmissionParametersStayOutWhileExplicitEmissionsAreOff) {
  res->Settings().Set(diagram::DisplaySetting::ShowExplicitEmissions, false);
  Show("P");
  EXPECT_EQ(NamesOf(res->Outputs()), Names({"ELC"}));
  res->Settings().Set(diagram::DisplaySetting::ShowExplicitEmissions, true);
  // P is already the item on show, so its view is dropped first to have the lists read under the
  // new setting.
  res->ForgetView();
  Show("P");
  EXPECT_EQ(NamesOf(res->Outputs()), Names({"ELC", "CO2"}));
  EXPECT_EQ(Texts()[0], "Technology");
}

TEST(BuildPeriodSumExpression, AddsEveryPeriodColumnWithNullsAsZero) {
  // In SQL a sum with one null is null. With IFNULL the values 1, null and 2 add up to 3, as the
  // sign test for COAL in P needs.
  EXPECT_EQ(diagram::BuildPeriodSumExpression({"T2005", "T2010"}, "ResTemp"),
            "(IFNULL(ResTemp.`T2005`, 0) + IFNULL(ResTemp.`T2010`, 0))");
}

}  // namespace
