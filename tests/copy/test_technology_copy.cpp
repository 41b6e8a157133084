/*
 * Checks the copy of processes out of the library, where operator parameters then change the
 * copied values: "+" adds, "×" multiplies and "O" overrides. Most tests build the work tables, run
 * the copy for one or more regions with fixed clock readings, and compare the resulting rows and
 * log lines. A row's tag records which kind of operator has changed it, and later passes read that
 * tag to decide whether they may touch the row. Other tests run a single pass alone, make one
 * fail, delete the origin's rows after a move, and check how seconds are written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "copy/technology_copy.h"
#include "library_copy_model.h"
#include "support/missing_items.h"
#include "support/table_digests.h"

namespace {

using copyitems::CopyLog;
using dao::Value;

// A value column as text: "Null" or the number as %g gives it.
std::string Shown(const std::string& column) {
  // SQLite's printf turns NULL into 0 under %g, so an empty value is spelled out to keep it apart
  // from a real zero.
  return "CASE WHEN " + column + " IS NULL THEN 'Null' ELSE printf('%g', " + column + ") END";
}

// The log lines that contain the text.
std::vector<std::string> LinesWith(const CopyLog& log, const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : log.Lines())
    if (line.find(text) != std::string::npos) lines.push_back(line);
  return lines;
}


class TechnologyCopy : public copytest::LibraryCopyTest {
 protected:
  // The region's NCAP_COST rows of the process in BASE, "<tag> <T2005> <T2010>", by Item5.
  std::string Child(const std::string& region, const std::string& process) {
    // Rows are joined by "; ", and Item5 is put in front unless it is '-': a plain row reads "+ 14
    // 26", one with Item5 reads "X5: L 10 20".
    std::string text;
    for (const testsupport::TextRow& row : testsupport::QueryRows(
             Db(),
             "SELECT Item5, LibraryOperator, " + Shown("T2005") + ", " + Shown("T2010") +
                 " FROM tblTDATA WHERE Region = ? AND Item1 = ? AND ScenarioName = 'BASE' AND "
                 "Parameter = 'NCAP_COST' ORDER BY Item5",
             {Value(region), Value(process)}))
      text += (text.empty() ? "" : "; ") + (row[0] == "-" ? "" : row[0] + ": ") + row[1] + " " + row[2] + " " + row[3];
    return text;
  }
  std::string TimeIndependentChild(const std::string& region, const std::string& process) {
    // Expects the row to exist, as at(0) throws otherwise. The row is copied because the list it
    // comes from is a temporary.
    const testsupport::TextRow row = testsupport::QueryRows(
        Db(), "SELECT LibraryOperator, " + Shown("Value") +
                  " FROM tblTIDDATA WHERE Region = ? AND Item1 = ? AND ScenarioName = 'BASE' AND "
                  "Parameter = 'PRC_CAPACT'",
        {Value(region), Value(process)}).at(0);
    return row[0] + " " + row[1];
  }
};

TEST_F(TechnologyCopy, OperatorRulesFromTheLibraryIntoTwoRegions) {
  // The operator passes read their rules from these tables, so they must be built before the copy
  // starts.
  BuildWorkTables();
  CopyLog log;
  bool ambiguity = false;
  // The four readings serve two regions, a start and an end for each.
  ASSERT_TRUE(copyitems::QuickCopyTechnologyItemsToRegions(prompt, Db(), Tables(), FromLibrary({"REGION1", "REGION2"}),
                                                           ambiguity, log, Readings({1.0, 2.25, 3.0, 4.5})));
  EXPECT_TRUE(ambiguity);

  const std::string times = copytest::kMultiply;
  struct Case {
    const char* rule;
    const char* process;
    // PADD starts at 10 20; its operators give 10+1+3 = 14 and 20+2+4 = 26. An empty value is
    // treated by kind: an empty "+" leaves the column alone, an empty "O" empties it, and "+" over
    // an empty parent stays empty. Where kinds clash, the first applied wins, so PAMB keeps its
    // "+" and the "×" is only logged.
    std::string region1;
  } cases[] = {
      {"two \"+\" add up", "PADD", "+ 14 26"},
      {"two \"×\" multiply up", "PMUL", times + " 60 200"},
      {"\"+\" then \"×\": the \"+\" stays", "PAMB", "+ 11 21"},
      {"\"O\" overrides", "POVR", "O 7 8"},
      {"of two \"O\" the first by name", "POVR2", "O 5 5"},
      {"\"O\" with an empty value empties the column", "POEMPTY", "O Null 9"},
      {"\"+\" over an empty parent value", "PNOPARENT", "+ Null 21"},
      {"outside the items filter", "POUT", "L 10 20"},
      {"a parent row with Item5 is only read", "PITEM5", "X5: L 10 20"},
      {"an empty \"+\" value keeps the column", "PNOVAL", "+ 10 22"},
  };
  for (const Case& c : cases) EXPECT_EQ(Child("REGION1", c.process), c.region1) << c.rule;
  EXPECT_EQ(TimeIndependentChild("REGION1", "PADD"), "+ 5.5");
  // Operator values belong to the destination region: the same library row that gives 14 26 in
  // REGION1 gives 210 220 here.
  EXPECT_EQ(Child("REGION2", "PADD"), "+ 210 220") << "REGION2's own operator values";

  // PAMB and POVR2 clash in both regions, which makes four lines in region order. A second "O"
  // counts as ambiguous although it is the same kind, since two overrides cannot be combined.
  EXPECT_EQ(LinesWith(log, "Ambiguous"),
            (std::vector<std::string>{
                "      Ambiguous use of operator for parameter REGION1, PAMB, BASE, NCAP_COST.  Library Operator is "
                "'+' and trying to apply OPAMBM('" + times + "')",
                "      Ambiguous use of operator for parameter REGION1, POVR2, BASE, NCAP_COST.  Library Operator is "
                "'O' and trying to apply OPOVR2B('O')",
                "      Ambiguous use of operator for parameter REGION2, PAMB, BASE, NCAP_COST.  Library Operator is "
                "'+' and trying to apply OPAMBM('" + times + "')",
                "      Ambiguous use of operator for parameter REGION2, POVR2, BASE, NCAP_COST.  Library Operator is "
                "'O' and trying to apply OPOVR2B('O')"}));
  // One warning, for T2005 in REGION1; the T2010 value of the same operator is still applied and
  // gives 22.
  EXPECT_EQ(LinesWith(log, "Warning"),
            std::vector<std::string>{"      Warning: OPNOVAL('+') has no value for T2005 of REGION1, PNOVAL, BASE, "
                                     "NCAP_COST; the value is left unchanged."});
  copytest::ExpectGolden("technology_copy_two_regions.log", log.Text());
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

// An operator without a value for any column operates on nothing, so the row keeps its library tag
// and a later pass does not apply the operator to a plain library value.
TEST_F(TechnologyCopy, AnOperatorWithoutAnyValueLeavesTheRowAndItsTag) {
  // T2005 of this operator is empty already, so after this it has no value in either column.
  Db().Execute("UPDATE tblTDATA SET T2010 = NULL WHERE Parameter = 'OPNOVAL' AND Region = 'REGION1' AND "
               "ScenarioName = 'BASE'");
  BuildWorkTables();
  CopyLog log;
  bool ambiguity = false;
  ASSERT_TRUE(copyitems::QuickCopyTechnologyItemsToRegions(prompt, Db(), Tables(), FromLibrary({"REGION1"}), ambiguity,
                                                           log, Readings({0.0, 0.5})));
  EXPECT_EQ(Child("REGION1", "PNOVAL"), "L 10 20");
  // One warning for each of the two year columns.
  EXPECT_EQ(LinesWith(log, "OPNOVAL('+') has no value").size(), 2u);
}

TEST_F(TechnologyCopy, SixCountLinesPerRegionAndNoneOutsideTheLibrary) {
  BuildWorkTables();
  CopyLog log;
  bool ambiguity = false;
  ASSERT_TRUE(copyitems::QuickCopyTechnologyItemsToRegions(prompt, Db(), Tables(), FromLibrary({"REGION1"}), ambiguity,
                                                           log, Readings({0.0, 0.5})));
  std::vector<std::string> passes;
  // Cuts the counts off after the pass name, leaving kind and table to compare. The order matters:
  // "+" runs before "×" and "×" before "O", so an earlier kind claims the row.
  for (const std::string& line : LinesWith(log, "lCountMain")) passes.push_back(line.substr(0, line.find(": ")));
  const std::string times = copytest::kMultiply;
  EXPECT_EQ(passes, (std::vector<std::string>{
                        "    UpdateDataForOperator '+' - TID records",
                        "    UpdateDataForOperator '" + times + "' - TID records",
                        "    UpdateDataForOperator 'O' - TID records", "    UpdateDataForOperator '+' - TS records",
                        "    UpdateDataForOperator '" + times + "' - TS records",
                        "    UpdateDataForOperator 'O' - TS records"}));
  // A pass that finds no rules still writes its line, with both counts 0.
  EXPECT_EQ(LinesWith(log, "'" + times + "' - TID records")[0],
            "    UpdateDataForOperator '" + times + "' - TID records: lCountMain = 0,  lCountEdit = 0");

  // Out of a local region no rules table is opened and no pass runs.
  dao::TransactionGuard trial(Db());
  // With the rules table gone, opening it would fail, so a successful copy shows that a local
  // origin never needs it. The guard undoes the drop at the end of the test.
  Db().Execute("DROP TABLE tblRulesTempOperatorParams");
  copyitems::CopyToRegions local = FromLibrary({"REGION2"});
  local.originRegion = "REGION1";
  CopyLog localLog;
  // Starts true, so the false below must have been set by the copy itself.
  ambiguity = true;
  // The readings 2.0 and 3.25 give the 1.25 seconds in both the region line and the total.
  ASSERT_TRUE(copyitems::QuickCopyTechnologyItemsToRegions(prompt, Db(), Tables(), local, ambiguity, localLog,
                                                           Readings({2.0, 3.25})));
  EXPECT_FALSE(ambiguity);
  EXPECT_EQ(localLog.Lines(),
            (std::vector<std::string>{"    Copy/Update Technology Items to/in region REGION2 = 1.25 secs",
                                      "  Total time for Copy/Update Technology Items to/in all selected regions = "
                                      "1.25 secs",
                                      ""}));
}

TEST_F(TechnologyCopy, NoDestinationRegionWritesTheTotalOnly) {
  CopyLog log;
  bool ambiguity = true;
  // No clock reading is provided, so the total has to be written without one. The work tables are
  // not built either.
  ASSERT_TRUE(copyitems::QuickCopyTechnologyItemsToRegions(prompt, Db(), Tables(), FromLibrary({}), ambiguity, log,
                                                           Readings({})));
  EXPECT_FALSE(ambiguity);
  copytest::ExpectGolden("technology_copy_no_region.log", log.Text());
}

// The "+" pass over one child row of PADD (library 10 20; OPADD1 1 2 and OPADD2 3 4, each
// counted as a change) as earlier work left it.
TEST_F(TechnologyCopy, APassTouchesOnlyRowsOfTheLibraryOrOfItsOwnKind) {
  BuildWorkTables();
  const std::string times = copytest::kMultiply;
  struct Case {
    // An "L" row takes the operators and becomes "+". A "+" row is added to again, 100+1+3 = 104
    // and 200+2+4 = 206, so running the pass twice over the same row adds twice.
    Value tag;
    std::string after;
    int changed;
  } cases[] = {
      {Value("L"), "+ 14 26", 2},    {Value("+"), "+ 104 206", 2},      {Value(times), times + " 100 200", 0},
      {Value("U"), "U 100 200", 0},  {Value("N"), "N 100 200", 0},      {Value::Null(), "<null> 100 200", 0},
      {Value("O"), "O 100 200", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag.TextOr("Null"));
    // Undoes the inserted child row before the next tag is tried.
    dao::TransactionGuard trial(Db());
    Db().Execute(
        "INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter, LibraryOperator, T2005, T2010) "
        "VALUES ('REGION1', 'PADD', 'BASE', 'NCAP_COST', ?, 100, 200)",
        {c.tag});
    // An "L" row stands for unchanged library values, so this case starts from the library's 10 20
    // instead of 100 200.
    if (c.tag == Value("L")) Db().Execute("UPDATE tblTDATA SET T2005 = 10, T2010 = 20 WHERE Region = 'REGION1'");
    // The pass works on a recordset opened by its caller. Declared after the guard, it is closed
    // before the guard rolls back.
    dao::Recordset rules = Db().OpenTable("tblRulesTempOperatorParams", "PrimaryKey");
    CopyLog log;
    bool ambiguity = false;
    const copyitems::OperatorPass pass{.indent = true, .timeIndependent = false, .itemPos = "1", .op = "+",
                                       .destinationRegion = "REGION1", .destinationScenario = "BASE",
                                       .items = {"PADD"}};
    ASSERT_TRUE(
        copyitems::UpdateTblTIDorTDataForOperator(prompt, Db(), {"T2005", "T2010"}, pass, ambiguity, log, rules));
    EXPECT_EQ(Child("REGION1", "PADD"), c.after);
    // Only a row holding another operator's tag is ambiguous. U, N and untagged rows are passed
    // over without a report.
    EXPECT_EQ(ambiguity, c.tag == Value(times) || c.tag == Value("O"));
    // lCountMain is 7 whatever the tag; lCountEdit counts changes per operator, so two operators
    // on one row give 2.
    EXPECT_EQ(log.Lines().back(), "    UpdateDataForOperator '+' - TS records: lCountMain = 7,  lCountEdit = " +
                                      std::to_string(c.changed));
  }
}

TEST_F(TechnologyCopy, AFailingPassEndsTheCopyWithBothWarnings) {
  BuildWorkTables();
  // Fires only when a row of tblTDATA takes the tag "O", so the "+" and "×" passes get through and
  // the time-series "O" pass fails.
  Db().Execute(
      "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON tblTDATA WHEN NEW.LibraryOperator = 'O' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // Two answers, because the failing pass warns first and the copy that called it warns again. The
  // pass hands back just false, so the second warning carries number 0 and no text.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  CopyLog log;
  bool ambiguity = false;
  EXPECT_FALSE(copyitems::QuickCopyTechnologyItemsToRegions(prompt, Db(), Tables(), FromLibrary({"REGION1", "REGION2"}),
                                                            ambiguity, log, Readings({0.0, 1.0, 2.0, 3.0})));
  EXPECT_EQ(prompt.Texts(),
            (std::vector<std::string>{"Unexpected error in CSelector::UpdateTblTIDorTDataForOperator: 3317 - refused",
                                      "Unexpected error in CSelector::QuickCopyTechnologyItemsToRegions: 0 - "}));
  EXPECT_TRUE(LinesWith(log, "secs").empty()) << "no region line and no total";
  EXPECT_TRUE(LinesWith(log, "REGION2").empty()) << "REGION2 is not reached";
  Db().Execute("DROP TRIGGER refuse");
}

TEST_F(TechnologyCopy, TheMoveDeletesMembershipsAndRowsOfTheOriginScenarioOnly) {
  // The item is declared in both regions, so the memberships and rows added below name an existing
  // item.
  Db().Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('T', 'REGION1', 'PADD', 'Local')");
  Db().Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('T', 'REGION2', 'PADD', 'Local')");
  // Two regions times two scenarios give four rows for PADD in each of the three tables; the
  // delete may take only that of REGION1 and BASE.
  for (const char* region : {"REGION1", "REGION2"})
    for (const char* scenario : {"BASE", "S1"}) {
      Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES (?, ?, 'PADD', 1)",
                   {scenario, region});
      Db().Execute(
          "INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter, T2005) VALUES (?, 'PADD', ?, 'NCAP_COST', 1)",
          {region, scenario});
      Db().Execute(
          "INSERT INTO tblTIDDATA (Region, Item1, ScenarioName, Parameter, Value) VALUES (?, 'PADD', ?, 'PRC_CAPACT', 1)",
          {region, scenario});
    }
  CopyLog log;
  ASSERT_TRUE(copyitems::QuickDeleteTechnologyItemsFromRegion(prompt, Db(), log, Readings({5.0, 5.5}), "BASE", {"PADD"},
                                                              "REGION1"));
  // Leaves out _LIBRARY, which has PADD rows of its own from the fixture.
  const auto left = [&](const std::string& table, const std::string& itemColumn) {
    return testsupport::QueryColumn(Db(),
                                    "SELECT Region || ' ' || ScenarioName FROM " + table + " WHERE " + itemColumn +
                                        " = 'PADD' AND Region <> '_LIBRARY' ORDER BY Region, ScenarioName");
  };
  const std::vector<std::string> rest = {"REGION1 S1", "REGION2 BASE", "REGION2 S1"};
  EXPECT_EQ(left("tblSETS", "Item"), rest);
  EXPECT_EQ(left("tblTDATA", "Item1"), rest);
  EXPECT_EQ(left("tblTIDDATA", "Item1"), rest);
  // The declarations in tblITEMS stay, since the memberships left in S1 still name the item.
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblITEMS WHERE Item = 'PADD' AND Region LIKE 'REGION*'").ToLong(), 2);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"  Total time to Complete Move of Technology Items across Scenarios "
                                                   "by Deleting from Origin Scenario = 0.50 secs",
                                                   ""}));
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

TEST(CopySeconds, AtLeastOneDigitBeforeThePointAndTwoAfter) {
  // The third decimal is rounded, not cut: 0.004 gives 0.00 but 0.005 gives 0.01. Large values get
  // no thousands separator.
  const std::pair<double, const char*> cases[] = {
      {0.0, "0.00"}, {0.004, "0.00"}, {0.005, "0.01"}, {1.5, "1.50"}, {12.345, "12.35"}, {1234.567, "1234.57"},
      {98765.4, "98765.40"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(copyitems::FormatSeconds(seconds), text) << seconds;
}

}  // namespace
