#include <gtest/gtest.h>

#include "dao_test_db.h"
#include "platform/dao/db_error.h"
#include "platform/dao/sql_text.h"

namespace {

using dao::Value;

class SqlText : public daotest::DbTest {};

// Names from data reach SQL whole, whatever they hold, and a name that does not exist raises
// instead of being read as a text value.
TEST_F(SqlText, QuotedNamesReachTheirTableAndFieldAndNoOther) {
  const char* names[] = {"Group", "tbl`Odd", "two words", "say \"hi\"", "[x]"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::string table = dao::QuoteIdent(std::string("t") + name);
    db_->Execute("CREATE TABLE " + table + " (" + dao::QuoteIdent(name) + " TEXT)");
    db_->Execute("INSERT INTO " + table + " VALUES (?)", {Value(name)});
    EXPECT_EQ(db_->Scalar("SELECT " + dao::QuoteIdent(name) + " FROM " + table), Value(name));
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
    dao::Params params{Value("ignored")};
    const std::string sql = "SELECT count(*) FROM t WHERE Name <> ? AND Name IN (" + dao::BindInList(c.names, params) + ")";
    EXPECT_EQ(params.size(), c.names.size() + 1);
    EXPECT_EQ(db_->Scalar(sql, params), Value(c.count));
  }
}

}  // namespace
