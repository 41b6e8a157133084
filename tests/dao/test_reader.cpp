/*
 * Checks reading a query row by row through the reader that OpenReader returns. Next moves to a
 * row and tells whether there is one, and the getters then read that row by index or by field
 * name. Reading before the first Next raises kNoCurrentRecord, and Next keeps answering false once
 * the rows are used up. One reader can run again with other bound values, and errors surface
 * either when it is opened or when it steps.
 */
#include <gtest/gtest.h>

#include "dao_test_db.h"

using dao::Value;
using daotest::ErrorOf;

namespace {

class Reader : public daotest::NewDbTest {};

TEST_F(Reader, StreamsRowsWithTypedFields) {
  db_->Execute("CREATE TABLE tblCases (CaseName VARCHAR(12) COLLATE NOCASE, Done BOOLEAN, Created DATETIME, "
               "Value DOUBLE, Status SMALLINT);"
               "INSERT INTO tblCases VALUES ('C1', 1, '2024-01-02 03:04:05', 1.5, 2), ('C2', 0, NULL, NULL, 3)");
  auto r = db_->OpenReader("SELECT * FROM tblCases WHERE Status >= ? ORDER BY CaseName", {2});
  EXPECT_EQ(r.FieldCount(), 5);
  // Names match without letter case. FieldIndex answers -1 for an unknown name, while Get raises
  // kItemNotFound for it.
  EXPECT_EQ(r.FieldIndex("VALUE"), 3);
  EXPECT_EQ(r.FieldIndex("nope"), -1);
  EXPECT_EQ(ErrorOf([&] { r.Get(0); }), dao::err::kNoCurrentRecord);
  ASSERT_TRUE(r.Next());
  EXPECT_EQ(r.Get("casename"), Value("C1"));
  EXPECT_EQ(r.Get("Done"), Value(true));
  EXPECT_EQ(r.Get("Created"), Value(dao::DateTime{2024, 1, 2, 3, 4, 5}));
  EXPECT_EQ(r.GetDouble(3), 1.5);
  EXPECT_EQ(r.GetLong(4), 2);
  EXPECT_EQ(r.GetText(0), "C1");
  ASSERT_TRUE(r.Next());
  EXPECT_TRUE(r.IsNull(2));
  EXPECT_TRUE(r.Get("Value").IsNull());
  EXPECT_EQ(r.Get("Done"), Value(false));
  EXPECT_EQ(ErrorOf([&] { r.Get("nope"); }), dao::err::kItemNotFound);
  EXPECT_FALSE(r.Next());
  EXPECT_FALSE(r.Next());
  // The finished reader holds no active statement: the table can be dropped while it lives.
  db_->Execute("DROP TABLE tblCases");
}

// A rerun starts before the first row with only the new values bound, whether the run before was
// read to its end or left on a row.
TEST_F(Reader, RunsAgainWithOtherValues) {
  db_->Execute("CREATE TABLE tblCases (CaseName VARCHAR(12), Status SMALLINT);"
               "INSERT INTO tblCases VALUES ('C1', 1), ('C2', 2), ('C3', 3)");
  auto r = db_->OpenReader("SELECT CaseName FROM tblCases WHERE Status >= ? OR CaseName = ? ORDER BY CaseName", {3, "C1"});
  const auto names = [&r] {
    std::string read;
    while (r.Next()) read += std::string(r.GetText(0)) + " ";
    return read;
  };
  EXPECT_EQ(names(), "C1 C3 ");
  // One value for two parameters leaves the second NULL, and CaseName = NULL selects nothing. Were
  // 'C1' still bound from the first run, the first row would be C1 and not C2.
  r.Rerun({2});
  ASSERT_TRUE(r.Next());
  EXPECT_EQ(r.GetText(0), "C2");
  r.Rerun({1, "C1"});
  EXPECT_EQ(names(), "C1 C2 C3 ");
  r.Rerun({3});
  EXPECT_EQ(ErrorOf([&] { r.Get(0); }), dao::err::kNoCurrentRecord);
  EXPECT_EQ(names(), "C3 ");
  db_->Execute("DROP TABLE tblCases");
}

TEST_F(Reader, ErrorsCarryTheEngineNumbers) {
  EXPECT_EQ(ErrorOf([&] { db_->OpenReader("SELECT * FROM tblMissing"); }), dao::err::kTableNotFound);
  // Opening succeeds: the bad conversion raises only when Next evaluates it.
  auto r = db_->OpenReader("SELECT CLNG('x')");
  EXPECT_NE(ErrorOf([&] { r.Next(); }), 0);
}

}  // namespace
