// Relations at work: cascades along scenario -> sets -> comments, and the old engine's numbers
// where a relation refuses a change (3201 a related record is required, 3200 related records
// exist), through Execute with and without fail-on-error.

#include "dao_testing.h"

using daotest::ErrorOf;
using dao::ExecOption;
using dao::FieldDef;
using dao::FieldType;
using dao::RelationAction;
using dao::RelationDef;
using dao::TableDef;

namespace {

// Sets no type, so the field keeps the one that FieldDef starts with. It is required because the
// fields made here all belong to a primary key.
FieldDef TextField(const std::string& name, int size) {
  FieldDef f;
  f.name = name;
  f.size = size;
  f.required = true;
  return f;
}

// Fixture with three sets, two of which have a comment. Sets depend on scenarios by a cascading
// relation and on regions by a refusing one, and comments depend on sets by the whole key. R2 is
// used by the set BASE/R2/GAS alone, which has no comment.
class Relations : public daotest::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    db->CreateTable({"tblScenarios", {TextField("ScenarioName", 8)}, {{"PrimaryKey", {"ScenarioName"}, true, true}}, {}});
    db->CreateTable({"tblRegions", {TextField("Region", 8)}, {{"PrimaryKey", {"Region"}, true, true}}, {}});
    const std::vector<std::string> key{"ScenarioName", "Region", "Item"};
    TableDef sets{"tblSets", {TextField("ScenarioName", 8), TextField("Region", 8), TextField("Item", 16)}, {{"PrimaryKey", key, true, true}}, {}};
    // The empty name is filled in from the two table names, as tblScenariostblSets, and the
    // actions left out are cascades on both update and delete.
    sets.relations.push_back({"", "tblScenarios", "tblSets", {"ScenarioName"}, {"ScenarioName"}});
    // Regions refuse instead of cascading.
    sets.relations.push_back({"", "tblRegions", "tblSets", {"Region"}, {"Region"}, RelationAction::Restrict, RelationAction::Restrict});
    db->CreateTable(sets);
    TableDef comments{"tblItemsComments", {TextField("ScenarioName", 8), TextField("Region", 8), TextField("Item", 16), daotest::Field("Comment", FieldType::Memo)},
                      {{"PrimaryKey", key, true, true}}, {}};
    db->CreateTable(comments);
    // Both sides use their whole primary key, so a set has at most one comment; the last value
    // marks the relation as one-to-one.
    db->CreateRelation({"tblSetstblItemsComments", "tblSets", "tblItemsComments", key, key, RelationAction::Cascade, RelationAction::Cascade, true});
    // Rows go in from the primary tables downwards, since a row is refused while its related
    // record is absent.
    db->Execute("INSERT INTO tblScenarios VALUES ('BASE'), ('ALT')");
    db->Execute("INSERT INTO tblRegions VALUES ('R1'), ('R2')");
    db->Execute("INSERT INTO tblSets VALUES ('BASE','R1','COAL'), ('BASE','R2','GAS'), ('ALT','R1','COAL')");
    db->Execute("INSERT INTO tblItemsComments VALUES ('BASE','R1','COAL','c1'), ('ALT','R1','COAL','c2')");
  }
  // Both arguments go into the SQL as they stand, so the condition "1" counts the whole table.
  long long Where(const std::string& table, const std::string& condition) {
    return db->Scalar("SELECT count(*) FROM " + table + " WHERE " + condition).ToLong();
  }
};

TEST_F(Relations, ReadBackAsCreated) {
  const auto all = db->Relations();
  ASSERT_EQ(all.size(), 3u);
  std::map<std::string, RelationDef> byName;
  // Looked up by name, so the order in which Relations lists them does not matter.
  for (const auto& r : all) byName[r.name] = r;
  EXPECT_TRUE(byName.count("tblScenariostblSets"));
  EXPECT_EQ(byName["tblRegionstblSets"].onDelete, RelationAction::Restrict);
  EXPECT_EQ(byName["tblSetstblItemsComments"].onUpdate, RelationAction::Cascade);
  EXPECT_TRUE(byName["tblSetstblItemsComments"].oneToOne);
  EXPECT_FALSE(byName["tblScenariostblSets"].oneToOne);
  EXPECT_EQ(byName["tblSetstblItemsComments"].foreignFields, (std::vector<std::string>{"ScenarioName", "Region", "Item"}));
}

// Each case starts from the fixture's three sets and two comments. Deleting BASE takes two sets
// and one comment with it, which leaves 1 and 1. Renaming it removes nothing, so that case counts
// the rows under the new name B2, 2 and 1; its condition 'base' also relies on keys comparing
// without letter case. Refused statements must leave 3 and 2.
TEST_F(Relations, CascadeAlongTheChainAndRefusals) {
  struct Case {
    const char* what;
    const char* sql;
    int error;
    long long sets, comments;  // rows of scenario B2 / of the whole table after the statement
    const char* setsWhere;
    const char* commentsWhere;
  } cases[] = {
      {"renamed scenario cascades to sets and comments", "UPDATE tblScenarios SET ScenarioName = 'B2' WHERE ScenarioName = 'base'",
       0, 2, 1, "ScenarioName = 'B2'", "ScenarioName = 'B2'"},
      {"deleted scenario cascades to sets and comments", "DELETE FROM tblScenarios WHERE ScenarioName = 'BASE'", 0, 1, 1, "1",
       "1"},
      {"deleted set cascades to its comment", "DELETE FROM tblSets WHERE ScenarioName = 'ALT'", 0, 2, 1, "1", "1"},
      {"set without its scenario", "INSERT INTO tblSets VALUES ('NOPE', 'R1', 'X')", 3201, 3, 2, "1", "1"},
      {"comment without its set", "INSERT INTO tblItemsComments VALUES ('BASE', 'R2', 'COAL', 'x')", 3201, 3, 2, "1", "1"},
      {"set moved to a missing scenario", "UPDATE tblSets SET ScenarioName = 'NOPE' WHERE Item = 'GAS'", 3201, 3, 2, "1", "1"},
      {"set moved to a missing region", "UPDATE tblSets SET Item = 'OIL', Region = 'R9' WHERE Item = 'GAS'", 3201, 3, 2, "1", "1"},
      {"region that sets use", "DELETE FROM tblRegions WHERE Region = 'R2'", 3200, 3, 2, "1", "1"},
      {"key of a region that sets use", "UPDATE tblRegions SET Region = 'R9' WHERE Region = 'R2'", 3200, 3, 2, "1", "1"},
      {"unused region", "DELETE FROM tblRegions WHERE Region NOT IN (SELECT Region FROM tblSets)", 0, 3, 2, "1", "1"},
  };
  for (const auto& c : cases) {
    dao::TransactionGuard guard(*db);
    EXPECT_EQ(ErrorOf([&] { db->Execute(c.sql); }), c.error) << c.what;
    // The counts are read before the guard ends, so a refused statement must have undone its own
    // work by itself.
    EXPECT_EQ(Where("tblSets", c.setsWhere), c.sets) << c.what;
    EXPECT_EQ(Where("tblItemsComments", c.commentsWhere), c.comments) << c.what;
  }
  // Each case was rolled back by its guard.
  EXPECT_EQ(Where("tblSets", "1"), 3);
  EXPECT_EQ(Where("tblItemsComments", "1"), 2);
}

// With NoFail the good rows go through and the returned count covers only rows the statement
// changed itself. The update moves BASE/R1/COAL to R2 and its comment follows by cascade, yet the
// count is 1. Copying all sets to R2 adds BASE/R2/COAL and ALT/R2/COAL and skips BASE/R2/GAS,
// which exists: 2 changed, 5 in all.
TEST_F(Relations, WithoutFailOnErrorRowsThatARelationRefusesAreSkipped) {
  struct Case {
    const char* what;
    const char* sql;
    long long changed;
    const char* check;
    long long expected;
  } cases[] = {
      {"insert-select keeps the rows with a scenario",
       "INSERT INTO tblSets SELECT s, 'R1', 'NEW' FROM (SELECT 'BASE' AS s UNION ALL SELECT 'NOPE' UNION ALL SELECT 'ALT')", 2,
       "SELECT count(*) FROM tblSets WHERE Item = 'NEW'", 2},
      {"multi-row values keep the good rows", "INSERT INTO tblSets VALUES ('NOPE','R1','A'), ('BASE','R1','A'), ('BASE','R9','A')", 1,
       "SELECT count(*) FROM tblSets WHERE Item = 'A'", 1},
      {"delete keeps the regions in use", "DELETE FROM tblRegions", 0, "SELECT count(*) FROM tblRegions", 2},
      {"update moves only where a region exists",
       "UPDATE tblSets SET Region = CASE ScenarioName WHEN 'BASE' THEN 'R2' ELSE 'R9' END WHERE Item = 'COAL'", 1,
       "SELECT count(*) FROM tblItemsComments WHERE Region = 'R2'", 1},
      {"duplicates are skipped by the key", "INSERT INTO tblSets SELECT ScenarioName, 'R2', Item FROM tblSets", 2,
       "SELECT count(*) FROM tblSets", 5},
  };
  for (const auto& c : cases) {
    dao::TransactionGuard guard(*db);
    // No case expects -1, so a call that raises cannot pass for one that changed nothing, which is
    // 0.
    long long changed = -1;
    EXPECT_EQ(ErrorOf([&] { changed = db->Execute(c.sql, {}, ExecOption::NoFail); }), 0) << c.what;
    EXPECT_EQ(changed, c.changed) << c.what;
    EXPECT_EQ(db->Scalar(c.check).ToLong(), c.expected) << c.what;
    // With fail-on-error the same statement raises and changes nothing.
    guard.Rollback();
    const long long before = db->Scalar(c.check).ToLong();
    // The first guard's transaction has ended, so the second run needs its own guard to keep its
    // work out of the next case.
    dao::TransactionGuard second(*db);
    EXPECT_NE(ErrorOf([&] { db->Execute(c.sql); }), 0) << c.what;
    EXPECT_EQ(db->Scalar(c.check).ToLong(), before) << c.what;
  }
}

}  // namespace
