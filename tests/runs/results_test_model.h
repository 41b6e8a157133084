#pragma once
// A model database for the results import: results years 2010, 2020 and 2030, regions REG1 and
// REG2, the mapping rows of the results-file examples and the case C1 at status 1 with milestone
// years 2010, 2020 and 2030.
//
//   GA  time series with a total word, NumArgs 2: Region, Item1, Item2 at positions 0, 1, 2
//   GT  time series without a total word, NumArgs 1: Region, Item1
//   GB  time-independent, NumArgs 1: Region, Item1
//   GX  time-independent with the Total flag set, NumArgs 0: Region
//   GR  time-independent, NumArgs 2: Region, Region2, Item1
//   GD  time-independent, NumArgs 2: state of the world at 0, Region at 1, Item1 at 2

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runs/milestone_years.h"
#include "runs/results_lines.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/temp_dir.h"

namespace runstest {

// The lines as a complete run writes them: followed by the closing line of its results file.
inline std::string Whole(const std::string& lines) { return lines + runs::kResultsEndLine + "\r\n"; }

inline const modRunModelUtils::MilestoneYearList kC1Years = {"201020062015", "202020162025", "203020262035",
                                                             "990100000000"};

class ResultsModel {
 public:
  ResultsModel() : model_({.years = {2010, 2020, 2030}, .resultsYears = {2010, 2020, 2030}}) {
    model_.Region("REG1").Region("REG2");
    Db().Execute(
        "INSERT INTO tblGAMSTOZORVEL (Parameter, GAMSParam, TID, Total, NumArgs, `ItemPos-1`, ItemPos0, ItemPos1, "
        "ItemPos2) VALUES "
        "('PA', 'GA', 0, 1, 2, 0, NULL, 1, 2), ('PT', 'GT', 0, 0, 1, 0, NULL, 1, NULL), "
        "('PB', 'GB', 1, 0, 1, 0, NULL, 1, NULL), ('PX', 'GX', 1, 1, 0, 0, NULL, NULL, NULL), "
        "('PR', 'GR', 1, 0, 2, 0, 1, 2, NULL), ('PD', 'GD', 1, 0, 2, 1, NULL, 2, NULL)");
    Case("C1");
  }

  ResultsModel(const ResultsModel&) = delete;
  ResultsModel& operator=(const ResultsModel&) = delete;

  dao::Database& Db() { return model_.Db(); }
  // Opens the database as the program opens it, until the object goes.
  void Open() { opened_.emplace(model_); }
  // The model Open() opened, for the code under test.
  database::OpenModel& Model() { return opened_->Model(); }
  testsupport::ModelFixture& Fixture() { return model_; }

  // A case at status 1 running BASE, with the milestone years of C1 (also once the database is
  // open).
  ResultsModel& Case(const std::string& name, const std::string& modelDesc = "Standard TIMES",
                     const dao::Value& stateOfWorld = dao::Value::Null()) {
    Db().Execute("INSERT INTO tblCases (CaseName, Description, ModelDesc, StateOfWorld, Status) VALUES (?, ?, ?, ?, 1)",
                 {name, name + " description", modelDesc, stateOfWorld});
    Db().Execute("INSERT INTO tblCasesScenarios (CaseName, ScenarioName, ScenarioOrder) VALUES (?, 'BASE', 1)", {name});
    for (const std::string& entry : kC1Years)
      Db().Execute("INSERT INTO tblCasesMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) VALUES (?, ?, ?, ?)",
                   {name, entry.substr(0, 4), entry.substr(4, 4), entry.substr(8, 4)});
    return *this;
  }

  // Results rows of the case as an earlier import left them: one of each table.
  ResultsModel& OldResults(const std::string& caseName) {
    Db().Execute("INSERT INTO tblTIDRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, "
                 "Item6, Value) VALUES (?, 'OLD', 'REG1', '-', 'X', '-', '-', '-', '-', '-', 1)",
                 {caseName});
    Db().Execute("INSERT INTO tblTRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, "
                 "Item6, T2010) VALUES (?, 'OLD', 'REG1', '-', 'X', '-', '-', '-', '-', '-', 1)",
                 {caseName});
    return *this;
  }

  std::string Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = dir_.Path() / name;
    testsupport::WriteFile(path, text);
    return path.string();
  }

  // "TID|TS" rows of the case: parameter, region, region2, item1, item2, and the values.
  std::vector<testsupport::TextRow> Rows(const std::string& caseName) {
    std::vector<testsupport::TextRow> rows = testsupport::QueryRows(
        Db(), "SELECT 'TID', Parameter, Region, Region2, Item1, Item2, Value FROM tblTIDRESULTS WHERE CaseName = ? "
              "ORDER BY Parameter, Region, Item1",
        {caseName});
    for (auto& row : testsupport::QueryRows(
             Db(), "SELECT 'TS', Parameter, Region, Region2, Item1, Item2, T2010, T2020, T2030 FROM tblTRESULTS "
                   "WHERE CaseName = ? ORDER BY Parameter, Region, Item1",
             {caseName}))
      rows.push_back(row);
    return rows;
  }

  long long Status(const std::string& caseName) {
    return Db().Scalar("SELECT Status FROM tblCases WHERE CaseName = ?", {caseName}).ToLong();
  }

 private:
  testsupport::ModelFixture model_;
  testsupport::TempDir dir_;
  std::optional<testsupport::HandedModel> opened_;
};

}  // namespace runstest
