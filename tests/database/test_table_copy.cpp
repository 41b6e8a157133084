/*
 * Copies tables into the model database and makes a one-to-one relation there, then reads the
 * resulting definitions back to judge the outcome. The fixture opens the model first and the
 * template after it, so both hang on the same opened object: Template() gives the source side and
 * Db() the destination. Refused copies are judged by what is left in the destination, not by the
 * return value alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "database/model_database_test.h"
#include "database/open_model.h"
#include "database/table_copy.h"
#include "support/query_rows.h"

namespace {

using databasetest::FieldLayout;
using databasetest::kLibraryTemplate;

class TableCopy : public databasetest::ModelDatabaseTest {
 protected:
  TableCopy() : ModelDatabaseTest({.templateFile = kLibraryTemplate}) {}
  void SetUp() override {
    ModelDatabaseTest::SetUp();
    OpenModel();
    OpenTemplate(kLibraryTemplate);
  }
  // Dereferences without a check, so it can be used only once OpenTemplate() has run, as SetUp
  // sees to.
  dao::Database& Template() { return *Opened().TemplateDatabase; }
};

TEST_F(TableCopy, CopiesFieldsAndIndexesButNotRowsRelationsOrTheirIndexes) {
  ASSERT_TRUE(modDatabase::CopyDBTable(Template(), "tblSETS", Db(), "tblSetsCopy"));
  const dao::TableDef source = Template().GetTableDef("tblSETS");
  const dao::TableDef copy = Db().GetTableDef("tblSetsCopy");
  EXPECT_EQ(FieldLayout(copy), FieldLayout(source));
  std::vector<std::string> indexes;
  for (const dao::IndexDef& index : copy.indexes) indexes.push_back(index.name);
  // The whole list is compared, so an index taken over from a relation of the source would fail
  // here as an extra name.
  EXPECT_EQ(indexes, (std::vector<std::string>{"PrimaryKey", "Item"}));
  // Index names do not tell which fields they cover, so the key's fields are compared on their
  // own.
  EXPECT_EQ(copy.PrimaryKey()->fields, source.PrimaryKey()->fields);
  EXPECT_TRUE(copy.relations.empty());
  EXPECT_EQ(Scalar("SELECT count(*) FROM tblSetsCopy").ToLong(), 0);

  // Within one database, as the operator parameters are made.
  ASSERT_TRUE(modDatabase::CopyDBTable(Db(), "tblPARAMDATA", Db(), "tblParamDataCopy"));
  EXPECT_EQ(FieldLayout(Db().GetTableDef("tblParamDataCopy")), FieldLayout(Db().GetTableDef("tblPARAMDATA")));
}

TEST_F(TableCopy, ReportsWhetherTheTableIsThereWhole) {
  EXPECT_FALSE(modDatabase::CopyDBTable(Template(), "tblNoSuchTable", Db(), "tblNoSuchTable"));
  EXPECT_FALSE(Db().TableExists("tblNoSuchTable"));

  // A table of that name is left as it is.
  Exec({"INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES ('MYUNIT', 'mine')"});
  // Taken after the insert, so the MYUNIT row is part of what must survive.
  const auto before = databasetest::TableChecksums(Db());
  // True although nothing is copied: the result tells that a table of that name is there, not that
  // this call made it.
  EXPECT_TRUE(modDatabase::CopyDBTable(Template(), "tblSETS", Db(), "tblUNITS"));
  EXPECT_EQ(databasetest::TableChecksums(Db()), before);

  // An index that cannot be made leaves no table behind.
  Exec({"CREATE INDEX \"tblSetsCopy.Item\" ON tblRegions (Description)"});
  // Index names are shared by the whole database, and the one on tblRegions already holds the name
  // that the copy's Item index needs, table name and dot included.
  EXPECT_FALSE(modDatabase::CopyDBTable(Template(), "tblSETS", Db(), "tblSetsCopy"));
  EXPECT_FALSE(Db().TableExists("tblSetsCopy"));
}

TEST_F(TableCopy, RelatesOperatorParametersOneToOne) {
  const char* const name = "tblParamOperatorParamstblMapOperatorParamsToTIMESParams";
  // Dropped first, so that the relation found below must come from the call and not from the model
  // as it was set up.
  Db().DropRelation(name);
  std::string error;
  ASSERT_TRUE(modDatabase::CreateOneToOneRelationshipBetweenTables(
      Db(), "tblParamOperatorParams", "Parameter", "tblMapOperatorParamsToTIMESParams", "OperatorParameter", error));
  const auto relations = Db().Relations();
  const auto made =
      std::find_if(relations.begin(), relations.end(), [&](const dao::RelationDef& r) { return r.name == name; });
  // Stops the test before the iterator is dereferenced if no relation has the name, which is the
  // primary table's name followed by the foreign table's.
  ASSERT_NE(made, relations.end());
  EXPECT_EQ(made->primaryFields, std::vector<std::string>{"Parameter"});
  EXPECT_EQ(made->foreignFields, std::vector<std::string>{"OperatorParameter"});
  EXPECT_TRUE(made->oneToOne);
  EXPECT_EQ(made->onUpdate, dao::RelationAction::Cascade);
  EXPECT_EQ(made->onDelete, dao::RelationAction::Cascade);

  // The relation exists by now: asking for it again succeeds and leaves the error text empty.
  EXPECT_TRUE(modDatabase::CreateOneToOneRelationshipBetweenTables(
      Db(), "tblParamOperatorParams", "Parameter", "tblMapOperatorParamsToTIMESParams", "OperatorParameter", error));
  EXPECT_TRUE(error.empty());
  EXPECT_FALSE(modDatabase::CreateOneToOneRelationshipBetweenTables(Db(), "tblParamOperatorParams", "Parameter",
                                                                    "tblNoSuchTable", "OperatorParameter", error));
  EXPECT_EQ(error,
            "Error in modDatabase::CreateOneToOneRelationshipBetweenTables - Error No. 3078  The table does not "
            "exist. Please contact Veltrane!");
}

}  // namespace
