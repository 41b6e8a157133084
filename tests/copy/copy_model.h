#pragma once
// One small library model, opened for the copy tests to hand to their code: regions REGION1,
// REGION2, REGION3, _GLOBAL and _LIBRARY; scenarios BASE and S1; a commodity C, a process P and an
// item whose name holds a quote, with data rows tagged "L", "N", "U" and Null. A test runs its
// copies inside Trial(), which rolls them back, so that every case starts from the same rows.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "copy/copy_tables.h"
#include "copy_setup.h"
#include "core/settings.h"
#include "platform/dao/database.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"

namespace copytest {

// Runs the work and gives the rows of the query it leaves, each row's fields joined by blanks,
// then undoes the work.
inline std::vector<std::string> TrialRows(dao::Database& db, const std::function<void()>& work, const std::string& sql,
                                          const dao::Params& params) {
  dao::TransactionGuard trial(db);
  work();
  std::vector<std::string> rows;
  for (const testsupport::TextRow& row : testsupport::QueryRows(db, sql, params)) {
    std::string text;
    for (const std::string& field : row) text += (text.empty() ? "" : " ") + field;
    rows.push_back(text);
  }
  return rows;
}

class CopyModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.Family.ModelFamilyName = core::kTimesFamilyName;
    model_ = std::make_unique<testsupport::ModelFixture>(
        testsupport::FixtureOptions{.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = {2005, 2010}});
    Build(*model_);
    handed_.emplace(*model_);
    SetUpForCopy(prompt, TheModel(), core::IsTimesFamily(settings.Family));
  }

  database::OpenModel& TheModel() const { return handed_->Model(); }
  dao::Database& Db() { return handed_->Db(); }
  copyitems::CopyTables Tables() const { return copyitems::CopyTablesOf(TheModel()); }

  std::vector<std::string> Trial(const std::function<void()>& work, const std::string& sql, const dao::Params& params) {
    return TrialRows(Db(), work, sql, params);
  }

  core::Settings settings;  // of the TIMES family
  testsupport::StrictPrompt prompt;

 private:
  static void Build(testsupport::ModelFixture& model) {
    model.Region("REGION2").Region("REGION3").Scenario("S1");
    dao::Database& db = model.Db();
    // A global twin of the commodity projection.
    db.Execute("CREATE TEMP TABLE twin AS SELECT * FROM tblPARAMDATA WHERE Parameter = 'COM_PROJ'");
    db.Execute("UPDATE twin SET Parameter = 'COM_GLOB', IsGlobalParam = 1");
    db.Execute("INSERT INTO tblPARAMDATA SELECT * FROM twin");
    db.Execute("DROP TABLE twin");

    model.Item("REGION1", "E", "C", 5, "Coal").Item("REGION1", "E", "C", 69, "", "S1");
    model.Item("REGION1", "T", "P", 1, "Plant").Item("REGION1", "T", "P", 1, "", "S1");
    model.Item("REGION1", "E", "C'Q", 5, "Quoted").Item("REGION1", "W", "SUMMER", 2, "Summer");
    model.Unit("REGION1", "C", "COMM", "PJ").Unit("REGION1", "P", "ACT", "PJ");
    // REGION2 holds C as another component, linked to the library, with a set REGION1 lacks.
    model.Item("REGION2", "D", "C", 69, "Old coal").Item("REGION2", "T", "P", 1, "Old plant");
    db.Execute("UPDATE tblITEMS SET IsLibraryTechnology = 1 WHERE Region = 'REGION2' AND Item = 'C'");
    model.Unit("REGION2", "C", "COMM", "TJ").Unit("REGION2", "C", "XTRA", "X");
    // REGION3 knows P but has no membership for it.
    db.Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'REGION3', 'P')");
    model.Item("_GLOBAL", "E", "C", 5, "Coal").Item("_LIBRARY", "T", "P", 1, "Library plant");
    model.Item("_LIBRARY", "E", "C", 5, "Coal");

    // Commodity rows of REGION1.
    model.TimeSeries({.parameter = "COM_PROJ", .items = {"-", "C"}}, {1.0, 2.0})
        .TimeSeries({.parameter = "COM_GLOB", .items = {"-", "C"}}, {3.0, 4.0})
        .TimeSeries({.parameter = "COM_PROJ", .items = {"-", "C'Q"}}, {5.0, 6.0})
        .TimeSeries({.parameter = "COM_IE", .items = {"-", "C", "-", "SUMMER"}}, {7.0, 8.0})
        .TimeSeries({.parameter = "COM_PROJ", .items = {"-", "C"}, .scenario = "S1"}, {9.0, 9.0});
    db.Execute("UPDATE tblTDATA SET LibraryOperator = 'L' WHERE Parameter = 'COM_PROJ' AND Item2 = 'C'");
    model.TimeSeries({.region = "REGION2", .parameter = "COM_GLOB", .items = {"-", "C"}}, {0.0, 0.0})
        .TimeSeries({.region = "_GLOBAL", .parameter = "COM_PROJ", .items = {"-", "C"}}, {0.0, 0.0});

    // Process rows of REGION1 (the time series of both with I/E code 5): second regions "-", the origin region and a third region.
    model.TimeSeries({.parameter = "NCAP_COST", .items = {"P"}}, {10.0, 11.0})
        .TimeSeries({.parameter = "NCAP_COST", .items = {"P"}, .region2 = "REGION1"}, {12.0, 13.0})
        .TimeSeries({.parameter = "NCAP_COST", .items = {"P"}, .region2 = "REGION3"}, {14.0, 15.0})
        .TimeIndependent({.parameter = "PRC_CAPACT", .items = {"P"}}, 31.5)
        .TimeIndependent({.parameter = "NCAP_START", .items = {"P"}}, 2010.0);
    db.Execute("UPDATE tblTDATA SET IEOptCode = 5 WHERE Region = 'REGION1'");
    db.Execute("UPDATE tblTDATA SET LibraryOperator = 'L' WHERE Parameter = 'NCAP_COST' AND Region2 = '-'");
    db.Execute("UPDATE tblTDATA SET LibraryOperator = 'U' WHERE Parameter = 'NCAP_COST' AND Region2 = 'REGION3'");
    db.Execute("UPDATE tblTIDDATA SET LibraryOperator = NULL WHERE Region = 'REGION1' AND Parameter = 'PRC_CAPACT'");
    db.Execute("UPDATE tblTIDDATA SET LibraryOperator = 'U' WHERE Region = 'REGION1' AND Parameter = 'NCAP_START'");
    // REGION2's own process rows: a third-region row, a user value with its comment, an untagged
    // row and a row only REGION2 has.
    model.TimeSeries({.region = "REGION2", .parameter = "NCAP_COST", .items = {"P"}, .region2 = "REGION3"}, {0.0, 0.0})
        .TimeIndependent({.region = "REGION2", .parameter = "PRC_CAPACT", .items = {"P"}}, 1.0)
        .TimeIndependent({.region = "REGION2", .parameter = "NCAP_START", .items = {"P"}}, 2000.0)
        .TimeIndependent({.region = "REGION2", .parameter = "NCAP_TLIFE", .items = {"P"}}, 30.0)
        .TimeIndependent({.region = "_LIBRARY", .parameter = "PRC_CAPACT", .items = {"P"}}, 8.0);
    db.Execute(
        "UPDATE tblTIDDATA SET LibraryOperator = 'U', HasComment = 1 WHERE Region = 'REGION2' AND "
        "Parameter = 'PRC_CAPACT'");
    db.Execute(
        "INSERT INTO tblTIDDataComments (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
        "Parameter, Comment) VALUES ('REGION2', '-', 'P', '-', '-', '-', '-', '-', 'BASE', 'PRC_CAPACT', 'mine')");
    db.Execute("UPDATE tblTIDDATA SET LibraryOperator = NULL WHERE Region = 'REGION2' AND Parameter = 'NCAP_START'");
  }

  std::unique_ptr<testsupport::ModelFixture> model_;
  std::optional<testsupport::HandedModel> handed_;
};

}  // namespace copytest
