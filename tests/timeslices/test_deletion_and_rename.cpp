/*
 * Deletes and renames time slices in a database where the name S stands in items, sets, cases,
 * comments, data and results, and also names a commodity. Mentions lists where a name still stands
 * after a call, so each expected list shows both what was reached and what was spared.
 * RowsNamingMissingItems then finds data left pointing at absent items, and table digests show
 * whether a call changed anything at all. The rename under test covers data, results and the
 * cases' rows of the slices; the item rows are the caller's task, which RenameTheTimeSliceItems
 * imitates.
 */
#include "support/missing_items.h"
#include "support/table_digests.h"
#include "time_slice_test.h"
#include "timeslices/time_slice_deletion.h"

namespace {

using timeslicetest::Names;

// Internal regions R1 and R2 hold the Seasonal slice S (R1 also in scenario HIGH, with a comment)
// and R1 its Day-Night child D; the external region X holds a commodity S. Rows name S in
// positions tied to Region, to Region2 and to neither (the test parameter TS_UNTIED); results of
// two cases and case items name it too.
class TimeSliceRows : public timeslicetest::TimeSliceTest {
 protected:
  void SetUp() override {
    TimeSliceTest::SetUp();
    model.Region("R1").Region("R2").Region("X", false).Scenario("HIGH");
    model.Case("C1", 0, {"BASE"}).Case("C2", 0, {"BASE"});
    // Component5 'W' makes the fifth position a time-slice position, and region number 0 ties it
    // to no region. A deletion in one region therefore passes the row by, while a deletion or
    // rename in every region reaches it.
    Db().Execute(
        "INSERT INTO tblPARAMDATA (Parameter, Component5, Component5RegionNum, TID) "
        "VALUES ('TS_UNTIED', 'W', 0, 1)");
    Slice("R1", "S", 4, "ANNUAL");
    Slice("R2", "S", 4, "ANNUAL");
    Slice("_GLOBAL", "S", 4);
    OrderRow("TS_ORD_SEASON", "S", 1);
    // D's parent row names S in Item6, so S stands in R1's TS_PARENT rows both as the child and as
    // the parent.
    Slice("R1", "D", 16, "S");
    // Puts S into a second scenario of R1. The expected lists show this as an extra tblSETS row
    // for HIGH, while tblITEMS keeps one row for R1.
    model.Item("R1", "W", "S", 5, "", "HIGH");
    model.Item("X", "E", "S", 5, "Steel");
    // P1 is the first item of the ACT_BND row and of the results. It has to exist, or the check
    // for missing items would report it beside the time slices.
    for (const char* region : {"R1", "R2"}) model.Item(region, "T", "P1", 1);
    Db().Execute("INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) VALUES ('BASE', 'R1', 'S', 'c')");
    // The two IRE_TSCVT rows mirror each other. Their Item5 names a slice of Region2, not of
    // Region, so deleting S in R1 must remove the row R2/R1 and keep R1/R2.
    model
        .TimeIndependent({.region = "R1",
                          .parameter = "TS_PARENT",
                          .items = {"-", "-", "-", "-", "S", "ANNUAL"},
                          .scenario = "HIGH"},
                         1)
        .TimeIndependent(
            {.region = "R2", .parameter = "IRE_TSCVT", .items = {"-", "_", "-", "ANNUAL", "S"}, .region2 = "R1"}, 1)
        .TimeIndependent(
            {.region = "R1", .parameter = "IRE_TSCVT", .items = {"-", "_", "-", "ANNUAL", "S"}, .region2 = "R2"}, 1)
        .TimeIndependent({.region = "R1", .parameter = "TS_UNTIED", .items = {"-", "-", "-", "-", "S"}}, 1)
        .TimeSeries({.region = "X", .parameter = "COM_PROJ", .items = {"-", "S"}}, {1})
        .TimeSeries({.region = "R1", .parameter = "ACT_BND", .items = {"P1", "-", "-", "S", "-", "UP"}}, {1});
    // Copying the key columns from the data row makes the comment belong to exactly that row, here
    // the BASE parent row of S in R1.
    Db().Execute(
        "INSERT INTO tblTIDDataComments SELECT Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, "
        "ScenarioName, Parameter, 'why' FROM tblTIDDATA WHERE Region = 'R1' AND Item5 = 'S' "
        "AND Parameter = 'TS_PARENT' AND ScenarioName = 'BASE'");
    Db().Execute(
        "INSERT INTO tblTDataComments SELECT Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, "
        "ScenarioName, Parameter, 'why' FROM tblTDATA WHERE Parameter = 'ACT_BND'");
    // C2 in R1 shows that a deletion reaches every case of the region, and C1 in R2 that it stops
    // at the region.
    for (const auto& [caseName, region] : {std::pair{"C1", "R1"}, {"C2", "R1"}, {"C1", "R2"}}) {
      Db().Execute(
          "INSERT INTO tblTRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, "
          "Item6) VALUES (?, 'VAR_ACT', ?, '-', 'P1', '-', '-', 'S', '-', '-')",
          {caseName, region});
      Db().Execute(
          "INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES (?, ?, 'S', 5) "
          "ON CONFLICT DO NOTHING",
          {caseName, region});
    }
    Db().Execute(
        "INSERT INTO tblTIDRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, "
        "Item6, Value) VALUES ('C1', 'VAR_ACT', 'R1', '-', 'P1', '-', '-', 'S', '-', '-', 1)");
    // This case row belongs to the commodity S of X, so neither deletions nor renames of the time
    // slice may touch it.
    Db().Execute("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES ('C1', 'X', 'S', 5)");
  }

  // Where the name stands, table by table: data rows as "<table> <Region>/<Region2> <Parameter>
  // <scenario or case>", item rows as "<table> <Region> <scenario, case or component>".
  Names Mentions(const std::string& name) {
    Names mentions;
    // Table and column expressions are spliced into the SQL text, while the name is bound to the
    // single placeholder that each condition must contain. Rows are sorted within a table only, so
    // expected lists follow the order of the add calls.
    const auto add = [&](const std::string& table, const std::string& what, const std::string& where) {
      for (const std::string& row :
           Column("SELECT '" + table + " ' || " + what + " FROM " + table + " WHERE " + where + " ORDER BY 1", {name}))
        mentions.push_back(row);
    };
    // Testing all six positions at once yields one mention per row, even if a row were to hold the
    // name twice.
    const std::string anyPosition = "? IN (Item1, Item2, Item3, Item4, Item5, Item6)";
    for (const char* table : {"tblTDataComments", "tblTDATA", "tblTIDDataComments", "tblTIDDATA"})
      add(table, "Region || '/' || Region2 || ' ' || Parameter || ' ' || ScenarioName", anyPosition);
    for (const char* table : {"tblTRESULTS", "tblTIDRESULTS"})
      add(table, "Region || '/' || Region2 || ' ' || Parameter || ' ' || CaseName", anyPosition);
    add("tblSETS", "Region || ' ' || ScenarioName", "Item = ?");
    add("tblItemsComments", "Region || ' ' || ScenarioName", "Item = ?");
    add("tblCasesItems", "Region || ' ' || CaseName", "Item = ?");
    add("tblITEMS", "Region || ' ' || Component", "Item = ?");
    return mentions;
  }
  // The time slice's own rows renamed in every region, as the dialog renames them before the data.
  void RenameTheTimeSliceItems(const std::string& oldName, const std::string& newName) {
    // The component condition keeps the commodity S of region X out of the rename.
    Db().Execute("UPDATE tblITEMS SET Item = ? WHERE Item = ? AND Component = 'W'", {newName, oldName});
  }
};

TEST_F(TimeSliceRows, DeletingInOneRegion) {
  EXPECT_TRUE(modNewTimeSliceTIMES::CarryOutDeleteOfTimeSliceItemsTIMES(prompt, Db(), {{"R1", {"S"}}}));
  // R1/R2 IRE_TSCVT stays because its slice belongs to R2. Both R1 scenarios, both cases and the
  // comments are gone, and so is D's parent row, which named S in Item6. The _GLOBAL rows stay:
  // this call does not look after them.
  EXPECT_EQ(Mentions("S"), (Names{
                               "tblTDATA X/- COM_PROJ BASE",
                               "tblTIDDATA R1/- TS_UNTIED BASE",
                               "tblTIDDATA R1/R2 IRE_TSCVT BASE",
                               "tblTIDDATA R2/- TS_PARENT BASE",
                               "tblTIDDATA _GLOBAL/- TS_ORD_SEASON BASE",
                               "tblTRESULTS R2/- VAR_ACT C1",
                               "tblSETS R2 BASE",
                               "tblSETS X BASE",
                               "tblSETS _GLOBAL BASE",
                               "tblCasesItems R2 C1",
                               "tblCasesItems X C1",
                               "tblITEMS R2 W",
                               "tblITEMS X E",
                               "tblITEMS _GLOBAL W",
                           }));
  // The child outlives its parent; only the row linking D to S was deleted.
  EXPECT_EQ(Column("SELECT Region FROM tblITEMS WHERE Item = 'D'"), Names{"R1"});
  // The made-up parameter's position is tied to no region: its row stays and names the slice R1
  // no longer holds.
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), Names{"tblTIDDATA BASE TS_UNTIED R1 Item5 S"});
}

TEST_F(TimeSliceRows, DeletingInEveryRegionSparesItemsOfOtherComponents) {
  EXPECT_TRUE(modNewTimeSliceTIMES::CarryOutDeleteOfTimeSliceItemsTIMESRegIndependent(prompt, Db(), {"S"}));
  // With no region to tell apart, the TS_UNTIED row and the _GLOBAL rows go too. What is left all
  // belongs to the commodity S of X.
  EXPECT_EQ(Mentions("S"),
            (Names{"tblTDATA X/- COM_PROJ BASE", "tblSETS X BASE", "tblCasesItems X C1", "tblITEMS X E"}));
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), Names{});
}

TEST_F(TimeSliceRows, AFailingStepLeavesEveryTableAsItWas) {
  // RAISE(ABORT) makes the deletion of any item row fail, so whatever the call deleted before that
  // step has to be rolled back.
  Db().Execute(
      "CREATE TEMP TRIGGER planted BEFORE DELETE ON tblITEMS BEGIN SELECT RAISE(ABORT, 'planted failure'); END");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // One answer for the error message of each of the two calls.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_FALSE(modNewTimeSliceTIMES::CarryOutDeleteOfTimeSliceItemsTIMES(prompt, Db(), {{"R1", {"S", "D"}}}));
  EXPECT_FALSE(modNewTimeSliceTIMES::CarryOutDeleteOfTimeSliceItemsTIMESRegIndependent(prompt, Db(), {"S"}));
  EXPECT_EQ(
      prompt.Texts(),
      (Names{"Unexpected error in modNewTimeSliceTIMES::DeleteItemsTimeSliceItemsTIMES when attempting delete for "
             "table tblItems: 3317 planted failure",
             "Unexpected error in modNewTimeSliceTIMES::DeleteItemsTimeSliceItemsTIMESRegIndependent when "
             "attempting delete for table tblItems: 3317 planted failure"}));
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  // The empty text means that no table's digest differs, after both failures together.
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

TEST_F(TimeSliceRows, RenamingReachesEveryRegionAndOnlyTimeSlicePositions) {
  // A row of the template region "-", where no slice S exists. The rename works by name and
  // position, so it must reach this row as well.
  model.TimeIndependent({.region = "-", .parameter = "G_YRFR", .items = {"-", "_", "-", "-", "S"}}, dao::Value::Null());
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // Renaming a slice to its own name succeeds and changes nothing. It must not take the rows' own
  // keys for rows in the way.
  EXPECT_TRUE(modNewTimeSliceTIMES::RenameTimeSliceItemsTIMESRegIndependent(prompt, Db(), "S", "S"));
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");

  EXPECT_TRUE(modNewTimeSliceTIMES::RenameTimeSliceItemsTIMESRegIndependent(prompt, Db(), "S", "T"));
  // The item rows are the dialog's; the cases' rows of the time slices follow the data.
  const Names items = {"tblSETS R1 BASE",      "tblSETS R1 HIGH",          "tblSETS R2 BASE", "tblSETS X BASE",
                       "tblSETS _GLOBAL BASE", "tblItemsComments R1 BASE", "tblCasesItems X C1", "tblITEMS R1 W",
                       "tblITEMS R2 W",        "tblITEMS X E",             "tblITEMS _GLOBAL W"};
  // COM_PROJ holds S in a commodity position, so it keeps the old name although the text is the
  // same.
  Names expectedS = {"tblTDATA X/- COM_PROJ BASE"};
  expectedS.insert(expectedS.end(), items.begin(), items.end());
  EXPECT_EQ(Mentions("S"), expectedS);
  // R1's TS_PARENT in BASE appears twice: once for the slice itself in Item5 and once for its
  // child D, whose parent in Item6 is renamed along with it.
  EXPECT_EQ(Mentions("T"), (Names{
                               "tblTDataComments R1/- ACT_BND BASE",
                               "tblTDATA R1/- ACT_BND BASE",
                               "tblTIDDataComments R1/- TS_PARENT BASE",
                               "tblTIDDATA -/- G_YRFR BASE",
                               "tblTIDDATA R1/- TS_PARENT BASE",
                               "tblTIDDATA R1/- TS_PARENT BASE",
                               "tblTIDDATA R1/- TS_PARENT HIGH",
                               "tblTIDDATA R1/- TS_UNTIED BASE",
                               "tblTIDDATA R1/R2 IRE_TSCVT BASE",
                               "tblTIDDATA R2/- TS_PARENT BASE",
                               "tblTIDDATA R2/R1 IRE_TSCVT BASE",
                               "tblTIDDATA _GLOBAL/- TS_ORD_SEASON BASE",
                               "tblTRESULTS R1/- VAR_ACT C1",
                               "tblTRESULTS R1/- VAR_ACT C2",
                               "tblTRESULTS R2/- VAR_ACT C1",
                               "tblTIDRESULTS R1/- VAR_ACT C1",
                               "tblCasesItems R1 C1",
                               "tblCasesItems R1 C2",
                               "tblCasesItems R2 C1",
                           }));
  // Once the dialog's rows have the new name, only the year fraction planted for the template
  // region, which holds no time slice here, names one that is missing.
  RenameTheTimeSliceItems("S", "T");
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), Names{"tblTIDDATA BASE G_YRFR - Item5 T"});
}

TEST_F(TimeSliceRows, ARenameMeetingExistingRowsLeavesThemAndSaysSo) {
  // Gives T the same parent as S in R1 and BASE, so renaming S's parent row there would duplicate
  // the key of T's row.
  Slice("R1", "T", 4, "ANNUAL");
  prompt.Press(ui::Answer::OK);
  // A row left behind is reported but does not make the rename fail; the other rows are still
  // renamed.
  EXPECT_TRUE(modNewTimeSliceTIMES::RenameTimeSliceItemsTIMESRegIndependent(prompt, Db(), "S", "T"));
  EXPECT_EQ(prompt.Texts(), Names{"1 rows of tblTIDData still name the time slice S, because rows naming T in their "
                                  "place exist already."});
  // Only the row in BASE meets one of T. R1's row in HIGH and R2's row have no counterpart and
  // take the new name.
  EXPECT_EQ(Column("SELECT Region || ' ' || ScenarioName FROM tblTIDDATA WHERE Item5 = 'S' AND "
                   "Parameter = 'TS_PARENT' ORDER BY 1"),
            Names{"R1 BASE"});
  // The comment stays under S with the data row it describes, rather than passing to T's row.
  EXPECT_EQ(Column("SELECT Comment FROM tblTIDDataComments WHERE Item5 = 'S'"), Names{"why"});
}

}  // namespace
