/*
 * Exercises the repairs of a model database's rows through the database itself. Rows are seeded
 * through the model before Open or by SQL after it, the repair runs, and the tables and the
 * recorded prompt messages are compared with what is expected. Two of the repairs run a second
 * time on their own result, which must change nothing and say nothing. A repair that reports
 * something needs an answer queued with Press beforehand.
 */
#include <gtest/gtest.h>

#include <optional>

#include "database/open_time_repairs.h"
#include "regions/region_collections.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace {

using dao::Value;
using testsupport::QueryColumn;
using testsupport::QueryRows;
using testsupport::TextRow;

// Regions and time series go into the model before Open; after it the tests work through Db().
class OpenTimeRepairs : public ::testing::Test {
 protected:
  void Open() { opened.emplace(model); }
  // Needs Open first: until then the optional is empty and dereferencing it is undefined.
  dao::Database& Db() { return opened->Db(); }
  // Rows differ in parameter, Item1, Item4 and value alone; the second year is fixed at 2030 in
  // Item5. Two rows with equal parameter, Item1 and Item4 therefore agree in all the fields set
  // here but Value.
  void AddCumulative(const std::string& parameter, const std::string& item1, const std::string& item4, double value) {
    Db().Execute(
        "INSERT INTO tblTIDDATA (Region, Item1, Item2, Item4, Item5, ScenarioName, Parameter, Value) "
        "VALUES ('REGION1', ?, 'ELC', ?, '2030', 'BASE', ?, ?)",
        {item1, item4, parameter, value});
  }
  // Sorting by Value keeps the rows in the order they were numbered, even after a repair has
  // changed Item1 and Item4.
  std::vector<TextRow> Cumulative() {
    return QueryRows(Db(),
                     "SELECT Parameter, Item1, Item4, Item5, Value FROM tblTIDDATA "
                     "WHERE Parameter LIKE 'COM_CUM*' ORDER BY Value");
  }

  testsupport::TempSettings settingsStore;
  testsupport::ModelFixture model{{.templateFile = "TemplateTIMESMultiV6-Library.mdb"}};
  testsupport::StrictPrompt prompt;
  // Declared last, so it is destroyed first, while the model it was built from still exists.
  std::optional<testsupport::HandedModel> opened;
};

// Rows 1 to 3 carry a year in Item1 and "-" in Item4, so they are the three that move and are
// counted. Row 1 goes from ("2010", "-") to ("-", "2010").
TEST_F(OpenTimeRepairs, FirstYearIndexMovesToItem4OnceWithItsCount) {
  Open();
  AddCumulative("COM_CUMNET", "2010", "-", 1);
  AddCumulative("COM_CUMPRD", "2015", "-", 2);
  AddCumulative("COM_CUMNET", "2020", "-", 3);
  AddCumulative("COM_CUMNET", "-", "-", 4);     // nothing to move
  AddCumulative("COM_CUMPRD", "-", "2010", 5);  // already in order
  prompt.Press(ui::Answer::OK);
  modDatabase::UpdateIndexOrderForCOM_CUMNETandPRD_Instances(prompt, Db());
  // An assertion that stops the test, since the next lines index the first message.
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "COM_CUMNET/COM_CUMPRD index order updated");
  EXPECT_EQ(prompt.Messages()[0].text,
            "The index order has been updated for 3 COM_CUMNET/COM_CUMPRD parameter instances.\n"
            "The first Year index now occurs in the Item4 position, immediately preceding the second Year index in "
            "the Item5 position.");
  EXPECT_EQ(Cumulative(), (std::vector<TextRow>{{"COM_CUMNET", "-", "2010", "2030", "1.0"},
                                                {"COM_CUMPRD", "-", "2015", "2030", "2.0"},
                                                {"COM_CUMNET", "-", "2020", "2030", "3.0"},
                                                {"COM_CUMNET", "-", "-", "2030", "4.0"},
                                                {"COM_CUMPRD", "-", "2010", "2030", "5.0"}}));

  // No year is left in Item1 after the first run, so there is nothing to count and the message
  // total stays at one.
  modDatabase::UpdateIndexOrderForCOM_CUMNETandPRD_Instances(prompt, Db());  // the next open: silent
  EXPECT_EQ(prompt.Messages().size(), 1u);
}

// Row 2 would become ("-", "2010"), which row 3 already holds. Row 1 has a free target, ("-",
// "2015"), yet must stay put too: the move is all or nothing.
TEST_F(OpenTimeRepairs, AMoveThatWouldCollideMovesNothingAndIsReported) {
  Open();
  AddCumulative("COM_CUMNET", "2015", "-", 1);
  AddCumulative("COM_CUMNET", "2010", "-", 2);
  AddCumulative("COM_CUMNET", "-", "2010", 3);  // where the second row would go
  const auto before = Cumulative();
  prompt.Press(ui::Answer::OK);
  modDatabase::UpdateIndexOrderForCOM_CUMNETandPRD_Instances(prompt, Db());
  EXPECT_EQ(Cumulative(), before);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // 3022 is the DAO number for a duplicate key. The engine's own description after it is left
  // open; just the start and the end of the text are checked.
  EXPECT_TRUE(prompt.Messages()[0].text.starts_with(
      "Unexpected error in modDatabase::UpdateIndexOrderForCOM_CUMNETandPRD_Instances: 3022 "))
      << prompt.Messages()[0].text;
  EXPECT_TRUE(prompt.Messages()[0].text.ends_with("\nPlease contact Veltrane!"));
}

// REGION1 and _LIBRARY lack the item and gain it, REGION2 already has one of its own, and ABROAD,
// added with false, must get none.
TEST_F(OpenTimeRepairs, EveryInternalRegionGetsThePlaceholderOnce) {
  model.Region("REGION2").Region("ABROAD", false);
  Open();
  Db().Execute("DELETE FROM tblITEMS WHERE Item = '<ProcPCG>' AND Region IN ('REGION1', '_LIBRARY', 'REGION2')");
  // The same item under component T instead of D: it must count as present, so no second row is
  // added and its description survives.
  Db().Execute(
      "INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('T', 'REGION2', '<ProcPCG>', 'mine')");
  // Done before the repair, after the model has been given its regions.
  modMultiRegion::LoadRegionCollections(opened->Model(), core::IsTimesFamily(opened->Settings().Family));
  const std::string placeholders =
      "SELECT Region, Component, Description FROM tblITEMS WHERE Item = '<ProcPCG>' ORDER BY Region";
  modDatabase::EnsureProcPCGInEachInternalRegion(prompt, opened->Model());
  // _LIBRARY comes first, so the sort is not by plain character code, where '_' (95) would follow
  // 'R' (82).
  const std::vector<TextRow> expected = {{"_LIBRARY", "D", "PCG placeholder for PRC_ACTUNT"},
                                         {"REGION1", "D", "PCG placeholder for PRC_ACTUNT"},
                                         {"REGION2", "T", "mine"}};
  EXPECT_EQ(QueryRows(Db(), placeholders), expected);
  modDatabase::EnsureProcPCGInEachInternalRegion(prompt, opened->Model());
  EXPECT_EQ(QueryRows(Db(), placeholders), expected);
  EXPECT_TRUE(prompt.Messages().empty());
}

// B is seeded both as a time series and as a time-independent row, to show that the repair clears
// the first table and leaves the second alone. COM_PROJ shows that other parameters keep their
// time series.
TEST_F(OpenTimeRepairs, ObsoleteParametersBAndELoseTheirTimeSeriesRowsAndDefinitions) {
  model.TimeSeries({.parameter = "B", .items = {"X1"}}, {1})
      .TimeSeries({.parameter = "E", .items = {"X1"}}, {2})
      .TimeSeries({.parameter = "COM_PROJ", .items = {"-", "X1"}}, {3})
      .TimeIndependent({.parameter = "B", .items = {"X1"}}, 4);
  Open();
  Db().Execute("INSERT INTO tblPARAMDATA (Parameter) VALUES ('B'), ('E')");
  basGlob::DeleteObsoleteBAndEParameters(Db());
  EXPECT_EQ(QueryColumn(Db(), "SELECT Parameter FROM tblTDATA"), (std::vector<std::string>{"COM_PROJ"}));
  EXPECT_EQ(QueryColumn(Db(), "SELECT Parameter FROM tblTIDDATA WHERE Parameter IN ('B', 'E')"),
            (std::vector<std::string>{"B"}));
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblPARAMDATA WHERE Parameter IN ('B', 'E')"), Value(0));
}

}  // namespace
