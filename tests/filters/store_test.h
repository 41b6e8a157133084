#pragma once
// The model of the items filter store's tests: regions R1 and R2, processes P1 and P2,
// constraints U1 and U2 whose UCRULE_ACT rows name the filter F1 in BASE and S1, the filters F1
// (included P1, excluded nothing) and F2 (included P2) written by the commands, and an
// operator-parameter map table with two mappings of F1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "database/component_lookups.h"
#include "database/model_family.h"
#include "filters/items_filter_commands.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"

namespace filterstest {

inline filters::CriteriaGrid Grid(std::initializer_list<std::pair<int, std::string>> firstColumnRows) {
  filters::CriteriaGrid grid(7);
  for (const auto& [row, text] : firstColumnRows) grid[row - 1][0] = text;
  return grid;
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    model.Region("R1").Region("R2").Scenario("S1");
    for (const char* region : {"R1", "R2"})
      model.Item(region, "T", "P1", 1, "Process one").Item(region, "T", "P2", 1, "Process two");
    model.Item("R1", "C", "U1", 8192, "Rule one").Item("R1", "C", "U2", 8192, "Rule two");
    for (const char* constraint : {"U1", "U2"})
      for (const char* scenario : {"BASE", "S1"})
        model.TimeSeries({.region = "R1", .parameter = "UCRULE_ACT", .items = {constraint, "-", "F1"},
                          .scenario = scenario},
                         {1});
    basGlob::LoadComponentLookups(TheModel());
    Db().Execute("CREATE TABLE tblMapOperatorParamsToTIMESParams (OperatorParameter VARCHAR(30) COLLATE NOCASE, "
                 "Parameter VARCHAR(30) COLLATE NOCASE, TechFilter VARCHAR(16) COLLATE NOCASE)");
    Db().Execute("INSERT INTO tblMapOperatorParamsToTIMESParams VALUES ('OP_B', 'NCAP_COST', 'F1'), "
                 "('OP_A', 'ACT_COST', 'F1')");
    ASSERT_TRUE(modItemsFilterManagement::NewItemsFilter(prompt, TheModel(), Grid({{1, "= \"P1\""}}), {}, "F1",
                                                         "Filter one", ""));
    ASSERT_TRUE(modItemsFilterManagement::NewItemsFilter(prompt, TheModel(), Grid({{1, "= \"P2\""}}), {}, "F2",
                                                         "Filter two", ""));
  }
  database::OpenModel& TheModel() const { return handed.Model(); }
  dao::Database& Db() { return handed.Db(); }
  std::vector<std::string> Column(const std::string& sql, const dao::Params& params = {}) {
    return testsupport::QueryColumn(Db(), sql, params);
  }

  core::Settings settings;  // of the TIMES family
  testsupport::ModelFixture model;
  testsupport::HandedModel handed{model};  // the fixture's calls work on its database
  testsupport::StrictPrompt prompt;
};

}  // namespace filterstest
