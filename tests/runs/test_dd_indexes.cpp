/*
 * Checks that the index for data dictionary queries is added to a database that lacks it, and that
 * SQLite then uses it. The test takes a database back to an older state, runs the upgrade, and
 * compares index fields and query plans, so it needs no data rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "runs/dd_indexes.h"
#include "runs/dd_queries.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace {

// Prefixes the query with EXPLAIN QUERY PLAN and binds the same parameters; column 3 of each row
// SQLite returns is the readable detail text.
std::string Plan(dao::Database& db, const runs::BoundSql& query) {
  std::string plan;
  for (auto rows = db.OpenReader("EXPLAIN QUERY PLAN " + query.text, query.params); rows.Next();)
    plan += std::string(rows.GetText(3)) + "\n";
  return plan;
}

// An older database gets the index at open, where it had none or its narrower form; a regional
// file's rows of a parameter are then read through it in the file's order, with no sort.
TEST(DdIndexes, AddedWhereMissingOrNarrowerAndUsedByTheRegionalQuery) {
  testsupport::ModelFixture model;
  testsupport::StrictPrompt prompt;
  dao::Database& db = model.Db();
  for (const char* table : {"tblTDATA", "tblTIDDATA"}) {
    ASSERT_TRUE(db.GetTableDef(table).Index(modRunModelUtils::kScenarioRegionIndex)) << table;
    db.DropIndex(table, modRunModelUtils::kScenarioRegionIndex);
  }
  // Only tblTIDDATA gets the narrower three-field index back, so one table tests replacing and the
  // other tests adding.
  db.CreateIndex("tblTIDDATA",
                 dao::IndexDef{modRunModelUtils::kScenarioRegionIndex, {"ScenarioName", "Region", "Parameter"}});
  // Called twice because the second call must cope with indexes that are already there.
  modRunModelUtils::AddDataDictionaryIndexes(prompt, db);
  modRunModelUtils::AddDataDictionaryIndexes(prompt, db);
  for (const char* table : {"tblTDATA", "tblTIDDATA"}) {
    // The definition is kept in a variable because the index pointer below points into it.
    const dao::TableDef definition = db.GetTableDef(table);
    const dao::IndexDef* index = definition.Index(modRunModelUtils::kScenarioRegionIndex);
    ASSERT_TRUE(index) << table;
    EXPECT_EQ(index->fields, modRunModelUtils::kScenarioRegionIndexFields);
  }
  runs::DdContext context;
  const runs::BoundSql regional = runs::BuildRegionCondition(context, "REGION1", {});
  EXPECT_EQ(Plan(db, modRunModelUtils::BuildParamDataSQL("tblTData", " tblPARAMDATA.RegionInDD, ", regional, "BASE")),
            "SEARCH tblPARAMDATA USING INDEX tblPARAMDATA.Parameter (Parameter=?)\n"
            "SEARCH tblTorTIDData USING INDEX tblTDATA.ScenarioRegionParameter (ScenarioName=? AND Region=? AND "
            "Parameter=?)\n"
            "SCALAR SUBQUERY 1\n"
            "SEARCH tblGROUPS USING INDEX sqlite_autoindex_tblGROUPS_1 (Group=? AND Component=?)\n");
  // The form that leaves out the rules' rows reads alike.
  const std::string rules = Plan(db, modRunModelUtils::BuildParamDataSQLExcludingRules(
                                         "tblTIDData", " tblPARAMDATA.RegionInDD, ", regional, "BASE", 8192));
  EXPECT_NE(rules.find("SEARCH tblTIDData USING INDEX tblTIDDATA.ScenarioRegionParameter (ScenarioName=? AND "
                       "Region=? AND Parameter=?)"),
            std::string::npos)
      << rules;
  // SQLite names a temporary b-tree in the plan when it has to sort, so its absence shows that the
  // index gives the order.
  EXPECT_EQ(rules.find("TEMP B-TREE"), std::string::npos) << rules;
}

}  // namespace
