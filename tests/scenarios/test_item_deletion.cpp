/*
 * Tests how items leave a model: deleted from one scenario or all, dropped from tblITEMS once
 * nothing refers to them, or moved into the scenario _DELETED while a case still lists them. Each
 * test builds its rows, calls one or more ListUtils functions and reads the tables back as text
 * lines. An item is identified by region and name together, so many rows name an item of the same
 * name in another region that must stay. The DeletedScenario tests follow the longer path: move
 * into _DELETED, then empty it, which also purges the items left without a reference. Planted
 * triggers make a step fail to show that the whole operation is undone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/open_model.h"
#include "scenarios/deleted_items.h"
#include "scenarios/item_deletion.h"
#include "selector/tab_clusters.h"
#include "support/missing_items.h"
#include "support/query_rows.h"

namespace {

using testsupport::QueryColumn;

class ItemDeletion : public coretest::HandedModelTest {
 protected:
  // Leaves the model unopened: a test first adds its own rows through `model`, calls OpenModel,
  // and from then on works through Db().
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Region("REGION2").Scenario("S1").Scenario("S2");
  }

  // "<scenario> <region> <item>" of each set row of the item.
  std::vector<std::string> Sets(const std::string& item) {
    return QueryColumn(Db(), "SELECT ScenarioName || ' ' || Region || ' ' || Item FROM tblSETS WHERE Item = ? "
                             "ORDER BY ScenarioName, Region", {item});
  }
  // "<scenario> <region> <parameter> <value>" of each data row of both tables holding `item` anywhere.
  std::vector<std::string> DataOf(const std::string& item) {
    // Compares one bound value with all six item columns, so a row counts in whichever position it
    // names the item. The region is not part of the condition, so items of the same name in other
    // regions are found too.
    const std::string any = " WHERE ? IN (Item1, Item2, Item3, Item4, Item5, Item6)";
    // The condition stands in both halves of the UNION, so the item is bound twice. ORDER BY 1
    // sorts the joined text, not the separate columns.
    return QueryColumn(Db(),
                       "SELECT ScenarioName || ' ' || Region || ' ' || Parameter || ' ' || T2005 FROM tblTDATA" + any +
                           " UNION ALL SELECT ScenarioName || ' ' || Region || ' ' || Parameter || ' ' || Value "
                           "FROM tblTIDDATA" + any + " ORDER BY 1",
                       {item, item});
  }
  // Looks at tblITEMS alone. An item can be declared there without a set row in any scenario, and
  // that is the state DeleteItemIfUnused decides about.
  bool Declared(const std::string& region, const std::string& item) {
    return !Scalar("SELECT 1 FROM tblITEMS WHERE Region = ? AND Item = ?", {region, item}).IsNullOrEmpty();
  }
  // Records that a case uses the item. Such a listing keeps the item's tblITEMS row even when no
  // scenario declares it.
  void CaseListing(const std::string& caseName, const std::string& region, const std::string& item) {
    Db().Execute("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES (?, ?, ?, 1)",
                 {caseName, region, item});
  }
};

TEST_F(ItemDeletion, TheItemPositionClausePicksARegion2PositionOnlyForTheItemOfRegion2) {
  // Both rows belong to REGION1 and lead to REGION2: positions 1 and 2 name items of the row's own
  // region, position 6 one of Region2. ELC stands in positions 2 and 6 of the first row; in the
  // second COAL is in 2 and OIL in 6.
  model.TimeIndependent({.parameter = "TOP_IRE", .items = {"TRD", "ELC", "-", "-", "-", "ELC"}, .region2 = "REGION2"}, 1)
      .TimeIndependent({.parameter = "TOP_IRE", .items = {"TRD", "COAL", "-", "-", "-", "OIL"}, .region2 = "REGION2"},
                       2);
  OpenModel();
  struct Case {
    const char* item;
    const char* region;
    std::vector<std::string> values;
  };
  // ELC finds row 1 for either region, by position 2 for REGION1 and by position 6 for REGION2.
  // OIL is found only as an item of REGION2, COAL not as one of REGION2, and TRD of REGION1 finds
  // both rows through position 1.
  const Case cases[] = {{"ELC", "REGION1", {"1.0"}}, {"ELC", "REGION2", {"1.0"}}, {"OIL", "REGION2", {"2.0"}},
                        {"OIL", "REGION1", {}},     {"COAL", "REGION2", {}},    {"TRD", "REGION1", {"1.0", "2.0"}}};
  for (const Case& c : cases) {
    const ListUtils::BoundCondition clause = ListUtils::BuildItemPositionWhereClause(c.item, c.region);
    EXPECT_EQ(QueryColumn(Db(),
                          "SELECT Value FROM tblTIDDATA INNER JOIN tblParamData ON tblTIDDATA.Parameter = "
                          "tblParamData.Parameter WHERE " + clause.text + " ORDER BY Value",
                          clause.params),
              c.values)
        << c.item << " of " << c.region;
  }
}

TEST_F(ItemDeletion, DeletingFromAScenarioRemovesSetCommentAndDataRowsThere) {
  // ELC of REGION1 gets a set row and a value in BASE and in S1, 1 and 2. Value 3 is a trade row
  // of REGION2 that reaches it through Region2, and value 4 belongs to the ELC of REGION2.
  model.Item("REGION1", "E", "ELC", 5).Item("REGION1", "E", "ELC", 5, "", "S1")
      .TimeSeries({.parameter = "COM_PROJ", .items = {"-", "ELC"}}, {1})
      .TimeSeries({.parameter = "COM_PROJ", .items = {"-", "ELC"}, .scenario = "S1"}, {2})
      .TimeIndependent({.region = "REGION2", .parameter = "TOP_IRE", .items = {"TRD", "GAS", "-", "-", "-", "ELC"},
                        .scenario = "S1", .region2 = "REGION1"},
                       3)
      .TimeSeries({.region = "REGION2", .parameter = "COM_PROJ", .items = {"-", "ELC"}, .scenario = "S1"}, {4});
  model.Db().Execute("INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) VALUES ('S1', 'REGION1', "
                     "'ELC', 'note')");
  OpenModel();
  // Of the four values only 2 and 3 go: 1 is in another scenario and 4 belongs to another region's
  // item. The two flags are off, so library map rows and other scenarios are left alone.
  ListUtils::DeleteItemFromScenario(Db(), "S1", "ELC", "REGION1", false, false);
  EXPECT_EQ(Sets("ELC"), (std::vector<std::string>{"BASE REGION1 ELC"}));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblItemsComments").ToLong(), 0);
  // The TOP_IRE row of REGION2 imports ELC of REGION1; ELC of REGION2 is another item.
  EXPECT_EQ(DataOf("ELC"), (std::vector<std::string>{"BASE REGION1 COM_PROJ 1.0", "S1 REGION2 COM_PROJ 4.0"}));
  // Deleting from a scenario does not touch tblITEMS, as BASE still declares the item. Dropping
  // that row is left to DeleteItemIfUnused.
  EXPECT_TRUE(Declared("REGION1", "ELC"));
}

TEST_F(ItemDeletion, AStochasticGlobalItemGoesByPositionSixInEveryRegion) {
  // SW1 is declared for _GLOBAL, but its data rows carry the regions REGION1 and REGION2 and name
  // it in position 6. A search by the item's own region would find none of them.
  model.Item("_GLOBAL", "S", "SW1", 1).Item("_GLOBAL", "S", "SW1", 1, "", "S1")
      .TimeSeries({.parameter = "S_COM_PROJ", .items = {"-", "ELC", "-", "-", "-", "SW1"}, .scenario = "S1"}, {1})
      .TimeSeries({.region = "REGION2", .parameter = "S_COM_PROJ", .items = {"-", "GAS", "-", "-", "-", "SW1"},
                   .scenario = "S1"},
                  {2})
      .TimeSeries({.parameter = "S_COM_PROJ", .items = {"-", "ELC", "-", "-", "-", "SW1"}}, {3});
  OpenModel();
  // The region decides together with the name: the same SW1 asked for under REGION1 is not a
  // global stochastic item.
  EXPECT_TRUE(ListUtils::IsGlobalStochasticItem(Db(), "_GLOBAL", "SW1"));
  EXPECT_FALSE(ListUtils::IsGlobalStochasticItem(Db(), "REGION1", "SW1"));
  ListUtils::DeleteItemFromScenario(Db(), "S1", "SW1", "_GLOBAL", false, false);
  // Values 1 and 2 of S1 are gone from both regions; value 3 stays because it is in BASE.
  EXPECT_EQ(DataOf("SW1"), (std::vector<std::string>{"BASE REGION1 S_COM_PROJ 3.0"}));
  EXPECT_EQ(Sets("SW1"), (std::vector<std::string>{"BASE _GLOBAL SW1"}));
}

TEST_F(ItemDeletion, AllScenariosIncludesDeletedAndMapRowsGoOnlyWithTheLibraryFlag) {
  // The same item and data row in three scenarios, among them _DELETED, so that the call for all
  // scenarios has something to miss.
  for (const char* scenario : {"BASE", "S1", "_DELETED"})
    model.Item("REGION1", "T", "PP1", 1, "", scenario)
        .TimeIndependent({.parameter = "PRC_CAPACT", .items = {"PP1"}, .scenario = scenario}, 1);
  model.Db().Execute("INSERT INTO tblMapLibraryTechnologyToDatabase (LibraryTechnology, ScenarioName, Region, "
                     "Technology) VALUES ('LIB1', 'S1', 'REGION1', 'PP1')");
  model.Db().Execute("INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, "
                     "Item2Library, Item4Library, ScenarioName, Region, Item1, Item2, Item4) VALUES ('NCAP_COST', "
                     "'LIB1', '-', '-', 'S1', 'REGION1', 'PP1', '-', '-')");
  OpenModel();
  // Adds up the rows of both library map tables. One row was put into each, so 2 means untouched
  // and 0 means both cleared.
  const auto mapRows = [this] {
    return Scalar("SELECT (SELECT COUNT(*) FROM tblMapLibraryTechnologyToDatabase) + "
                  "(SELECT COUNT(*) FROM tblMapLibraryTechnologyParametersToDatabase)")
        .ToLong();
  };
  ListUtils::DeleteItemFromScenario(Db(), "S1", "PP1", "REGION1", false, false);
  EXPECT_EQ(mapRows(), 2);
  // The call before has already removed the item from S1, yet the map rows still go: the fifth
  // argument clears them without needing the item's set row.
  ListUtils::DeleteItemFromScenario(Db(), "S1", "PP1", "REGION1", true, false);
  EXPECT_EQ(mapRows(), 0);

  // With the last argument true the named scenario no longer limits the deletion. S1 is empty of
  // PP1 already, so the rows that go now are those of BASE and _DELETED.
  ListUtils::DeleteItemFromScenario(Db(), "S1", "PP1", "REGION1", false, true);
  EXPECT_TRUE(Sets("PP1").empty());
  EXPECT_TRUE(DataOf("PP1").empty());
  EXPECT_TRUE(Declared("REGION1", "PP1"));
  // Now that no set, case or data row refers to PP1, the check lets its tblITEMS row go.
  ListUtils::DeleteItemIfUnused(Db(), "PP1", "REGION1");
  EXPECT_FALSE(Declared("REGION1", "PP1"));
}

// A scenario that extends another may hold rows of an item it does not declare (S1's bound of
// DATA, S2's trade link from REGION2 importing ELCIN, a position of Region2): they keep the
// item row, whose loss would leave them naming an item that is gone.
TEST_F(ItemDeletion, AnItemIsDroppedFromTblItemsOnlyWhenNoScenarioCaseOrDataRowRefersToIt) {
  model.Case("C1", 0, {"BASE"});
  // Written straight into tblITEMS, so these items have no set row to begin with. Each then gets
  // at most one kind of reference, which makes that reference the only thing that can keep it.
  model.Db().Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('E', 'REGION1', 'OLD'), "
                     "('E', 'REGION1', 'RUN'), ('E', 'REGION1', 'SET'), ('E', 'REGION1', 'DATA'), "
                     "('E', 'REGION1', 'ELCIN'), ('T', 'REGION2', 'TRD'), ('E', 'REGION2', 'ELC')");
  model.Item("REGION1", "E", "SET", 5)
      .TimeSeries({.parameter = "COM_BNDNET", .items = {"-", "DATA"}, .scenario = "S1"}, {1})
      .TimeIndependent(
          {.region = "REGION2", .parameter = "TOP_IRE", .items = {"TRD", "ELC", "-", "-", "-", "ELCIN"}, .scenario = "S2",
           .region2 = "REGION1"},
          1);
  OpenModel();
  CaseListing("C1", "REGION1", "RUN");
  // OLD has no reference at all. RUN is held by the case listing, SET by its set row, DATA by a
  // data row in its own region and ELCIN by position 6 of a row of REGION2.
  for (const char* item : {"OLD", "RUN", "SET", "DATA", "ELCIN"}) ListUtils::DeleteItemIfUnused(Db(), item, "REGION1");
  EXPECT_FALSE(Declared("REGION1", "OLD"));
  for (const char* kept : {"RUN", "SET", "DATA", "ELCIN"}) EXPECT_TRUE(Declared("REGION1", kept)) << kept;
  // Checks from the other side that no remaining row names an item that is gone.
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

// One scenario S1 with an item for every reason to move or to stay, and a case C1 that lists most
// of them. Tests need the cluster lists of a component's tab to tell the move which data rows
// belong to an item.
class DeletedScenario : public ItemDeletion {
 protected:
  void SetUp() override {
    ItemDeletion::SetUp();
    model.Case("C1", 0, {"BASE", "S1"});
    // SHARED is declared in BASE and S1, ONLY in S1 alone, FREE in S1 alone but no case lists it.
    // Process PRC, in S1 alone and listed, has rows in each cluster of its tab: a cost, an input,
    // a user constraint's bound on it. GAS and UC1 are BASE's.
    model.Item("REGION1", "E", "SHARED", 5).Item("REGION1", "E", "SHARED", 5, "", "S1");
    model.Item("REGION1", "E", "GAS", 5).Item("REGION1", "C", "UC1", 1);
    model.Item("REGION1", "E", "ONLY", 5, "", "S1").Item("REGION1", "E", "FREE", 5, "", "S1");
    // The two special items: the name "-none-", and an item of the region "-". Both are listed by
    // the case like ONLY, yet the move of a scenario's case items leaves them where they are.
    model.Item("REGION1", "E", "-none-", 1, "", "S1").Item("-", "E", "TPL", 1, "", "S1");
    for (const char* item : {"SHARED", "ONLY", "FREE"})
      model.TimeSeries({.parameter = "COM_PROJ", .items = {"-", item}, .scenario = "S1"}, {1});
    model.Item("REGION1", "T", "PRC", 1, "", "S1")
        .TimeIndependent({.parameter = "NCAP_COST", .items = {"PRC"}, .scenario = "S1"}, 2)
        .TimeIndependent({.parameter = "TOP-IN", .items = {"PRC", "GAS"}, .scenario = "S1"}, 3)
        .TimeSeries({.parameter = "UC_CAP", .items = {"UC1", "-", "PRC", "-", "-", "UP"}, .scenario = "S1"}, {4});
    model.Db().Execute("INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) VALUES ('S1', 'REGION1', "
                       "'ONLY', 'note')");
    OpenModel();
    // FREE is left out on purpose; it differs from ONLY in nothing but the missing listing and the
    // missing comment.
    for (const char* item : {"SHARED", "ONLY", "PRC", "-none-"}) CaseListing("C1", "REGION1", item);
    CaseListing("C1", "-", "TPL");
    commodityTab = selector::ReadTabClusters(Db(), "E");
    // Only the commodity tab is added here. Tests about PRC add the "T" tab themselves, as without
    // it the process stays in S1.
    tabs.Add("E", commodityTab);
  }

  std::vector<selector::TabCluster> commodityTab;
  ListUtils::TabItemPositions tabs;
};

TEST_F(DeletedScenario, OnlyWhatCasesAloneStillNeedMovesIntoDeleted) {
  // ONLY passes because S1 is the one scenario declaring it and C1 lists it. SHARED fails because
  // BASE declares it too, FREE because no case lists it.
  EXPECT_TRUE(ListUtils::IsItemUsedOnlyByCases(Db(), "S1", "ONLY", "REGION1"));
  EXPECT_FALSE(ListUtils::IsItemUsedOnlyByCases(Db(), "S1", "SHARED", "REGION1"));
  EXPECT_FALSE(ListUtils::IsItemUsedOnlyByCases(Db(), "S1", "FREE", "REGION1"));

  // Set row, data row and comment move together. Leaving one behind would split the item between
  // S1 and _DELETED.
  ListUtils::MoveCaseItemsOfScenarioToDeleted(Db(), "S1", tabs);
  EXPECT_EQ(Sets("ONLY"), (std::vector<std::string>{"_DELETED REGION1 ONLY"}));
  EXPECT_EQ(DataOf("ONLY"), (std::vector<std::string>{"_DELETED REGION1 COM_PROJ 1.0"}));
  EXPECT_EQ(Scalar("SELECT ScenarioName FROM tblItemsComments WHERE Item = 'ONLY'").ToText(), "_DELETED");
  // BASE is filtered out because SHARED has a set row there as well; what is left must be the
  // untouched row in S1.
  for (const char* item : {"SHARED", "FREE", "-none-", "TPL"})
    EXPECT_EQ(QueryColumn(Db(), "SELECT ScenarioName FROM tblSETS WHERE Item = ? AND ScenarioName <> 'BASE'", {item}),
              (std::vector<std::string>{"S1"}))
        << item;

  // Without a tab for its component an item stays with the scenario.
  Exec({"UPDATE tblSETS SET ScenarioName = 'S1' WHERE Item = 'ONLY'",
        "UPDATE tblTDATA SET ScenarioName = 'S1' WHERE Item2 = 'ONLY'"});
  // ONLY was just put back into S1 and meets every other condition, so the empty tab list is the
  // only thing that keeps it there.
  ListUtils::MoveCaseItemsOfScenarioToDeleted(Db(), "S1", {});
  EXPECT_EQ(Sets("ONLY"), (std::vector<std::string>{"S1 REGION1 ONLY"}));
}

TEST_F(DeletedScenario, AProcessTakesTheRowsOfEveryClusterOfItsTabIntoDeleted) {
  // PRC's rows lie in different clusters: cost 2, input 3 and user constraint bound 4. A move that
  // covered just the first cluster would leave some of them in S1.
  tabs.Add("T", selector::ReadTabClusters(Db(), "T"));
  ListUtils::MoveCaseItemsOfScenarioToDeleted(Db(), "S1", tabs);
  EXPECT_EQ(DataOf("PRC"), (std::vector<std::string>{"_DELETED REGION1 NCAP_COST 2.0", "_DELETED REGION1 TOP-IN 3.0",
                                                     "_DELETED REGION1 UC_CAP 4.0"}));
}

TEST_F(DeletedScenario, ASecondMoveReplacesTheFirstCopy) {
  // S2 declares the same item with the value 2 where S1 has 1, so the value shows which copy ends
  // up in _DELETED.
  Exec({"INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('S2', 'REGION1', 'ONLY', 5)",
        "INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
        "T2005) VALUES ('REGION1', '-', '-', 'ONLY', '-', '-', '-', '-', 'S2', 'COM_PROJ', 2)"});
  ListUtils::MoveItemToDeletedScenario(Db(), commodityTab, "S1", "ONLY", "REGION1", false);
  // _DELETED holds one copy of an item. The second move has to clear the first one before it
  // brings S2's rows, so the value 1 and S1's comment disappear, although S2 has no comment to put
  // in its place.
  ListUtils::MoveItemToDeletedScenario(Db(), commodityTab, "S2", "ONLY", "REGION1", false);
  EXPECT_EQ(Sets("ONLY"), (std::vector<std::string>{"_DELETED REGION1 ONLY"}));
  EXPECT_EQ(DataOf("ONLY"), (std::vector<std::string>{"_DELETED REGION1 COM_PROJ 2.0"}));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblItemsComments WHERE Item = 'ONLY'").ToLong(), 0);  // S1's went
}

TEST_F(DeletedScenario, AFailingMoveLeavesTheItemWhereItWas) {
  ListUtils::MoveItemToDeletedScenario(Db(), commodityTab, "S1", "ONLY", "REGION1", false);
  // The trigger is planted after the first move, so only the second one fails. It aborts the
  // update of the data rows, when the move already has changes to take back.
  Exec({"INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('S2', 'REGION1', 'ONLY', 5)",
        "INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
        "T2005) VALUES ('REGION1', '-', '-', 'ONLY', '-', '-', '-', '-', 'S2', 'COM_PROJ', 2)",
        "CREATE TEMP TRIGGER planted BEFORE UPDATE ON tblTDATA BEGIN SELECT RAISE(ABORT, 'planted failure'); END"});
  // The error reaches the caller, and by then the removal of the old copy has to be undone as
  // well. Otherwise _DELETED would have lost S1's copy without gaining S2's.
  EXPECT_THROW(ListUtils::MoveItemToDeletedScenario(Db(), commodityTab, "S2", "ONLY", "REGION1", false), dao::DbError);
  // The first copy is still in _DELETED, the item still in S2.
  EXPECT_EQ(Sets("ONLY"), (std::vector<std::string>{"_DELETED REGION1 ONLY", "S2 REGION1 ONLY"}));
  // _DELETED comes first in Sets, which sorts by the scenario column, but last here, where the
  // joined text is sorted and "S" stands before "_".
  EXPECT_EQ(DataOf("ONLY"), (std::vector<std::string>{"S2 REGION1 COM_PROJ 2.0", "_DELETED REGION1 COM_PROJ 1.0"}));
}

TEST_F(DeletedScenario, EmptyingKeepsWhatACaseListsUntilTheCaseIsGone) {
  // Moves the items one by one. Unlike MoveCaseItemsOfScenarioToDeleted, this call does not ask
  // whether an item qualifies, so FREE, "-none-" and TPL reach _DELETED as well.
  for (const char* item : {"ONLY", "FREE", "-none-", "TPL"}) {
    const std::string region = std::string(item) == "TPL" ? "-" : "REGION1";
    ListUtils::MoveItemToDeletedScenario(Db(), commodityTab, "S1", item, region, false);
  }
  // C1 still lists ONLY, "-none-" and TPL, so just FREE goes, with its set row, its data and its
  // tblITEMS row.
  ASSERT_TRUE(ListUtils::EmptyDeletedScenario(prompt, Db()));
  EXPECT_EQ(QueryColumn(Db(), "SELECT Item FROM tblSETS WHERE ScenarioName = '_DELETED' ORDER BY Item"),
            (std::vector<std::string>{"-none-", "ONLY", "TPL"}));
  EXPECT_FALSE(Declared("REGION1", "FREE"));
  EXPECT_TRUE(DataOf("FREE").empty()) << "its data rows went with it";
  EXPECT_EQ(DataOf("ONLY"), (std::vector<std::string>{"_DELETED REGION1 COM_PROJ 1.0"}));
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
  EXPECT_TRUE(Declared("REGION1", "<ProcPCG>"));  // an orphan that is never purged

  // With the case gone nothing holds ONLY any longer, and the next emptying takes it.
  Exec({"DELETE FROM tblCases WHERE CaseName = 'C1'"});
  ASSERT_TRUE(ListUtils::EmptyDeletedScenario(prompt, Db()));
  // "-none-" survives the first purge and region "-" every purge.
  EXPECT_EQ(QueryColumn(Db(), "SELECT Item FROM tblSETS WHERE ScenarioName = '_DELETED' ORDER BY Item"),
            (std::vector<std::string>{"-none-", "TPL"}));
  EXPECT_FALSE(Declared("REGION1", "ONLY"));
  EXPECT_TRUE(DataOf("ONLY").empty());
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});

  // Declared again by another scenario, "-none-" leaves _DELETED.
  Exec({"INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('S2', 'REGION1', '-none-', 1)"});
  // Starts at -1, so the 0 expected below proves that the count was written.
  long long deleted = -1;
  ASSERT_TRUE(ListUtils::EmptyDeletedScenario(prompt, Db()));
  EXPECT_EQ(QueryColumn(Db(), "SELECT Item FROM tblSETS WHERE ScenarioName = '_DELETED' ORDER BY Item"),
            (std::vector<std::string>{"TPL"}));
  // Emptying has already purged the orphans, so a separate purge finds nothing more to delete.
  ASSERT_TRUE(ListUtils::DeleteOrphanedItems(prompt, Db(), &deleted));
  EXPECT_EQ(deleted, 0);
  EXPECT_TRUE(prompt.Messages().empty());
}

// GAS, which BASE declares, has a copy in _DELETED beside the kept PRC, whose input it is: GAS's
// own rows leave _DELETED, PRC's row that names it stays.
TEST_F(DeletedScenario, AnItemDeclaredAgainLeavesWithoutTheRowsOfTheItemsKept) {
  // Needed for PRC to move at all; its input row names GAS in position 2.
  tabs.Add("T", selector::ReadTabClusters(Db(), "T"));
  ListUtils::MoveCaseItemsOfScenarioToDeleted(Db(), "S1", tabs);
  Exec({"INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('_DELETED', 'REGION1', 'GAS', 5)",
        "INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
        "T2005) VALUES ('REGION1', '-', '-', 'GAS', '-', '-', '-', '-', '_DELETED', 'COM_PROJ', 7)"});
  ASSERT_TRUE(ListUtils::EmptyDeletedScenario(prompt, Db()));
  EXPECT_EQ(Sets("GAS"), std::vector<std::string>{"BASE REGION1 GAS"});
  EXPECT_EQ(DataOf("PRC"), (std::vector<std::string>{"_DELETED REGION1 NCAP_COST 2.0", "_DELETED REGION1 TOP-IN 3.0",
                                                     "_DELETED REGION1 UC_CAP 4.0"}));
  // GAS's own row with the value 7 is gone, while PRC's input row is still found because it names
  // GAS. Deleting every _DELETED row that mentions GAS would have damaged the kept process.
  EXPECT_EQ(DataOf("GAS"), std::vector<std::string>{"_DELETED REGION1 TOP-IN 3.0"});
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

TEST_F(DeletedScenario, AFailingOrphanPurgeLeavesDeletedAndTheItemsAsTheyWere) {
  // FREE is listed by no case, so emptying will try to drop it from tblITEMS and run into the
  // trigger.
  ListUtils::MoveItemToDeletedScenario(Db(), commodityTab, "S1", "FREE", "REGION1", false);
  // State before the failure, compared again at the end; the trigger itself changes nothing until
  // a row of tblITEMS is deleted.
  const auto deletedSets = QueryColumn(Db(), "SELECT Item FROM tblSETS WHERE ScenarioName = '_DELETED'");
  const long long items = Scalar("SELECT COUNT(*) FROM tblITEMS").ToLong();
  Exec({"CREATE TEMP TRIGGER planted BEFORE DELETE ON tblITEMS BEGIN SELECT RAISE(ABORT, 'planted failure'); END"});
  prompt.Press(ui::Answer::OK);

  // The failure is told through the prompt and returned as false instead of thrown, so a caller
  // has to check the result.
  EXPECT_FALSE(ListUtils::EmptyDeletedScenario(prompt, Db()));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  const std::string& text = prompt.Messages()[0].text;
  // The message names DeleteOrphanedItems, not the function called here: the inner step reports
  // its own error, and it is told once only.
  EXPECT_EQ(text.rfind("Unexpected error in ListUtils::DeleteOrphanedItems: ", 0), 0u) << text;
  EXPECT_NE(text.find("planted failure Please contact Veltrane!"), std::string::npos) << text;
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  // FREE's set row has to be back too. Emptying _DELETED and purging the orphans succeed or fail
  // together, or the item would be left declared with no scenario holding it.
  EXPECT_EQ(QueryColumn(Db(), "SELECT Item FROM tblSETS WHERE ScenarioName = '_DELETED'"), deletedSets);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblITEMS").ToLong(), items);
}

}  // namespace
