// Data-dictionary blocks whose GAMSArgs holds an index template: the lines TIMES reads as they
// stand, one per tuple and year, labels in the template's order.

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "dd_test_rows.h"
#include "runs/dd_row_gate.h"
#include "runs/dd_sets_layout.h"
#include "runs/dd_tid_layout.h"
#include "runs/dd_ts_layout.h"

namespace {

using dao::Value;
using ddtest::DataRow;

runs::DdContext TimesContext(bool ieColumn) {
  runs::DdContext context = ddtest::SmallContext(ieColumn);
  context.nullTexts = {" ", " ", " ", "EPS"};  // an empty lower bound is EPS, other empty values absent
  context.currency = "MEuro05";
  context.itemUnits.emplace(runs::DdFactKey("REG1", "AOTETOT", "TACT"), "PJ");
  for (const char* parameter : {"ACT_BND", "ACT_COST", "NCAP_COM", "IRE_FLOSUM", "IRE_PRICE", "UC_T_EACH", "S_COM_PROJ",
                                "TOP-IN", "TOP-OUT", "PRC_ACTUNT", "UC__RHSRT"})
    context.parameterWidths.Add(parameter, 30);
  return context;
}

// The rows of a run's trade file: every item of the rows declared, the flows of a storage, a CHP
// plant and a trade process with its auxiliary commodity ELC.
class TradeGate {
 public:
  TradeGate() {
    flows.Add("REG1", "ELCCHP", "ELC", "OUT");
    for (const char* direction : {"IN", "OUT"}) {
      flows.Add("REG1", "STGELC", "ELC", direction);
      flows.Add("REG1", "IMPCOA1", "COA", direction);
    }
    flows.Add("REG1", "IMPCOA1", "ELC", "IN");
    for (const char* item : {"EXPCOA1", "ELCNENUC00", "ELCCHP", "STGELC", "NOFLOW", "IMPCOA1", "COA", "ELC", "DAOT",
                             "UC1", "AOTETOT", "AGRBIO"})
      names.insert(item);
  }
  runs::ScenarioFacts base;
  runs::FlowTopology flows;
  std::unordered_set<std::string> names, noNamesToCome;
  const runs::TradeRowGate gate{base, base, flows, names, noNamesToCome};
};

runs::ParamDataRow Row(const std::string& parameter, const std::string& gamsArgs, std::vector<std::string> items,
                       Value value, std::vector<Value> years = {}) {
  runs::ParamDataRow row = DataRow(parameter, "REG1", std::move(items), std::move(value), std::move(years));
  row.gamsArgs = gamsArgs;
  return row;
}

runs::ParamDataRow Bound(runs::ParamDataRow row) {
  row.bound = true;
  row.components[5] = "B";
  return row;
}

TEST(DataDictionaryTimesForm, TimeSeriesRowsGiveOneLinePerYearInTheTemplatesOrder) {
  const runs::DdContext context = TimesContext(true);
  ddtest::Output out;
  const TradeGate trade;
  runs::TsLayout layout(out.File(), context, trade.gate);
  // The option code is year 0; an empty upper bound has no line, an empty lower bound its EPS; 0 is EPS.
  runs::ParamDataRow up = Bound(Row("ACT_BND", "ACT_BND(R,Y,1,4,6)", {"EXPCOA1", "-", "-", "ANNUAL", "-", "UP"}, {},
                                    {Value(745.59485), Value::Null()}));
  up.ieOptCode = 5;
  layout.Add(up);
  layout.Add(Bound(Row("ACT_BND", "ACT_BND(R,Y,1,4,6)", {"EXPCOA1", "-", "-", "ANNUAL", "-", "LO"}, {},
                       {Value::Null(), Value(0)})));
  layout.Add(Row("ACT_COST", "ACT_COST(R,Y,1,CUR)", {"ELCNENUC00"}, {}, {Value(0.27), Value(-1.5)}));
  // The direction of a flow from the topology: a flow it does not hold, and one that it gives both
  // directions (a storage's), give no line: they are noted instead.
  layout.Add(Row("NCAP_COM", "NCAP_COM(R,Y,1,2,IO)", {"ELCCHP", "ELC"}, {}, {Value(2), Value::Null()}));
  layout.Add(Row("NCAP_COM", "NCAP_COM(R,Y,1,2,IO)", {"STGELC", "ELC"}, {}, {Value::Null(), Value(3)}));
  layout.Add(Row("NCAP_COM", "NCAP_COM(R,Y,1,2,IO)", {"NOFLOW", "ELC"}, {}, {Value(4), Value::Null()}));
  // IO follows the auxiliary commodity at 3: its direction, not that of the traded one at 2.
  layout.Add(Row("IRE_FLOSUM", "IRE_FLOSUM(R,Y,1,2,4,6,3,IO)", {"IMPCOA1", "COA", "ELC", "ANNUAL", "-", "IMP"}, {},
                 {Value(0.1), Value::Null()}));
  runs::ParamDataRow price = Row("IRE_PRICE", "IRE_PRICE(R,Y,1,2,4,R2,6,CUR)",
                                 {"EXPCOA1", "COA", "-", "ANNUAL", "-", "EXP"}, {}, {Value(2.75), Value::Null()});
  price.region2 = "REG2";
  price.cluster6 = 41;
  layout.Add(price);
  runs::ParamDataRow stochastic =
      Row("S_COM_PROJ", "S_COM_PROJ(R,Y,2,6)", {"-", "DAOT", "-", "-", "-", "SW2-012"}, {}, {Value(1.1), Value::Null()});
  stochastic.cluster6 = 81;
  layout.Add(stochastic);
  // A set takes the years whose cell is neither empty nor 0, and no option code.
  runs::ParamDataRow each = Row("UC_T_EACH", "UC_T_EACH(R,1,Y)", {"UC1"}, {}, {Value(1), Value(0)});
  each.gamsIsSet = true;
  each.ieOptCode = 5;
  layout.Add(each);
  layout.Finish();
  EXPECT_EQ(out.Bytes(),
            "PARAMETER ACT_BND /\r\n"
            "  'REG1'.'0'.'EXPCOA1'.'ANNUAL'.'UP' 5\r\n"
            "  'REG1'.'2005'.'EXPCOA1'.'ANNUAL'.'UP' 745.59485\r\n"
            "  'REG1'.'2005'.'EXPCOA1'.'ANNUAL'.'LO' EPS\r\n"
            "  'REG1'.'2010'.'EXPCOA1'.'ANNUAL'.'LO' EPS\r\n"
            "/;\r\n"
            "PARAMETER ACT_COST /\r\n"
            "  'REG1'.'2005'.'ELCNENUC00'.'MEuro05' 0.27\r\n"
            "  'REG1'.'2010'.'ELCNENUC00'.'MEuro05' -1.5\r\n"
            "/;\r\n"
            "PARAMETER NCAP_COM /\r\n"
            "  'REG1'.'2005'.'ELCCHP'.'ELC'.'OUT' 2\r\n"
            "/;\r\n"
            "PARAMETER IRE_FLOSUM /\r\n"
            "  'REG1'.'2005'.'IMPCOA1'.'COA'.'ANNUAL'.'IMP'.'ELC'.'IN' 0.1\r\n"
            "/;\r\n"
            "PARAMETER IRE_PRICE /\r\n"
            "  'REG1'.'2005'.'EXPCOA1'.'COA'.'ANNUAL'.'REG2'.'EXP'.'MEuro05' 2.75\r\n"
            "/;\r\n"
            "PARAMETER S_COM_PROJ /\r\n"
            "  'REG1'.'2005'.'DAOT'.'2'.'12' 1.1\r\n"
            "/;\r\n"
            "SET UC_T_EACH /\r\n"
            "  'REG1'.'UC1'.'2005'\r\n"
            "/;\r\n");
  EXPECT_EQ(layout.LeftOut().Rows(),
            (std::vector<runs::LeftOutRow>{
                {runs::LeftOutReason::BothDirections, "NCAP_COM in region REG1, process STGELC, commodity ELC"},
                {runs::LeftOutReason::Undirected, "NCAP_COM in region REG1, process NOFLOW, commodity ELC"}}));
}

TEST(DataDictionaryTimesForm, TimeIndependentSetsAreOneStatementPerSymbol) {
  const runs::DdContext context = TimesContext(false);
  ddtest::Output out;
  runs::TidLayout layout(out.File(), context);
  runs::ParamDataRow unit = Row("PRC_ACTUNT", "PRC_ACTUNT(R,1,3,U:TACT@1)", {"AOTETOT", "-", "DAOT"}, Value(1));
  unit.gamsIsSet = true;
  layout.Add(unit);
  for (const char* direction : {"IN", "OUT"}) {
    runs::ParamDataRow top = Row(std::string("TOP-") + direction, std::string("TOP(R,1,2,'") + direction + "')",
                                 {"AOTETOT", "AGRBIO"}, Value(1));
    top.gamsIsSet = true;
    layout.Add(top);
  }
  // An empty value of a parameter is its Not Bound text, a blank read as 0.
  layout.Add(Row("UC__RHSRT", "UC_RHSRT(R,1,6)", {"UC1", "-", "-", "-", "-", "UP"}, Value::Null()));
  EXPECT_TRUE(layout.Finish().empty());
  EXPECT_EQ(out.Bytes(),
            "SET PRC_ACTUNT /\r\n"
            "  'REG1'.'AOTETOT'.'DAOT'.'PJ'\r\n"
            "/;\r\n"
            "SET TOP /\r\n"
            "  'REG1'.'AOTETOT'.'AGRBIO'.'IN'\r\n"
            "  'REG1'.'AOTETOT'.'AGRBIO'.'OUT'\r\n"
            "/;\r\n"
            "PARAMETER UC_RHSRT /\r\n"
            "  'REG1'.'UC1'.'UP' 0\r\n"
            "/;\r\n");
}

TEST(DataDictionaryTimesForm, SetsWithAConstantAndCommodityTypesGiveTheirTuples) {
  const runs::DdContext context = TimesContext(false);
  ddtest::Output out;
  runs::SetsLayout layout(out.File(), context, "REG1");
  layout.Add({"E", 2, "DEM", "COM_DEM", true, "DAOT", Value("Other agriculture"), 3});
  layout.Add({"E", 4, "NRG", "COM_NRG", true, "ELC", Value("Electricity"), 5});
  layout.Add({"E", 64, "ELC", "NRG_TMAP(R,'ELC',2)", true, "ELC", Value("Electricity"), 69});
  layout.Add({"T", 2, "ELE", "PRC_MAP(R,'ELE',1)", true, "PPCOAL", Value("Coal plant"), 3});
  layout.Add({"T", 32, "DMD", "PRC_MAP(R,'DMD',1)", true, "AOTETOT", Value("Agriculture"), 33});
  layout.Add({"T", 65536, "PRC_VINT", "PRC_VINT(R,1)", true, "PPCOAL", Value("Coal plant"), 65539});
  layout.Finish();
  EXPECT_EQ(out.Bytes(),
            "SET COM_TMAP /\r\n"
            "  'REG1'.'DEM'.'DAOT'\r\n"
            "  'REG1'.'NRG'.'ELC'\r\n"
            "/;\r\n"
            "SET NRG_TMAP /\r\n"
            "  'REG1'.'ELC'.'ELC'\r\n"
            "/;\r\n"
            "SET PRC_MAP /\r\n"
            "  'REG1'.'ELE'.'PPCOAL'\r\n"
            "  'REG1'.'DMD'.'AOTETOT'\r\n"
            "/;\r\n"
            "SET PRC_VINT /\r\n"
            "  'REG1'      .'PPCOAL'\r\n"
            "/;\r\n");
}

}  // namespace
