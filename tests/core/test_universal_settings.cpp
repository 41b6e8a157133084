/*
 * Checks the key and value settings kept in tblUniversal, which are read through a recordset held
 * open in the model and a cache beside it. The tests change rows behind that cache to see whether
 * a value came from memory or from the table. They also cover writes that refresh the cache, skip
 * it or fail, and reads from a separate database. Throughout, Null means a stored NULL and Empty
 * means that nothing was found.
 */
#include <gtest/gtest.h>

#include "database/universal_settings.h"
#include "open_model.h"
#include "support/temp_dir.h"

namespace {

using dao::Value;

const std::string kTooLong(256, 'x');  // the field holds 255 characters

class UniversalSettings : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    OpenModel();
    // Password holds NULL so that a stored Null can be told from an absent key.
    Exec({"INSERT INTO tblUniversal VALUES ('Password', NULL), ('Flag', 'True')"});
    // Reads through the model depend on this recordset; without it they give Empty, as a later
    // test shows.
    Model().Recordsets.Universal.emplace(Db().OpenTable("tblUniversal"));
  }
  database::OpenModel& Model() { return TheModel(); }
  // Reads the row with a query of its own, past the cache, so a test sees what was really written.
  Value Stored(const char* key) { return Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = ?", {Value(key)}); }
  // Changes a row behind the long-lived recordset, so that only a cached read still sees the old value.
  void ChangeBehind(const char* key, const char* value) {
    Db().Execute("UPDATE tblUniversal SET [Value] = ? WHERE [Key] = ?", {Value(value), Value(key)});
  }
};

TEST_F(UniversalSettings, ReadsAreCachedButAbsentKeysAreNot) {
  EXPECT_EQ(basGlob::GetTblUniversalValue(Model(), "dbvalue"), Value("6.9.22"));
  // The value was cached by a read of "dbvalue". Reading "DBVALUE" still gives 6.9.22 and not
  // 7.0.0, so the cache ignores letter case as the table does.
  ChangeBehind("DbValue", "7.0.0");
  EXPECT_EQ(basGlob::GetTblUniversalValue(Model(), "DBVALUE"), Value("6.9.22"));

  EXPECT_TRUE(basGlob::GetTblUniversalValue(Model(), "Password").IsNull());
  ChangeBehind("Password", "secret");
  EXPECT_TRUE(basGlob::GetTblUniversalValue(Model(), "Password").IsNull());  // a cached Null is returned as Null

  EXPECT_TRUE(basGlob::GetTblUniversalValue(Model(), "Absent").IsEmpty());
  // A key that was not found leaves no entry, so the next read looks for it again.
  EXPECT_FALSE(Model().TblUniversalCache.Contains("Absent"));
  EXPECT_TRUE(basGlob::GetTblUniversalValue(Model(), "Absent").IsEmpty());
}

TEST_F(UniversalSettings, WritesStoreTextAndRefreshTheCache) {
  // The result tells whether the key was already there, not whether the write worked: false for an
  // added key, true for an existing one.
  EXPECT_FALSE(basGlob::SetTblUniversalValue(prompt, Model(), "NewKey", Value(false)));  // added
  EXPECT_EQ(Stored("NewKey"), Value("False"));
  // The write has put the new text in the cache, so this later change to the row must stay unseen.
  ChangeBehind("NewKey", "changed");
  EXPECT_EQ(basGlob::GetTblUniversalValue(Model(), "NewKey"), Value("False"));  // from the cache

  EXPECT_TRUE(basGlob::SetTblUniversalValue(prompt, Model(), "Flag", Value(true)));  // edited
  // Numbers and Booleans are stored as text, here "12.5", and "flag" finds the row of "Flag". Null
  // is the exception: it is stored as NULL.
  EXPECT_TRUE(basGlob::SetTblUniversalValue(prompt, Model(), "flag", Value(12.5)));
  EXPECT_EQ(Stored("Flag"), Value("12.5"));
  EXPECT_TRUE(basGlob::SetTblUniversalValue(prompt, Model(), "Flag", Value::Null()));
  EXPECT_TRUE(Stored("Flag").IsNull());
  EXPECT_TRUE(basGlob::GetTblUniversalValue(Model(), "FLAG").IsNull());

  // The apostrophe must not upset the search for the key.
  EXPECT_FALSE(basGlob::SetTblUniversalValue(prompt, Model(), "It's", Value("quoted")));
  EXPECT_EQ(Stored("It's"), Value("quoted"));
}

TEST_F(UniversalSettings, LeavingTheCacheAloneKeepsTheEarlierValueInForce) {
  EXPECT_EQ(basGlob::GetTblUniversalValue(Model(), "DbValue"), Value("6.9.22"));
  // The last argument keeps the cache out of it: the table gets 6.9.23 while reads go on giving
  // 6.9.22.
  EXPECT_TRUE(basGlob::SetTblUniversalValue(prompt, Model(), "DbValue", Value("6.9.23"), true));
  EXPECT_EQ(Stored("DbValue"), Value("6.9.23"));
  EXPECT_EQ(basGlob::GetTblUniversalValue(Model(), "DbValue"), Value("6.9.22"));
}

TEST_F(UniversalSettings, AFailedWriteIsReportedAndLeavesTheCacheAsItWas) {
  EXPECT_EQ(basGlob::GetTblUniversalValue(Model(), "DbValue"), Value("6.9.22"));
  // Two writes will fail and each shows a message, so two answers are queued.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  const Value tooLong(kTooLong);
  // With 256 characters for a field of 255 both writes fail, yet the results still only say that
  // DbValue existed and Fresh did not.
  EXPECT_TRUE(basGlob::SetTblUniversalValue(prompt, Model(), "DbValue", tooLong));
  EXPECT_FALSE(basGlob::SetTblUniversalValue(prompt, Model(), "Fresh", tooLong));

  EXPECT_EQ(Stored("DbValue"), Value("6.9.22"));
  EXPECT_EQ(basGlob::GetTblUniversalValue(Model(), "DbValue"), Value("6.9.22"));
  // The failed addition left nothing behind, neither a row nor a cached value.
  EXPECT_TRUE(basGlob::GetTblUniversalValue(Model(), "Fresh").IsEmpty());
  ASSERT_EQ(prompt.Messages().size(), 2u);
  for (const auto& m : prompt.Messages()) {
    EXPECT_TRUE(m.text.starts_with("Unexpected error in basGlob::SetTblUniversalValue: 3163 ")) << m.text;
    EXPECT_TRUE(m.text.ends_with("\nPlease contact Veltrane!")) << m.text;
  }
  // The recordset is usable again after the failure.
  EXPECT_FALSE(basGlob::SetTblUniversalValue(prompt, Model(), "Later", Value("ok")));
  EXPECT_EQ(Stored("Later"), Value("ok"));
}

TEST_F(UniversalSettings, PutToTblUniversalWritesByQueryWithoutTouchingTheCache) {
  EXPECT_EQ(basGlob::GetTblUniversalValue(Model(), "DbValue"), Value("6.9.22"));
  // Here the result does mean success: true both for the edited DbValue and for the added O'Key.
  EXPECT_TRUE(basGlob::PutToTblUniversal(prompt, Db(), "DbValue", Value("6.9.30")));
  EXPECT_TRUE(basGlob::PutToTblUniversal(prompt, Db(), "O'Key", Value(true)));
  EXPECT_EQ(Stored("DbValue"), Value("6.9.30"));
  EXPECT_EQ(Stored("O'Key"), Value("True"));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblUniversal WHERE [Key] = 'O''Key'").ToLong(), 1);
  // The cache still holds the value read at the start, so code that uses this route must not
  // expect cached reads to follow.
  EXPECT_EQ(basGlob::GetTblUniversalValue(Model(), "DbValue"), Value("6.9.22"));

  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(basGlob::PutToTblUniversal(prompt, Db(), "DbValue", Value(kTooLong)));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_TRUE(prompt.Texts()[0].starts_with("basGlob::PutToTblUniversal - unexpected error 3163 "));
  EXPECT_TRUE(prompt.Texts()[0].ends_with("\nContact Veltrane!"));
}

TEST_F(UniversalSettings, WithoutTheLongLivedRecordsetReadsGiveEmpty) {
  // A recordset that is not open is no error to the reader; the answer is the same as for an
  // absent key.
  Model().Recordsets.Universal.reset();
  EXPECT_TRUE(basGlob::GetTblUniversalValue(Model(), "DbValue").IsEmpty());
}

TEST_F(UniversalSettings, ReadFromAnotherDatabase) {
  // Declared before the database, so it is destroyed after it and the folder outlasts the open
  // file.
  testsupport::TempDir dir;
  auto other = dao::Database::Create(dir.File("library.mdb"));
  other->Execute("CREATE TABLE tblUniversal ([Key] VARCHAR(50) COLLATE NOCASE PRIMARY KEY, [Value] VARCHAR(255))");
  other->Execute("INSERT INTO tblUniversal VALUES ('IsLibraryDatabase', 'True'), ('Empty', NULL)");
  EXPECT_EQ(basGlob::GetTblUniversalValueFromDatabase(*other, "islibrarydatabase"), Value("True"));
  EXPECT_TRUE(basGlob::GetTblUniversalValueFromDatabase(*other, "Empty").IsNull());
  EXPECT_TRUE(basGlob::GetTblUniversalValueFromDatabase(*other, "Absent").IsEmpty());
  EXPECT_TRUE(basGlob::GetTblUniversalValueFromDatabase(*other, "It's").IsEmpty());
  // Even a missing table gives Empty and no exception, so this can be asked of a database that has
  // no settings.
  other->Execute("DROP TABLE tblUniversal");
  EXPECT_TRUE(basGlob::GetTblUniversalValueFromDatabase(*other, "IsLibraryDatabase").IsEmpty());
}

TEST(IsTrueText, AcceptsTheTrueTextsOnly) {
  // Text is trimmed and compared whole, without regard to case: "  on " passes but "yesterday"
  // does not. The number -1 and the text "-1" are true, while the text "1" is not.
  struct Case {
    Value value;
    bool expected;
  } cases[] = {
      {Value("-1"), true},  {Value("Y"), true},          {Value("  on "), true}, {Value("TRUE"), true},
      {Value("yes"), true}, {Value("t"), true},          {Value(true), true},    {Value(-1), true},
      {Value("1"), false},  {Value("yesterday"), false}, {Value("no"), false},   {Value("false"), false},
      {Value(""), false},   {Value(false), false},       {Value(), false},       {Value::Null(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(basGlob::IsTrueText(c.value), c.expected) << dao::DebugText(c.value);
}

}  // namespace
