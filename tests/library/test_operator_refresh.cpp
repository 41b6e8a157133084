// The operator parameters applied to the child technologies after their parents' values.

#include <gtest/gtest.h>

#include "library/child_parameter_refresh.h"
#include "library/operator_refresh.h"
#include "refresh_model.h"

namespace {

using librarytest::Strings;
using librarytest::Value;

const char* const kPlus = library::kOperatorAdd;
const char* const kTimes = library::kOperatorMultiply;
const char* const kOverride = library::kOperatorOverride;

class OperatorRefresh : public librarytest::RefreshModelTest {
 protected:
  // An operator parameter mapped to a process parameter of the filter's technologies, with its
  // rows (time series) in the regions and scenarios given.
  void Operator(const std::string& name, const std::string& parameter, const std::string& kind,
                const std::string& filter, bool timeIndependent = false) {
    // Just the name is filled in here. The definition goes in before the map row that refers to
    // it.
    model().Db().Execute("INSERT INTO tblParamOperatorParams (Parameter) VALUES (?)", {name});
    model().Db().Execute(
        "INSERT INTO tblMapOperatorParamsToTIMESParams (OperatorParameter, Parameter, OperatorType, TID, Component, "
        "TechFilter) VALUES (?, ?, ?, ?, 'T', ?)",
        {name, parameter, kind, timeIndependent, filter});
  }
  // The work tables as the refresh builds them, and the filters' technologies in _LIBRARY.
  void OpenForOperators(const Strings& filterF1) {
    OpenWithLibraryItems();
    // One work table is built for time-independent data and one for time series, since a pass may
    // be of either kind.
    for (const bool tid : {true, false})
      ASSERT_TRUE(modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp(
          prompt, Db(), TheModel().Periods.PeriodColumnNames, tid));
    dao::TransactionGuard transaction(Db());
    // These rows say which technologies a filter selects. F1 gets the ones given and F2 just
    // OTHER, so an operator mapped to F2 finds none of the technologies under test.
    for (const std::string& technology : filterF1)
      Db().Execute("INSERT INTO tblRulesTemp (Region, TechFilter, Technology) VALUES ('_LIBRARY', 'F1', ?)",
                   {technology});
    Db().Execute("INSERT INTO tblRulesTemp (Region, TechFilter, Technology) VALUES ('_LIBRARY', 'F2', 'OTHER')");
    transaction.Commit();
  }
  // One pass in a transaction, as the refresh runs it.
  void Pass(bool timeIndependent, const std::string& op, const Strings& technologies) {
    dao::TransactionGuard transaction(Db());
    {
      // The inner block closes the recordset before the transaction is committed.
      dao::Recordset rules = Db().OpenTable("tblRulesTemp", "PrimaryKey");
      library::UpdateChildItemParametersLinkedToLibraryForOperator(check_, "T", timeIndependent, op, technologies,
                                                                   rules);
    }
    transaction.Commit();
  }
  Strings Log() {
    std::string ignored;
    // The path is taken first, then the log is closed, so that its lines are in the file before it
    // is read. After this the test can log nothing more.
    const std::string path = check_.RefreshLog().Path();
    check_.RefreshLog().Close(ignored);
    return FileLines(path);
  }
};

TEST_F(OperatorRefresh, OperatorsRecomputeTaggedChildrenFromParentAndOperatorValues) {
  const Value null = Value::Null();
  // Both additions apply to the same parameter and may be combined, while OPM competes with them
  // by multiplying it. The two overrides below compete with each other.
  Operator("OPA1", "NCAP_COST", kPlus, "F1");
  Operator("OPA2", "NCAP_COST", kPlus, "F1");
  Operator("OPM", "NCAP_COST", kTimes, "F1");
  Operator("OPM2", "NCAP_FOM", kTimes, "F1");
  Operator("OPO1", "NCAP_TLIFE", kOverride, "F1");
  Operator("OPO2", "NCAP_TLIFE", kOverride, "F1");
  Operator("OPX", "ACT_COST", kPlus, "F2");
  Operator("OPT", "PRC_CAPACT", kTimes, "F1", true);
  // Operator rows: REGION1's BASE rows apply in both of its scenarios; S2's are never read.
  Series({.parameter = "OPA1"}, {1.0, 2.0});
  // The large values would be plain to see in the result if the S2 rows were read.
  Series({.parameter = "OPA1", .scenario = "S2"}, {1000.0, 1000.0});
  Series({.region = "REGION2", .parameter = "OPA1"}, {100.0, 100.0});
  Series({.parameter = "OPA2"}, {10.0, 20.0});
  Series({.parameter = "OPM"}, {2.0, 2.0});
  // The empty second column tests an operator without a value for one period, and OPM2 is expected
  // to leave that period's child value alone.
  Series({.parameter = "OPM2"}, {3.0, null});
  Series({.parameter = "OPO1"}, {7.0, 8.0});
  Series({.parameter = "OPO2"}, {9.0, 9.0});
  Series({.parameter = "OPX"}, {5.0, 5.0});
  Single({.parameter = "OPT"}, 2.0);
  // Parents of P1 and P2.
  Series({.region = "_LIBRARY", .parameter = "NCAP_COST", .items = {"P1"}}, {10.0, null});
  Series({.region = "_LIBRARY", .parameter = "NCAP_FOM", .items = {"P1"}}, {null, 6.0});
  Series({.region = "_LIBRARY", .parameter = "NCAP_TLIFE", .items = {"P1"}}, {null, 4.0});
  Series({.region = "_LIBRARY", .parameter = "ACT_COST", .items = {"P1"}}, {1.0, 1.0});
  Series({.region = "_LIBRARY", .parameter = "NCAP_COST", .items = {"P2"}}, {10.0, 10.0});
  Single({.region = "_LIBRARY", .parameter = "PRC_CAPACT", .items = {"P1"}}, 31.5);
  // Children, as the refresh from the parents leaves them, and rows the operators must not touch.
  for (const char* region : {"REGION1", "REGION2"}) {
    // \"L\" marks a value taken over from the library and not yet changed by an operator; it is
    // the state in which a child may be recomputed.
    Series({.region = region, .parameter = "NCAP_COST", .items = {"P1"}}, {10.0, null}, "L");
    Series({.region = region, .parameter = "NCAP_COST", .items = {"P2"}}, {10.0, 10.0}, "L");
  }
  Series({.parameter = "NCAP_COST", .items = {"P1"}, .scenario = "S2"}, {10.0, null}, "L");
  Series({.parameter = "NCAP_FOM", .items = {"P1"}}, {null, 6.0}, "L");
  Series({.parameter = "NCAP_TLIFE", .items = {"P1"}}, {null, 4.0}, "L");
  // Rows tagged \"U\", and \"N\" further down, belong to the same technology and parameters but
  // must come out unchanged.
  Series({.parameter = "NCAP_TLIFE", .items = {"P1"}, .scenario = "S2"}, {1.0, 1.0}, "U");
  Series({.parameter = "ACT_COST", .items = {"P1"}}, {1.0, 1.0}, "L");
  Single({.parameter = "PRC_CAPACT", .items = {"P1"}}, 31.5, "L");
  Single({.parameter = "PRC_CAPACT", .items = {"P1"}, .scenario = "S2"}, 31.5, "N");
  // F1 selects P1 alone. P2 is still passed to every pass below, so its unchanged rows show that
  // the filter decides and not the list of technologies.
  OpenForOperators({"P1"});
  check_.RefreshLog().Open(WorkFile("RefreshLinkSummary.log"));

  // One answer for each of the two passes that end with ambiguous records.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  // The order matters: addition runs first and retags NCAP_COST as \"+\", so the multiplication
  // that follows finds it already taken.
  for (const bool tid : {false, true})
    for (const char* op : {kPlus, kTimes, kOverride}) Pass(tid, op, {"P1", "P2"});

  // The condition leaves out the operators' own rows, which have no item. In REGION1, NCAP_COST
  // becomes 10 + 1 + 10 = 21 and in REGION2 10 + 100 = 110. Where the child is null it stays null
  // under \"+\", whereas the override writes 7 and 8 even over the null. NCAP_FOM keeps its 6
  // because OPM2 has no value for 2010.
  EXPECT_EQ(Rows("tblTDATA", "Item1 <> '-'"), (Strings{
                                  "REGION1 BASE ACT_COST P1,-,-,-,-,- L 1.0 1.0",
                                  "REGION1 BASE NCAP_COST P1,-,-,-,-,- + 21.0 Null",
                                  "REGION1 BASE NCAP_COST P2,-,-,-,-,- L 10.0 10.0",
                                  "REGION1 BASE NCAP_FOM P1,-,-,-,-,- × Null 6.0",
                                  "REGION1 BASE NCAP_TLIFE P1,-,-,-,-,- O 7.0 8.0",
                                  "REGION1 S2 NCAP_COST P1,-,-,-,-,- + 21.0 Null",
                                  "REGION1 S2 NCAP_TLIFE P1,-,-,-,-,- U 1.0 1.0",
                                  "REGION2 BASE NCAP_COST P1,-,-,-,-,- + 110.0 Null",
                                  "REGION2 BASE NCAP_COST P2,-,-,-,-,- L 10.0 10.0",
                              }));
  // The child tagged \"L\" becomes 31.5 × 2 = 63; the one tagged \"N\" keeps 31.5.
  EXPECT_EQ(Rows("tblTIDDATA", "Item1 <> '-'"), (Strings{"REGION1 BASE PRC_CAPACT P1,-,-,-,-,- × 63.0",
                                         "REGION1 S2 PRC_CAPACT P1,-,-,-,-,- N 31.5"}));
  // Multiplication meets the \"+\" tag in BASE and in S2, which makes two. REGION2 adds none, as
  // OPM has no rows there. The override's one conflict is OPO2 after OPO1.
  EXPECT_EQ(prompt.Texts(), (Strings{"2 Ambiguous Records detected doing UpdateDataForOperator '×' - TS records",
                                     "1 Ambiguous Records detected doing UpdateDataForOperator 'O' - TS records"}));
  // The heading for \"×\" comes twice, once for each scenario. The line about the missing operator
  // value stands among the conflicts but is not part of the count of ambiguous records.
  EXPECT_EQ(Log(), (Strings{
                       "UpdateDataForOperator '×' - TS records:",
                       "    Ambiguous use of operator for parameter REGION1, P1, BASE, NCAP_COST.  Library Operator is "
                       "'+' and trying to apply OPM('×')",
                       "    Null operator value for parameter REGION1, P1, BASE, NCAP_FOM in T2010: value left unchanged.",
                       "UpdateDataForOperator '×' - TS records:",
                       "    Ambiguous use of operator for parameter REGION1, P1, S2, NCAP_COST.  Library Operator is "
                       "'+' and trying to apply OPM('×')",
                       "UpdateDataForOperator 'O' - TS records:",
                       "    Ambiguous use of operator for parameter REGION1, P1, BASE, NCAP_TLIFE.  Library Operator is "
                       "'O' and trying to apply OPO2('O')",
                   }));
}

// An operator without a value for any column operates on nothing: the child keeps its library tag,
// so that a later pass does not apply the operator to a plain library value.
TEST_F(OperatorRefresh, AnOperatorWithoutAnyValueLeavesTheChildAndItsTag) {
  Operator("OPN", "NCAP_COST", kPlus, "F1");
  Series({.parameter = "OPN"}, {Value::Null(), Value::Null()});
  Series({.region = "_LIBRARY", .parameter = "NCAP_COST", .items = {"P1"}}, {10.0, 20.0});
  Series({.parameter = "NCAP_COST", .items = {"P1"}}, {10.0, 20.0}, "L");
  OpenForOperators({"P1"});
  check_.RefreshLog().Open(WorkFile("RefreshLinkSummary.log"));
  Pass(false, kPlus, {"P1"});
  // Had the tag turned into \"+\", the row would claim an operation that never took place.
  EXPECT_EQ(Rows("tblTDATA", "Item1 <> '-'"), Strings{"REGION1 BASE NCAP_COST P1,-,-,-,-,- L 10.0 20.0"});
  EXPECT_EQ(Log().size(), 2u);  // a line for each column left unchanged
}

// `count` library technologies T0000 ... with a child each in REGION1 (NCAP_COST tagged "L": 2005
// the technology's number, 2010 1 for the parent and 2 for the child), all selected by F1, and "+"
// 1 in REGION1.
Strings ManyTechnologies(dao::Database& db, long count) {
  // The recursive query yields the numbers 0 to count - 1. Its placeholder comes first in the
  // statement, so count must be the first value bound wherever this prefix is used.
  const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) ";
  db.Execute(numbers + "INSERT INTO tblITEMS (Component, Region, Item) SELECT 'T', '_LIBRARY', printf('T%04d', i) FROM n",
             {count});
  db.Execute(numbers + "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) "
                       "SELECT 'BASE', '_LIBRARY', printf('T%04d', i), 1 FROM n",
             {count});
  Strings technologies;
  for (long i = 0; i < count; ++i) {
    char name[16];
    // The format has to match the printf in the SQL, four digits filled with zeros, or the names
    // in the list would not find their rows.
    std::snprintf(name, sizeof name, "T%04ld", i);
    technologies.push_back(name);
  }
  // The technologies must exist in REGION1 before data rows are added for them there.
  librarytest::CopyFromLibraryRegion(db, technologies, "REGION1");
  for (const char* region : {"_LIBRARY", "REGION1"})
    db.Execute(numbers + "INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, "
                         "ScenarioName, Parameter, LibraryOperator, HasComment, T2005, T2010) "
                         "SELECT ?, '-', printf('T%04d', i), '-', '-', '-', '-', '-', 'BASE', 'NCAP_COST', 'L', 0, i, ? "
                         "FROM n",
               {count, region, std::string(region) == "_LIBRARY" ? 1.0 : 2.0});
  return technologies;
}

TEST_F(OperatorRefresh, MoreThanAThousandTechnologiesAreReadInTwoLists) {
  Operator("OPA1", "NCAP_COST", kPlus, "F1");
  Series({.parameter = "OPA1"}, {1.0, 1.0});
  // 1001 is one more than fits into a single list of a thousand, so the second list holds just one
  // technology.
  const Strings technologies = ManyTechnologies(model().Db(), 1001);
  OpenForOperators(technologies);
  {
    dao::TransactionGuard transaction(Db());
    // The children first take over their parents' values, as the operators are meant to work on
    // freshly copied ones.
    library::UpdateChildItemParametersLinkedToLibrary(check_, "T", false);
    transaction.Commit();
  }
  // The children began with 2 in 2010, so a 1 must come from the parent; the full count shows that
  // the second list was copied too.
  EXPECT_EQ(
      Db().Scalar("SELECT count(*) FROM tblTDATA WHERE Region = 'REGION1' AND Item1 LIKE 'T*' AND T2010 = 1").ToLong(),
      1001);
  Pass(false, kPlus, technologies);
  // The technology's number is read back from its name: T0007 must hold 7 + 1 = 8 in 2005 and 1 +
  // 1 = 2 in 2010. As 2 was also the child's first value, the check above and the \"+\" tag are
  // needed to prove the addition.
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblTDATA WHERE Region = 'REGION1' AND LibraryOperator = '+' "
                        "AND T2005 = CAST(substr(Item1, 2) AS REAL) + 1 AND T2010 = 2").ToLong(),
            1001);
}

TEST_F(OperatorRefresh, MoreThanTwoThousandTechnologiesAreRefused) {
  Operator("OPA1", "NCAP_COST", kPlus, "F1");
  Series({.parameter = "OPA1"}, {1.0, 1.0});
  // One technology above the limit of two thousand, which the pass must refuse as a whole.
  const Strings technologies = ManyTechnologies(model().Db(), 2001);
  OpenForOperators(technologies);
  // Taken after the work tables are filled, so that the comparison is about the pass alone.
  const testsupport::TableDigests before = Digests();
  prompt.Press(ui::Answer::OK);
  Pass(false, kPlus, technologies);
  EXPECT_EQ(prompt.Texts(), Strings{"Too many Library Technologies in "
                                    "UpdateChildItemParametersLinkedToLibraryForOperator! Please contact Veltrane."});
  // The refusal has to come before the first write: not even the technologies within the limit may
  // be changed.
  EXPECT_EQ(Digests(), before);
}

}  // namespace
