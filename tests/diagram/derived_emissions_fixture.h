#pragma once
// A model with the rows the derived emissions join, written directly into tblTDATA and tblTIDDATA,
// open for the code under test. In REGION1 and REGION2, years 2005, 2010, 2015:
//   PPCOAL  INP(ENT)c COAL 10 20 30, INP(ENT)c GAS 5 5 5, OUT(ENC)p GAS 1 2 3
//   PPGAS   MA(ENT) GAS 1 1 1, PRC_CAPACT 31.536, CF 0.5 (empty) 1
//   factors ENV_ENT CO2 COAL 2 2 2 and CO2 GAS 1 1 1
// all in BASE; in S1 the same rows but the GAS factor, which only BASE has.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "database/period_columns.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "scenarios/selection/selection.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace derivedtest {

using dao::Value;

class DerivedEmissionsTest : public ::testing::Test {
 protected:
  explicit DerivedEmissionsTest(testsupport::FixtureOptions options = {.years = {2005, 2010, 2015}})
      : model(std::move(options)) {}

  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings_.Family, false);
    model.Region("REGION2").Scenario("S1");
    for (const char* region : {"REGION1", "REGION2"})
      for (const char* scenario : {"BASE", "S1"}) AddRows(region, scenario);
  }

  void AddRows(const std::string& region, const std::string& scenario) {
    const auto row = [&](const std::string& parameter, std::vector<std::string> items, std::vector<Value> values) {
      model.TimeSeries({.region = region, .parameter = parameter, .items = std::move(items), .scenario = scenario},
                       values);
    };
    row("INP(ENT)c", {"PPCOAL", "COAL"}, {10, 20, 30});
    row("INP(ENT)c", {"PPCOAL", "GAS"}, {5, 5, 5});
    row("OUT(ENC)p", {"PPCOAL", "GAS"}, {1, 2, 3});
    row("MA(ENT)", {"PPGAS", "GAS"}, {1, 1, 1});
    row("CF", {"PPGAS"}, {0.5, Value::Null(), 1});
    row("ENV_ENT", {"-", "CO2", "COAL"}, {2, 2, 2});
    if (scenario == "BASE") row("ENV_ENT", {"-", "CO2", "GAS"}, {1, 1, 1});
    model.TimeIndependent({.region = region, .parameter = "PRC_CAPACT", .items = {"PPGAS"}, .scenario = scenario},
                          31.536);
  }

  // Opens the model with its period columns.
  void Open() {
    database::OpenModel& opened = opened_.emplace(model).Model();
    const bool ieColumn = opened.ModelDatabase->FieldExists("tblTDATA", "IEOptCode");
    opened.Periods = database::LoadPeriodColumns(*opened.ModelDatabase, ieColumn, true);
  }
  // The model that Open opened, which the code under test is handed.
  database::OpenModel& Opened() const { return opened_->Model(); }
  dao::Database& Db() { return database::DatabaseOf(Opened()); }
  // The settings whose family the fixture set.
  core::Settings& Settings() { return settings_; }

  // The rows of a derived table as "REGION ITEM1 ITEM2 ITEM3 SCENARIO v1 v2 ...", in key order.
  std::vector<std::string> TableRows(const std::string& table) {
    std::vector<std::string> rows;
    std::string sql = "SELECT Region, Item1, Item2, Item3, ScenarioName";
    for (const std::string& column : Opened().Periods.PeriodColumnNames) sql += ", " + column;
    sql += " FROM " + table + " ORDER BY Region, ScenarioName, Item1, Item2, Item3";
    for (dao::Reader row = Db().OpenReader(sql); row.Next();) {
      std::ostringstream text;
      for (int i = 0; i < row.FieldCount(); ++i) {
        if (i > 0) text << ' ';
        if (i < 5)
          text << row.Get(i).TextOr();
        else
          text << row.GetDouble(i);
      }
      rows.push_back(text.str());
    }
    return rows;
  }

  testsupport::TempSettings settingsStore;
  testsupport::StrictPrompt prompt;
  testsupport::ModelFixture model;
  scenarios::Selection selection;  // its editable scenario is the one filled and shown

 private:
  core::Settings settings_;
  std::optional<testsupport::HandedModel> opened_;
};

}  // namespace derivedtest
