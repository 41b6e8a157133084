/*
 * Checks the schema queries that tell whether a table or field exists and how wide a field is. The
 * fixture opens the model before each test. A missing field is a plain false to FieldExists while
 * a missing table raises, but CurrentFieldSize turns both cases into a message and a width of 0.
 */
#include <gtest/gtest.h>

#include "database/schema_queries.h"
#include "open_model.h"

namespace {

class SchemaQueries : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    OpenModel();
  }
};

TEST_F(SchemaQueries, TablesAndFieldsAreFoundWhateverTheirLetterCase) {
  EXPECT_TRUE(basGlob::TableExists(Db(), "tblItems"));
  EXPECT_TRUE(basGlob::TableExists(Db(), "TBLITEMS"));
  EXPECT_FALSE(basGlob::TableExists(Db(), "tblItem"));

  EXPECT_TRUE(basGlob::FieldExists(Db(), "tblitems", "DESCRIPTION"));
  EXPECT_FALSE(basGlob::FieldExists(Db(), "tblITEMS", "Descr"));
  try {
    basGlob::FieldExists(Db(), "tblNoSuch", "Item");
    ADD_FAILURE() << "a missing table must raise";
  } catch (const dao::DbError& e) {
    EXPECT_EQ(e.Number(), dao::err::kTableNotFound);
  }
}

TEST_F(SchemaQueries, CurrentFieldSizeGivesTheWidthOrWarnsAndGivesZero) {
  EXPECT_EQ(basGlob::CurrentFieldSize(prompt, Db(), "tblItems", "item"), 16);
  EXPECT_EQ(basGlob::CurrentFieldSize(prompt, Db(), "tblITEMS", "Description"), 100);
  EXPECT_TRUE(prompt.Texts().empty());

  // Each failing call shows one message, so two answers are queued beforehand. Error 3265 belongs
  // to the missing field and 3078 to the missing table, in the order of the calls.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_EQ(basGlob::CurrentFieldSize(prompt, Db(), "tblITEMS", "NoSuch"), 0);
  EXPECT_EQ(basGlob::CurrentFieldSize(prompt, Db(), "tblNoSuch", "Item"), 0);
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_TRUE(prompt.Messages()[0].text.starts_with("Unexpected error in basGlob::CurrentFieldSize 3265 "));
  EXPECT_TRUE(prompt.Messages()[1].text.starts_with("Unexpected error in basGlob::CurrentFieldSize 3078 "));
  for (const auto& m : prompt.Messages()) {
    EXPECT_TRUE(m.text.ends_with(".\nPlease contact Veltrane!")) << m.text;
    EXPECT_EQ(m.icon, ui::Icon::Exclamation);
  }
}

}  // namespace
