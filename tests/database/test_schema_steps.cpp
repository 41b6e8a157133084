/*
 * Tests the single steps that bring a model's schema up to date: adding fields and indexes,
 * deleting tables and relations, and filling in system and case rows. Each test puts the open
 * model into a starting state with SQL or DAO calls, runs a step and inspects the result. A step
 * returns true when there was nothing to do and false when it failed, in which case it has shown a
 * message. Messages need an answer queued beforehand.
 */
#include <gtest/gtest.h>

#include "database/cases_restructure.h"
#include "database/model_database_test.h"
#include "database/older_model.h"
#include "database/relationships.h"
#include "database/schema_steps.h"
#include "database/system_rows.h"
#include "support/query_rows.h"

namespace {

using databasetest::FieldLayout;
using databasetest::TableChecksums;
using testsupport::QueryColumn;
using testsupport::QueryRows;

class SchemaSteps : public databasetest::ModelDatabaseTest {
 protected:
  // The base class has to be set up before the model is opened; after this Db() can be used in the
  // test bodies.
  void SetUp() override {
    ModelDatabaseTest::SetUp();
    OpenModel();
  }
};

TEST_F(SchemaSteps, FieldsAreAddedOnlyWhenMissing) {
  // With a row in the table, the values that new fields take in existing rows can be checked too.
  Exec({"INSERT INTO tblCases (CaseName, ModelDesc) VALUES ('C1', 'Standard TIMES')"});
  const auto casesBefore = FieldLayout(Db().GetTableDef("tblCases"));

  // A field of that name stays as it is, whatever its type.
  EXPECT_TRUE(modDatabase::AddNewTextFieldToTable(prompt, Db(), "tblCases", "status", 4, false, true));
  EXPECT_TRUE(modDatabase::AddNewBooleanYesNoFieldToTable(prompt, Db(), "tblCases", "ModelName", true, false));
  EXPECT_EQ(FieldLayout(Db().GetTableDef("tblCases")), casesBefore);

  EXPECT_TRUE(modDatabase::AddNewTextFieldToTable(prompt, Db(), "tblCases", "Remark", 4, false, false));
  EXPECT_TRUE(modDatabase::AddNewBooleanYesNoFieldToTable(prompt, Db(), "tblCases", "Checked", true, false));
  const auto layout = FieldLayout(Db().GetTableDef("tblCases"));
  // New fields go to the end in the order of the calls, so Remark is last but one.
  EXPECT_EQ(layout[layout.size() - 2], "Remark type 0 size 4 no-zero-length");
  // Finding the text at position 0 is a test for a prefix; what follows the type is left open.
  EXPECT_EQ(layout.back().rfind("Checked type 5", 0), 0u);
  // In the existing row the new text field is null and the new yes/no field is 0.
  EXPECT_EQ(QueryRows(Db(), "SELECT Remark, Checked FROM tblCases"),
            (std::vector<testsupport::TextRow>{{"<null>", "0"}}));
  EXPECT_TRUE(prompt.Messages().empty());
}

// An index counts as present by its name alone. The two-field index made here under the name Item
// must survive, although the step would index a single field.
TEST_F(SchemaSteps, AnIndexNamedLikeTheFieldIsKept) {
  Db().DropIndex("tblSETS", "Item");
  Db().CreateIndex("tblSETS", {"Item", {"Item", "Region"}});
  EXPECT_TRUE(modDatabase::AddIndexToField(prompt, Db(), "tblSETS", "Item"));
  EXPECT_EQ(Db().GetTableDef("tblSETS").Index("Item")->fields, (std::vector<std::string>{"Item", "Region"}));

  EXPECT_TRUE(modDatabase::AddIndexToField(prompt, Db(), "tblSETS", "GroupFlags"));
  // Kept in a variable because the index pointer taken next points into it.
  const dao::TableDef sets = Db().GetTableDef("tblSETS");
  const dao::IndexDef* made = sets.Index("GroupFlags");
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->unique);
  EXPECT_EQ(made->fields, std::vector<std::string>{"GroupFlags"});
}

// Three failing calls, three queued answers and three messages, read in the order of the calls.
TEST_F(SchemaSteps, AFailingStepTellsWhatWentWrong) {
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_FALSE(modDatabase::AddNewTextFieldToTable(prompt, Db(), "tblNoSuchTable", "Remark", 4, false, true));
  EXPECT_FALSE(modDatabase::AddIndexToField(prompt, Db(), "tblSETS", "NoSuchField"));
  EXPECT_FALSE(modDatabase::AddNewBooleanYesNoFieldToTable(prompt, Db(), "tblNoSuchTable", "Checked", true, false));
  ASSERT_EQ(prompt.Messages().size(), 3u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Error in modDatabase::AddNewTextFieldToTable: 3078 The table does not exist.. Contact Veltrane!");
  // 3265 is the DAO number for an item not found in a collection, here the field; 3078 stands for
  // a missing table.
  EXPECT_EQ(prompt.Messages()[1].text.rfind("Error in modDatabase::AddIndexToField: 3265 ", 0), 0u);
  EXPECT_EQ(prompt.Messages()[2].text.rfind("Error in modDatabase::AddNewBooleanYesNoFieldToTable: 3078 ", 0), 0u);
}

TEST_F(SchemaSteps, TablesAndRelationsFromThemAreDeleted) {
  databasetest::MakeOlder(Db());
  EXPECT_TRUE(modDatabase::DeleteTable(prompt, Db(), "tblModelVariants"));
  EXPECT_FALSE(Db().TableExists("tblModelVariants"));
  EXPECT_TRUE(Db().TableExists("tblCases"));
  // Deleting a table that is already gone counts as success, so the step can be repeated.
  EXPECT_TRUE(modDatabase::DeleteTable(prompt, Db(), "tblModelVariants"));

  // Only the relations that start from the table go.
  Exec({"CREATE TABLE tblSetNotes (Component VARCHAR(1), [Group] VARCHAR(20))"});
  // One relation leads from tblGROUPS and the next one to it; just the first may go. Both are made
  // without a name and get one from their two tables, such as tblCOMPONENTStblGROUPS.
  Db().CreateRelation({"", "tblGROUPS", "tblSetNotes", {"Group", "Component"}, {"Group", "Component"}});
  Db().CreateRelation({"", "tblCOMPONENTS", "tblGROUPS", {"Component"}, {"Component"}});
  // The table name is written in different case here and must still match.
  EXPECT_TRUE(modDatabase::DeleteRelationshipsFrom(prompt, Db(), "tblGroups"));
  std::vector<std::string> fromOrToGroups;
  for (const dao::RelationDef& relation : Db().Relations())
    if (relation.primaryTable == "tblGROUPS" || relation.foreignTable == "tblGROUPS")
      fromOrToGroups.push_back(relation.name);
  EXPECT_EQ(fromOrToGroups, std::vector<std::string>{"tblCOMPONENTStblGROUPS"});
}

TEST_F(SchemaSteps, CaseDefaultsAreAddedWithoutChangingTheOnesThere) {
  // Clears the defaults and puts back one, with its key in lower case, to see whether it is
  // recognised as DefaultModelName.
  Exec({"DELETE FROM tblUniversal WHERE [Key] LIKE 'Default*'",
        "INSERT INTO tblUniversal VALUES ('defaultmodelname', 'MYMODEL')"});
  EXPECT_TRUE(modDatabase::AddNewRowsToTblUniversal(prompt, Db()));
  EXPECT_EQ(QueryColumn(Db(), "SELECT [Value] FROM tblUniversal WHERE [Key] = 'DefaultModelName'"),
            std::vector<std::string>{"MYMODEL"});
  // The nine include the row put in above, so eight were added and no second model name.
  EXPECT_EQ(Scalar("SELECT count(*) FROM tblUniversal WHERE [Key] LIKE 'Default*'").ToLong(), 9);
}

// The restructuring needs both old flags; with CollapseFlag gone the step must leave the data
// alone and still report success.
TEST_F(SchemaSteps, CasesWithOnlyOneOfTheOldFlagsAreNotRestructured) {
  databasetest::MakeOlder(Db());
  Db().DeleteField("tblCases", "CollapseFlag");
  Exec({"INSERT INTO tblCases (CaseName, LumpyInvestFlag) VALUES ('C1', 1)"});
  const auto before = TableChecksums(Db());
  // Starts as true so that the false seen below must have been set by the step.
  bool restructured = true;
  EXPECT_TRUE(modDatabase::RestructureTblCases1(prompt, Db(), restructured));
  EXPECT_FALSE(restructured);
  EXPECT_EQ(TableChecksums(Db()), before);
}

// The model name is matched by exact case: "dsc" is unknown and becomes TIMES, while "DSC" is
// kept. Both cases have their description replaced to suit the model.
TEST_F(SchemaSteps, ACaseOfAnUnknownModelIsResetToTheStandardModel) {
  Exec({"INSERT INTO tblCases (CaseName, ModelName, ModelDesc) VALUES ('C1', 'dsc', 'x'), ('C2', 'DSC', 'x')"});
  // One answer for one message: C2 must not raise any.
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(modDatabase::QuickUpdateFieldsInTblCases(prompt, Db()));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "Unknown ModelName for Case C1 - resetting ModelName to 'TIMES'.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  EXPECT_EQ(QueryRows(Db(),
                      "SELECT CaseName, ModelName, ModelDesc, ObjSetting, DiscountSetting FROM tblCases "
                      "ORDER BY CaseName"),
            (std::vector<testsupport::TextRow>{{"C1", "TIMES", "Standard TIMES", "AUTO", "0"},
                                               {"C2", "DSC", "DiscreteInvest", "AUTO", "0"}}));
}

}  // namespace
