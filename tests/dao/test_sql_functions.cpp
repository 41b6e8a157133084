/*
 * Checks the SQL functions, the LIKE rules and the value formatting that the database layer
 * provides, both through SQL and by calling the C++ helpers directly. The SQL cases run on the
 * fixture's database, where an expression is wrapped in a SELECT and its single result is compared
 * with a typed value or with an error number. Most tests are tables of cases walked by one loop,
 * so a new rule usually needs only a new row. The last test leaves the functions aside and checks
 * that text keys compare without regard to case.
 */
#include <gtest/gtest.h>

#include "dao_test_db.h"
#include "platform/dao/like_pattern.h"
#include "platform/dao/value_format.h"
#include "support/german_locale.h"

using dao::Value;
using daotest::ErrorOf;

namespace {

class SqlFunctions : public daotest::NewDbTest {
 protected:
  // The text goes straight after SELECT, so an expression may bring its own FROM and WHERE, as the
  // LIKE counts do. Values for its question marks come in params.
  Value Eval(const std::string& expression, const dao::Params& params = {}) {
    return db_->Scalar("SELECT " + expression, params);
  }
};

// Wildcards are * for a run, ? for one character, # for one digit and [..] for a set, while % and
// _ stand for themselves. Letter case is ignored for ASCII only: "base" falls in A-C and is
// refused by [!A-C], but "Élan" does not match "élan". One ? takes the whole É, although it is two
// bytes in UTF-8.
TEST(LikePattern, OldEngineRules) {
  struct Case {
    const char* text;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"UCRULE_A", "UCRULE_*", true},    {"UCRULEX1", "UCRULE_*", false}, {"ucrule_b", "UCRULE_*", true},
      {"50%", "50%", true},              {"500", "50%", false},           {"ELC", "E?C", true},
      {"EC", "E?C", false},              {"W123", "W###", true},          {"W12A", "W###", false},
      {"DAY", "[!A-C]*", true},          {"BASE", "[!A-C]*", false},      {"base", "[!A-C]*", false},
      {"b1", "[a-c]#", true},            {"*x", "[*]x", true},            {"ax", "[*]x", false},
      {"TOTAL_COM", "*COM", true},       {"COMX", "*COM", false},         {"", "*", true},
      {"abc", "a*b*c*", true},           {"Élan", "élan", false},         {"Élan", "?lan", true},
      {"S1-001", "S1-*", true},          {"X-MR-Y", "*-MR*", true},       {"ENV_CO2", "ENV_*", true},
  };
  for (const auto& c : cases) EXPECT_EQ(dao::LikeMatches(c.text, c.pattern), c.matches) << c.text << " LIKE " << c.pattern;

  // A pattern is refused as a whole, whatever text it meets: the filters check it by the same rule.
  const std::pair<const char*, bool> wellFormed[] = {
      {"[a", false},  {"A[]", false},  {"[!]*", false}, {"x*[!", false},
      {"[]]", true},  {"[!]]x", true}, {"a]", true},    {"[[]", true},   {"", true},
  };
  // "Z" already fails at the x of "x*[!", yet the call must throw, so the pattern has to be
  // checked before or apart from the matching.
  for (const auto& [pattern, ok] : wellFormed) {
    EXPECT_EQ(dao::IsWellFormedLikePattern(pattern), ok) << pattern;
    if (!ok) {
      EXPECT_THROW(dao::LikeMatches("Z", pattern), std::invalid_argument) << pattern;
    }
  }
  // A ] directly after [ or [! is a member of the set and does not close it.
  EXPECT_TRUE(dao::LikeMatches("]", "[]]"));
  EXPECT_TRUE(dao::LikeMatches("a", "[!]]"));
}

TEST_F(SqlFunctions, LikeOperatorUsesTheOldRules) {
  db_->Execute("CREATE TABLE p (Parameter VARCHAR(30) COLLATE NOCASE)");
  for (const char* name : {"UCRULE_A", "UCRULEX1", "ucrule_b", "ACT_BND"})
    db_->Execute("INSERT INTO p VALUES (?)", {name});
  // The count is 2 because UCRULE_A and ucrule_b match. If _ were the usual SQL wildcard, UCRULEX1
  // would match too and the count would be 3.
  EXPECT_EQ(Eval("count(*) FROM p WHERE Parameter LIKE 'UCRULE_*'").ToLong(), 2);
  EXPECT_EQ(Eval("count(*) FROM p WHERE Parameter NOT LIKE 'UCRULE_*'").ToLong(), 2);
  EXPECT_EQ(Eval("count(*) FROM p WHERE Parameter LIKE ?", {"%"}).ToLong(), 0);
  EXPECT_TRUE(Eval("NULL LIKE 'x'").IsNull());
  // A malformed pattern inside SQL has to fail the statement, not just give false.
  EXPECT_NE(ErrorOf([&] { Eval("'a' LIKE '[a'"); }), 0);
}

// Positions start at 1 and count characters, not bytes: MID('Ärger', 2, 3) gives "rge". LEFT and
// RIGHT are quoted because they are also join keywords in SQL. VAL skips blanks between digits, so
// ' 1 2.5abc' gives 12.5, and INT goes down to the next whole number, so -2.5 gives -3. NULL
// passes through UCASE and MID, and NZ replaces it.
TEST_F(SqlFunctions, TextFunctions) {
  struct Case {
    const char* expression;
    Value expected;
  } cases[] = {
      {"UCASE('Base é')", Value("BASE é")},
      {"LCASE('BaSe')", Value("base")},
      {"MID('COM_GMAP', 5)", Value("GMAP")},
      {"MID('COM_GMAP', 5, 2)", Value("GM")},
      {"MID('Ärger', 2, 3)", Value("rge")},
      {"MID('abc', 9)", Value("")},
      {"\"LEFT\"('Ärger', 2)", Value("Är")},
      {"[RIGHT]('W123', 3)", Value("123")},
      {"[RIGHT]('ab', 5)", Value("ab")},
      {"LEN('Ärger')", Value(5)},
      {"LEN(12.5)", Value(4)},
      {"TRIM('  a b  ')", Value("a b")},
      {"NZ(NULL, 'x')", Value("x")},
      {"NZ(NULL)", Value("")},
      {"NZ(3, 4)", Value(3)},
      {"VAL(' 1 2.5abc')", Value(12.5)},
      {"VAL('&H1F')", Value(31.0)},
      {"VAL('x')", Value(0.0)},
      {"VAL('2e3')", Value(2000.0)},
      {"CSTR(2.5)", Value("2.5")},
      {"CSTR(7)", Value("7")},
      {"CLNG('2.5')", Value(2)},
      {"CLNG(3.5)", Value(4)},
      {"INT(-2.5)", Value(-3.0)},
      {"INT(7)", Value(7)},
      {"UCASE(NULL)", Value::Null()},
      {"MID(NULL, 1)", Value::Null()},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
}

// MOD(1, 0.4) divides by zero because 0.4 is rounded to 0 first. The lowest 64-bit number divided
// by -1 would be 2^63, one more than the type holds, so both functions must report overflow before
// C++ does the division. The last row expects 0, no error, so the lowest number itself stays a
// valid operand.
TEST_F(SqlFunctions, InvalidArgumentsFailTheStatementWithTheirErrorNumber) {
  const struct {
    const char* expression;
    int error;
  } cases[] = {
      {"MID('abc', 0)", 5},
      {"\"LEFT\"('abc', -1)", 5},
      {"CLNG('abc')", 13},
      {"CLNG(3000000000)", 6},
      {"IDIV(1, 0)", 11},
      {"MOD(1, 0.4)", 11},
      {"IDIV(-9223372036854775808, -1)", 6},
      {"MOD(-9223372036854775808, -1)", 6},
      {"IDIV(-9223372036854775808, 1)", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { Eval(c.expression); }), c.error) << c.expression;
}

TEST_F(SqlFunctions, IntegerDivisionAndModuloRoundTheirOperands) {
  struct Case {
    const char* expression;
    long long expected;
  } cases[] = {
      {"IDIV(7, 2)", 3},       {"IDIV(-7, 2)", -3},   {"IDIV(7.5, 2)", 4},  {"IDIV(6.5, 2)", 3},
      {"MOD(7, 2)", 1},        {"MOD(-7, 2)", -1},    {"MOD(7.5, 2)", 0},   {"MOD(5, 2.5)", 1},
      {"MOD(IDIV(262144 + 5, 262144), 2)", 1},         {"MOD(IDIV(5, 262144), 2)", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.expression).ToLong(), c.expected) << c.expression;
  EXPECT_TRUE(Eval("IDIV(NULL, 2)").IsNull());
}

TEST_F(SqlFunctions, DatesAndFormats) {
  const dao::DateTime now = dao::DateTime::Now();
  const auto stamped = dao::DateTime::Parse(Eval("NOW()").ToText());
  ASSERT_TRUE(stamped);
  // The two clock readings are taken at different moments, so only the year is compared.
  EXPECT_EQ(stamped->year, now.year);
  // The date takes the first 10 characters, and what follows must be midnight.
  EXPECT_EQ(Eval("DATE()").ToText().substr(10), " 00:00:00");
  EXPECT_EQ(Eval("date('2024-01-31', '+1 day')"), Value("2024-02-01"));  // SQLite's own date() stays
  EXPECT_EQ(Eval("FORMAT('2024-03-05 07:08:09', 'yyyy/mm/dd hh:nn')"), Value("2024/03/05 07:08"));
  EXPECT_EQ(Eval("FORMAT(1234.5, '###0.00')"), Value("1234.50"));
}

// Text that reads as a date is formatted as one, and text that is no number passes a number format
// unchanged. Rounding may add a digit, as in 99.999 to "100.00", and a negative number that rounds
// to zero loses its sign.
TEST(ValueFormat, FormatsThisProgramUses) {
  struct Case {
    Value value;
    const char* format;
    const char* expected;
  } cases[] = {
      {Value(dao::DateTime{2024, 3, 5, 7, 8, 9}), "yyyy/mm/dd hh:nn:ss", "2024/03/05 07:08:09"},
      {Value("2024-12-31 23:59:00"), "yyyy/mm/dd hh:nn", "2024/12/31 23:59"},
      {Value(2.345), "###0.00", "2.35"},
      {Value(0.5), "###0.00", "0.50"},
      {Value(-0.001), "###0.00", "0.00"},
      {Value(99.999), "###0.00", "100.00"},
      {Value(7), "000", "007"},
      {Value(1234567.4), "#,##0", "1,234,567"},
      {Value(12345678901.0), "Scientific", "1.23E+10"},
      {Value(true), "Yes/No", "Yes"},
      {Value("abc"), "###0.00", "abc"},
      {Value::Null(), "000", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(dao::FormatValue(c.value, c.format), c.expected) << c.format;
}

class ValueFormatInGerman : public testsupport::GermanLocale {};

// A German locale writes a decimal comma, so formatting that followed the locale would give
// "1234,57" here.
TEST_F(ValueFormatInGerman, NumbersKeepThePointWhateverTheLocale) {
  EXPECT_EQ(dao::FormatValue(dao::Value(1234.567), "###0.00"), "1234.57");
  EXPECT_EQ(dao::FormatValue(dao::Value(0.5), "###0.00"), "0.50");
  EXPECT_EQ(dao::FormatValue(dao::Value(1234567.0), "#,##0"), "1,234,567");
}

TEST_F(SqlFunctions, LetterCaseIsIgnoredByKeysInListsAndJoins) {
  db_->Execute(
      "CREATE TABLE tblScenarios (ScenarioName VARCHAR(12) COLLATE NOCASE NOT NULL "
      "CHECK(length(ScenarioName) <= 12), PRIMARY KEY (ScenarioName));"
      "CREATE TABLE tblSets (ScenarioName VARCHAR(12) COLLATE NOCASE, Item VARCHAR(16) COLLATE NOCASE, "
      "[Group] VARCHAR(20) COLLATE NOCASE, [Key] VARCHAR(20) COLLATE NOCASE, [Value] VARCHAR(20), [Default] DOUBLE)");
  db_->Execute("INSERT INTO tblScenarios VALUES ('Base')");
  // The key column is declared NOCASE, so 'BASE' collides with the stored 'Base'.
  EXPECT_EQ(ErrorOf([&] { db_->Execute("INSERT INTO tblScenarios VALUES ('BASE')"); }), dao::err::kDuplicateKey);
  db_->Execute("INSERT INTO tblSets VALUES ('base', 'Coal', 'g', 'k', 'v', 1)");
  EXPECT_EQ(db_->Scalar("SELECT count(*) FROM tblSets WHERE Item IN ('COAL', 'OIL')").ToLong(), 1);
  EXPECT_EQ(db_->Scalar("SELECT count(*) FROM tblSets INNER JOIN tblScenarios "
                        "ON tblSets.ScenarioName = tblScenarios.ScenarioName")
                .ToLong(),
            1);
  // The 1 was stored in a DOUBLE column, so SQLite joins it to the text as "1.0".
  EXPECT_EQ(db_->Scalar("SELECT [Group] || [Key] || [Value] || [Default] FROM tblSets"), Value("gkv1.0"));
}

}  // namespace
