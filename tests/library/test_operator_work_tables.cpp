/*
 * Runs the builders of the operator work tables against a library model and reads the tables back
 * with SQL. SetUp makes a new model for each test; the test then alters source rows or plants a
 * trigger, calls a builder and compares each result row as one line of text. Builders report
 * through the shared prompt, so an answer must be queued before a build that shows a message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "library/operator_work_tables.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"

namespace {

using dao::Value;
using Rows = std::vector<std::string>;

// These match the fixture's years and reappear, in this order, as the last columns of the
// time-series table, so the two lists have to change together.
const std::vector<std::string> kPeriods = {"T2005", "T2010"};

// A library model (years 2005 and 2010) with one time-series operator parameter OPTS ("+", filter
// F1, acting on NCAP_COST) and one time-independent OPTID ("O", filter F2, acting on PRC_CAPACT),
// each with rows in two regions and two scenarios, beside rows of model parameters.
class OperatorWorkTables : public ::testing::Test {
 protected:
  void SetUp() override {
    model_ = std::make_unique<testsupport::ModelFixture>(
        testsupport::FixtureOptions{.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = {2005, 2010}});
    model_->Region("REGION2").Scenario("S1");
    struct Operator {
      const char* name;
      const char* parameter;
      const char* kind;
      const char* filter;
    };
    // The definition goes in before its map row, because the map table is related to it. TID is 0
    // for both operators, so it is not what sorts them into the two work tables.
    for (const Operator& op : {Operator{"OPTS", "NCAP_COST", "+", "F1"}, Operator{"OPTID", "PRC_CAPACT", "O", "F2"}}) {
      Db().Execute("INSERT INTO tblParamOperatorParams (Parameter) VALUES (?)", {op.name});
      Db().Execute(
          "INSERT INTO tblMapOperatorParamsToTIMESParams (OperatorParameter, Parameter, OperatorType, TID, Component, "
          "TechFilter) VALUES (?, ?, ?, 0, 'T', ?)",
          {op.name, op.parameter, op.kind, op.filter});
    }
    // Calls without a region or scenario give REGION1 and BASE. The 9.0 values belong to the
    // target parameters themselves, so a 9.0 in a work table would mean that rows other than
    // operator rows were taken.
    model_->TimeSeries({.parameter = "OPTS"}, {1.0, 2.0})
        .TimeSeries({.region = "REGION2", .parameter = "OPTS", .scenario = "S1"}, {3.0, Value::Null()})
        .TimeSeries({.parameter = "NCAP_COST", .items = {"P"}}, {9.0, 9.0})
        .TimeIndependent({.parameter = "OPTID"}, 4.0)
        .TimeIndependent({.region = "REGION2", .parameter = "OPTID", .scenario = "S1"}, 5.0)
        .TimeIndependent({.parameter = "PRC_CAPACT", .items = {"P"}}, 9.0);
  }

  dao::Database& Db() { return model_->Db(); }
  // Joins the fields with blanks. An empty last field leaves a trailing blank, as in "T PNULL 1 ",
  // while an empty first field leaves no trace.
  Rows Query(const std::string& sql) {
    Rows rows;
    for (const testsupport::TextRow& row : testsupport::QueryRows(Db(), sql)) {
      std::string text;
      for (const std::string& field : row) text += (text.empty() ? "" : " ") + field;
      rows.push_back(text);
    }
    return rows;
  }

  testsupport::StrictPrompt prompt;
  std::unique_ptr<testsupport::ModelFixture> model_;
};

TEST_F(OperatorWorkTables, LibraryItemsOfBaseWithOrWithoutDescription) {
  // In the second case only PNULL and PEMPTY qualify: PS1 is in the library region but in scenario
  // S1, and PLOCAL is in REGION1. The Null description has to arrive as empty text, or its row
  // would end in <null>.
  struct Case {
    const char* name;
    const char* setUp;
    Rows items;
  } cases[] = {
      {"no library item in BASE", "UPDATE tblSETS SET ScenarioName = 'S1' WHERE Region = '_LIBRARY'", {}},
      {"a Null and an empty description",
       "DELETE FROM tblSETS WHERE Region = '_LIBRARY';"
       "INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('T', '_LIBRARY', 'PNULL', NULL);"
       "INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('T', '_LIBRARY', 'PEMPTY', '');"
       "INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('T', '_LIBRARY', 'PS1', 'Elsewhere');"
       "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', '_LIBRARY', 'PNULL', 1);"
       "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', '_LIBRARY', 'PEMPTY', 3);"
       "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('S1', '_LIBRARY', 'PS1', 1);"
       "INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('T', 'REGION1', 'PLOCAL', 'Local');"
       "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', 'PLOCAL', 1)",
       {"T PEMPTY 3 ", "T PNULL 1 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dao::TransactionGuard trial(Db());
    // The leftover row OLD is in neither expected list, so a build that does not clear the table
    // first fails even when it has nothing to insert.
    Db().Execute(
        "INSERT INTO tblLibraryItemsTemp (Component, Item, GroupFlags, Description) VALUES ('T', 'OLD', 1, 'x')");
    Db().Execute(c.setUp);
    EXPECT_TRUE(modOperatorParameter::BuildTableLibraryItemsTemp(prompt, Db()));
    EXPECT_EQ(Query("SELECT Component, Item, GroupFlags, Description FROM tblLibraryItemsTemp ORDER BY Item"), c.items);
  }
}

TEST_F(OperatorWorkTables, OperatorRowsOfEveryRegionAndScenarioWithThePeriodColumns) {
  // The last argument picks the table: false fills the time-series one, true the time-independent
  // one.
  ASSERT_TRUE(modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp(prompt, Db(), kPeriods, false));
  ASSERT_TRUE(modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp(prompt, Db(), kPeriods, true));
  const dao::TableDef ts = Db().GetTableDef("tblTIMESToOperatorParameterTDataTemp");
  Rows columns;
  for (const auto& field : ts.fields) columns.push_back(field.name);
  EXPECT_EQ(columns, (Rows{"Region", "ScenarioName", "Parameter", "OperatorParameter", "LibraryOperator", "TechFilter",
                           "T2005", "T2010"}));
  EXPECT_EQ(Query("SELECT * FROM tblTIMESToOperatorParameterTDataTemp ORDER BY Region"),
            (Rows{"REGION1 BASE NCAP_COST OPTS + F1 1.0 2.0", "REGION2 S1 NCAP_COST OPTS + F1 3.0 <null>"}));
  EXPECT_EQ(Query("SELECT * FROM tblTIMESToOperatorParameterTIDDataTemp ORDER BY Region"),
            (Rows{"REGION1 BASE PRC_CAPACT OPTID O F2 4.0", "REGION2 S1 PRC_CAPACT OPTID O F2 5.0"}));

  // A second build replaces the rows.
  Db().Execute("DELETE FROM tblTDATA WHERE Region = 'REGION2'");
  ASSERT_TRUE(modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp(prompt, Db(), kPeriods, false));
  // Only REGION1 still has source rows. A build that appended would give three rows here: the two
  // earlier ones and REGION1 again.
  EXPECT_EQ(Query("SELECT Region FROM tblTIMESToOperatorParameterTDataTemp"), Rows{"REGION1"});
}

TEST_F(OperatorWorkTables, AFailingInsertIsReportedAndGivesFalse) {
  struct Case {
    const char* table;
    std::function<bool()> build;
    const char* message;
  } cases[] = {
      {"tblLibraryItemsTemp", [&] { return modOperatorParameter::BuildTableLibraryItemsTemp(prompt, Db()); },
       "Unexpected error in modOperatorParameter::BuildTableLibraryItemsTemp: 3317 - refused"},
      {"tblTIMESToOperatorParameterTDataTemp",
       [&] { return modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp(prompt, Db(), kPeriods, false); },
       "Unexpected error in modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp: 3317 - refused"},
      {"tblTIMESToOperatorParameterTIDDataTemp",
       [&] { return modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp(prompt, Db(), kPeriods, true); },
       "Unexpected error in modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp: 3317 - refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // The trigger fires only on an actual insert, so each table needs at least one source row in
    // the model for its build to fail.
    Db().Execute(std::string("CREATE TEMP TRIGGER refuse BEFORE INSERT ON ") + c.table +
                 " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The messages of the previous pass must go, since the checks below expect exactly one and
    // read it at index 0.
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    EXPECT_FALSE(c.build());
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], c.message);
    EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
    // Each pass creates a trigger of this same name, so one left behind would make the next CREATE
    // fail.
    Db().Execute("DROP TRIGGER refuse");
  }
}

}  // namespace
