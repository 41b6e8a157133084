// The index template of a GAMSArgs text, both ways: a stored row expands into the labels TIMES
// reads, and those labels match back into the same row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gams_template.h"

namespace {

using core::TemplateFields;

// Expansion has to turn row into labels and matching has to turn labels back into row, so both
// must describe exactly the same data.
struct Example {
  const char* gamsArgs;
  bool stochastic;
  TemplateFields row;  // only what the template places; "" elsewhere
  std::vector<std::string> labels;
};

// The template's 1 to 6 are items[0] to items[5], so an "UP" in the last place is what a 6 puts
// out. Units and io have no parameter here; the caller sets them on the returned row.
TemplateFields Row(std::string region, std::array<std::string, 6> items, std::string year = "",
                   std::string currency = "", std::string region2 = "") {
  TemplateFields row;
  row.region = std::move(region);
  row.region2 = std::move(region2);
  row.items = std::move(items);
  row.year = std::move(year);
  row.currency = std::move(currency);
  return row;
}

// Labels follow the order of the template, not that of the row. FLO_EMIS(R,Y,1,3,2,5) puts out
// region, year, item 1, item 3 (ACT), item 2 (ELCCO2) and item 5, so ACT comes before ELCCO2
// although it is stored behind it.
std::vector<Example> Examples() {
  TemplateFields actUnit = Row("REG1", {"AOTETOT", "", "DAOT", "", "", ""});
  // The U:TACT@1 entry of PRC_ACTUNT takes its label from units[0].
  actUnit.units[0] = "PJ";
  TemplateFields capacityFlow = Row("REG1", {"ELCBNGAB01", "ELCHTH", "", "", "", ""}, "2010");
  // An unquoted IO stands for this field. The quoted 'IN' of TOP is a fixed label instead, so that
  // row has nothing to store for it.
  capacityFlow.io = "OUT";
  return {
      {"ACT_BND(R,Y,1,4,6)", false, Row("REG1", {"EXPCOA1", "", "", "ANNUAL", "", "UP"}, "2005"),
       {"REG1", "2005", "EXPCOA1", "ANNUAL", "UP"}},
      {"ACT_COST(R,Y,1,CUR)", false, Row("REG1", {"ELCNENUC00", "", "", "", "", ""}, "2005", "MEuro05"),
       {"REG1", "2005", "ELCNENUC00", "MEuro05"}},
      {"NCAP_TLIFE(R,Y,1)", false, Row("REG1", {"AOTETOT", "", "", "", "", ""}, "2005"),
       {"REG1", "2005", "AOTETOT"}},
      // The interpolation option code is year 0.
      {"FLO_SHAR(R,Y,1,2,3,4,6)", false, Row("REG1", {"AOTETOT", "AGRBIO", "AOTETOT_NRGI", "ANNUAL", "", "UP"}, "0"),
       {"REG1", "0", "AOTETOT", "AGRBIO", "AOTETOT_NRGI", "ANNUAL", "UP"}},
      // The commodity group before the commodity, as TIMES declares them.
      {"FLO_EMIS(R,Y,1,3,2,5)", false, Row("REG1", {"ELCTECOA00", "ELCCO2", "ACT", "", "ANNUAL", ""}, "2005"),
       {"REG1", "2005", "ELCTECOA00", "ACT", "ELCCO2", "ANNUAL"}},
      {"COM_PROJ(R,Y,2)", false, Row("REG1", {"", "DAOT", "", "", "", ""}, "2005"), {"REG1", "2005", "DAOT"}},
      {"IRE_PRICE(R,Y,1,2,4,R2,6,CUR)", false,
       Row("REG1", {"EXPCOA1", "COA", "", "ANNUAL", "", "EXP"}, "2005", "MEuro05", "REG1"),
       {"REG1", "2005", "EXPCOA1", "COA", "ANNUAL", "REG1", "EXP", "MEuro05"}},
      {"G_DRATE(R,Y,CUR)", false, Row("REG1", {}, "2005", "MEuro05"), {"REG1", "2005", "MEuro05"}},
      {"PRC_ACTUNT(R,1,3,U:TACT@1)", false, actUnit, {"REG1", "AOTETOT", "DAOT", "PJ"}},
      {"TOP(R,1,2,'IN')", false, Row("REG1", {"AOTETOT", "AGRBIO", "", "", "", ""}), {"REG1", "AOTETOT", "AGRBIO", "IN"}},
      {"NCAP_COM(R,Y,1,2,IO)", false, capacityFlow, {"REG1", "2010", "ELCBNGAB01", "ELCHTH", "OUT"}},
      {"UC_RHSRT(R,1,Y,6)", false, Row("REG1", {"AU_COAL_MaxCAP", "", "", "", "", "UP"}, "0"),
       {"REG1", "AU_COAL_MaxCAP", "0", "UP"}},
      // A past vintage is an item, not a data year.
      {"NCAP_PASTI(R,6,1)", false, Row("REG1", {"ELCREHYD00", "", "", "", "", "1960"}), {"REG1", "1960", "ELCREHYD00"}},
      // A two-region trade link: exporter, commodity, importer, its commodity, process.
      {"TOP_IRE(R,2,R2,6,1)", false, Row("IMPEXP", {"IMPNRGZ", "AGRBIO", "", "", "", "AGRBIO"}, "", "", "REG1"),
       {"IMPEXP", "AGRBIO", "REG1", "AGRBIO", "IMPNRGZ"}},
      {"COM_GMAP(R,3,2)", false, Row("REG1", {"", "DAOT", "DEM_GRP", "", "", ""}), {"REG1", "DEM_GRP", "DAOT"}},
      // A stochastic item of stage and state of world is two labels.
      {"S_COM_PROJ(R,Y,2,6)", true, Row("REG1", {"", "DAOT", "", "", "", "SW2-012"}, "2020"),
       {"REG1", "2020", "DAOT", "2", "12"}},
  };
}

// Matching must leave the fields that the template does not place empty, or the final comparison
// fails. The stochastic case also needs its padding restored: item 6 "SW2-012" expands to "2" and
// "12", and these two must give "SW2-012" again.
TEST(GamsTemplateExamples, ExpandAndMatchBackAreInverse) {
  for (const Example& example : Examples()) {
    SCOPED_TRACE(example.gamsArgs);
    const core::GamsTemplate layout = core::ParseGamsTemplate(example.gamsArgs);
    ASSERT_TRUE(layout.HasTemplate());
    EXPECT_EQ(core::ExpandTemplate(layout, example.row.View(), example.stochastic), example.labels);
    TemplateFields matched;
    // Matched is worth comparing only after a fit, so a refusal ends the test here.
    ASSERT_EQ(core::MatchTemplate(layout, example.labels, example.stochastic, matched), core::TemplateFit::Fits);
    EXPECT_EQ(matched, example.row);
  }
}

// The symbol comes out in capitals, so top(...) gives TOP. Text without parentheses is all symbol,
// and expanding it gives no labels at all, not even the region.
TEST(GamsTemplateExamples, TheSymbolIsTheTextBeforeTheTemplate) {
  EXPECT_EQ(core::ParseGamsTemplate("top(R,1,2,'in')").symbol, "TOP");
  const core::GamsTemplate bare = core::ParseGamsTemplate("PRC_CAPACT");
  EXPECT_EQ(bare.symbol, "PRC_CAPACT");
  EXPECT_FALSE(bare.HasTemplate());
  EXPECT_TRUE(core::ExpandTemplate(bare, TemplateFields().View(), false).empty());
}

// A quoted entry is compared without regard to case, so "in" fits 'IN'. A wrong word there gives
// Constant, while too few or too many labels give IndexCount.
TEST(GamsTemplateExamples, LabelsThatDoNotFitAreRefused) {
  const core::GamsTemplate top = core::ParseGamsTemplate("TOP(R,1,2,'IN')");
  TemplateFields fields;
  EXPECT_EQ(core::MatchTemplate(top, {"REG1", "P", "C", "in"}, false, fields), core::TemplateFit::Fits);
  EXPECT_EQ(core::MatchTemplate(top, {"REG1", "P", "C", "OUT"}, false, fields), core::TemplateFit::Constant);
  EXPECT_EQ(core::MatchTemplate(top, {"REG1", "P", "C"}, false, fields), core::TemplateFit::IndexCount);
  // Only a stochastic 6 takes a second label.
  const core::GamsTemplate projection = core::ParseGamsTemplate("S_COM_PROJ(R,Y,2,6)");
  // The template has four entries for these five labels. The same labels fit in Examples(), where
  // the stochastic flag is true.
  EXPECT_EQ(core::MatchTemplate(projection, {"REG1", "2020", "DAOT", "2", "12"}, false, fields),
            core::TemplateFit::IndexCount);
}

// The result is the number of the item, not its place in the template: in IRE_FLOSUM the entry
// before IO is 3, although it is the seventh. 0 means there is none, either because a quoted 'IN'
// is a constant and no IO, or because the entry before IO is the year.
TEST(GamsTemplateExamples, TheDirectionIsThatOfTheItemJustBeforeIO) {
  const struct {
    const char* gamsArgs;
    int position;
  } cases[] = {
      {"NCAP_COM(R,Y,1,2,IO)", 2},
      // The auxiliary commodity, not the traded one.
      {"IRE_FLOSUM(R,Y,1,2,4,6,3,IO)", 3},
      {"TOP(R,1,2,'IN')", 0},
      {"ODD(R,Y,IO)", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(core::InOutItemPosition(core::ParseGamsTemplate(c.gamsArgs)), c.position) << c.gamsArgs;
}

}  // namespace
