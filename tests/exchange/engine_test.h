#pragma once
// The record engine's tests: a model database of the test's own, prepared as the program's open
// prepares the one it opens, with REGION1, REGION2 and _GLOBAL, items of components C, D, E and T
// with set rows in BASE, the target scenario NEWS and a third scenario OTHER, and the parameters
// RESID, LIFE and IBOND(BD) added to tblPARAMDATA. Once open, the strict prompt has no replies: a
// record that opened a dialog fails.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "exchange/import_record.h"
#include "exchange/import_run.h"
#include "session/open_test.h"
#include "support/temp_dir.h"

namespace exchangetest {

inline constexpr const char* kTarget = "NEWS";

inline exchange::ImportRecord Record(const std::string& line) {
  exchange::ImportRecord record;
  exchange::SplitRecord(line, record);
  return record;
}

// On either of the road's fixtures: HandedOpenTest, whose model is the test's own, or OpenTest,
// which makes it the program's open model; both give it by TheModel() and Db().
template <class Opening>
class EngineTestOn : public Opening {
 protected:
  using Opening::Db;
  using Opening::FileBytes;
  using Opening::home;
  using Opening::model;
  using Opening::ModelIsOpen;
  using Opening::OpenFirstTime;
  using Opening::prompt;
  using Opening::TheModel;

  void SetUp() override {
    Opening::SetUp();
    BuildModel();
    OpenFirstTime();
    ASSERT_TRUE(ModelIsOpen());
  }
  void TearDown() override {
    run.reset();
    Opening::TearDown();
  }

  void Exec(const std::string& sql, const dao::Params& params = {}) { Db().Execute(sql, params); }

  // A new run into NEWS (or `target`) with REGION1 and REGION2 selected.
  exchange::ImportRun& NewRun(int format = exchange::kNewLayout, bool strongChecking = false,
                              const std::string& target = kTarget) {
    run.reset();
    run = std::make_unique<exchange::ImportRun>(prompt, TheModel(),
                                                exchange::ImportRunOptions{.Format = format,
                                                                           .TargetScenario = target,
                                                                           .LogPath = logFolder.File("import.log"),
                                                                           .StrongChecking = strongChecking,
                                                                           .SelectedRegions = {"REGION1", "REGION2"},
                                                                           .Family = home.settings.Family});
    run->RecordNumber = 7;
    return *run;
  }

  // Closes the run's log and gives its text.
  std::string LogText() {
    std::string error;
    EXPECT_TRUE(run->CloseLog(error)) << error;
    return FileBytes(run->Log.Path());
  }

  // The rows of NEWS in a data table, oldest first: regions, items, parameter, library operator,
  // then the I/E code and the years (tblTDATA) or the value (tblTIDDATA).
  std::vector<std::string> Rows(const std::string& table, const std::string& where = "1 = 1") {
    std::vector<std::string> rows;
    for (auto row = Db().OpenReader(RowSql(table) + " WHERE ScenarioName = ? AND " + where + " ORDER BY rowid",
                                    {dao::Value(kTarget)});
         row.Next();)
      rows.push_back(RowText(row));
    return rows;
  }
  // The row a bookmark of the table names, "none" without one.
  std::string RowAt(const std::string& table, const std::optional<dao::Recordset::Bookmark>& bookmark) {
    if (!bookmark) return "none";
    auto row = Db().OpenReader(RowSql(table) + " WHERE rowid = ?", {dao::Value(*bookmark)});
    return row.Next() ? RowText(row) : "no such row";
  }

  testsupport::TempDir logFolder;
  std::unique_ptr<exchange::ImportRun> run;

 private:
  void BuildModel() {
    model.Region("REGION2")
        .Scenario(kTarget)
        .Scenario("OTHER")
        .Item("REGION1", "T", "PP1", 1 | 2)
        .Item("REGION1", "T", "PP1", 1 | 2, "", kTarget)
        .Item("REGION1", "E", "ELC", 1 | 4 | 64)
        .Item("REGION1", "E", "DEMA", 1 | 2)
        .Item("REGION1", "E", "DEMT", 1 | 2, "", kTarget)
        .Item("REGION1", "E", "DEMO", 1 | 2, "", "OTHER")
        .Item("REGION1", "E", "DEMP", 1 | 2 | 4096)
        .Item("REGION1", "D", "GRP1", 1 | 2)
        .Item("REGION1", "C", "UC1", 1)
        .Item("REGION2", "T", "PP2", 1)
        .Item("REGION2", "E", "ELC", 1 | 4 | 64);
    model.Db().Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('E', 'REGION1', 'NOSET')");
    AddTestParameters(model.Db());
  }

 public:
  // The parameters the tests add to the template's, and the changes they make to its own.
  static void AddTestParameters(dao::Database& db) {
    db.Execute("INSERT INTO tblPARAMDATA (Parameter, TID, Component1, Component1RegionNum, GroupFlags1, Component3) "
               "VALUES ('RESID', 0, 'T', 1, 1, 'X'), ('LIFE', 1, 'T', 1, 1, 'X'), ('IBOND(BD)', 0, 'T', 1, 1, 'B')");
    db.Execute("UPDATE tblPARAMDATA SET IEOptCodeDefault = '3' WHERE Parameter = 'NCAP_TLIFE'");
    db.Execute("UPDATE tblPARAMDATA SET GroupFlagsExcl2 = 4096 WHERE Parameter = 'COM_PROJ'");
  }

  // A fresh model that an exported scenario or workbook is imported into as COPY: both regions, the
  // test parameters (LIFE taken for any item), the units the exports name; closed for the importer.
  static void PrepareCopyTarget(testsupport::ModelFixture& fresh) {
    fresh.Region("REGION2").Scenario("COPY");
    AddTestParameters(fresh.Db());
    fresh.Db().Execute("UPDATE tblPARAMDATA SET GroupFlags = 1 WHERE Parameter = 'LIFE'");
    fresh.Db().Execute("INSERT OR IGNORE INTO tblUNITS (UnitID) VALUES ('GW'), ('PJ')");
    fresh.Close();
  }

 protected:

  std::string RowSql(const std::string& table) {
    std::string values = "Value";
    if (table == "tblTDATA") {
      values = "IEOptCode";
      for (const std::string& column : TheModel().Periods.PeriodColumnNames) values += ", " + column;
    }
    return "SELECT Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, Parameter, LibraryOperator, " + values +
           " FROM " + table;
  }
  static std::string RowText(const dao::Reader& row) {
    std::string text;
    for (int i = 0; i < row.FieldCount(); ++i) {
      const dao::Value value = row.Get(i);
      if (i) text += ' ';
      if (value.IsNull()) text += "null";
      else if (value.Type() == dao::ValueType::Double) text += core::GeneralNumberText(value.ToDouble());
      else text += value.ToText();
    }
    return text;
  }
};

// The engine's model handed to the code under test.
using EngineTest = EngineTestOn<sessiontest::HandedOpenTest>;
// The engine's model made the program's open model, for the program's own tools, which read it.
using ProgramEngineTest = EngineTestOn<sessiontest::OpenTest>;

}  // namespace exchangetest
