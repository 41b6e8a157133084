// Execute with and without fail-on-error, bound parameters, rows affected; transactions that
// nest and undo rows and structure changes.

#include <sqlite3.h>

#include "dao_testing.h"
#include "platform/dao/recordset.h"

using daotest::Count;
using daotest::ErrorOf;
using dao::ExecOption;
using dao::FieldDef;
using dao::FieldType;
using dao::TableDef;
using dao::Value;

namespace {

// The one table has a limit of each kind that the tests run into: a required key of at most 8
// characters, and a Value of at most 10 that may be null but not empty.
class Execute : public daotest::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    FieldDef key = daotest::Field("Key", FieldType::Text, 8, true);
    FieldDef val = daotest::Field("Value", FieldType::Text, 10);
    val.allowZeroLength = false;
    db->CreateTable({"tblUniversal", {key, val, daotest::Field("N", FieldType::Double)}, {{"PrimaryKey", {"Key"}, true, true}}, {}});
  }
};

TEST_F(Execute, RowsAffectedAndBoundParameters) {
  // The cases run in order on the same rows. Rows changed are summed over all statements in one
  // call, so two inserts and a DELETE of both give 1 + 1 + 2 = 4, while SELECT and CREATE TABLE
  // count 0. The key 'a' finds 'A', as text compares without regard to case.
  struct Case { const char* sql; dao::Params params; long long changed; } cases[] = {
      {"INSERT INTO tblUniversal VALUES (?, ?, ?), ('B', 'b', 2)", {Value("A"), Value("it's"), Value(1.5)}, 2},
      {"CREATE TABLE tblOther (a INTEGER)", {}, 0},
      {"UPDATE tblUniversal SET N = N * 10", {}, 2},
      {"UPDATE tblUniversal SET Value = ? WHERE Key = ?", {Value::Null(), Value("a")}, 1},
      {"SELECT * FROM tblUniversal", {}, 0},
      {"INSERT INTO tblOther VALUES (1); INSERT INTO tblOther VALUES (2); DELETE FROM tblOther", {}, 4},
      {"DELETE FROM tblUniversal WHERE Key = ?", {Value("b")}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(db->Execute(c.sql, c.params), c.changed) << c.sql;
  EXPECT_TRUE(db->Scalar("SELECT Value FROM tblUniversal WHERE Key = 'A'").IsNull());
  // Only row A is left by now, and its 1.5 was multiplied by 10.
  EXPECT_EQ(db->Scalar("SELECT N FROM tblUniversal").ToDouble(), 15);
  EXPECT_EQ(db->Scalar("SELECT ?", {Value(dao::DateTime{2024, 5, 6, 7, 8, 9})}).ToText(), "2024-05-06 07:08:09");
  // True is bound as 1, so the sum is 2.
  EXPECT_EQ(db->Scalar("SELECT ? + 1", {Value(true)}).ToLong(), 2);
}

// A statement run once per row keeps the texts bound to it, whatever becomes of the caller's
// strings, and each row takes its own texts whether they are longer or shorter than the last.
TEST_F(Execute, APreparedInsertRunAgainKeepsEachRowsBoundTexts) {
  struct Case { std::string key, value; } cases[] = {
      {"A", "a long one"}, {"B", "b"}, {"C", "longer one"}, {"D", "it's"},
  };
  {
    // The texts go from 10 characters to 1, back to 10 and then to 4, so a remnant of a longer
    // text or a cut made for a shorter one would show in the rows read back.
    auto insert = db->Prepare("INSERT INTO tblUniversal (Key, Value) VALUES (?, ?)");
    for (const auto& c : cases) {
      {
        const std::string key = c.key, value = c.value;  // gone before the row is inserted
        insert.BindText(1, key);
        insert.BindText(2, value);
      }
      insert.Run();
    }
    insert.BindText(1, "E");
    // A view without data is bound as null. An empty text would be refused here, since the field
    // does not allow zero length.
    insert.BindText(2, std::string_view());
    insert.Run();
  }
  for (const auto& c : cases)
    EXPECT_EQ(db->Scalar("SELECT Value FROM tblUniversal WHERE Key = ?", {Value(c.key)}).ToText(), c.value) << c.key;
  EXPECT_TRUE(db->Scalar("SELECT Value FROM tblUniversal WHERE Key = 'E'").IsNull());
}

TEST_F(Execute, FailOnErrorRaisesWithoutItFailingRowsAreSkipped) {
  // Doubling Value, as the last case does, gives 'aa', which fits, and 12 characters for Z, which
  // exceed the limit of 10; without fail-on-error one row is therefore changed.
  db->Execute("INSERT INTO tblUniversal VALUES ('A', 'a', 1), ('Z', 'zzzzzz', 1)");
  struct Case {
    const char* sql;
    int error;              // with fail-on-error
    long long skipChanged;  // without it
  } cases[] = {
      {"INSERT INTO tblUniversal VALUES ('A', 'dup', 0), ('B', 'b', 0)", 3022, 1},
      {"INSERT INTO tblUniversal VALUES (NULL, 'x', 0), ('C', 'c', 0)", 3314, 1},
      {"INSERT INTO tblUniversal VALUES ('D', '12345678901', 0), ('E', 'e', 0)", 3163, 1},
      {"INSERT INTO tblUniversal VALUES ('F', '', 0), ('G', 'g', 0)", 3315, 1},
      {"UPDATE tblUniversal SET Value = Value || Value", 3163, 1},
  };
  for (const auto& c : cases) {
    {
      // Neither guard is committed, so each run is rolled back at the end of its scope and every
      // case starts from the same two rows.
      dao::TransactionGuard guard(*db);
      const long long before = Count(*db, "tblUniversal");
      EXPECT_EQ(ErrorOf([&] { db->Execute(c.sql); }), c.error) << c.sql;
      if (c.error) {
        // The failing statement must leave no row behind, not even the good one listed with the
        // bad one.
        EXPECT_EQ(Count(*db, "tblUniversal"), before) << c.sql;
      }
    }
    dao::TransactionGuard guard(*db);
    // Starts at -1 so that a call that raised cannot pass for one that changed some rows.
    long long changed = -1;
    EXPECT_EQ(ErrorOf([&] { changed = db->Execute(c.sql, {}, ExecOption::NoFail); }), 0) << c.sql;
    EXPECT_EQ(changed, c.skipChanged) << c.sql;
  }
  // Errors in the SQL itself raise either way.
  for (auto option : {ExecOption::FailOnError, ExecOption::NoFail}) {
    // NoFail skips rows that break a rule of the table; a missing table, an unknown field or
    // broken syntax leaves no row to skip.
    EXPECT_EQ(ErrorOf([&] { db->Execute("INSERT INTO tblNope VALUES (1)", {}, option); }), 3078);
    EXPECT_EQ(ErrorOf([&] { db->Execute("UPDATE tblUniversal SET Nope = 1", {}, option); }), 3265);
    EXPECT_EQ(ErrorOf([&] { db->Execute("INSERT INTO tblUniversal VALUES (", {}, option); }), 3075);
  }
}

TEST_F(Execute, ErrorNumbersAreNotTakenFromUserTextInTheMessage) {
  // The names and texts here contain phrases that SQLite uses in its own messages. An unclosed
  // string holding "no such table", for example, is a syntax error, 3075, and must not be taken
  // for a missing table, 3078.
  db->Execute("CREATE TABLE [no such table] (a INTEGER)");
  const struct {
    const char* sql;
    int error;
  } cases[] = {
      {"SELECT 'no such table", 3075},
      {"SELECT * FROM tblUniversal WHERE Key = 'already exists", 3075},
      {"CREATE TABLE [no such table] (a INTEGER)", 3010},
      {"INSERT INTO tblUniversal ([x already exists]) VALUES (1)", 3146},
      {"SELECT * FROM [syntax error]", 3078},
      {"SELECT [no such table] FROM tblUniversal", 3265},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { db->Execute(c.sql); }), c.error) << c.sql;
}

// Statements beyond the engine's limits are the old engine's "query too complex".
TEST_F(Execute, StatementsBeyondTheLimitsAreTooComplex) {
  // Joins n copies of part with the separator between them: three of "1" with " + " give "1 + 1 +
  // 1".
  auto repeat = [](const std::string& part, int n, const std::string& separator) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? separator : "") + part;
    return out;
  };
  // A new limit of -1 changes nothing and returns the one in force, so the statement below exceeds
  // it by exactly one variable.
  const int variables = sqlite3_limit(db->Handle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1);
  const std::string cases[] = {
      "SELECT " + repeat("1", 1200, " + "),                          // expression depth
      repeat("SELECT 1", 600, " UNION ALL "),                        // compound terms
      "SELECT * FROM tblUniversal WHERE Key IN (" + repeat("?", variables + 1, ",") + ")",  // bound variables
      "SELECT zeroblob(2000000000)",                                 // a value too big
  };
  // Scalar fetches a value, so the oversized blob is really computed. The label is cut to 40
  // characters because some of these statements are very long.
  for (const std::string& sql : cases) EXPECT_EQ(ErrorOf([&] { db->Scalar(sql); }), 3360) << sql.substr(0, 40);
}

TEST_F(Execute, RollbackUndoesRowsAndStructure) {
  db->Execute("INSERT INTO tblUniversal VALUES ('A', 'a', 1)");
  // Puts the whole structure and the stored keys into one text that can be compared: each table
  // with its fields and sizes, such as "Key:8 Value:10", its index names and its number of
  // relations.
  const auto snapshot = [&] {
    std::string s;
    for (const auto& t : db->TableNames()) {
      const TableDef d = db->GetTableDef(t);
      s += t + "(";
      for (const auto& f : d.fields) s += f.name + ":" + std::to_string(f.size) + " ";
      for (const auto& i : d.indexes) s += "[" + i.name + "]";
      s += std::to_string(d.relations.size()) + ") ";
    }
    // Some changes drop or rename tblUniversal, and a dash then takes the place of its keys.
    return s + (db->TableExists("tblUniversal") ? db->Scalar("SELECT group_concat(Key) FROM tblUniversal").TextOr() : "-");
  };
  const std::string before = snapshot();
  struct Case { const char* what; std::function<void()> change; } cases[] = {
      {"rows", [&] { db->Execute("INSERT INTO tblUniversal VALUES ('B', 'b', 2)"); db->Execute("DELETE FROM tblUniversal WHERE Key = 'A'"); }},
      {"new table", [&] { db->CreateTable({"tblNew", {daotest::Field("X", FieldType::Long)}, {}, {}}); }},
      {"dropped table", [&] { db->DropTable("tblUniversal"); }},
      {"appended field", [&] { db->AppendField("tblUniversal", daotest::Field("Extra", FieldType::Long)); }},
      {"widened field", [&] { db->ResizeTextField("tblUniversal", "Value", 100); }},
      {"deleted field", [&] { db->DeleteField("tblUniversal", "N"); }},
      {"index", [&] { db->CreateIndex("tblUniversal", {"ByValue", {"Value"}, false, false}); }},
      {"relation", [&] {
         db->CreateTable({"tblChild", {daotest::Field("Key", FieldType::Text, 8)}, {}, {}});
         db->CreateRelation({"", "tblUniversal", "tblChild", {"Key"}, {"Key"}});
       }},
      {"renamed table", [&] { db->RenameTable("tblUniversal", "tblSettings"); }},
  };
  for (const auto& c : cases) {
    db->BeginTrans();
    c.change();
    // Shows that the change took effect and is visible in the text; without this check, a change
    // that did nothing would pass the comparison after the rollback.
    EXPECT_NE(snapshot(), before) << c.what;
    db->Rollback();
    EXPECT_EQ(snapshot(), before) << c.what;
    EXPECT_EQ(db->TransactionDepth(), 0);
  }
}

TEST_F(Execute, TransactionsNest) {
  db->BeginTrans();
  db->Execute("INSERT INTO tblUniversal VALUES ('OUTER', 'o', 0)");
  db->BeginTrans();
  db->Execute("INSERT INTO tblUniversal VALUES ('INNER', 'i', 0)");
  EXPECT_EQ(db->TransactionDepth(), 2);
  db->Rollback();  // the inner one only
  // A new inner transaction can follow one rolled back within the same outer one. INNER is gone,
  // and OUTER and KEPT stay once both levels are committed.
  db->BeginTrans();
  db->Execute("INSERT INTO tblUniversal VALUES ('KEPT', 'k', 0)");
  db->CommitTrans();
  db->CommitTrans();
  EXPECT_EQ(Count(*db, "tblUniversal"), 2);
  {
    dao::TransactionGuard guard(*db);
    db->Execute("DELETE FROM tblUniversal");
  }  // not committed: rolled back
  EXPECT_EQ(Count(*db, "tblUniversal"), 2);
  {
    dao::TransactionGuard guard(*db);
    db->Execute("DELETE FROM tblUniversal WHERE Key = 'KEPT'");
    // Without this call the guard would undo the DELETE as it did above; with it, only OUTER
    // remains.
    guard.Commit();
  }
  EXPECT_EQ(Count(*db, "tblUniversal"), 1);
  // With no transaction open, both committing and rolling back raise; which number they give is
  // left open.
  EXPECT_NE(ErrorOf([&] { db->CommitTrans(); }), 0);
  EXPECT_NE(ErrorOf([&] { db->Rollback(); }), 0);
}

}  // namespace
