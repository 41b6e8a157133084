/*
 * Runs the upgrades and repairs of the items filter store against a test database and reads the
 * tables back with SQL. Each test first brings the store into an older or incomplete state, calls
 * the upgrade under test, then checks definitions, cells, items, sets or rule rows. The repair and
 * the creation of the default filter are called again to show that a second run adds nothing, and
 * the enhanced upgrade is also made to fail to show that nothing of it stays. Where an upgrade
 * shows a message, its answer is queued with Press before the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "filters/default_items_filter.h"
#include "filters/items_filter_store.h"
#include "filters/items_filter_tables.h"
#include "store_test.h"

namespace {

using filterstest::Grid;
namespace mif = modItemsFilterManagement;

class ItemsFilterUpgrades : public filterstest::StoreTest {
 protected:
  long long Count(const std::string& sql) { return Db().Scalar(sql).ToLong(); }
  // The layout before the enhanced filters: commodity tables without the two columns, texts that
  // name those tables, the output commodity name in column 5.
  void MakeOlderLayout() {
    // Both tables are created anew without Description2 and GroupFlags2, the columns the upgrade
    // has to add. They start empty, so the tests look at their columns and not at their rows.
    for (const char* table : {"tblInputCommoditiesTemp", "tblOutputCommoditiesTemp"}) {
      Db().DropTable(table);
      Db().Execute(std::string("CREATE TABLE ") + table + " (Region TEXT, Item1 TEXT, Item2 TEXT, ScenarioName TEXT)");
    }
    // Each of the three texts holds both table names, which shows what is replaced where: the
    // input name alone in IncFilter2, the output name alone in IncFilter3, both in IncFilter4. The
    // upper-case name in IncFilter4 has to survive, as the match is case-sensitive, and the NULL
    // in ExcFilter2 must not stop the upgrade.
    Db().Execute(
        "UPDATE tblItemsFilters SET IncFilter2 = '(tblInputCommoditiesTemp.Item2 = 1 tblOutputCommoditiesTemp)', "
        "IncFilter3 = '(tblInputCommoditiesTemp tblOutputCommoditiesTemp)', "
        "IncFilter4 = '(tblInputCommoditiesTemp tblOutputCommoditiesTemp TBLINPUTCOMMODITIESTEMP)', "
        "ExcFilter2 = NULL WHERE Item = 'F1'");
    // One included and one excluded cell, so the move has to carry row and flag along: (1, 5,
    // True) becomes (1, 7, True) and (2, 5, False) becomes (2, 7, False).
    Db().Execute("INSERT INTO tblItemsFiltersCells VALUES ('-', 'F1', 1, 5, True, '= \"ELC\"'), "
                 "('-', 'F1', 2, 5, False, '= \"GAS\"')");
  }
};

TEST_F(ItemsFilterUpgrades, TheRepairAddsTheItemsOfANewRegionOnce) {
  // Two different gaps: a region that is new to the store, and a single set row lost in a region
  // that is not. A repair that looked only for new regions would leave the second one open.
  Db().Execute("INSERT INTO tblRegions (Component, Region, Description, GroupFlags) VALUES ('@', 'R3', 'Third', 3)");
  Db().Execute("DELETE FROM tblSETS WHERE Item = 'F2' AND Region = 'R1'");
  ASSERT_TRUE(mif::OKUpdateTblItemsAndTblSetsForTechFilters(prompt, Db()));
  EXPECT_EQ(Column("SELECT Item || ' ' || Description FROM tblITEMS WHERE Region = 'R3' AND Component = '1' ORDER BY 1"),
            (std::vector<std::string>{"F1 Filter one", "F2 Filter two"}));
  // Two rows mean that the deleted row of R1 is back and that R3 has its own.
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Item = 'F2' AND Region IN ('R1', 'R3')"), 2);
  // Counted after the first repair, so equal counts after the second show that rows already
  // present are not inserted again.
  const long long items = Count("SELECT count(*) FROM tblITEMS"), sets = Count("SELECT count(*) FROM tblSETS");
  ASSERT_TRUE(mif::OKUpdateTblItemsAndTblSetsForTechFilters(prompt, Db()));
  EXPECT_EQ(Count("SELECT count(*) FROM tblITEMS"), items);
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS"), sets);
}

TEST_F(ItemsFilterUpgrades, TheEnhancedFiltersUpgradeRewritesTextsAndMovesCellsInOneStep) {
  MakeOlderLayout();
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(mif::UpdateDatabaseForEnhancedProcessItemsFilters(prompt, TheModel()));
  EXPECT_EQ(prompt.Messages().back().text,
            "The current ZORVEL-TIMES database has been updated to provide Enhanced Process Items Filters.");
  for (const char* table : {"tblInputCommoditiesTemp", "tblOutputCommoditiesTemp"})
    for (const char* field : {"Description2", "GroupFlags2"}) EXPECT_TRUE(Db().FieldExists(table, field)) << table;
  // The NULL of ExcFilter2 reads as empty text here, so this comparison does not tell NULL from an
  // empty string.
  EXPECT_EQ(testsupport::QueryRows(Db(), "SELECT IncFilter2, IncFilter3, IncFilter4, ExcFilter2 FROM tblItemsFilters "
                                         "WHERE Item = 'F1'")[0],
            (testsupport::TextRow{"(INPCOM.Item2 = 1 tblOutputCommoditiesTemp)", "(tblInputCommoditiesTemp OUTCOM)",
                                  "(INPCOM OUTCOM TBLINPUTCOMMODITIESTEMP)", ""}));
  // The cell "1 1 1" belonged to F1 before the upgrade and stays where it is; just the cells of
  // column 5 move.
  EXPECT_EQ(Column("SELECT Row || ' ' || Col || ' ' || Included FROM tblItemsFiltersCells WHERE Item = 'F1' ORDER BY 1"),
            (std::vector<std::string>{"1 1 1", "1 7 1", "2 7 0"}));
  EXPECT_TRUE(mif::UpdateDatabaseForEnhancedProcessItemsFilters(prompt, TheModel()));  // done: nothing more, no message
}

TEST_F(ItemsFilterUpgrades, ACellInTheWayRollsTheUpgradeBack) {
  MakeOlderLayout();
  // Cell (2, 5) has to move to (2, 7) and meets this row, while (1, 5) finds (1, 7) free. One
  // collision must undo the whole upgrade, not just the move it concerns.
  Db().Execute("INSERT INTO tblItemsFiltersCells VALUES ('-', 'F1', 2, 7, False, '= \"OIL\"')");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(mif::UpdateDatabaseForEnhancedProcessItemsFilters(prompt, TheModel()));
  EXPECT_EQ(prompt.Messages().back().text,
            "Errors were detected while trying to update the current ZORVEL-TIMES database to provide Enhanced Process "
            "Items Filters, and no updating was carried out.");
  // The three checks cover the three kinds of change: added columns, moved cells and rewritten
  // texts. Two cells in column 5 mean that (1, 5), which had a free target, is there as well.
  EXPECT_FALSE(Db().FieldExists("tblInputCommoditiesTemp", "Description2"));
  EXPECT_EQ(Count("SELECT count(*) FROM tblItemsFiltersCells WHERE Col = 5"), 2);
  EXPECT_EQ(Column("SELECT IncFilter3 FROM tblItemsFilters WHERE Item = 'F1'"),
            std::vector<std::string>{"(tblInputCommoditiesTemp tblOutputCommoditiesTemp)"});
}

TEST_F(ItemsFilterUpgrades, TheOldDefaultFilterIsRenamedOrHandsItsRuleRowsToTheDefault) {
  // Renaming F1 through the ordinary edit makes its rule rows name _ALLTECH too, so the store
  // holds the old default and no new one.
  ASSERT_TRUE(modItemsFilterManagement::EditItemsFilter(prompt, TheModel(), core::IsTimesFamily(settings.Family),
                                                        {{"", "", "PRC"}}, {}, "F1", "_ALLTECH", "Old default", ""));
  mif::Replace_ALLTECHby_ALLPROC(prompt, Db());
  // The sort key is a concatenation compared byte by byte, which puts "F" (0x46) before "_"
  // (0x5F).
  EXPECT_EQ(Column("SELECT Item || ' ' || Description FROM tblItemsFilters ORDER BY 1"),
            (std::vector<std::string>{"F2 Filter two", "_ALLPROC All Processes"}));
  EXPECT_EQ(Count("SELECT count(*) FROM tblITEMS WHERE Item = '_ALLPROC' AND Description = 'All Processes'"),
            Count("SELECT count(*) FROM tblRegions"));
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Item = '_ALLPROC'"), Count("SELECT count(*) FROM tblRegions"));
  EXPECT_EQ(Count("SELECT count(*) FROM tblItemsFiltersCells WHERE Item = '_ALLPROC'"), 1);
  EXPECT_EQ(Count("SELECT count(*) FROM tblTDATA WHERE Item3 = '_ALLPROC'"), 4);

  // Both present: the old one goes, its rows name the default where it has no row of that key.
  ASSERT_TRUE(modItemsFilterManagement::NewItemsFilter(prompt, TheModel(), {{"", "", "PRC"}}, {}, "_ALLTECH",
                                                       "Old default", ""));
  // The rows of U2 for BASE and S1 go to the old name. The default then has no row with their
  // keys, so they must be renamed and not dropped.
  Db().Execute("UPDATE tblTDATA SET Item3 = '_ALLTECH' WHERE Item1 = 'U2'");
  // U1 in BASE gets two rows that differ in filter name and value: 7 under the default, 9 under
  // the old name. Renaming the second would clash with the first, so the 7 stays and the 9 goes.
  Db().Execute("UPDATE tblTDATA SET T2005 = 7 WHERE Item1 = 'U1' AND ScenarioName = 'BASE'");
  Db().Execute("INSERT INTO tblTDATA (Region, Item1, Item3, ScenarioName, Parameter, T2005) "
               "VALUES ('R1', 'U1', '_ALLTECH', 'BASE', 'UCRULE_ACT', 9)");
  mif::Replace_ALLTECHby_ALLPROC(prompt, Db());
  // A count cannot be negative, so a sum of 0 means that each of the four tables is free of the
  // old name.
  EXPECT_EQ(Count("SELECT count(*) FROM tblITEMS WHERE Item = '_ALLTECH'") +
                Count("SELECT count(*) FROM tblItemsFilters WHERE Item = '_ALLTECH'") +
                Count("SELECT count(*) FROM tblItemsFiltersCells WHERE Item = '_ALLTECH'") +
                Count("SELECT count(*) FROM tblTDATA WHERE Item3 = '_ALLTECH'"),
            0);
  EXPECT_EQ(Column("SELECT Item1 || ' ' || ScenarioName || ' ' || T2005 FROM tblTDATA WHERE Item3 = '_ALLPROC' "
                   "ORDER BY 1"),
            (std::vector<std::string>{"U1 BASE 7.0", "U1 S1 1.0", "U2 BASE 1.0", "U2 S1 1.0"}));
}

TEST_F(ItemsFilterUpgrades, TheDefaultFilterIsCreatedWithItsTextsAndCompletedOnce) {
  mif::AddDefaultTechItemsFiltersToDatabaseIfNotPresent(prompt, Db(), TheModel().Flags.NewGroup);
  EXPECT_EQ(testsupport::QueryRows(Db(), "SELECT Description, FilterFlags, Comment, IncFilter1, ExcFilter1 "
                                         "FROM tblItemsFilters WHERE Item = '_ALLPROC'"),
            (std::vector<testsupport::TextRow>{{"All Processes", "1", "", "((((([GroupFlags]\\1) Mod 2) = 1)))", ""}}));
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Item = '_ALLPROC'"), Count("SELECT count(*) FROM tblRegions"));

  // The definition row stays while its cell and text go, so finding that row is not enough to call
  // the filter complete.
  Db().Execute("DELETE FROM tblItemsFiltersCells WHERE Item = '_ALLPROC'");
  Db().Execute("UPDATE tblItemsFilters SET IncFilter1 = '' WHERE Item = '_ALLPROC'");
  mif::AddDefaultTechItemsFiltersToDatabaseIfNotPresent(
      prompt, Db(), TheModel().Flags.NewGroup);  // no message: the definition row is completed
  mif::AddDefaultTechItemsFiltersToDatabaseIfNotPresent(prompt, Db(), TheModel().Flags.NewGroup);
  EXPECT_EQ(Count("SELECT count(*) FROM tblItemsFiltersCells WHERE Item = '_ALLPROC'"), 1);
  EXPECT_EQ(Column("SELECT IncFilter1 FROM tblItemsFilters WHERE Item = '_ALLPROC'"),
            std::vector<std::string>{"((((([GroupFlags]\\1) Mod 2) = 1)))"});
}

}  // namespace
