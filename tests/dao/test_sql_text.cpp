/*
 * Checks the helpers that put names and lists from data into SQL text, and the one that recognises
 * a plain column in an expression. The first two are proved by running the built SQL on the
 * fixture's database, the last by looking at its result alone.
 */
#include <gtest/gtest.h>

#include "dao_test_db.h"
#include "platform/dao/db_error.h"
#include "platform/dao/sql_text.h"

namespace {

using dao::Value;

class SqlText : public daotest::NewDbTest {};

// Names from data reach SQL whole, whatever they hold, and a name that does not exist raises
// instead of being read as a text value.
TEST_F(SqlText, QuotedNamesReachTheirTableAndFieldAndNoOther) {
  // The names hold a keyword, a space and the characters SQL uses for quoting, which must not end
  // the quoted name early.
  const char* names[] = {"Group", "tbl`Odd", "two words", "say \"hi\"", "[x]"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::string table = dao::QuoteIdent(std::string("t") + name);
    db_->Execute("CREATE TABLE " + table + " (" + dao::QuoteIdent(name) + " TEXT)");
    db_->Execute("INSERT INTO " + table + " VALUES (?)", {Value(name)});
    EXPECT_EQ(db_->Scalar("SELECT " + dao::QuoteIdent(name) + " FROM " + table), Value(name));
    // SQLite can take an unknown name in double quotes for a string, which would return "Missing"
    // instead of failing.
    EXPECT_THROW(db_->Scalar("SELECT " + dao::QuoteIdent("Missing") + " FROM " + table), dao::DbError);
  }
}

TEST_F(SqlText, AnInListBindsEveryNameAndAnEmptyOneMatchesNothing) {
  db_->Execute("CREATE TABLE t (Name TEXT)");
  for (const char* name : {"A", "O'Hara", "C"}) db_->Execute("INSERT INTO t VALUES (?)", {Value(name)});
  const struct {
    std::vector<std::string> names;
    long long count;
  } cases[] = {{{"O'Hara", "C"}, 2}, {{"A"}, 1}, {{}, 0}};
  for (const auto& c : cases) {
    // One value is already bound to the first question mark, so BindInList must append its values
    // after it and keep the order of the marks.
    dao::Params params{Value("ignored")};
    const std::string sql = "SELECT count(*) FROM t WHERE Name <> ? AND Name IN (" + dao::BindInList(c.names, params) + ")";
    EXPECT_EQ(params.size(), c.names.size() + 1);
    EXPECT_EQ(db_->Scalar(sql, params), Value(c.count));
  }
}

TEST(SqlTextColumns, AnExpressionNamingAColumnAloneGivesItsTableAndName) {
  const struct {
    const char* expression;
    const char* table;  // nullptr: no column
    const char* column;
  } cases[] = {
      {"Region", "", "Region"},
      {" tblTDATA.Parameter ", "tblTDATA", "Parameter"},
      {"[I/E]", "", "I/E"},
      {"\"tbl x\".`a.b`", "tbl x", "a.b"},
      {"T2005 + 1", nullptr, nullptr},
      {"Count(*)", nullptr, nullptr},
      {"'Region'", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const auto found = dao::ColumnOf(c.expression);
    // This must stop the test on a mismatch, because building a std::string from a null table name
    // below would be undefined.
    ASSERT_EQ(found.has_value(), c.table != nullptr) << c.expression;
    if (found) {
      EXPECT_EQ(found->table + "|" + found->column, std::string(c.table) + "|" + c.column) << c.expression;
    }
  }
}

}  // namespace
