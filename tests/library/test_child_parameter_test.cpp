#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/child_tests.h"
#include "library/library_check.h"
#include "library/operator_work_tables.h"
#include "library_children.h"
#include "library_model.h"
#include "scripted_check.h"

namespace {

using library::LibraryCheck;
using librarytest::Child;
using librarytest::Parent;
using testsupport::DataKey;
using Values = std::vector<dao::Value>;
using Strings = std::vector<std::string>;

const dao::Value kNull = dao::Value::Null();
const Values kParent{1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
const Values kOther{1.0, 2.0, 3.0, 4.0, 5.0, 7.0};

bool SameRow(const DataKey& first, const DataKey& second) {
  return first.region == second.region && first.parameter == second.parameter && first.items == second.items &&
         first.scenario == second.scenario;
}

// A check run on a model with the library-region facilities, its parents and children built by
// the test; with the fixed clock and a window that presses Check.
class ChildParameterTest : public librarytest::LibraryModelTest {
 protected:
  void SetUp() override {
    LibraryModelTest::SetUp();
    Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb"}).Region("REGION2").Scenario("HIGH");
    check.clock = [] { return QDateTime(QDate(2026, 12, 13), QTime(10, 0, 0)); };
    window.script = [](LibraryCheck& c) { c.cmdUpdate_Click(); };
  }

  // A time-series row of `key` with its tag; for a row of the library region the tag is "N".
  void Series(const DataKey& key, const Values& values, const dao::Value& tag = dao::Value("L")) {
    model().TimeSeries(key, values);
    librarytest::Tag(model(), false, key, tag);
  }
  void Independent(const DataKey& key, const dao::Value& value, const dao::Value& tag = dao::Value("L")) {
    model().TimeIndependent(key, value);
    librarytest::Tag(model(), true, key, tag);
  }
  static DataKey Library(const std::string& parameter, const std::vector<std::string>& items) {
    return {.region = "_LIBRARY", .parameter = parameter, .items = items};
  }
  static DataKey Local(const std::string& region, const std::string& parameter, const std::vector<std::string>& items,
                       const std::string& scenario = "BASE") {
    return {.region = region, .parameter = parameter, .items = items, .scenario = scenario};
  }
  // A process of the library region with children in the scenario of each local region.
  void Process(const std::string& item, const Strings& regions, const std::string& scenario = "BASE") {
    Parent(model(), "T", item, 1, item);
    for (const std::string& region : regions) Child(model(), region, "T", item, 1, item, scenario);
  }
  // The operator parameter OP_MULT multiplies ACT_COST of the processes of the filter F1.
  void MapMultiplyToActCost() {
    model().Db().Execute("INSERT INTO tblParamOperatorParams (Parameter) VALUES ('OP_MULT')");
    model().Db().Execute(
        "INSERT INTO tblMapOperatorParamsToTIMESParams (OperatorParameter, Parameter, OperatorType, TID, Component, "
        "TechFilter) VALUES ('OP_MULT', 'ACT_COST', '×', False, 'T', 'F1')");
  }

  std::string Run() {
    Open();
    prompt.Press(ui::Answer::No);
    check.CheckNormally(Subject(&window));
    return librarytest::ReadFile(WorkFile("libcheck.log"));
  }
  Strings Statuses() const {
    Strings statuses;
    for (const library::CheckRow& row : check.controls.rows) statuses.push_back(row.status);
    return statuses;
  }

  LibraryCheck check;
  librarytest::ScriptedCheckWindow window;
};

// Every kind of finding of the process rows, and a commodity whose time-series rows agree while
// its time-independent row lacks its tag.
class ChildParameterLogTest : public ChildParameterTest {
 protected:
  void SetUp() override {
    ChildParameterTest::SetUp();
    check.tests.items = [](LibraryCheck&, const std::string&) {};
    MapMultiplyToActCost();
    const Strings both{"REGION1", "REGION2"};

    // All children "N" with the parent's values: fixable.
    Process("PRC_A", both);
    Series(Library("ACT_COST", {"PRC_A"}), kParent, "N");
    for (const std::string& region : both) Series(Local(region, "ACT_COST", {"PRC_A"}), kParent, "N");
    Independent(Library("NCAP_START", {"PRC_A"}), 2010.0, "N");
    for (const std::string& region : both) Independent(Local(region, "NCAP_START", {"PRC_A"}), 2010.0);
    // A flow (cluster 32) as the process parameters: fixable.
    Series(Library("FLO_SHAR", {"PRC_A", "COAL"}), kParent, "N");
    for (const std::string& region : both) Series(Local(region, "FLO_SHAR", {"PRC_A", "COAL"}), kParent, "N");
    // One "N" child equal, one "L" child differing: not fixable.
    Process("PRC_B", both);
    Series(Library("ACT_COST", {"PRC_B"}), kParent, "N");
    Series(Local("REGION1", "ACT_COST", {"PRC_B"}), kParent, "N");
    Series(Local("REGION2", "ACT_COST", {"PRC_B"}), kOther);
    // "U" differing and "L" equal: as they should be.
    Process("PRC_C", both);
    Series(Library("ACT_COST", {"PRC_C"}), kParent, "N");
    Series(Local("REGION1", "ACT_COST", {"PRC_C"}), kOther, "U");
    Series(Local("REGION2", "ACT_COST", {"PRC_C"}), kParent);
    // "×" where the operator map has it, and where it has not.
    Process("PRC_D", {"REGION1"});
    Series(Library("ACT_COST", {"PRC_D"}), kParent, "N");
    Series(Library("NCAP_COST", {"PRC_D"}), kParent, "N");
    Series(Local("REGION1", "ACT_COST", {"PRC_D"}), kOther, "×");
    Series(Local("REGION1", "NCAP_COST", {"PRC_D"}), kOther, "×");
    // A child declared in HIGH without its row there.
    Process("PRC_E", {"REGION1"});
    Child(model(), "REGION1", "T", "PRC_E", 1, "PRC_E", "HIGH");
    Series(Library("ACT_COST", {"PRC_E"}), kParent, "N");
    Series(Local("REGION1", "ACT_COST", {"PRC_E"}), kParent);
    // Orphan rows in three regions or scenarios; one tagged "N" is a plain local row.
    Process("PRC_F", both);
    Child(model(), "REGION1", "T", "PRC_F", 1, "PRC_F", "HIGH");
    Series(Local("REGION1", "NCAP_FOM", {"PRC_F"}), kOther);
    Series(Local("REGION1", "NCAP_FOM", {"PRC_F"}, "HIGH"), kOther, "U");
    Series(Local("REGION2", "NCAP_FOM", {"PRC_F"}), kOther);
    Series(Local("REGION2", "NCAP_FOM", {"PRC_F"}, "HIGH"), kOther, "N");
    // "÷" is passed over by the comparison but is an orphan without its parent.
    Process("PRC_G", {"REGION1"});
    Series(Library("ACT_COST", {"PRC_G"}), kParent, "N");
    Series(Local("REGION1", "ACT_COST", {"PRC_G"}), kOther, "÷");
    Series(Local("REGION1", "NCAP_FOM", {"PRC_G"}), kOther, "÷");
    // A Null tag is reported by neither.
    Process("PRC_H", {"REGION1"});
    Series(Library("ACT_COST", {"PRC_H"}), kParent, "N");
    Series(Local("REGION1", "ACT_COST", {"PRC_H"}), kOther, kNull);
    Series(Local("REGION1", "NCAP_FOM", {"PRC_H"}), kOther, kNull);
    // Two Nulls equal; Null against a number, and 1 against 1.0000000001, differ.
    Process("PRC_I", {"REGION1"});
    Series(Library("ACT_COST", {"PRC_I"}), {1.0, kNull, 3.0}, "N");
    Series(Local("REGION1", "ACT_COST", {"PRC_I"}), {1.0, kNull, 3.0});
    Series(Library("NCAP_COST", {"PRC_I"}), {1.0, 2.0, 3.0}, "N");
    Series(Local("REGION1", "NCAP_COST", {"PRC_I"}), {1.0, kNull, 3.0});
    Series(Library("NCAP_FOM", {"PRC_I"}), {1.0, 2.0, 3.0}, "N");
    Series(Local("REGION1", "NCAP_FOM", {"PRC_I"}), {1.0000000001, 2.0, 3.0});
    // An instance with a bound type in Item6 is matched by all its items.
    Process("PRC_J", both);
    Series(Library("NCAP_BND", {"PRC_J", "-", "-", "-", "-", "UP"}), kParent, "N");
    Series(Local("REGION1", "NCAP_BND", {"PRC_J", "-", "-", "-", "-", "UP"}), kParent);
    Series(Local("REGION2", "NCAP_BND", {"PRC_J", "-", "-", "-", "-", "UP"}), kParent, "N");

    Parent(model(), "E", "GAS", 5, "Gas");
    Child(model(), "REGION1", "E", "GAS", 5, "Gas");
    Series(Library("COM_PROJ", {"-", "GAS"}), kParent, "N");
    Series(Local("REGION1", "COM_PROJ", {"-", "GAS"}), kParent);
    Independent(Library("DAM_BQTY", {"-", "GAS"}), 7.0, "N");
    Independent(Local("REGION1", "DAM_BQTY", {"-", "GAS"}), 7.0, "N");
  }
};

TEST_F(ChildParameterLogTest, TheLogListsEachFindingAndTheRunsCountThem) {
  EXPECT_FALSE(model().Db().TableExists("tblMapOperatorParamsToMarkalParams"));
  EXPECT_EQ(Run(), librarytest::ExpectedFile("child_parameters.log"));
  EXPECT_EQ(Statuses(), (Strings{library::kStatusWarnings, library::kStatusErrors, library::kStatusWarnings,
                                 library::kStatusErrors, library::kStatusSkipped, library::kStatusSkipped}));
  EXPECT_EQ(check.m_nParamErrorsFound, 14);
  EXPECT_EQ(check.m_nParamErrorsFixable, 4);
}

TEST_F(ChildParameterLogTest, CancelDuringTheProcessTimeSeriesEndsBothRunsAtTheirFirstRow) {
  Strings progressAtEvents;
  window.events = [&] {
    progressAtEvents.push_back(check.controls.progress);
    if (check.controls.progress == "Checking TS Data: Processes") check.cmdCancel_Click();
  };
  const std::string log = Run();
  EXPECT_EQ(std::count(progressAtEvents.begin(), progressAtEvents.end(), "Checking TS Data: Processes"), 1);
  EXPECT_EQ(std::count(progressAtEvents.begin(), progressAtEvents.end(), "Checking TID Data: Processes"), 2)
      << "the time-independent run's first row and the runner after the row";
  EXPECT_EQ(progressAtEvents.back(), "Testing Cancelled") << "before the runner's question";
  EXPECT_EQ(check.m_nParamErrorsFound, 1) << "the commodities' time-independent run only";
  const size_t test4 = log.find("Test 4: Check Integrity of Child Processes\n");
  ASSERT_NE(test4, std::string::npos);
  EXPECT_EQ(log.substr(test4), "Test 4: Check Integrity of Child Processes\n   Test Skipped\n\n"
                               "***** Testing Cancelled at 10:00:00 *****\n\n"
                               "1 Item error(s) were found\n1 Parameter error(s) were found\n"
                               "1 Parameter error(s) are fixable\n4 warning(s) were generated\n"
                               "3 test(s) were skipped\n1 check(s) passed\n");
}

// A model whose children all agree with their parents: each row finds a difference planted in a
// parameter of its own component only.
TEST_F(ChildParameterTest, EachRowComparesTheParametersOfItsComponent) {
  struct Case {
    const char* name;
    DataKey planted;
    bool timeIndependent;
    std::vector<int> rows;  // the rows that report it
  } cases[] = {
      {"process", Local("REGION1", "ACT_COST", {"PRC"}), false, {4}},
      {"commodity", Local("REGION1", "COM_PROJ", {"-", "NRG1"}), false, {2}},
      {"time slice", Local("REGION1", "G_YRFR", {"-", "-", "-", "-", "SUMMER"}), true, {1}},
      // A flow of the process (cluster 32) by a commodity group: both its components check it.
      {"commodity group", Local("REGION1", "PRC_ACTFLO", {"PRC", "-", "GRP"}), false, {3, 4}},
      {"trade process", Local("REGION1", "NCAP_COST", {"TRD"}), false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb"});
    for (const auto& [component, item] : {std::pair{"T", "PRC"}, {"E", "NRG1"}, {"W", "SUMMER"}, {"D", "GRP"},
                                          {"H", "TRD"}}) {
      Parent(model(), component, item, 1, item);
      Child(model(), "REGION1", component, item, 1, item);
    }
    for (const DataKey& key : {Local("_LIBRARY", "ACT_COST", {"PRC"}), Local("REGION1", "ACT_COST", {"PRC"}),
                               Local("_LIBRARY", "COM_PROJ", {"-", "NRG1"}), Local("REGION1", "COM_PROJ", {"-", "NRG1"}),
                               Local("_LIBRARY", "PRC_ACTFLO", {"PRC", "-", "GRP"}),
                               Local("REGION1", "PRC_ACTFLO", {"PRC", "-", "GRP"}),
                               Local("_LIBRARY", "NCAP_COST", {"TRD"}), Local("REGION1", "NCAP_COST", {"TRD"})})
      Series(key, SameRow(key, c.planted) ? kOther : kParent, key.region == "_LIBRARY" ? "N" : "L");
    for (const DataKey& key : {Local("_LIBRARY", "G_YRFR", {"-", "-", "-", "-", "SUMMER"}),
                               Local("REGION1", "G_YRFR", {"-", "-", "-", "-", "SUMMER"})})
      Independent(key, SameRow(key, c.planted) ? 0.5 : 0.25, key.region == "_LIBRARY" ? "N" : "L");
    Run();
    for (int row = 1; row <= 5; ++row)
      EXPECT_EQ(check.controls.rows[row - 1].status, std::count(c.rows.begin(), c.rows.end(), row)
                                                         ? library::kStatusErrors
                                                         : library::kStatusPassed)
          << "row " << row;
    EXPECT_EQ(check.m_nParamErrorsFound, static_cast<int>(c.rows.size()));
  }
}

TEST_F(ChildParameterTest, WithoutPeriodsEveryFoundTimeSeriesChildEqualsItsParent) {
  Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = {}});
  Process("PRC", {"REGION1"});
  Series(Library("ACT_COST", {"PRC"}), {}, "N");
  Series(Local("REGION1", "ACT_COST", {"PRC"}), {}, "N");
  Open();
  ASSERT_TRUE(modOperatorParameter::BuildTableLibraryItemsTemp(prompt, Db()));
  check.m_dbTest = &Db();
  check.subject.model = Subject(&window).model;
  library::TestChildParameters(check, "T", false);
  EXPECT_EQ(check.m_nParamErrorsFound, 1);
  EXPECT_EQ(check.m_nParamErrorsFixable, 1) << "the one child lacks its L tag";
}

}  // namespace
