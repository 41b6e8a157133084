/*
 * Checks that SQL lists and lookups cope with awkward names: quotes, digits, letter case and NULL.
 * The fixture fills the handed model, opens it, then adjusts rows and adds a numbered table by
 * SQL. The lookups read that data back as typed values, the stamp test writes dates to it, and the
 * last test puts built lists into a real IN clause to count the rows they select.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/quoted_sql_list.h"
#include "database/scenario_lookups.h"
#include "database/sql_lookups.h"
#include "open_model.h"

namespace {

using dao::Value;

TEST(BuildQuotedSqlList, QuotesJoinsAndFillsAnEmptyList) {
  const std::vector<std::string> none;
  const std::vector<std::string> abc = {"A", "B", "C"};
  const std::vector<std::string> blankMember = {"A", ""};
  struct Case {
    const std::vector<std::string>& members;
    // Matters only for an empty list: A, B and C come out without the filler even when this is
    // set. The other flag puts a space after each comma.
    bool placeholder;
    bool blank;
    std::string expected;
  } cases[] = {
      {none, false, false, ""},
      {none, true, false, "'XXXXXXXXXXXXXXXXX'"},
      {abc, false, false, "'A','B','C'"},
      {abc, true, true, "'A', 'B', 'C'"},
      {blankMember, false, false, "'A',''"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ListUtils::BuildQuotedSqlList(c.members, c.placeholder, c.blank), c.expected) << c.expected;

  // The list is made of REG1 and REG2, not of r1 and r2.
  dao::KeyedCollection<std::string> regions;
  regions.Add("r1", "REG1");
  regions.Add("r2", "REG2");
  EXPECT_EQ(ListUtils::BuildQuotedSqlList(regions, false, true), "'REG1', 'REG2'");
}

class SqlLookups : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Region("REGION2")
        .Scenario("S1")
        .Scenario("1", "Named like a number")
        .Scenario("O'HARA", "Named with a quote");
    // The same item has a different description in each region, so the result shows which region's
    // row was read.
    model.Item("REGION1", "C", "ELC", 0, "Electricity").Item("REGION2", "C", "ELC", 0, "Power");
    OpenModel();
    // All dates are cleared before BASE gets its fixed one, so S1 and O'HARA start without a date
    // and a stamp on them can be recognised.
    Exec({"UPDATE tblScenarios SET Description = NULL WHERE ScenarioName = 'S1'",
          "UPDATE tblScenarios SET ModifyDate = NULL",
          "UPDATE tblScenarios SET ModifyDate = '2020-01-02 03:04:05' WHERE ScenarioName = 'BASE'",
          "CREATE TABLE tblNumbered (Id INTEGER PRIMARY KEY, Code VARCHAR(10) COLLATE NOCASE, Amount DOUBLE)",
          "INSERT INTO tblNumbered VALUES (1, 'ONE', 1.5), (2, '1', 2.5)"});
  }
};

TEST_F(SqlLookups, LookupValueReadsTheFirstMatchingRow) {
  // A NULL in a matching row comes back as Null, while no matching row gives an empty text, so a
  // caller can tell the two apart.
  struct Case {
    const char* table;
    const char* keyField;
    Value key;
    const char* returnField;
    Value expected;
  } cases[] = {
      {"tblScenarios", "ScenarioName", Value("BASE"), "Description", Value("Base scenario")},
      {"tblScenarios", "ScenarioName", Value("base"), "Description", Value("Base scenario")},  // keys ignore case
      {"tblScenarios", "ScenarioName", Value("S1"), "Description", Value::Null()},
      {"tblScenarios", "ScenarioName", Value("NOSUCH"), "Description", Value("")},
      {"tblScenarios", "ScenarioName", Value("O'HARA"), "Description", Value("Named with a quote")},
      {"tblScenarios", "ScenarioName", Value("1"), "Description", Value("Named like a number")},
      {"tblScenarios", "ScenarioName", Value("BASE"), "ModifyDate", Value(dao::DateTime{2020, 1, 2, 3, 4, 5})},
      {"tblNumbered", "Id", Value(2), "Amount", Value(2.5)},      // a number key compares as a number
      {"tblNumbered", "Code", Value("1"), "Amount", Value(2.5)},  // a text key that looks like a number
      {"tblNumbered", "Id", Value("1"), "Code", Value("ONE")},    // text against a number field
  };
  for (const Case& c : cases)
    EXPECT_EQ(basGlob::LookupValue(Db(), c.table, c.keyField, c.key, c.returnField), c.expected)
        << c.table << " " << dao::DebugText(c.key) << " " << c.returnField;
}

TEST_F(SqlLookups, LookupValueInRegionLimitsToTheRegion) {
  EXPECT_EQ(basGlob::LookupValueInRegion(Db(), "tblITEMS", "Item", Value("ELC"), "Description", "REGION2"),
            Value("Power"));
  EXPECT_EQ(basGlob::LookupValueInRegion(Db(), "tblITEMS", "Item", Value("ELC"), "Description", "REGION3"),
            Value(""));
  // An empty region lifts the limit, so the result must equal that of the plain lookup.
  EXPECT_EQ(basGlob::LookupValueInRegion(Db(), "tblITEMS", "Item", Value("ELC"), "Description", ""),
            basGlob::LookupValue(Db(), "tblITEMS", "Item", Value("ELC"), "Description"));
}

TEST_F(SqlLookups, LookupValueRaisesForAMissingTableOrField) {
  // Unlike a key that matches no row, a wrong table or field name is an error and not an empty
  // text.
  EXPECT_THROW(basGlob::LookupValue(Db(), "tblNoSuch", "Item", Value("X"), "Description"), dao::DbError);
  EXPECT_THROW(basGlob::LookupValue(Db(), "tblITEMS", "Item", Value("ELC"), "NoSuchField"), dao::DbError);
}

TEST_F(SqlLookups, StampScenarioModifiedSetsTheTimeOfTheNamedScenarioOnly) {
  const dao::DateTime before = dao::DateTime::Now();
  EXPECT_TRUE(basGlob::StampScenarioModified(Db(), "S1"));
  EXPECT_TRUE(basGlob::StampScenarioModified(Db(), "O'HARA"));
  EXPECT_GE(Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'S1'").ToDate(), before);
  EXPECT_FALSE(Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'O''HARA'").IsNull());
  // A scenario that was not named keeps the NULL from the setup, so the update did not spread to
  // other rows.
  EXPECT_TRUE(Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = '_DELETED'").IsNull());

  // Matching no row still counts as success. False stands for an error, raised first by the
  // trigger and then by the closed database, and the caller gets no exception.
  EXPECT_TRUE(basGlob::StampScenarioModified(Db(), "NOSUCH"));
  Exec({"CREATE TRIGGER refuse BEFORE UPDATE ON tblScenarios BEGIN SELECT RAISE(ABORT, 'refused'); END"});
  EXPECT_FALSE(basGlob::StampScenarioModified(Db(), "S1"));
  dao::Database& closed = Db();
  closed.Close();
  EXPECT_FALSE(basGlob::StampScenarioModified(closed, "S1"));
}

TEST_F(SqlLookups, LoadScenarioNamesListsAllButDeletedInNameOrder) {
  // The old entry must vanish: loading replaces the list and does not add to it. _DELETED is in
  // the table but must not be listed.
  TheModel().ScenarioNameList = {"STALE"};
  ListUtils::LoadScenarioNames(TheModel());
  EXPECT_EQ(TheModel().ScenarioNameList, (std::vector<std::string>{"1", "BASE", "O'HARA", "S1"}));

  Exec({"DELETE FROM tblScenarios WHERE ScenarioName NOT IN ('BASE', '_DELETED')"});
  ListUtils::LoadScenarioNames(TheModel());
  EXPECT_EQ(TheModel().ScenarioNameList, std::vector<std::string>{"BASE"});
}

TEST_F(SqlLookups, AQuotedListWithAnApostropheSelectsTheRightRows) {
  const std::vector<std::string> names = {"O'HARA", "S1"};
  // The apostrophe in O'HARA would end its literal early if the list did not escape it; a count of
  // 2 shows that both names arrived whole.
  const std::string sql =
      "SELECT COUNT(*) FROM tblScenarios WHERE ScenarioName IN (" + ListUtils::BuildQuotedSqlList(names) + ")";
  EXPECT_EQ(Scalar(sql).ToLong(), 2);
  // With no names the filler text stands between the brackets, and as no scenario bears that name
  // the count is 0.
  const std::string none = "SELECT COUNT(*) FROM tblScenarios WHERE ScenarioName IN (" +
                           ListUtils::BuildQuotedSqlList(std::vector<std::string>{}, true) + ")";
  EXPECT_EQ(Scalar(none).ToLong(), 0);
}

}  // namespace
