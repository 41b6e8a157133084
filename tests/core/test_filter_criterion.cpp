/*
 * Runs filter criteria through their two translations and then through a real table.
 * FilterExpressionToSql turns entered text into its stored form or an error text, and
 * CriterionToSqlCondition turns a criterion into SQL with parameters. The fixture builds a small
 * model database for each test, so a test can check which names a condition selects and not just
 * its wording. Kind 0 takes the general forms, kind 1 refuses comparisons and ranges, and kinds 2
 * and 3 take sets joined by + that are looked up in tblGroups.
 */
#include <gtest/gtest.h>

#include <set>

#include "database/filter_criterion.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "support/handed_model.h"
#include "support/temp_dir.h"

namespace {

using modUtilities::CriterionToSqlCondition;
using modUtilities::FilterExpressionToSql;
using NameSet = std::set<std::string>;

// TOTAL_ELC and TOTALXGAS differ where SQL's own LIKE would take "_" as any character, so the
// pattern TOTAL_* must select the first alone. A name added here also changes what AllBut and the
// range cases expect.
const NameSet kAllNames{"BASE", "FEQ", "TOTAL_ELC", "TOTALXGAS", "O'NEIL", "2005", "2030", "2050", "2060"};

// An excluded name that is not in kAllNames is ignored, so a misspelling shows as a failed
// comparison in the test.
NameSet AllBut(const NameSet& excluded) {
  NameSet rest;
  for (const auto& n : kAllNames)
    if (!excluded.contains(n)) rest.insert(n);
  return rest;
}

// A model database with a column of names to filter and the set table of the set lists.
class FilterCriterion : public ::testing::Test {
 protected:
  void SetUp() override {
    database::OpenModel& state = handed_.Model();
    // NOCASE lets = "base" select BASE and "feq" in a list select FEQ.
    db().Execute("CREATE TABLE tblNames (Name VARCHAR(40) COLLATE NOCASE, GroupFlags INTEGER)");
    // The name is bound because the quote in O'NEIL would end a literal. GroupFlags stays NULL in
    // these rows.
    for (const auto& name : kAllNames) db().Execute("INSERT INTO tblNames (Name) VALUES (?)", {dao::Value(name)});
    // Kind 3 looks up the sets of component E and kind 2 those of T. NewGroup holds the names that
    // count once the model's NewGroup flag is on.
    db().Execute(
        "CREATE TABLE tblGroups (Component VARCHAR(1) COLLATE NOCASE, [Group] VARCHAR(24) COLLATE NOCASE, "
        "NewGroup VARCHAR(24) COLLATE NOCASE);"
        "INSERT INTO tblGroups VALUES ('E', 'ELC', 'ELC_N'), ('E', 'CO2', 'CO2_N'), ('T', 'PRE', 'PRE_N');");
    state.Flags.NewGroup = false;
    state.ComponentPlurals.Clear();
    // The plural ends up in the error text: a bad set of component E is reported as "illegal
    // Commodities Sets".
    state.ComponentPlurals.Add("E", "Commodities");
    state.ComponentPlurals.Add("T", "Processes");
  }
  dao::Database& db() { return handed_.Db(); }

  // The condition goes behind WHERE as it stands, so it must not be empty, and params needs one
  // value for each ? in it. Names come back as a set: row order is lost, and no match gives an
  // empty set.
  NameSet Select(const std::string& condition, const dao::Params& params = {}) {
    NameSet names;
    auto reader = db().OpenReader("SELECT Name FROM tblNames WHERE " + condition, params);
    while (reader.Next()) names.insert(reader.Get(0).ToText());
    return names;
  }

  // The order of these members matters. The database file lies in dir_, so dir_ has to be built
  // before handed_ and destroyed after it, and model_ points into handed_.
  testsupport::TempDir dir_;
  testsupport::HandedModel handed_{dao::Database::Create(dir_.File("model.mdb"))};
  database::OpenModel* model_ = &handed_.Model();
};

TEST_F(FilterCriterion, GeneralFormsAreStoredAndRunAsSql) {
  const struct {
    const char* criterion;
    int kind;
    const char* stored;
    NameSet selected;
  } cases[] = {
      {"BASE", 0, R"(= "BASE")", {"BASE"}},
      {"= base", 0, R"(= "base")", {"BASE"}},
      {R"("BASE")", 0, R"(= "BASE")", {"BASE"}},
      {"Not BASE", 0, R"(<> "BASE")", AllBut({"BASE"})},
      {"<> FEQ", 0, R"(<> "FEQ")", AllBut({"FEQ"})},
      {">= BASE", 0, R"(>= "BASE")", {"BASE", "FEQ", "TOTAL_ELC", "TOTALXGAS", "O'NEIL"}},
      {"< 2030", 0, R"(< "2030")", {"2005"}},
      {"BASE,FEQ", 0, R"(In ("BASE", "FEQ"))", {"BASE", "FEQ"}},
      {R"(in(BASE, "FEQ"))", 0, R"(In ("BASE", "FEQ"))", {"BASE", "FEQ"}},
      {"In (BASE,,FEQ)", 0, R"(In ("BASE", "FEQ"))", {"BASE", "FEQ"}},
      {R"(IN ("A,B", feq))", 0, R"(In ("A,B", "feq"))", {"FEQ"}},
      {"Not O'NEIL, FEQ", 0, R"(Not In ("O'NEIL", "FEQ"))", AllBut({"O'NEIL", "FEQ"})},
      {"TOTAL_*", 0, R"(Like "TOTAL_*")", {"TOTAL_ELC"}},
      {"Not Like TOTAL_*", 0, R"(Not Like "TOTAL_*")", AllBut({"TOTAL_ELC"})},
      {"[BF]*", 0, R"(Like "[BF]*")", {"BASE", "FEQ"}},
      {"[!0-9]?????", 0, R"(Like "[!0-9]?????")", {"O'NEIL"}},
      {"20#0", 0, R"(= "20#0")", {}},  // "#" is no wildcard of the criteria
      {"TOTAL_*,FEQ", 0, R"(Like "TOTAL_*,FEQ")", {}},
      {"between 2005 and 2050", 0, R"(Between "2005" And "2050")", {"2005", "2030", "2050"}},
      {"between 2005 AND 2050 x", 0, R"(Between "2005" And "2050")", {"2005", "2030", "2050"}},
      {R"(Between "2005" And "2050")", 0, R"(Between "2005" And "2050")", {"2005", "2030", "2050"}},
      {"Not between 2030 and 2060", 0, R"(Not Between "2030" And "2060")", AllBut({"2030", "2050", "2060"})},
      {"O'NEIL", 0, R"(= "O'NEIL")", {"O'NEIL"}},
      {"   ", 0, R"(= "")", {}},
      {"Like BASE", 0, R"(= "Like BASE")", {}},
      {"Nothing", 0, R"(= "Nothing")", {}},
      {"Betweenness", 0, R"(= "Betweenness")", {}},
      {"Like *a*", 1, R"(Like "*a*")", {"BASE", "TOTAL_ELC", "TOTALXGAS"}},
      {"Not Like *S*", 1, R"(Not Like "*S*")", AllBut({"BASE", "TOTALXGAS"})},
      {"gas", 1, R"(= "gas")", {}},
      {"Not gas", 1, R"(<> "gas")", kAllNames},
      {"gas, oil", 1, R"(In ("gas", "oil"))", {}},
      {" in (x)", 1, R"(In ("x"))", {}},
      {"   ", 1, R"(= "")", {}},
      {"", 0, "", kAllNames},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.criterion);
    const std::string stored = FilterExpressionToSql(c.criterion, c.kind);
    EXPECT_EQ(stored, c.stored);
    EXPECT_FALSE(modUtilities::IsExpressionError(stored));
    // A stored criterion can be translated again, so it has to come out unchanged, without a
    // second pair of quotes or another operator.
    EXPECT_EQ(FilterExpressionToSql(stored, c.kind), stored) << "not its own translation";

    const auto condition = CriterionToSqlCondition(stored);
    // A failed ASSERT ends the whole test, including the remaining cases, because sql means
    // nothing once error is set.
    ASSERT_TRUE(condition.error.empty()) << condition.error;
    // An empty criterion gives empty SQL, which means no restriction, and 1 = 1 fills the place
    // after WHERE. Blanks are different: they become = "" and select no name.
    const std::string where = condition.sql.empty() ? "1 = 1" : "Name " + condition.sql;
    EXPECT_EQ(Select(where, condition.params), c.selected) << where;
    // Inline writes the values into the text as literals, so it runs without params and must
    // select the same names as the bound form.
    EXPECT_EQ(Select(condition.sql.empty() ? where : "Name " + condition.Inline()), c.selected) << condition.Inline();
  }
}

// The comma cuts this text into two values, x' OR 'a' = 'a and O'NEIL. Bound, they are two ?
// marks; inlined, their quotes are doubled.
TEST_F(FilterCriterion, UserTextIsBoundOrQuotedNeverSpliced) {
  const auto condition = CriterionToSqlCondition("x' OR 'a' = 'a, O'NEIL");
  EXPECT_EQ(condition.sql, "IN (?, ?)");
  EXPECT_EQ(condition.Inline(), "IN ('x'' OR ''a'' = ''a', 'O''NEIL')");
  // Just the second value is a name in the table. If the OR were read as SQL, 'a' = 'a' would hold
  // for all rows and every name would come back.
  EXPECT_EQ(Select("Name " + condition.sql, condition.params), NameSet{"O'NEIL"});
  EXPECT_EQ(Select("Name " + condition.Inline()), NameSet{"O'NEIL"});
}

// An error text is recognised by its beginning, so a refused criterion must not get its Not put in
// front: Not In (,) reports the same message as In ().
TEST_F(FilterCriterion, RefusedCriteriaGiveTheirErrorWithoutNot) {
  const std::string description = "The only allowable filter expressions for Description are 'Like' and 'Not Like'.";
  // The first member is a std::string so that the last two criteria keep their zero byte. Their
  // lengths, 5 and 13, count that byte; a plain char pointer would end there.
  const std::pair<std::string, std::string> general[] = {
      {"Not = BASE", "cannot use 'Not' in relational criteria"},
      {R"(= BA"SE)", "inappropriate quote found in relational criteria"},
      // One quote of a pair alone would otherwise be dropped or matched as part of the value.
      {R"(= "E01)", "missing closing quote in relational criteria"},
      {R"("E01)", "missing closing quote in relational criteria"},
      {R"(<> ")", "missing closing quote in relational criteria"},
      {R"(>= E01")", "missing opening quote in relational criteria"},
      {R"(Like "TOTAL_*)", "missing closing quote in 'Like' criteria"},
      {R"(Not TOTAL_*")", "missing opening quote in 'Like' criteria"},
      {R"(In (BASE", FEQ))", "unmatching quote inside 'In' criteria"},
      {"= BA*", "wildcards not permitted in relational criteria"},
      {"<> BA?", "wildcards not permitted in relational criteria"},
      {"between 2005", "'Between' criteria is incorrect."},
      {"between 2005 or 2050", "'Between' criteria is incorrect."},
      {"between 2005 and", "'Between' criteria is incorrect."},
      {R"(between "2005 and 2050)", "unmatching quote found in 'Between' criteria"},
      {R"(Between 2005 And "2050")", "inappropriate quote found in 'Between' criteria"},
      {R"(between a"b and c)", "inappropriate quote found in 'Between' criteria"},
      {R"(between a and c")", "inappropriate quote found in 'Between' criteria"},
      {"between 20* and 2050", "wildcards not permitted in 'Between' criteria"},
      {"In ()", "no valid arguments found inside 'In' criteria"},
      {"Not In (,)", "no valid arguments found inside 'In' criteria"},
      {R"(In ("BASE, FEQ))", "unmatching quote inside 'In' criteria"},
      {R"(In (BA"SE, FEQ))", "unmatching quote inside 'In' criteria"},
      {"In (TOTAL_*, FEQ)", "wildcards not permitted inside 'In' criteria"},
      {R"(Like TOTAL_"*)", "inappropriate quote in 'Like' criteria"},
      {"Not [[A]*", "open bracket encountered before close bracket in 'Like' criteria"},
      {"A]*", "close bracket encountered before open bracket in 'Like' criteria"},
      {"[A*", "open bracket encountered without close bracket in 'Like' criteria"},
      // The database's matcher takes a "]" right after "[" or "[!" as a member of the list.
      {"A[]", "open bracket encountered without close bracket in 'Like' criteria"},
      {"[!]*", "open bracket encountered without close bracket in 'Like' criteria"},
      {"Not Like A[]*", "open bracket encountered without close bracket in 'Like' criteria"},
      {std::string("BA\0SE", 5), "invalid character in criteria"},
      {std::string("= BASE\0' OR 1", 13), "invalid character in criteria"},
  };
  for (const auto& [criterion, message] : general) {
    EXPECT_EQ(FilterExpressionToSql(criterion, 0), "Error in Expression: " + message) << criterion;
    EXPECT_EQ(CriterionToSqlCondition(criterion).error, "Error in Expression: " + message) << criterion;
    // Empty sql is also what an empty criterion gives, so a caller has to look at error before
    // taking it as no restriction.
    EXPECT_TRUE(CriterionToSqlCondition(criterion).sql.empty()) << criterion;
  }
  // Kind 1 finds the forbidden words and signs in any case and inside a pattern, as in *BeTwEeN*
  // and *=*. Its own stored forms still pass: = "gas" is accepted, but the same text with a blank
  // behind it is refused, and so is In (a) without quotes.
  for (const char* criterion : {"between a and b", "*BeTwEeN*", "= x", "Like *<*", "*=*", "in (a)", "IN(a)", R"(>= "gas")",
                                R"(= "gas" )", R"(In (a))"})
    EXPECT_EQ(FilterExpressionToSql(criterion, 1), "Error in Expression: " + description) << criterion;
  // The prefix is compared without regard to case and at the start of the text, so a value that
  // merely contains it is no error.
  EXPECT_TRUE(modUtilities::IsExpressionError("error in expression: x"));
  EXPECT_FALSE(modUtilities::IsExpressionError("= \"Error in Expression: \""));
}

// Sets are looked up without regard to case but kept as entered, with the blanks around + removed.
// The error names the first unknown set in capitals: elc + gas + oil reports GAS and not OIL. In
// elc++co2 the middle member is empty, so the message ends without a name.
TEST_F(FilterCriterion, SetListsAreCheckedAgainstTheSetTable) {
  const std::string illegalCommodities = "Error in Expression: illegal Commodities Sets specified between +. The first illegal set is ";
  const struct {
    const char* criterion;
    int kind;
    std::string result;
  } cases[] = {
      {"Not elc + co2", 3, "Not elc+co2"},
      {"Not elc+co2", 3, "Not elc+co2"},
      {"CO2", 3, "CO2"},
      {"pre", 2, "pre"},
      {"elc + gas + oil", 3, illegalCommodities + "GAS"},
      {"elc++co2", 3, illegalCommodities},
      {"elc", 2, "Error in Expression: illegal Processes Sets specified between +. The first illegal set is ELC"},
      {"   ", 2, ""},
      {"", 3, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterExpressionToSql(c.criterion, c.kind, model_), c.result) << c.criterion;

  // With the flag on, lookups use the NewGroup column, so elc, which was valid above, becomes
  // illegal.
  model_->Flags.NewGroup = true;
  EXPECT_EQ(FilterExpressionToSql("elc_n+CO2_N", 3, model_), "elc_n+CO2_N");
  EXPECT_EQ(FilterExpressionToSql("elc", 3, model_), illegalCommodities + "ELC");
}

TEST_F(FilterCriterion, GroupFlagBitTestsSelectRowsHoldingEveryBit) {
  // 5 is 1 + 4, so two tests are joined. Dividing by the bit's value moves it to the ones place:
  // flags of 5 give 5 / 4 = 1 and 1 % 2 = 1, while flags of 4 fail the first test, as 4 % 2 = 0.
  // The second argument puts AND in front, for use behind another condition.
  EXPECT_EQ(modUtilities::BuildGroupFlagsBitTest(5, false), "((GroupFlags / 1) % 2 = 1) AND ((GroupFlags / 4) % 2 = 1) ");
  EXPECT_EQ(modUtilities::BuildGroupFlagsBitTest(262144, true), "AND ((GroupFlags / 262144) % 2 = 1) ");
  EXPECT_EQ(modUtilities::BuildGroupFlagsBitTest(0, true), "");
  // INT32_MIN has the sign bit alone, which gives no test, just like 0.
  EXPECT_EQ(modUtilities::BuildGroupFlagsBitTest(INT32_MIN, true), "");

  db().Execute("DELETE FROM tblNames");
  // Rows are named after their flags, so the selected names show the values. 262145 is 262144 + 1
  // and 262148 is 262144 + 4.
  for (int flags : {1, 4, 5, 262145, 262148})
    db().Execute("INSERT INTO tblNames VALUES (?, ?)", {dao::Value(std::to_string(flags)), dao::Value(flags)});
  EXPECT_EQ(Select(modUtilities::BuildGroupFlagsBitTest(5, false)), NameSet{"5"});
  // The parentheses keep the comma between the braces from splitting the macro's arguments.
  EXPECT_EQ(Select("1 = 1 " + modUtilities::BuildGroupFlagsBitTest(262144, true)), (NameSet{"262145", "262148"}));
}

TEST(IsPowerOfTwo, ExactlyOneSet) {
  // 1073741824 is 2 to the 30th, the largest power of two an int32 holds. INT32_MIN has a single
  // bit set too, but it is negative and must be refused.
  for (std::int32_t n : {1, 2, 262144, 1073741824}) EXPECT_TRUE(modUtilities::IsPowerOfTwo(n)) << n;
  for (std::int32_t n : {0, 3, 6, -2, INT32_MIN}) EXPECT_FALSE(modUtilities::IsPowerOfTwo(n)) << n;
}

}  // namespace
