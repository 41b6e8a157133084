#include <gtest/gtest.h>

#include <string>

#include "runs/dd_indexes.h"
#include "runs/dd_queries.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace {

std::string Plan(dao::Database& db, const runs::BoundSql& query) {
  std::string plan;
  for (auto rows = db.OpenReader("EXPLAIN QUERY PLAN " + query.text, query.params); rows.Next();)
    plan += std::string(rows.GetText(3)) + "\n";
  return plan;
}

// An older database gets the index at open; a regional file's rows are then read through it, with
// the parameters as the outer loop.
TEST(DdIndexes, AddedWhereMissingAndUsedByTheRegionalQuery) {
  testsupport::ModelFixture model;
  testsupport::StrictPrompt prompt;
  dao::Database& db = model.Db();
  for (const char* table : {"tblTDATA", "tblTIDDATA"}) {
    ASSERT_TRUE(db.GetTableDef(table).Index(modRunModelUtils::kScenarioRegionIndex)) << table;
    db.DropIndex(table, modRunModelUtils::kScenarioRegionIndex);
  }
  modRunModelUtils::AddDataDictionaryIndexes(prompt, db);
  modRunModelUtils::AddDataDictionaryIndexes(prompt, db);
  for (const char* table : {"tblTDATA", "tblTIDDATA"}) {
    const dao::TableDef definition = db.GetTableDef(table);
    const dao::IndexDef* index = definition.Index(modRunModelUtils::kScenarioRegionIndex);
    ASSERT_TRUE(index) << table;
    EXPECT_EQ(index->fields, (std::vector<std::string>{"ScenarioName", "Region", "Parameter"}));
  }
  runs::DdContext context;
  const runs::BoundSql regional = runs::BuildRegionCondition(context, "REGION1", {});
  EXPECT_EQ(Plan(db, modRunModelUtils::BuildParamDataSQL("tblTData", " tblPARAMDATA.RegionInDD, ", regional, "BASE")),
            "SCAN tblPARAMDATA\n"
            "SEARCH tblTorTIDData USING INDEX tblTDATA.ScenarioRegionParameter (ScenarioName=? AND Region=? AND "
            "Parameter=?)\n"
            "SCALAR SUBQUERY 1\n"
            "SEARCH tblGROUPS USING INDEX sqlite_autoindex_tblGROUPS_1 (Group=? AND Component=?)\n"
            "USE TEMP B-TREE FOR ORDER BY\n");
}

}  // namespace
