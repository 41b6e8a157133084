/*
 * Checks how a technology linked to a library is handled in a model database: values copied from
 * an attached library, links cut, descriptions and memberships passed to child items, map rows
 * carried to a second database, and the commodities of a copied technology exchanged. One fixture
 * puts a separate library database behind attached tables; the other builds an origin, two copies
 * and their map rows. Each test calls modLibraryUtils on Db() and reads the result back as sorted
 * lines of text. Answers to message boxes are queued on prompt before the call that asks.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/reported_failure.h"
#include "database/library_work_scenario.h"
#include "library/attached_tables.h"
#include "library/facility_tables.h"
#include "library/library_map_copies.h"
#include "library/library_technologies.h"
#include "library_children.h"
#include "library_model.h"
#include "support/library_fixture.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace {

using Strings = std::vector<std::string>;

// REGION1 (years 2005 to 2030) linked to a library of 2005 to 2020 whose LIBTECH has a NCAP_COST
// row for commodity LIBC and a PRC_CAPACT row; the copy TECH maps both (LIBC as local ELC, "×" and
// "O"), and a third map row names an instance the library lacks.
class LibraryTechnologies : public librarytest::LibraryModelTest {
 protected:
  // The library is written and closed first, the map rows go in through model() before Open(), and
  // the library region and attached tables are set last, through TheModel() and Db(). The tables
  // must point at library.Path() before a test copies from the library.
  void SetUp() override {
    LibraryModelTest::SetUp();
    // The third of the four values is Null, so the copy test sees a gap inside the library's years
    // (T2015) as well as a year beyond them (T2030).
    library.TimeSeries({.region = "LIBREG", .parameter = "NCAP_COST", .items = {"LIBTECH", "LIBC"}},
                       {1.0, 2.0, dao::Value::Null(), 4.0})
        .TimeIndependent({.region = "LIBREG", .parameter = "PRC_CAPACT", .items = {"LIBTECH"}}, 31.5);
    library.Close();
    Model().Region("REGION2");
    // Applying these operations would show in the result: "×" with the number 3 that Map writes
    // would give 1.0 × 3 = 3.0 for 2005, and "O" would give 3 in place of 31.5.
    Map("NCAP_COST", "LIBC", "ELC", "×");
    Map("PRC_CAPACT", "-", "-", "O");
    Map("FIXOM", "-", "-", "L");
    Open();
    TheModel().TechnologyLibraryRegion = testsupport::kLibraryRegion;
    library::RepointAttachedTables(Db(), library.Path());
  }
  // Adds one parameter map row from LIBTECH to TECH of REGION1 in BASE. A "-" fills an unused item
  // position on either side, and T2005 is 3 in each row, a number the map copy test reads back.
  void Map(const std::string& parameter, const std::string& libraryItem2, const std::string& item2,
           const std::string& operation) {
    model().Db().Execute(
        "INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, Item3Library, "
        "Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation, T2005) "
        "VALUES (?, 'LIBTECH', ?, '-', '-', 'BASE', 'REGION1', 'TECH', ?, '-', '-', ?, 3)",
        {parameter, libraryItem2, item2, operation});
  }
  // Joins each data row into one string, from both data tables, so that a single list comparison
  // covers names, operator and values. The ifnull calls are needed because joining a Null with ||
  // makes the whole string Null. The where text enters the statement twice, so its values must be
  // written out in it.
  Strings Rows(const std::string& where) {
    return testsupport::QueryColumn(
        Db(), "SELECT Region || ' ' || ScenarioName || ' ' || Parameter || ' ' || Item2 || ' ' || LibraryOperator || ' ' "
              "|| ifnull(T2005, 'Null') || ' ' || ifnull(T2015, 'Null') || ' ' || ifnull(T2030, 'Null') FROM tblTDATA " +
                  where + " UNION ALL SELECT Region || ' ' || ScenarioName || ' ' || Parameter || ' ' || Item2 || ' ' || "
                          "LibraryOperator || ' ' || [Value] FROM tblTIDDATA " + where + " ORDER BY 1");
  }

  testsupport::LibraryFixture library;
};

TEST_F(LibraryTechnologies, ACopyFromTheLibraryTakesTheLibraryValuesUnderLocalNames) {
  EXPECT_TRUE(
      modLibraryUtils::CreateTSDataForLibraryTechnology(prompt, TheModel(), "BASE", "LIBTECH", "TECH", "REGION1"));
  EXPECT_TRUE(
      modLibraryUtils::CreateTIDDataForLibraryTechnology(prompt, TheModel(), "BASE", "LIBTECH", "TECH", "REGION1"));
  // Three map rows give two data rows, as the library has no FIXOM instance to copy. LIBC has
  // become ELC through the map, the numbers are the library's own, and both rows carry the
  // operator L whatever operation the map row holds.
  EXPECT_EQ(Rows("WHERE Item1 = 'TECH'"),
            (Strings{"REGION1 BASE NCAP_COST ELC L 1.0 Null Null", "REGION1 BASE PRC_CAPACT - L 31.5"}));

  // A second copy meets the rows it made: one warning, a line each.
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(
      modLibraryUtils::CreateTSDataForLibraryTechnology(prompt, TheModel(), "BASE", "LIBTECH", "TECH", "REGION1"));
  // Searching from position 0 and expecting 0 compares the start of the text and leaves the lines
  // for the single rows open. The call still returns true: rows that already exist are reported,
  // not treated as a failure.
  EXPECT_EQ(prompt.Texts().back().rfind("Unexpected error in basGlob::CreateTSDataForLibraryTechnology: 3022 ", 0), 0u);

  // Without a reachable library nothing is read: one message and false.
  Db().Detach(library::kLibrarySchema);
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(
      modLibraryUtils::CreateTIDDataForLibraryTechnology(prompt, TheModel(), "BASE", "LIBTECH", "TECH", "REGION1"));
  // One message for the duplicates and one for the missing library, so the two copies at the start
  // showed none.
  EXPECT_EQ(prompt.Messages().size(), 2u);
}

// Cutting the links has three effects: the item loses its library flag, its technology and
// parameter map rows go, and its data rows stay but get the operator N. The call names a region
// and no scenario, so the rows of BASE and S2 must both change.
TEST_F(LibraryTechnologies, MakingATechnologyLocalCutsItsLinksInEveryScenarioOfItsRegionOnly) {
  Db().Execute("INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('S2', 'x')");
  // REGION2 gets the same technology with the same rows, as the control that must come through
  // unchanged.
  for (const char* region : {"REGION1", "REGION2"}) {
    Db().Execute("INSERT INTO tblITEMS (Component, Region, Item, IsLibraryTechnology) VALUES ('T', ?, 'TECH', 1)",
                 {region});
    // The values go in by position: library technology, scenario, region, technology.
    Db().Execute("INSERT INTO tblMapLibraryTechnologyToDatabase VALUES ('LIBTECH', 'BASE', ?, 'TECH')", {region});
    for (const char* scenario : {"BASE", "S2"})
      Db().Execute("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
                   "Parameter, LibraryOperator, T2005) VALUES (?, '-', 'TECH', '-', '-', '-', '-', '-', ?, 'FIXOM', "
                   "'×', 1)",
                   {region, scenario});
  }
  modLibraryUtils::ChangeLibraryTechnologyToLocal(Db(), "TECH", "REGION1");
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Region || ' ' || IsLibraryTechnology FROM tblITEMS WHERE Item = "
                                           "'TECH' ORDER BY 1"),
            (Strings{"REGION1 0", "REGION2 1"}));
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Region FROM tblMapLibraryTechnologyToDatabase"), Strings{"REGION2"});
  // The three parameter map rows from SetUp all belong to TECH of REGION1, so none may remain.
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblMapLibraryTechnologyParametersToDatabase").ToLong(), 0);
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Region || ' ' || ScenarioName || ' ' || LibraryOperator FROM "
                                           "tblTDATA WHERE Item1 = 'TECH' ORDER BY 1"),
            (Strings{"REGION1 BASE N", "REGION1 S2 N", "REGION2 BASE ×", "REGION2 S2 ×"}));
}

TEST_F(LibraryTechnologies, ChildrenTakeTheirParentsDescriptionsAndMemberships) {
  Db().Execute("INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('S2', 'x')");
  // The update takes the parents' new texts and flags from this table, which has to exist and be
  // filled before the call.
  Db().CreateTable(library::LibraryItemsTempDef(TheModel().ItemNameWidth));
  Db().Execute("INSERT INTO tblLibraryItemsTemp (Component, Item, GroupFlags, Description) VALUES "
               "('T', 'P1', 6, 'Parent one'), ('T', 'P0', 0, 'Parent zero')");
  // One child has an outdated description, one has none, and one belongs to the other parent. P1
  // also appears in two regions, so a parent with several children is covered.
  const struct {
    const char* region;
    const char* item;
    dao::Value description;
  } children[] = {{"REGION1", "P1", "old"}, {"REGION2", "P1", dao::Value::Null()}, {"REGION1", "P0", "same"}};
  // The children copied from the library region, then changed there.
  Db().Execute("INSERT INTO tblRegions (Component, Region, Description, GroupFlags) VALUES ('R', '_LIBRARY', 'Library', 3)");
  // Both parents start with the flags 1 in the library region, so the later 6 for P1 and 0 for P0
  // are each a visible change.
  for (const char* item : {"P0", "P1"}) {
    Db().Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', '_LIBRARY', ?)", {item});
    Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', '_LIBRARY', ?, 1)", {item});
  }
  for (const auto& child : children) {
    for (const char* scenario : {"BASE", "S2"})
      librarytest::CopyFromLibraryRegion(Db(), {child.item}, child.region, scenario);
    // This has to follow the copying, which creates the item row. The row carries no scenario, so
    // one update serves both scenarios of the child.
    Db().Execute("UPDATE tblITEMS SET Description = ? WHERE Region = ? AND Item = ?",
                 {child.description, child.region, child.item});
  }
  modLibraryUtils::UpdateChildItemsFromLibraryParents(Db(), "T");
  // A Null description stays Null: P1 of REGION2 does not receive 'Parent one', although its flags
  // are updated below like those of the other children.
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Region || ' ' || Item || ' ' || ifnull(Description, 'Null') FROM "
                                           "tblITEMS WHERE Item IN ('P0', 'P1') AND Region <> '_LIBRARY' ORDER BY 1"),
            (Strings{"REGION1 P0 Parent zero", "REGION1 P1 Parent one", "REGION2 P1 Null"}));
  // Flags are replaced, not merged: P1 goes from 1 to 6 and not to 7, and P0 drops from 1 to 0.
  // The parent rows name no scenario, so BASE and S2 get the same flags.
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Region || ' ' || Item || ' ' || ScenarioName || ' ' || GroupFlags "
                                           "FROM tblSETS WHERE Item IN ('P0', 'P1') AND Region <> '_LIBRARY' ORDER BY 1"),
            (Strings{"REGION1 P0 BASE 0", "REGION1 P0 S2 0", "REGION1 P1 BASE 6", "REGION1 P1 S2 6",
                     "REGION2 P1 BASE 6", "REGION2 P1 S2 6"}));
}

TEST_F(LibraryTechnologies, MapRowsTravelToAnotherDatabaseAddedOrEdited) {
  Db().Execute("INSERT INTO tblMapLibraryTechnologyToDatabase VALUES ('LIBTECH', 'BASE', 'REGION1', 'TECH')");
  testsupport::ModelFixture other;
  other.Region("REGION2");
  // This row has no counterpart in the source database and must survive the copying.
  other.Db().Execute("INSERT INTO tblMapLibraryTechnologyToDatabase VALUES ('OTHERLIB', 'BASE', 'REGION2', 'KEEP')");
  // This is the NCAP_COST row of SetUp with REGION2 in place of REGION1, so the copy has to edit
  // it. Operation, Library and T2005 differ from the source, which makes the edit visible.
  other.Db().Execute(
      "INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, Item3Library, "
      "Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation, Library, T2005) "
      "VALUES ('NCAP_COST', 'LIBTECH', 'LIBC', '-', '-', 'BASE', 'REGION2', 'TECH', 'ELC', '-', '-', 'L', 'old', 9)");
  // The second run meets the rows the first one made, and must neither fail on them nor add them
  // again.
  for (int run = 0; run < 2; ++run) {
    modLibraryUtils::CopyMapLibraryTechnologyRows(Db(), other.Db(), "BASE", "REGION1", "BASE", "REGION2");
    modLibraryUtils::CopyMapLibraryTechnologyParameterRows(Db(), other.Db(), "BASE", "REGION1", "BASE", "REGION2");
  }
  EXPECT_EQ(testsupport::QueryColumn(other.Db(), "SELECT LibraryTechnology || ' ' || Region || ' ' || Technology FROM "
                                                 "tblMapLibraryTechnologyToDatabase ORDER BY 1"),
            (Strings{"LIBTECH REGION2 TECH", "OTHERLIB REGION2 KEEP"}));
  // NCAP_COST is the edited row: L, 'old' and 9 have become ×, Null and 3.0, so a Null in the
  // source also overwrites a text in the target. FIXOM and PRC_CAPACT are the added rows.
  EXPECT_EQ(testsupport::QueryColumn(other.Db(), "SELECT Parameter || ' ' || Item2 || ' ' || Operation || ' ' || "
                                                 "ifnull(Library, 'Null') || ' ' || T2005 FROM "
                                                 "tblMapLibraryTechnologyParametersToDatabase ORDER BY 1"),
            (Strings{"FIXOM - L Null 3.0", "NCAP_COST ELC × Null 3.0", "PRC_CAPACT - O Null 3.0"}));
}

}  // namespace

namespace {

// The origin TECH in BASE and its copy COPY in S2, both in REGION1, mapping the library
// technology LIBTECH: NCAP_ICOM of LIBA and LIBB (A and B at the origin, exchanged in the copy),
// TOP-IN of LIBA (A at the origin, C in the copy, where C has a plain local row), and FIXOM
// without a commodity. The copy's data rows are the origin's as copied, plus a NCAP_ICOM row of A
// with a third index item.
class CopiedCommodities : public librarytest::LibraryModelTest {
 protected:
  void SetUp() override {
    LibraryModelTest::SetUp();
    model().Scenario("S2");
    // The three commodities belong to NCAP_ICOM of LIBA, NCAP_ICOM of LIBB and TOP-IN of LIBA, in
    // this order. Read against TECH, a copy has to turn A into B and B into A for NCAP_ICOM, and A
    // into C for TOP-IN. AAA is a second copy, in the origin's own scenario and with a name that
    // sorts before TECH.
    for (const auto& [scenario, technology, commodities] :
         {std::tuple<std::string, std::string, Strings>{"BASE", "TECH", {"A", "B", "A"}},
          {"S2", "COPY", {"B", "A", "C"}},
          {"BASE", "AAA", {"B", "A", "C"}}}) {
      Map(scenario, technology, "NCAP_ICOM", "LIBA", commodities[0]);
      Map(scenario, technology, "NCAP_ICOM", "LIBB", commodities[1]);
      Map(scenario, technology, "TOP-IN", "LIBA", commodities[2]);
      Map(scenario, technology, "FIXOM", "-", "-");
    }
    // All three technologies start with equal data on the origin's commodities, so the rows of
    // COPY and AAA disagree with their own map rows until the rewrite runs.
    for (const auto& [scenario, technology] :
         {std::pair<std::string, std::string>{"BASE", "TECH"}, {"S2", "COPY"}, {"BASE", "AAA"}})
      model()
          .TimeSeries({.parameter = "NCAP_ICOM", .items = {technology, "A"}, .scenario = scenario}, {1.0})
          .TimeSeries({.parameter = "NCAP_ICOM", .items = {technology, "B"}, .scenario = scenario}, {2.0})
          .TimeIndependent({.parameter = "TOP-IN", .items = {technology, "A"}, .scenario = scenario}, 5.0)
          .TimeSeries({.parameter = "FIXOM", .items = {technology}, .scenario = scenario}, {7.0});
    // The Z row matches no map row, since Map writes "-" as the third item. The C row of 9.0
    // stands exactly where the TOP-IN row of A has to go.
    model()
        .TimeSeries({.parameter = "NCAP_ICOM", .items = {"COPY", "A", "Z"}, .scenario = "S2"}, {3.0})
        .TimeIndependent({.parameter = "TOP-IN", .items = {"COPY", "C"}, .scenario = "S2"}, 9.0);
    model().Db().Execute("UPDATE tblTDATA SET LibraryOperator = 'L' WHERE Item1 IN ('TECH', 'COPY', 'AAA')");
    // The C row gets N, the operator of a local row, while the copied rows count as linked with L.
    model().Db().Execute("UPDATE tblTIDDATA SET LibraryOperator = CASE Item2 WHEN 'C' THEN 'N' ELSE 'L' END "
                         "WHERE Item1 IN ('TECH', 'COPY', 'AAA')");
    Open();
    // The rewrite moves rows through the scenario _TMPSCEN, so that scenario has to exist before a
    // test calls it.
    basGlob::AddTmpScenIfMissing(Db());
  }
  // Library technology, region and operation are fixed here. The library item is what ties a map
  // row of the origin to its counterpart in a copy, where item2 may differ.
  void Map(const std::string& scenario, const std::string& technology, const std::string& parameter,
           const std::string& libraryItem2, const std::string& item2) {
    model().Db().Execute(
        "INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, Item3Library, "
        "Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation) "
        "VALUES (?, 'LIBTECH', ?, '-', '-', ?, 'REGION1', ?, ?, '-', '-', 'L')",
        {parameter, libraryItem2, scenario, technology, item2});
  }
  // The parameter ?1 stands in both halves of the union and is bound once. Item3 is part of the
  // line so that the Z row can be told from the plain row of A.
  Strings Rows(const std::string& technology) {
    return testsupport::QueryColumn(
        Db(), "SELECT ScenarioName || ' ' || Parameter || ' ' || Item2 || ' ' || Item3 || ' ' || LibraryOperator || ' ' "
              "|| T2005 FROM tblTDATA WHERE Item1 = ?1 UNION ALL SELECT ScenarioName || ' ' || Parameter || ' ' || "
              "Item2 || ' ' || Item3 || ' ' || LibraryOperator || ' ' || [Value] FROM tblTIDDATA WHERE Item1 = ?1 "
              "ORDER BY 1",
        {technology});
  }
  // The arguments come in pairs, origin before copy: scenarios, technologies, regions.
  void Rewrite() {
    modLibraryUtils::ChangeIOCommoditiesForLibraryTechnology(prompt, Db(), "BASE", "S2", "TECH", "COPY", "REGION1",
                                                             "REGION1");
  }
};

TEST_F(CopiedCommodities, TheCopysRowsTakeItsCommoditiesThroughTheWorkScenario) {
  const Strings origin = Rows("TECH");
  Rewrite();
  // The values show the exchange: 1.0 has moved from A to B and 2.0 from B to A. Renaming one row
  // directly would hit the other, hence the detour through the work scenario. The Z row stays on A
  // because no map row names it, and the copied TOP-IN value 5.0 has replaced the local 9.0 on C.
  EXPECT_EQ(Rows("COPY"), (Strings{"S2 FIXOM - - L 7.0", "S2 NCAP_ICOM A - L 2.0", "S2 NCAP_ICOM A Z L 3.0",
                                   "S2 NCAP_ICOM B - L 1.0", "S2 TOP-IN C - L 5.0"}));
  EXPECT_EQ(Rows("TECH"), origin);
  // The work scenario must be empty again afterwards, or the next rewrite would find leftovers and
  // ask about them.
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblTDATA WHERE ScenarioName = '_TMPSCEN'").ToLong(), 0);

  // Origin and copy in one scenario: the pairs come in the order of the technology names.
  modLibraryUtils::ChangeIOCommoditiesForLibraryTechnology(prompt, Db(), "BASE", "BASE", "TECH", "AAA", "REGION1",
                                                           "REGION1");
  // AAA ends with the same exchange as COPY, although its map row now comes before the one of TECH
  // in each pair.
  EXPECT_EQ(Rows("AAA"), (Strings{"BASE FIXOM - - L 7.0", "BASE NCAP_ICOM A - L 2.0", "BASE NCAP_ICOM B - L 1.0",
                                  "BASE TOP-IN C - L 5.0"}));
}

// A clash concerns one instance, not the whole rewrite: the user gets one message, the row keeps
// its old commodity, and the other instances are still changed.
TEST_F(CopiedCommodities, AnInstanceThatWouldDuplicateARowKeepsItsCommodity) {
  // Both NCAP_ICOM instances of the copy on C.
  Db().Execute("UPDATE tblMapLibraryTechnologyParametersToDatabase SET Item2 = 'C' WHERE Item1 = 'COPY' AND "
               "Parameter = 'NCAP_ICOM'");
  prompt.Press(ui::Answer::OK);
  Rewrite();
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Error Updating Parameter Instance");
  EXPECT_EQ(prompt.Messages()[0].text,
            "Unable to update parameter instance: \r\n   'NCAP_ICOM', 'REGION1', 'COPY', 'B', '-', '-' \r\nto parameter "
            "instance: \r\n   'NCAP_ICOM', 'REGION1', 'COPY', 'C', '-', '-' \r\nbecause this would create a duplicate "
            "record.");
  // The row of A reaches C first and brings 1.0. The row of B, also due on C, would duplicate it
  // and so stays on B with 2.0, while TOP-IN still moves to C.
  EXPECT_EQ(Rows("COPY"), (Strings{"S2 FIXOM - - L 7.0", "S2 NCAP_ICOM A Z L 3.0", "S2 NCAP_ICOM B - L 2.0",
                                   "S2 NCAP_ICOM C - L 1.0", "S2 TOP-IN C - L 5.0"}));
}

TEST_F(CopiedCommodities, PairsThatDoNotMatchOrAnUnfinishedWorkScenarioChangeNothing) {
  // Each case is an SQL statement that spoils the starting data, the last text the user must see,
  // and the answer to it. The added library items matter by their sort order: LIBZ comes after
  // LIBB, and LIBAA falls between LIBA and LIBB, which shifts the pairs.
  struct Case {
    const char* plant;
    const char* message;
    ui::Answer answer = ui::Answer::OK;
  } cases[] = {
      // The origin maps one more NCAP_ICOM instance: its row meets TOP-IN of the origin.
      {"INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, Item3Library, "
       "Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation) VALUES ('NCAP_ICOM', 'LIBTECH', "
       "'LIBZ', '-', '-', 'BASE', 'REGION1', 'TECH', 'Z', '-', '-', 'L')",
       "basGlob::ChangeIOCommoditiesForLibraryTechnology - unexpected error - Parameters do not match"},
      // The copy maps one more: a copy row where an origin row is due.
      {"INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, Item3Library, "
       "Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation) VALUES ('NCAP_ICOM', 'LIBTECH', "
       "'LIBAA', '-', '-', 'S2', 'REGION1', 'COPY', 'Z', '-', '-', 'L')",
       "basGlob::ChangeIOCommoditiesForLibraryTechnology - unexpected error - Technologies do not match"},
      {"UPDATE tblTDATA SET ScenarioName = '_TMPSCEN' WHERE Item1 = 'TECH' AND Parameter = 'FIXOM'",
       "The work scenario _TMPSCEN holds rows of an unfinished operation (tblTDATA: 1, tblTIDDATA: 0; "
       "parameters FIXOM).\r\nDiscard them and change 'COPY'?",
       ui::Answer::No},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Rolls the planted change back at the end of each pass, so the next case starts from the data
    // of SetUp.
    dao::TransactionGuard undo(Db());
    Db().Execute(c.plant);
    // Taken after the planting, so the spoiled data is the state that must be preserved. The
    // comparison below runs before the guard rolls back, so it would catch changes the rewrite
    // itself left behind.
    const testsupport::TableDigests before = testsupport::DigestTables(Db());
    prompt.Press(c.answer);
    EXPECT_THROW(Rewrite(), core::ReportedFailure);
    EXPECT_EQ(prompt.Texts().back(), c.message);
    EXPECT_EQ(testsupport::DigestTables(Db()), before);
  }
}

// A row left in the work scenario by an older tool blocks nothing once the user discards it.
TEST_F(CopiedCommodities, DiscardedLeftoversLetTheRewriteGoOn) {
  // The leftover is the origin's own FIXOM row, moved out of BASE.
  Db().Execute("UPDATE tblTDATA SET ScenarioName = '_TMPSCEN' WHERE Item1 = 'TECH' AND Parameter = 'FIXOM'");
  prompt.Press(ui::Answer::Yes);
  Rewrite();
  // The same five rows as without a leftover. FIXOM is still there because COPY has its own row in
  // S2, which the discarding does not touch.
  EXPECT_EQ(Rows("COPY"), (Strings{"S2 FIXOM - - L 7.0", "S2 NCAP_ICOM A - L 2.0", "S2 NCAP_ICOM A Z L 3.0",
                                   "S2 NCAP_ICOM B - L 1.0", "S2 TOP-IN C - L 5.0"}));
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblTDATA WHERE ScenarioName = '_TMPSCEN'").ToLong(), 0);
}

}  // namespace
