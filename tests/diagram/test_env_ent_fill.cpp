// The fill of the derived emission tables: detail and sum rows, signs, the activity factors, the
// scenario and regions filled, and models of any number of periods.

#include "derived_emissions_fixture.h"
#include "diagram/env_ent_tables.h"

namespace {

using namespace derivedtest;
using Rows = std::vector<std::string>;

// Detail level and direction each have their own table, so fills of different kinds do not
// overwrite one another.
constexpr const char* kDetailedInput = "tblTDataENV_ENTDetailedInputTemp";
constexpr const char* kDetailedOutput = "tblTDataENV_ENTDetailedOutputTemp";
constexpr const char* kSummaryInput = "tblTDataENV_ENTSummaryInputTemp";

// The base class prepares the data first and SetUp then opens it, so each test can go straight to
// Fill. Changes made through Db() between two fills are picked up by the next one.
class EnvEntFill : public DerivedEmissionsTest {
 protected:
  void SetUp() override {
    DerivedEmissionsTest::SetUp();
    Open();
  }
  void Fill(bool detailed, const std::string& inputOutput, const std::vector<std::string>& regions = {"REGION1"}) {
    ListUtils::FillTblTDataENV_ENTTemp(Opened(), Settings(), selection, detailed, inputOutput, regions);
  }
};

TEST_F(EnvEntFill, InputsGiveDetailRowsAndTheirSumAndTheSummaryOnlyTheSum) {
  Fill(true, "INPUT");
  Fill(false, "INPUT");
  // A row reads region, process, emission, commodity, scenario and the values of the periods. The
  // one with "-" as commodity is the sum of its group: 20 + 5 = 25, 40 + 5 = 45 and 60 + 5 = 65.
  EXPECT_EQ(TableRows(kDetailedInput), (Rows{"REGION1 PPCOAL CO2 - BASE 25 45 65", "REGION1 PPCOAL CO2 COAL BASE 20 40 60",
                                             "REGION1 PPCOAL CO2 GAS BASE 5 5 5", "REGION1 PPGAS CO2 - BASE 15.768 0 31.536",
                                             "REGION1 PPGAS CO2 GAS BASE 15.768 0 31.536"}));
  EXPECT_EQ(TableRows(kSummaryInput),
            (Rows{"REGION1 PPCOAL CO2 - BASE 25 45 65", "REGION1 PPGAS CO2 - BASE 15.768 0 31.536"}));
  // Five is the whole table, so the fixed columns hold these values in the sum rows as well as in
  // the detail rows.
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblTDataENV_ENTDetailedInputTemp WHERE Region2 = '-' AND Item4 = '-' "
                        "AND Item5 = '-' AND Item6 = '-' AND Parameter = 'ENV_ACT' AND LibraryOperator = 'N' "
                        "AND HasComment = False")
                .DoubleOr(),
            5);
}

TEST_F(EnvEntFill, OutputsAreNegativeAndInputOutputSumsBothSidesInTheInputTable) {
  ListUtils::FillTblTDataENV_ENTTempInputAndOutput(Opened(), Settings(), selection, true, {"REGION1"});
  EXPECT_EQ(TableRows(kDetailedOutput),
            (Rows{"REGION1 PPCOAL CO2 - BASE -1 -2 -3", "REGION1 PPCOAL CO2 GAS BASE -1 -2 -3"}));
  Fill(false, "INPUT-OUTPUT");
  // The outputs are added with their negative sign: 25 - 1 = 24, 45 - 2 = 43 and 65 - 3 = 62.
  // PPGAS has no outputs and keeps its input sums.
  EXPECT_EQ(TableRows(kSummaryInput),
            (Rows{"REGION1 PPCOAL CO2 - BASE 24 43 62", "REGION1 PPGAS CO2 - BASE 15.768 0 31.536"}));
}

TEST_F(EnvEntFill, ActivityBasedRowsScaleByCapacityToActivityAndCF) {
  struct Case {
    const char* what;
    const char* deleted;  // the process's rows that are removed first
    const char* expected;
  };
  // The deletions add up, so the order of the cases matters: the last one runs with CF already
  // gone. An empty period in a CF row gives 0, whereas no CF row at all counts as a factor of 1.
  const Case cases[] = {
      {"CF and 31.536 (an empty CF period gives 0)", "", "REGION1 PPGAS CO2 - BASE 15.768 0 31.536"},
      {"31.536 without CF", "DELETE FROM tblTDATA WHERE Parameter = 'CF'", "REGION1 PPGAS CO2 - BASE 31.536 31.536 31.536"},
      {"neither", "DELETE FROM tblTIDDATA WHERE Parameter = 'PRC_CAPACT'", "REGION1 PPGAS CO2 - BASE 1 1 1"},
  };
  for (const Case& c : cases) {
    if (*c.deleted) Db().Execute(c.deleted);
    Fill(false, "INPUT");
    EXPECT_EQ(TableRows(kSummaryInput).back(), c.expected) << c.what;
  }
}

TEST_F(EnvEntFill, TheEditableScenarioIsFilledFromItsOwnRowsAndNoneMeansBaseLeftUnset) {
  selection.SetEditScenarioName("S1");
  Fill(true, "INPUT", {"REGION1", "REGION2"});
  // The GAS factor of BASE plays no part in S1.
  EXPECT_EQ(TableRows(kDetailedInput), (Rows{"REGION1 PPCOAL CO2 - S1 20 40 60", "REGION1 PPCOAL CO2 COAL S1 20 40 60",
                                             "REGION2 PPCOAL CO2 - S1 20 40 60", "REGION2 PPCOAL CO2 COAL S1 20 40 60"}));

  selection.SetEditScenarioName({});
  Fill(true, "INPUT");
  const Rows rows = TableRows(kDetailedInput);
  // Five new BASE rows for REGION1 and the two S1 rows of REGION2 from the fill before. A fill
  // replaces only the regions it is given, and there it takes out the rows of other scenarios too.
  ASSERT_EQ(rows.size(), 7U);
  EXPECT_EQ(rows.front(), "REGION1 PPCOAL CO2 - BASE 25 45 65");
  EXPECT_EQ(rows[5], "REGION2 PPCOAL CO2 - S1 20 40 60");
  // Falling back to BASE must not write it into the selection.
  EXPECT_EQ(selection.EditScenarioName(), "");
}

TEST_F(EnvEntFill, RowsOfOneCommodityInAGroupMakeOneDetailRowHoldingTheirSum) {
  // A second input row of COAL (INP(ENT)p) and a second factor of CO2 on COAL (ENV_MAT).
  for (const char* items : {"'INP(ENT)p', 'PPCOAL', 'COAL', '-'", "'ENV_MAT', '-', 'CO2', 'COAL'"})
    Db().Execute(std::string("INSERT INTO tblTDATA (Region, Region2, Parameter, Item1, Item2, Item3, Item4, Item5, "
                             "Item6, ScenarioName, T2005, T2010, T2015) VALUES ('REGION1', '-', ") +
                 items + ", '-', '-', '-', 'BASE', 1, 1, 1)");
  Fill(true, "INPUT");
  const Rows rows = TableRows(kDetailedInput);
  ASSERT_EQ(rows.size(), 5U);
  // Each flow of COAL meets each factor: for 2005, 10 * 2 = 20 grows to (10 + 1) * (2 + 1) = 33.
  // With the 5 of GAS the sum is 38.
  EXPECT_EQ(rows[0], "REGION1 PPCOAL CO2 - BASE 38 68 98");
  EXPECT_EQ(rows[1], "REGION1 PPCOAL CO2 COAL BASE 33 63 93");
}

TEST_F(EnvEntFill, NoRegionChangesNothing) {
  Fill(true, "INPUT");
  const Rows before = TableRows(kDetailedInput);
  // An empty list of regions must not be taken as all regions, nor clear what is there.
  Fill(true, "INPUT", {});
  EXPECT_EQ(TableRows(kDetailedInput), before);
}

TEST_F(EnvEntFill, AFailingFillLeavesTheTableAsItWas) {
  Fill(true, "INPUT");
  const Rows before = TableRows(kDetailedInput);
  // In SQLite this ABORT undoes only the failing insert, so rows removed or added earlier in the
  // fill have to be brought back by the fill itself.
  Db().Execute("CREATE TRIGGER PlantedFailure BEFORE INSERT ON tblTDataENV_ENTDetailedInputTemp "
               "WHEN NEW.Item1 = 'PPGAS' BEGIN SELECT RAISE(ABORT, 'planted failure'); END");
  EXPECT_ANY_THROW(Fill(true, "INPUT"));
  EXPECT_EQ(TableRows(kDetailedInput), before);
}

class EnvEntFillLongModel : public DerivedEmissionsTest {
 protected:
  // Static, because the constructor calls it for the base class before this object's own part
  // exists.
  static testsupport::FixtureOptions Years() {
    testsupport::FixtureOptions options;
    options.years.clear();
    for (int year = 2001; year < 2001 + database::kMaxPeriods; ++year) options.years.push_back(year);
    return options;
  }
  EnvEntFillLongModel() : DerivedEmissionsTest(Years()) {}
};

TEST_F(EnvEntFillLongModel, EveryPeriodOfAModelOfTheMostPeriodsIsFilled) {
  std::vector<Value> flows(database::kMaxPeriods, Value(1.5)), factors(database::kMaxPeriods, Value(2));
  // Only the last period differs, giving 4 * 2 = 8 against 1.5 * 2 = 3 elsewhere, so a last column
  // that is dropped or filled from its neighbour shows up.
  flows.back() = Value(4);
  model.TimeSeries({.parameter = "INP(ENT)c", .items = {"PPOIL", "OIL"}}, flows)
      .TimeSeries({.parameter = "ENV_ENT", .items = {"-", "CO2", "OIL"}}, factors);
  Open();
  ASSERT_EQ(Opened().Periods.PeriodColumnNames.size(), 100U);
  ListUtils::FillTblTDataENV_ENTTemp(Opened(), Settings(), selection, false, "INPUT", {"REGION1"});
  // The first period and the last two are read, since the end of the column list is where a limit
  // on the number of periods would show.
  dao::Reader row = Db().OpenReader(
      "SELECT T2001, T2099, T2100 FROM tblTDataENV_ENTSummaryInputTemp WHERE Item1 = 'PPOIL'");
  ASSERT_TRUE(row.Next());
  EXPECT_EQ(row.GetDouble(0), 3);
  EXPECT_EQ(row.GetDouble(1), 3);
  EXPECT_EQ(row.GetDouble(2), 8);
}

}  // namespace
