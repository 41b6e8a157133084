/*
 * Runs the widening of scenario- and case-name columns on a filled library model and compares the
 * database before and after. A successful run may change column sizes but no row or relation; a
 * run that fails in either of its two passes must leave definitions and rows as they were. Dialog
 * answers are queued before the call, and the messages, busy depth and progress labels are checked
 * after it. The same checks cover an existing database and a newly created one, which differ in
 * what the user is told.
 */
#include <gtest/gtest.h>

#include "database/model_database_test.h"
#include "database/name_widening.h"
#include "support/query_rows.h"

namespace {

using databasetest::RelationTexts;
using databasetest::RowChecksums;
using databasetest::TableChecksums;
using testsupport::QueryColumn;
using testsupport::QueryRows;

// "table.field size" of every scenario- and case-name column of the database.
std::vector<std::string> NameColumnSizes(dao::Database& db) {
  return QueryColumn(
      db,
      "SELECT m.name || '.' || p.name || ' ' || p.type FROM sqlite_master m, pragma_table_info(m.name) p "
      "WHERE m.type = 'table' AND p.name IN ('ScenarioName', 'CaseName', 'ScenarioOrCaseName') "
      "ORDER BY 1");
}

// A library-region model with a 12-character scenario and case, rows in every kind of table that
// holds their names, and the comment relations in place.
class NameWidening : public databasetest::ModelDatabaseTest {
 protected:
  NameWidening() : ModelDatabaseTest({.templateFile = databasetest::kLibraryTemplate}) {}

  void SetUp() override {
    ModelDatabaseTest::SetUp();
    // Both names fill the old limit of 12 characters exactly, so a column that lost even one
    // character of width or content would matter to these rows.
    model.Scenario("SCENARIO_12C")
        .Item("REGION1", "E", "ELC", 1, "Electricity", "SCENARIO_12C")
        .TimeSeries({.parameter = "COM_PROJ", .items = {"-", "ELC"}, .scenario = "SCENARIO_12C"}, {1, 2, 3})
        .TimeIndependent({.parameter = "G_DYEAR", .items = {}, .scenario = "SCENARIO_12C"}, 2005);
    // Order counts: the scenario and the case are there before the rows that refer to them, such
    // as those of tblCasesScenarios, which names both.
    const char* const rows[] = {
        "INSERT INTO tblItemsComments VALUES ('SCENARIO_12C', 'REGION1', 'ELC', 'a comment')",
        "INSERT INTO tblCases (CaseName, ModelDesc) VALUES ('CASE_NAME_12', 'Standard TIMES')",
        "INSERT INTO tblCasesScenarios (CaseName, ScenarioName, ScenarioOrder) VALUES ('CASE_NAME_12', 'SCENARIO_12C', "
        "1)",
        "INSERT INTO tblTIDRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, "
        "Value) VALUES ('CASE_NAME_12', 'VAR_CAP', 'REGION1', '-', 'ELC', '-', '-', '-', '-', '-', 1.5)",
        "INSERT INTO tblTradeProcessAttributes (ScenarioName, TradeProcessItem) VALUES ('SCENARIO_12C', 'TRD')",
        "INSERT INTO tblBatchesCases (BatchName, CaseName, CaseOrder) VALUES ('B1', 'CASE_NAME_12', 1)",
    };
    for (const char* sql : rows) model.Db().Execute(sql);
  }

  bool Widen(int length, bool newDatabase = false) {
    // Progress texts are collected in call order, so a test can check the first and the last.
    return modDatabase::IncreaseScenarioAndCaseNameLength(
        prompt, model.Db(), length, [this](const std::string& text) { labels.push_back(text); }, newDatabase);
  }

  std::vector<std::string> labels;
};

TEST_F(NameWidening, WidensEveryNameColumnAndKeepsRowsAndRelations) {
  dao::Database& db = model.Db();
  const auto rowsBefore = RowChecksums(db);
  const auto relationsBefore = RelationTexts(db);
  // One answer is queued, matching the single message checked at the end.
  prompt.Press(ui::Answer::OK);

  ASSERT_TRUE(Widen(16));

  // The expected list is built from the columns found, so a new table with a name column is
  // checked without a change here. "tblCases.CaseName VARCHAR(16)" is cut at its space and given
  // the required size again; had it stayed at 12, the two lists would differ.
  // tblDefaultMilestoneYears is the one table that must keep 12.
  std::vector<std::string> expected;
  for (const std::string& column : NameColumnSizes(db))
    expected.push_back(column.substr(0, column.find(' ')) +
                       (column.starts_with("tblDefaultMilestoneYears.") ? " VARCHAR(12)" : " VARCHAR(16)"));
  EXPECT_EQ(NameColumnSizes(db), expected);
  // Only rows are compared, because the table definitions are meant to change.
  EXPECT_EQ(RowChecksums(db), rowsBefore);
  EXPECT_EQ(RelationTexts(db), relationsBefore);

  // The relations still carry a rename of a scenario and a case of the new length.
  db.Execute("UPDATE tblScenarios SET ScenarioName = 'SIXTEEN_CHARS_16' WHERE ScenarioName = 'SCENARIO_12C'");
  db.Execute("UPDATE tblCases SET CaseName = 'CASE_OF_16_CHAR' WHERE CaseName = 'CASE_NAME_12'");
  EXPECT_EQ(QueryColumn(db, "SELECT ScenarioName FROM tblItemsComments"), std::vector<std::string>{"SIXTEEN_CHARS_16"});
  // This row hangs on both parents, so it has to follow both renames.
  EXPECT_EQ(QueryRows(db, "SELECT CaseName, ScenarioName FROM tblCasesScenarios"),
            (std::vector<testsupport::TextRow>{{"CASE_OF_16_CHAR", "SIXTEEN_CHARS_16"}}));
  // DISTINCT with one expected value shows that no row of the series was left with the old name.
  EXPECT_EQ(QueryColumn(db, "SELECT DISTINCT ScenarioName FROM tblTDATA WHERE Parameter = 'COM_PROJ'"),
            std::vector<std::string>{"SIXTEEN_CHARS_16"});
  EXPECT_EQ(QueryColumn(db, "SELECT CaseName FROM tblTIDRESULTS"), std::vector<std::string>{"CASE_OF_16_CHAR"});

  EXPECT_EQ(prompt.BusyDepth(), 0);
  // The scenario pass comes first, which matters to the rollback test: a failure in the case pass
  // finds scenario columns already widened.
  EXPECT_EQ(labels.front(), "Increasing MaxLen for ScenarioName in table tblSETS...");
  EXPECT_EQ(labels.back(), "This ZORVEL database now has Scenario and Case Name MaxLen of 16.");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Database updated Scenario and Case Name MaxLen increased");
  EXPECT_EQ(prompt.Messages()[0].text,
            "This ZORVEL database now has Scenario and Case Name MaxLen of 16.\n\n"
            "Please wait while the database is closed and then re-opened to make these facilities available.");
}

TEST_F(NameWidening, KeepsEveryRelationFromTheScenariosHoweverManyThereAre) {
  dao::Database& db = model.Db();
  for (int n = 1; n <= 16; ++n) {
    const std::string table = "tblScenarioNotes" + std::to_string(n);
    db.Execute("CREATE TABLE " + table + " (ScenarioName VARCHAR(12) COLLATE NOCASE, Note VARCHAR(20))");
    // Odd tables get Cascade and even ones Restrict as their first rule. The relation texts
    // include the rules, so a relation remade with the wrong one is noticed as well as a lost one.
    db.CreateRelation({"",
                       "tblScenarios",
                       table,
                       {"ScenarioName"},
                       {"ScenarioName"},
                       n % 2 ? dao::RelationAction::Cascade : dao::RelationAction::Restrict,
                       dao::RelationAction::Restrict});
  }
  db.Execute("CREATE TABLE tblLinkedNotes (ScenarioName VARCHAR(12) COLLATE NOCASE)");
  // A relation from the scenarios does not by itself get a table widened: this column must still
  // be 12 at the end, with its relation intact.
  db.CreateRelation({"TechnologyLibraryNotes", "tblScenarios", "tblLinkedNotes", {"ScenarioName"}, {"ScenarioName"}});
  const auto relationsBefore = RelationTexts(db);

  // No answer is queued, since a successful run on a new database shows no message.
  ASSERT_TRUE(Widen(16, true));
  EXPECT_EQ(RelationTexts(db), relationsBefore);
  EXPECT_EQ(db.FieldSize("tblScenarioNotes16", "ScenarioName"), 16);
  EXPECT_EQ(db.FieldSize("tblLinkedNotes", "ScenarioName"), 12);
  EXPECT_TRUE(prompt.Messages().empty());
}

// One failing run: the table to drop, the pass whose name the error must carry, and whether the
// database counts as new.
struct MissingTable {
  const char* table;
  const char* pass;
  bool newDatabase;
};

class NameWideningWithoutATable : public NameWidening, public ::testing::WithParamInterface<MissingTable> {};

TEST_P(NameWideningWithoutATable, RollsBothPassesBack) {
  dao::Database& db = model.Db();
  db.DropTable(GetParam().table);
  // Taken after the drop, so the missing table is part of the starting state. These checksums
  // cover definitions too, so a column left at 16 would show up.
  const auto before = TableChecksums(db);
  prompt.Press(ui::Answer::OK);

  EXPECT_FALSE(Widen(16, GetParam().newDatabase));
  EXPECT_EQ(TableChecksums(db), before);
  EXPECT_EQ(prompt.BusyDepth(), 0);

  const std::string error =
      "Unexpected error in modDatabase::" + std::string(GetParam().pass) + ": 3078  The table does not exist.";
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  // For a new database the message says that it stays usable with names of 12; for an existing one
  // it reports an abnormal exit, and the last label says that nothing changed.
  if (GetParam().newDatabase) {
    EXPECT_EQ(prompt.Messages()[0].text,
              "Unexpected error creating the New Database in modDatabase::IncreaseScenarioAndCaseNameLength - " +
                  error +
                  "\nThe New Database should be usable but will have Scenario and Case Name Maximum Length of 12."
                  "\nPlease contact Veltrane!");
  } else {
    EXPECT_EQ(prompt.Messages()[0].text, "Abnormal exit from modDatabase::IncreaseScenarioAndCaseNameLength - " +
                                             error + " Please contact Veltrane!");
    EXPECT_EQ(labels.back(),
              "Abnormal exit from IncreaseScenarioAndCaseNameLength - Scenario and Case Name MaxLen are unchanged.");
  }
}

// The first two cases fail in the scenario pass and in the case pass, the third in the scenario
// pass of a new database. The table name becomes the test name, which GoogleTest requires to be
// unique, so a second case for the same table needs another naming.
INSTANTIATE_TEST_SUITE_P(AlwaysWidenedTables, NameWideningWithoutATable,
                         ::testing::Values(MissingTable{"tblTDataENV_ENTSummaryOutputTemp",
                                                        "IncreaseScenarioNameMaxLen", false},
                                           MissingTable{"tblTResultsTemp", "IncreaseCaseNameMaxLen", false},
                                           MissingTable{"tblInputCommoditiesTemp", "IncreaseScenarioNameMaxLen", true}),
                         [](const auto& info) { return std::string(info.param.table); });

}  // namespace
