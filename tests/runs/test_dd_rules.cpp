/*
 * Checks the small rules that decide how data dictionary entries are written: the text for an
 * empty value, which parameters count as right-hand sides, which cluster field separates trade
 * from regional rows, and the model's name from its description. Most tests are tables of inputs
 * and results for a single function. One test feeds rows through TidLayout and compares the bytes,
 * which shows the cluster field and the empty-value text working together.
 */
#include <gtest/gtest.h>

#include "dd_test_rows.h"
#include "platform/dao/db_error.h"
#include "runs/dd_queries.h"
#include "runs/dd_tid_layout.h"
#include "runs/model_variant_name.h"
#include "runs/null_mapping.h"

namespace {

using modRunModelUtils::GetNullMappingTID;
using modRunModelUtils::GetNullMappingTS;

// Not bound " ", upper "+INF", fixed " 0", lower "EPS": each bound type shows its own text.
const core::NullMappings kDistinct{" ", "+INF", " 0", "EPS"};

TEST(NullMapping, TheBoundTypeChoosesTheText) {
  // The type is compared with its case, and one that is not known falls back to the upper text. So
  // "lo" gives "+INF" even with the last switch on, where "LO" gives "-INF".
  const struct {
    bool bound;
    const char* type;
    bool blankToZero;
    bool epsToMinusInfinity;
    const char* text;
  } cases[] = {
      {false, "LO", false, false, " "},  {false, "LO", true, false, " 0"}, {true, "UP", false, false, "+INF"},
      {true, "FX", false, false, " 0"},  {true, "LO", false, false, "EPS"}, {true, "LO", false, true, "-INF"},
      {true, "up", false, false, "+INF"}, {true, "lo", false, true, "+INF"}, {true, "N", false, false, "+INF"},
      {true, "", false, false, "+INF"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetNullMappingTID(kDistinct, c.bound, c.type, c.blankToZero, c.epsToMinusInfinity), c.text)
        << c.bound << " " << c.type;

  // The lower bound becomes -INF only when its text is EPS; a blank becomes " 0" whatever chose it.
  const core::NullMappings blanks{" ", " ", " ", " "};
  EXPECT_EQ(GetNullMappingTID(blanks, true, "LO", false, true), " ");
  EXPECT_EQ(GetNullMappingTID(blanks, true, "UP", true, false), " 0");
  EXPECT_EQ(GetNullMappingTID({" ", "+INF", "+INF", "+INF"}, true, "LO", false, true), "+INF");
}

TEST(NullMapping, TheTimeSeriesFormReadsTheBoundTypeAtComponentB) {
  const struct {
    const char *component5, *component6, *item5, *item6, *text;
  } cases[] = {
      {"X", "B", "FX", "LO", "EPS"},  // Item6 of a "B" in position 6
      {"B", "X", "FX", "LO", " 0"},   // Item5 of a "B" in position 5
      {"B", "B", "FX", "LO", "EPS"},  // position 6 first
      {"X", "X", "FX", "LO", "+INF"}, // no bound position: the upper bound text
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetNullMappingTS(kDistinct, true, c.component5, c.component6, c.item5, c.item6, false, false), c.text);
  // When the row is not bound, the "B" and "UP" count for nothing: the text is " ", which the
  // blank switch turns into " 0".
  EXPECT_EQ(GetNullMappingTS(kDistinct, false, "X", "B", "-", "UP", true, false), " 0");
}

TEST(IsRHSParameter, PrefixesInTheTimesFamilyNamesInTheOther) {
  // The TIMES side goes by prefix, so UC__RHSRT passes, while UC_RHS with its single underscore
  // fails. The other side wants whole names, so RAT__RHSX fails. Lower case fails on both.
  const struct {
    const char* parameter;
    bool times;
    bool otherFamily;
  } cases[] = {
      {"UC_RHS", false, false},    {"UC__RHS", true, false},    {"UC__RHSRT", true, false},
      {"S_UC_RHS", true, false},   {"S_UC_RHSRTS", true, false}, {"uc__rhs", false, false},
      {"RAT__RHS", false, true},   {"RAT__RTY", false, true},   {"RAT__XRRHS", false, true},
      {"RAT__RHSX", false, false}, {"rat__rhs", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(modRunModelUtils::IsRHSParameter(c.parameter, true), c.times) << c.parameter;
    EXPECT_EQ(modRunModelUtils::IsRHSParameter(c.parameter, false), c.otherFamily) << c.parameter;
  }
}

TEST(GetClusterWhereClause, ByFamilyAndTradeTab) {
  using modRunModelUtils::GetClusterWhereClause;
  // For the TIMES family the trade tab makes no difference: the field is Cluster6 either way,
  // compared with 41 or 0.
  for (bool biTrade : {false, true}) {
    EXPECT_EQ(GetClusterWhereClause(true, true, biTrade), "(Cluster6 = 41) ");
    EXPECT_EQ(GetClusterWhereClause(false, true, biTrade), "(Cluster6 = 0) ");
  }
  // In the other family the trade tab picks the field, Cluster6 with it and Cluster5 without; the
  // first argument turns "= 0" into "<> 0".
  EXPECT_EQ(GetClusterWhereClause(true, false, false), "(Cluster5 <> 0) ");
  EXPECT_EQ(GetClusterWhereClause(false, false, false), "(Cluster5 = 0) ");
  EXPECT_EQ(GetClusterWhereClause(true, false, true), "(Cluster6 <> 0) ");
  EXPECT_EQ(GetClusterWhereClause(false, false, true), "(Cluster6 = 0) ");
}

TEST(IsClusterFieldNonZero, TheTradeTabChoosesTheFieldANullRaises) {
  runs::ParamDataRow row;
  row.cluster5 = 3;
  row.cluster6 = 0;
  EXPECT_TRUE(modRunModelUtils::IsClusterFieldNonZero(row, false));
  EXPECT_FALSE(modRunModelUtils::IsClusterFieldNonZero(row, true));
  // A null in the chosen field throws instead of counting as 0. Cluster5 still holds 3 here, so
  // the other field is not used in its place.
  row.cluster6 = dao::Value::Null();
  EXPECT_THROW(modRunModelUtils::IsClusterFieldNonZero(row, true), dao::DbError);
}

// The other family: both regions lead the tuple when the cluster field is not 0, never the region
// alone; the bound type of an empty value is Item3.
TEST(DataDictionaryTuples, TheOtherFamilyTuplesAndEmptyValues) {
  runs::DdContext context = ddtest::SmallContext();
  context.timesFamily = false;
  // Only the lower text is "EPS", so the output shows that the first row's "LO" was read from
  // Item3.
  context.nullTexts = {" ", "+INF", "+INF", "EPS"};
  context.parameterWidths.Add("BOUND", 21);
  ddtest::Output out;
  runs::TidLayout layout(out.File(), context);
  runs::ParamDataRow trade = ddtest::DataRow("BOUND", "R1", {"P1", "-", "LO"}, dao::Value::Null());
  trade.bound = true;
  trade.region2 = "R2";
  trade.cluster5 = 1;
  layout.Add(trade);
  // The copy keeps region2 as "R2", so only the cluster field, set to 0 next, can be what drops
  // the regions from its tuple.
  runs::ParamDataRow regional = trade;
  regional.cluster5 = 0;
  regional.items[2] = "UP";
  layout.Add(regional);
  layout.Finish();
  // Both values start in the same column. The short tuple leaves room before it, so +INF stays on
  // its line; the tuple with both regions runs past that column, so EPS goes on a line of its own.
  EXPECT_EQ(out.Bytes(),
            "PARAMETER BOUND /\r\n"
            "  'R1'      .'R2'      .'P1'      .'LO'      \r\n"
            "                         EPS\r\n"
            "  'P1'      .'UP'        +INF\r\n"
            "/;\r\n");
}

TEST(GetMarkalModelNameFromDesc, StandardAndElasticDemandNames) {
  // Matching respects case, and a description that fits no rule comes back unchanged, as "standard
  // MARKAL" does.
  const std::pair<const char*, const char*> cases[] = {
      {"Standard MARKAL", "MARKAL-LC"}, {"MARKAL", "MARKAL-LC"},         {"Elastic Demand", "MARKAL-PE"},
      {"MARKAL MACRO", "MARKAL-LC MACRO"}, {"Stochastic MARKAL", "Stochastic MARKAL"},
      {"standard MARKAL", "standard MARKAL"},
  };
  for (const auto& [description, name] : cases)
    EXPECT_EQ(modRunModelUtils::GetMarkalModelNameFromDesc(description), name) << description;
}

}  // namespace
