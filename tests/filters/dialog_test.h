#pragma once
// The model of the items filter dialogs' tests: regions R1 and R2, processes P1 and P2, the
// rule-based constraint U1 whose UCRULE_ACT row names F2, an operator-parameter map table that
// limits OP_A by F3, and the filters F1 (current on the technology tab), F2, F3 and _ALLPROC,
// written by the commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "database/component_lookups.h"
#include "database/model_family.h"
#include "filters/items_filter_commands.h"
#include "scenarios/selection/selection.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"

namespace filterstest {

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    model.Region("R1").Region("R2");
    for (const char* region : {"R1", "R2"})
      model.Item(region, "T", "P1", 1, "Process one").Item(region, "T", "P2", 1, "Process two");
    model.Item("R1", "C", "U1", 8192, "Rule one");
    model.TimeSeries({.region = "R1", .parameter = "UCRULE_ACT", .items = {"U1", "-", "F2"}}, {1});
    basGlob::LoadComponentLookups(TheModel());
    Db().Execute("CREATE TABLE tblMapOperatorParamsToTIMESParams (OperatorParameter VARCHAR(30) COLLATE NOCASE, "
                 "Parameter VARCHAR(30) COLLATE NOCASE, TechFilter VARCHAR(16) COLLATE NOCASE)");
    Db().Execute("INSERT INTO tblMapOperatorParamsToTIMESParams VALUES ('OP_A', 'ACT_COST', 'F3')");
    for (const auto& [name, criterion] : {std::pair{"F1", "= \"P1\""}, std::pair{"F2", "= \"P2\""},
                                          std::pair{"F3", "= \"P1\""}, std::pair{"_ALLPROC", "Like \"*\""}}) {
      filters::CriteriaGrid included(7);
      included[0][0] = criterion;
      ASSERT_TRUE(modItemsFilterManagement::NewItemsFilter(prompt, TheModel(), included, {}, name,
                                                           std::string("Filter ") + name, ""));
    }
    selection.SetCurrentNamedFilterName("F1");
  }
  database::OpenModel& TheModel() const { return handed.Model(); }
  dao::Database& Db() { return handed.Db(); }
  std::vector<std::string> Column(const std::string& sql, const dao::Params& params = {}) {
    return testsupport::QueryColumn(Db(), sql, params);
  }
  std::vector<std::string> Filters() { return Column("SELECT Item FROM tblItemsFilters ORDER BY Item"); }

  core::Settings settings;  // of the TIMES family
  testsupport::ModelFixture model;
  testsupport::HandedModel handed{model};  // the fixture's calls work on its database
  testsupport::StrictPrompt prompt;
  scenarios::Selection selection;  // the named filter last applied: F1
};

}  // namespace filterstest
