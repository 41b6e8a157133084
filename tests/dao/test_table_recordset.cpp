/*
 * Checks recordsets opened directly on a table: seeking by key, walking in index order, editing
 * through a buffer, and the error raised for each misuse. Each test builds its own tables in the
 * fixture's database, moves a recordset to a row and then compares what it reads with the expected
 * row or with a separate SQL query. The steps within a test build on each other, since the current
 * row left by one step is the starting point of the next.
 */
#include <gtest/gtest.h>

#include "dao_test_db.h"

using dao::Value;
using daotest::ErrorOf;

namespace {

// A table whose primary key has `keyCount` text fields k1 .. kN, the last of which holds ITEM0 ..
// ITEM9 (every other key field "R1"), with v = the item's number.
void MakeKeyedTable(dao::Database& db, const std::string& name, int keyCount) {
  std::string columns, key;
  for (int i = 1; i <= keyCount; ++i) {
    const std::string k = "k" + std::to_string(i);
    columns += k + " VARCHAR(16) COLLATE NOCASE NOT NULL CHECK(length(" + k + ") <= 16), ";
    key += (i > 1 ? ", " : "") + k;
  }
  db.Execute("CREATE TABLE " + name + " (" + columns + "v DOUBLE, PRIMARY KEY (" + key + "))");
  // Rows go in from 9 down to 0, so reading them in ascending order can only come from the index,
  // not from the order of insertion.
  for (int r = 9; r >= 0; --r) {
    // A row is keyCount - 1 times "R1", then the item, then v. With one key field the leading part
    // is empty.
    dao::Params row(static_cast<size_t>(keyCount - 1), Value("R1"));
    row.push_back(Value("ITEM" + std::to_string(r)));
    row.push_back(Value(r));
    std::string marks;
    for (size_t i = 0; i < row.size(); ++i) marks += i ? ",?" : "?";
    db.Execute("INSERT INTO " + name + " VALUES (" + marks + ")", row);
  }
}

// The default for the leading fields is "r1" while the table holds "R1", so each Seek with it also
// relies on keys ignoring case.
dao::Params Key(int keyCount, const std::string& last, const std::string& other = "r1") {
  dao::Params key(static_cast<size_t>(keyCount - 1), Value(other));
  key.push_back(Value(last));
  return key;
}

class TableRecordset : public daotest::NewDbTest {};

TEST_F(TableRecordset, SeekOnOneToTenKeyFields) {
  for (int keyCount : {1, 2, 5, 10}) {
    SCOPED_TRACE("keys: " + std::to_string(keyCount));
    const std::string table = "t" + std::to_string(keyCount);
    MakeKeyedTable(*db_, table, keyCount);
    auto rs = db_->OpenTable(table);
    // ITEM45 is not stored and sorts between ITEM4 and ITEM5, so >= lands on 5 and <= on 4. For <
    // and <= the row nearest below the key is wanted, not the first row of the table: < ITEM4
    // gives 3. "A" sorts before every item, so >= finds 0.
    struct Case {
      const char* op;
      const char* item;
      double expected;  // -1: no match
    } cases[] = {
        {"=", "item4", 4}, {"=", "ITEM45", -1}, {">=", "item45", 5}, {">", "ITEM4", 5}, {"<", "ITEM4", 3},
        {"<=", "ITEM45", 4}, {"<=", "ITEM4", 4}, {">", "ITEM9", -1}, {"<", "ITEM0", -1}, {">=", "A", 0},
    };
    for (const auto& c : cases) {
      rs.Seek(c.op, Key(keyCount, c.item));
      EXPECT_EQ(rs.NoMatch(), c.expected < 0) << c.op << " " << c.item;
      if (c.expected >= 0) {
        EXPECT_EQ(rs.Get("V").ToDouble(), c.expected) << c.op << " " << c.item;
      }
    }
    // After a failed Seek there is no current row.
    rs.Seek("=", Key(keyCount, "NONE"));
    EXPECT_EQ(ErrorOf([&] { rs.Get("v"); }), dao::err::kNoCurrentRecord);
    if (keyCount > 1) {
      rs.Seek("=", {Value("R1")});  // a leading part of the key: the first row in index order
      ASSERT_FALSE(rs.NoMatch());
      EXPECT_EQ(rs.Get("v").ToDouble(), 0);
      // With only a leading part of the key, <= goes to the last row that shares it, here ITEM9.
      rs.Seek("<=", {Value("r1")});
      EXPECT_EQ(rs.Get("v").ToDouble(), 9);
      rs.Seek("=", {Value("R2")});
      EXPECT_TRUE(rs.NoMatch());
      // ITEM3 exists only under R1, so a match on the last field alone is not enough.
      rs.Seek("=", Key(keyCount, "ITEM3", "R2"));
      EXPECT_TRUE(rs.NoMatch());
    }
    // One value more than the index has fields is an error, unlike too few.
    std::vector<Value> tooMany(static_cast<size_t>(keyCount) + 1, Value("x"));
    EXPECT_EQ(ErrorOf([&] { rs.Seek("=", tooMany); }), dao::err::kInvalidArgument);
    EXPECT_EQ(ErrorOf([&] { rs.Seek("==", Key(keyCount, "x")); }), dao::err::kInvalidArgument);
  }
}

TEST_F(TableRecordset, WalksInIndexOrderFromTheSoughtRow) {
  // The index is stored under a name with the table in front, yet SetIndex below finds it as plain
  // "Description".
  db_->Execute("CREATE TABLE tblItems (Region VARCHAR(16) COLLATE NOCASE, Item VARCHAR(16) COLLATE NOCASE, "
               "Description VARCHAR(40) COLLATE NOCASE, PRIMARY KEY (Region, Item));"
               "CREATE INDEX \"tblItems.Description\" ON tblItems (Description)");
  for (const char* row : {"R2|b|3", "r1|C|2", "R1|a|4", "R2|A|1"}) {
    // Each text is cut at fixed places: two characters of region, one of item, and the description
    // from position 5.
    const std::string s(row);
    db_->Execute("INSERT INTO tblItems VALUES (?, ?, ?)", {s.substr(0, 2), s.substr(3, 1), s.substr(5)});
  }
  auto rs = db_->OpenTable("TBLITEMS");
  std::string walk;
  for (; !rs.Eof(); rs.MoveNext()) walk += rs.Get("Region").ToText() + rs.Get("item").ToText() + " ";
  EXPECT_EQ(walk, "R1a r1C R2A R2b ");
  // Walking off the end sets Eof but not Bof, and one more step forward is an error.
  EXPECT_FALSE(rs.Bof());
  EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), dao::err::kNoCurrentRecord);

  // The first R2 row is R2A, so one step back crosses into the other region and reaches r1C.
  rs.Seek("=", {Value("r2")});
  rs.MovePrevious();
  EXPECT_EQ(rs.Get("Item"), Value("C"));
  rs.MoveLast();
  EXPECT_EQ(rs.Get("Item"), Value("b"));

  // By description the row after "2" is "3". In primary key order the row after r1C would be R2A
  // with "1", so this shows that the walk follows the chosen index.
  rs.SetIndex("Description");
  rs.Seek(">=", {Value("2")});
  rs.MoveNext();
  EXPECT_EQ(rs.Get("Description"), Value("3"));
  EXPECT_EQ(ErrorOf([&] { rs.SetIndex("NoSuchIndex"); }), dao::err::kItemNotFound);
  EXPECT_EQ(ErrorOf([&] { db_->OpenTable("tblMissing"); }), dao::err::kTableNotFound);
}

TEST_F(TableRecordset, EditAddNewAndDelete) {
  MakeKeyedTable(*db_, "t", 2);
  auto rs = db_->OpenTable("t");
  rs.Seek("=", Key(2, "ITEM5"));
  rs.Edit();
  rs.Set("v", Value("55"));
  rs.Set("k2", Value("ITEM55"));
  EXPECT_EQ(rs.Get("v"), Value(55.0));  // the edit buffer is read back before Update
  rs.Update();
  EXPECT_EQ(rs.Get("k2"), Value("ITEM55"));  // the edited row stays current
  // ITEM55 sorts between ITEM5 and ITEM6, so the walk goes on from the new key.
  rs.MoveNext();
  EXPECT_EQ(rs.Get("k2"), Value("ITEM6"));
  EXPECT_EQ(db_->Scalar("SELECT v FROM t WHERE k2 = 'item55'"), Value(55.0));

  // AddNew leaves the current row where it was.
  rs.AddNew();
  rs.Set("k1", Value("R1"));
  rs.Set("k2", Value("ITEM60"));
  rs.Update();
  EXPECT_EQ(rs.Get("k2"), Value("ITEM6"));
  // The bookmark of the last write is the way to reach an added row.
  rs.SetBookmark(rs.LastModified());
  EXPECT_EQ(rs.Get("k2"), Value("ITEM60"));
  EXPECT_TRUE(rs.Get("v").IsNull());

  // The key differs from the stored one only in case and is a duplicate. The failed Update keeps
  // the buffer open, so CancelUpdate is needed before moving on.
  rs.AddNew();
  rs.Set("k1", Value("r1"));
  rs.Set("k2", Value("item60"));
  EXPECT_EQ(ErrorOf([&] { rs.Update(); }), dao::err::kDuplicateKey);
  EXPECT_TRUE(rs.EditMode());
  rs.CancelUpdate();

  // A deleted row stays current until the next move, which goes on from its place.
  rs.Seek("=", Key(2, "ITEM3"));
  rs.Delete();
  EXPECT_EQ(ErrorOf([&] { rs.Get("v"); }), dao::err::kRecordDeleted);
  rs.MoveNext();
  EXPECT_EQ(rs.Get("k2"), Value("ITEM4"));
  // Ten rows at the start, ITEM60 added and ITEM3 deleted, make ten again.
  EXPECT_EQ(rs.RecordCount(), 10);

  // Rows written by other means are seen at once.
  db_->Execute("INSERT INTO t VALUES ('R1', 'ITEM35', 35)");
  // The current row is ITEM4, and the new ITEM35 now comes just before it.
  rs.MovePrevious();
  EXPECT_EQ(rs.Get("k2"), Value("ITEM35"));

  // Writes through a recordset belong to the open transaction.
  db_->BeginTrans();
  rs.Edit();
  rs.Set("v", Value(1000));
  rs.Update();
  db_->Rollback();
  // The current row was ITEM35 when the edit was rolled back, so v must be 35 again and not 1000.
  rs.Seek("=", Key(2, "ITEM35"));
  EXPECT_EQ(rs.Get("v"), Value(35.0));
}

// A single Long key is the row's rowid in SQLite, so editing the key moves the row to a new rowid.
TEST_F(TableRecordset, EditingALongKeyKeepsTheEditedRowCurrent) {
  db_->Execute("CREATE TABLE n (id INTEGER NOT NULL, v DOUBLE, CONSTRAINT \"PrimaryKey\" PRIMARY KEY (id));"
               "INSERT INTO n VALUES (1, 10), (2, 20), (3, 30)");
  auto rs = db_->OpenTable("n");
  rs.Seek("=", {Value(2)});
  rs.Edit();
  rs.Set("id", Value(7));
  rs.Update();
  EXPECT_EQ(rs.Get("v"), Value(20.0));
  EXPECT_EQ(db_->Scalar("SELECT v FROM n WHERE id = 7"), Value(20.0));
  // The ids are now 1, 3 and 7. The row before 7 is 3; going on from the old place of id 2 would
  // give 1.
  rs.MovePrevious();
  EXPECT_EQ(rs.Get("id"), Value(3LL));
}

TEST_F(TableRecordset, TypedAssignment) {
  db_->Execute("CREATE TABLE tblCases (CaseName VARCHAR(12) COLLATE NOCASE NOT NULL CHECK(length(CaseName) <= 12), "
               "Status SMALLINT, Flags INTEGER, Done BOOLEAN, Created DATETIME, Value DOUBLE, "
               "Note TEXT COLLATE NOCASE, Code TINYINT, PRIMARY KEY (CaseName))");
  auto rs = db_->OpenTable("tblCases");
  rs.AddNew();
  // The cases share one new record, so a refused value must leave the record open and the values
  // set before it intact. Text length counts characters: the name with Ä has 12 of them but 13
  // bytes in UTF-8. SMALLINT stops at 32767, INTEGER here at 32 bits, and TINYINT takes no
  // negative number.
  struct Case {
    const char* field;
    Value value;
    int error;
  } cases[] = {
      {"CaseName", Value("ABCDEFGHIJKLM"), dao::err::kFieldTooSmall},
      {"CaseName", Value("ÄBCDEFGHIJKL"), 0},
      {"Value", Value("12x"), dao::err::kTypeMismatch},
      {"Value", Value(""), dao::err::kTypeMismatch},
      {"Value", Value(" 1.5 "), 0},
      {"Status", Value(40000), dao::err::kOverflow},
      {"Status", Value("2.5"), 0},
      {"Code", Value(-1), dao::err::kOverflow},
      {"Flags", Value(3000000000.0), dao::err::kOverflow},
      {"Done", Value("maybe"), dao::err::kTypeMismatch},
      {"Done", Value("True"), 0},
      {"Created", Value("not a date"), dao::err::kTypeMismatch},
      {"Created", Value("2024-02-03 04:05:06"), 0},
      {"Note", Value(2.5), 0},
      {"Nope", Value(1), dao::err::kItemNotFound},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { rs.Set(c.field, c.value); }), c.error) << c.field;
  rs.Update();
  rs.MoveFirst();
  EXPECT_EQ(rs.Get("Status"), Value(2));  // rounded half to even
  EXPECT_EQ(rs.Get("Done"), Value(true));
  EXPECT_EQ(rs.Get("Created"), Value(dao::DateTime{2024, 2, 3, 4, 5, 6}));
  EXPECT_EQ(rs.Get("Note"), Value("2.5"));
  EXPECT_EQ(rs.Get("Value"), Value(1.5));

  rs.AddNew();
  // A Null is accepted into the buffer even for a required field, and the check comes with Update.
  rs.Set("CaseName", Value::Null());
  EXPECT_EQ(ErrorOf([&] { rs.Update(); }), dao::err::kRequiredFieldNull);
  rs.CancelUpdate();
  // After CancelUpdate there is no buffer to write to, so Set needs a new Edit or AddNew.
  EXPECT_EQ(ErrorOf([&] { rs.Set("Value", Value(1)); }), dao::err::kUpdateWithoutEdit);
  EXPECT_EQ(ErrorOf([&] { rs.FindFirst("Value = 1"); }), dao::err::kOperationNotSupported);
}

TEST_F(TableRecordset, EmptyTableAndLongLivedPosition) {
  MakeKeyedTable(*db_, "t", 1);
  db_->Execute("CREATE TABLE e (k VARCHAR(5) COLLATE NOCASE PRIMARY KEY)");
  auto empty = db_->OpenTable("e");
  EXPECT_TRUE(empty.Bof());
  EXPECT_TRUE(empty.Eof());
  EXPECT_EQ(ErrorOf([&] { empty.MoveFirst(); }), dao::err::kNoCurrentRecord);
  EXPECT_EQ(ErrorOf([&] { empty.Edit(); }), dao::err::kNoCurrentRecord);

  // Two recordsets on one table keep their own current rows.
  auto a = db_->OpenTable("t");
  auto b = db_->OpenTable("t");
  a.Seek("=", {Value("ITEM2")});
  b.Seek("=", {Value("ITEM7")});
  // Recordset a stands on this row during the update. Moving away and back must show the new
  // value, while b stays on ITEM7.
  db_->Execute("UPDATE t SET v = 20 WHERE k1 = 'ITEM2'");
  a.MoveNext();
  a.MovePrevious();
  EXPECT_EQ(a.Get("v"), Value(20.0));
  EXPECT_EQ(b.Get("k1"), Value("ITEM7"));
  db_->Execute("DROP TABLE e");  // open recordsets hold no active statement between calls
  a.Close();
  EXPECT_EQ(ErrorOf([&] { a.MoveNext(); }), dao::err::kObjectClosed);
}

}  // namespace
