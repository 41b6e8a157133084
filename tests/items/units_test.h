#pragma once
// The TIMES template's unit catalogue open for the units tests' code, with REGION1 and a few items,
// and a snapshot of every unit table to tell that nothing changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "scenarios/selection/selection.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace unitstest {

using testsupport::TextRow;
using Rows = std::vector<TextRow>;

class UnitsTest : public ::testing::Test {
 protected:
  void SetUp() override { modMARKAL_TIMES::SetModelFamily(settings.Family, false); }

  void Open() {
    opened_.emplace(model);
    selection.SetEditScenarioName("BASE");
  }
  database::OpenModel& TheModel() const { return opened_->Model(); }
  dao::Database& Db() { return opened_->Db(); }
  Rows Query(const std::string& sql, const dao::Params& params = {}) { return testsupport::QueryRows(Db(), sql, params); }
  Rows GroupsOf(const std::string& unitId) {
    return Query("SELECT UnitComponent FROM tblUNITGROUPS WHERE UnitID = ? ORDER BY UnitComponent", {unitId});
  }
  // Takes every unit out of the money group, with its registrations and defaults.
  void EmptyMoneyGroup(const std::string& group) {
    Db().Execute("DELETE FROM tblITEMSUNITS WHERE UnitComponent = ?", {group});
    Db().Execute("DELETE FROM tblUNITDEFAULTS WHERE UnitComponent = ?", {group});
    Db().Execute("DELETE FROM tblUNITGROUPS WHERE UnitComponent = ?", {group});
  }
  // Every row of the five unit tables, in key order.
  std::map<std::string, Rows> UnitTables() {
    std::map<std::string, Rows> tables;
    for (const char* table : {"tblUNITS", "tblUNITGROUPS", "tblITEMSUNITS", "tblUNITDEFAULTS", "tblCAPUNITDEFAULTS"})
    {
      Rows rows = Query(std::string("SELECT * FROM ") + table);
      std::sort(rows.begin(), rows.end());
      tables[table] = rows;
    }
    return tables;
  }

  testsupport::TempSettings settingsStore;
  core::Settings settings;  // of the TIMES family
  testsupport::StrictPrompt prompt;
  testsupport::ModelFixture model;
  scenarios::Selection selection;  // BASE editable once the model is open

 private:
  std::optional<testsupport::HandedModel> opened_;
};

}  // namespace unitstest
