// The children's parameter rows rewritten, added and deleted from their parents' BASE rows.

#include <gtest/gtest.h>

#include "library/child_parameter_refresh.h"
#include "refresh_model.h"

namespace {

using librarytest::Strings;
using librarytest::Value;

// Drives UpdateChildItemParametersLinkedToLibrary against a real model database and compares the
// whole data tables afterwards. Each test first writes parent rows in _LIBRARY, and child rows
// where it needs them, then calls OpenWithLibraryItems, which builds the work table of library
// items, and only then runs the refresh for one component letter and one kind of data (false for
// time series, true for time-independent). The declared children decide where rows may land:
// REGION1 has all the items in BASE and S2, REGION2 only P1 and P2 in BASE.
class ChildParameterRefresh : public librarytest::RefreshModelTest {
 protected:
  // Parents of P1 in _LIBRARY and the children's rows before the refresh, one case each.
  void SetUpRows() {
    const Value null = Value::Null();
    Series({.region = "_LIBRARY", .parameter = "NCAP_COST", .items = {"P1"}}, {10.0, 20.0});
    // Same instance as the row above except for Region2. The 99s must reach no child: the expected
    // REGION2 row is 10.0 20.0, and a wrongly copied row would appear as an extra line in Rows().
    Series({.region = "_LIBRARY", .parameter = "NCAP_COST", .items = {"P1"}, .region2 = "REGION2"}, {99.0, 99.0});
    // The empty 2010 value must arrive in the children as Null, not as zero or as the child's old
    // number.
    Series({.region = "_LIBRARY", .parameter = "NCAP_FOM", .items = {"P1"}}, {30.0, null});
    Series({.region = "_LIBRARY", .parameter = "NCAP_TLIFE", .items = {"P1"}}, {40.0, 41.0});
    Series({.region = "_LIBRARY", .parameter = "ACT_COST", .items = {"P1"}}, {50.0, 51.0});
    Series({.region = "_LIBRARY", .parameter = "NCAP_AF", .items = {"P1", "-", "-", "WINTER"}}, {0.5, 0.6});
    Series({.region = "_LIBRARY", .parameter = "NCAP_BND", .items = {"P1"}}, {1.0, 1.0});
    Series({.region = "_LIBRARY", .parameter = "PRC_ACTFLO", .items = {"P1", "-", "G1"}}, {1.0, 1.0});
    // No child row exists for this parameter and none may appear, because the parent's Region2 is
    // a region instead of "-".
    Series({.region = "_LIBRARY", .parameter = "NCAP_CPX", .items = {"P1"}, .region2 = "REGION1"}, {3.0, 3.0});
    Single({.region = "_LIBRARY", .parameter = "PRC_CAPACT", .items = {"P1"}}, 31.5);

    Series({.parameter = "NCAP_COST", .items = {"P1"}}, {1.0, 1.0}, "L");
    Series({.parameter = "NCAP_COST", .items = {"P1"}, .scenario = "S2"}, {2.0, 2.0}, "L");
    // The one row whose outcome depends on m_bOverwriteU: it stays U 5.0 5.0 when U rows are
    // preserved and becomes L 30.0 Null when they are overwritten.
    Series({.parameter = "NCAP_FOM", .items = {"P1"}}, {5.0, 5.0}, "U");
    // An N tag gives no protection: the row takes the parent's 40.0 41.0 and the tag L even while
    // U rows are preserved.
    Series({.parameter = "NCAP_TLIFE", .items = {"P1"}}, {7.0, 7.0}, "N");
    // REGION2 has no WINTER, so this row refers to a time slice its region lacks. It is deleted in
    // spite of its U tag, already in the pass that preserves U rows.
    Series({.region = "REGION2", .parameter = "NCAP_AF", .items = {"P1", "-", "-", "WINTER"}}, {0.1, 0.1}, "U");
    Series({.parameter = "NCAP_BND", .items = {"P1"}}, {9.0, 9.0}, "L");
    Series({.parameter = "PRC_ACTFLO", .items = {"P1", "-", "G1"}}, {9.0, 9.0}, "L");
    Single({.parameter = "PRC_CAPACT", .items = {"P1"}}, 1.0, "L");
    // With this cluster value the parameter is left out of the refresh: the child keeps 9.0 9.0
    // against the parent's 1.0 1.0, and S2 and REGION2 get no row.
    model().Db().Execute("UPDATE tblPARAMDATA SET Cluster6 = 41 WHERE Parameter = 'NCAP_BND'");
    // Marks the parent rows with values that differ from the 0 and 0 expected in new child rows,
    // so that copying either column by mistake would show.
    model().Db().Execute("UPDATE tblTDATA SET IEOptCode = 5, HasComment = 1 WHERE Region = '_LIBRARY'");
    model().Db().Execute("UPDATE tblTDATA SET IEOptCode = 3, HasComment = 1 WHERE Region = 'REGION1' "
                         "AND ScenarioName = 'BASE' AND Parameter = 'NCAP_COST'");
  }
};

TEST_F(ChildParameterRefresh, ChildRowsFollowTheirParentsByTheirTags) {
  SetUpRows();
  OpenWithLibraryItems();
  // Both passes work on the same database, so the second starts from the rows the first left. Only
  // the NCAP_FOM row may differ between them; the other rows must come out unchanged from a
  // repeated refresh.
  for (const bool overwrite : {false, true}) {
    SCOPED_TRACE(overwrite ? "U rows overwritten" : "U rows preserved");
    check_.m_bOverwriteU = overwrite;
    // The result names the component's items that have children, not those with data: P2 is
    // returned though it has no parameter rows.
    EXPECT_EQ(library::UpdateChildItemParametersLinkedToLibrary(check_, "T", false), (Strings{"P1", "P2"}));
    const std::string fom = overwrite ? "REGION1 BASE NCAP_FOM P1,-,-,-,-,- L 30.0 Null"
                                      : "REGION1 BASE NCAP_FOM P1,-,-,-,-,- U 5.0 5.0";
    EXPECT_EQ(Rows("tblTDATA"), (Strings{
                                    "REGION1 BASE ACT_COST P1,-,-,-,-,- L 50.0 51.0",
                                    "REGION1 BASE NCAP_AF P1,-,-,WINTER,-,- L 0.5 0.6",
                                    "REGION1 BASE NCAP_BND P1,-,-,-,-,- L 9.0 9.0",
                                    "REGION1 BASE NCAP_COST P1,-,-,-,-,- L 10.0 20.0",
                                    fom,
                                    "REGION1 BASE NCAP_TLIFE P1,-,-,-,-,- L 40.0 41.0",
                                    "REGION1 BASE PRC_ACTFLO P1,-,G1,-,-,- L 1.0 1.0",
                                    "REGION1 S2 ACT_COST P1,-,-,-,-,- L 50.0 51.0",
                                    "REGION1 S2 NCAP_AF P1,-,-,WINTER,-,- L 0.5 0.6",
                                    "REGION1 S2 NCAP_COST P1,-,-,-,-,- L 10.0 20.0",
                                    "REGION1 S2 NCAP_FOM P1,-,-,-,-,- L 30.0 Null",
                                    "REGION1 S2 NCAP_TLIFE P1,-,-,-,-,- L 40.0 41.0",
                                    "REGION1 S2 PRC_ACTFLO P1,-,G1,-,-,- L 1.0 1.0",
                                    "REGION2 BASE ACT_COST P1,-,-,-,-,- L 50.0 51.0",
                                    "REGION2 BASE NCAP_COST P1,-,-,-,-,- L 10.0 20.0",
                                    "REGION2 BASE NCAP_FOM P1,-,-,-,-,- L 30.0 Null",
                                    "REGION2 BASE NCAP_TLIFE P1,-,-,-,-,- L 40.0 41.0",
                                }));
    // A new row takes neither the parent's comment flag nor its I/E code; an edited one keeps its own.
    EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Region || ' ' || ScenarioName || ' ' || Parameter || ' ' || "
                                             "HasComment || ' ' || IEOptCode FROM tblTDATA WHERE Region <> '_LIBRARY' "
                                             "AND Parameter IN ('ACT_COST', 'NCAP_COST') ORDER BY 1"),
              (Strings{"REGION1 BASE ACT_COST 0 0", "REGION1 BASE NCAP_COST 1 3", "REGION1 S2 ACT_COST 0 0",
                       "REGION1 S2 NCAP_COST 0 0", "REGION2 BASE ACT_COST 0 0", "REGION2 BASE NCAP_COST 0 0"}));
    EXPECT_EQ(Rows("tblTIDDATA"), Strings{"REGION1 BASE PRC_CAPACT P1,-,-,-,-,- L 1.0"});  // time series only
  }
  // The child's 1.0 is rewritten to 31.5, and rows are added for the other two declared children
  // of P1, in S2 and in REGION2.
  library::UpdateChildItemParametersLinkedToLibrary(check_, "T", true);
  EXPECT_EQ(Rows("tblTIDDATA"), (Strings{"REGION1 BASE PRC_CAPACT P1,-,-,-,-,- L 31.5",
                                         "REGION1 S2 PRC_CAPACT P1,-,-,-,-,- L 31.5",
                                         "REGION2 BASE PRC_CAPACT P1,-,-,-,-,- L 31.5"}));
}

TEST_F(ChildParameterRefresh, EachComponentReadsItsItemPosition) {
  // The four parents hold their item in different columns: WINTER in Item5, C1 in Item2, G1 in
  // Item3 and U1 in Item1. A run that looked in the wrong column would add no child rows.
  Single({.region = "_LIBRARY", .parameter = "G_YRFR", .items = {"-", "-", "-", "-", "WINTER"}}, 0.25);
  Series({.region = "_LIBRARY", .parameter = "COM_PROJ", .items = {"-", "C1"}}, {5.0, 6.0});
  Series({.region = "_LIBRARY", .parameter = "PRC_ACTFLO", .items = {"P1", "-", "G1"}}, {1.0, 2.0});
  Series({.region = "_LIBRARY", .parameter = "UC__RHST", .items = {"U1"}}, {3.0, 4.0});
  OpenWithLibraryItems();
  library::UpdateChildItemParametersLinkedToLibrary(check_, "W", true);
  library::UpdateChildItemParametersLinkedToLibrary(check_, "E", false);
  // No run for processes is made here, so the PRC_ACTFLO rows expected below can only come from
  // finding G1 in Item3.
  EXPECT_EQ(library::UpdateChildItemParametersLinkedToLibrary(check_, "D", false), Strings{"G1"});
  library::UpdateChildItemParametersLinkedToLibrary(check_, "C", false);
  EXPECT_EQ(Rows("tblTIDDATA"), (Strings{"REGION1 BASE G_YRFR -,-,-,-,WINTER,- L 0.25",
                                         "REGION1 S2 G_YRFR -,-,-,-,WINTER,- L 0.25"}));
  // P1 has no REGION2 child of G1's row: REGION2 lacks the commodity group.
  EXPECT_EQ(Rows("tblTDATA"), (Strings{"REGION1 BASE COM_PROJ -,C1,-,-,-,- L 5.0 6.0",
                                       "REGION1 BASE PRC_ACTFLO P1,-,G1,-,-,- L 1.0 2.0",
                                       "REGION1 BASE UC__RHST U1,-,-,-,-,- L 3.0 4.0",
                                       "REGION1 S2 COM_PROJ -,C1,-,-,-,- L 5.0 6.0",
                                       "REGION1 S2 PRC_ACTFLO P1,-,G1,-,-,- L 1.0 2.0",
                                       "REGION1 S2 UC__RHST U1,-,-,-,-,- L 3.0 4.0"}));
}

TEST_F(ChildParameterRefresh, AComponentWithoutChildrenChangesNothing) {
  Series({.region = "_LIBRARY", .parameter = "NCAP_COST", .items = {"P1"}}, {10.0, 20.0});
  // Renames the local processes, P1 to XP1 for example, so that none shares its name with a
  // library process. This comes before the work table is built, which therefore sees no children.
  model().Db().Execute("UPDATE tblITEMS SET Item = 'X' || Item WHERE Component = 'T' AND Region <> '_LIBRARY'");
  OpenWithLibraryItems();
  // Taken after the work table is built, so that only changes made by the refresh itself can alter
  // the digests.
  const testsupport::TableDigests before = Digests();
  EXPECT_TRUE(library::UpdateChildItemParametersLinkedToLibrary(check_, "T", false).empty());
  EXPECT_EQ(Digests(), before);
}

TEST_F(ChildParameterRefresh, AFailingWriteReachesTheCaller) {
  Series({.region = "_LIBRARY", .parameter = "NCAP_COST", .items = {"P1"}}, {10.0, 20.0});
  OpenWithLibraryItems();
  // P1 has no child row yet, so the refresh must insert one, and the trigger aborts that insert.
  // It is created after the parent row is written and spares _LIBRARY, so only writes to children
  // fail.
  Db().Execute("CREATE TRIGGER refuse BEFORE INSERT ON tblTDATA WHEN NEW.Region <> '_LIBRARY' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_THROW(library::UpdateChildItemParametersLinkedToLibrary(check_, "T", false), dao::DbError);
}

}  // namespace
