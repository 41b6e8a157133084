/*
 * Runs the commands that create, edit, rename and delete items filters against a test store and
 * checks the rows they leave behind. A filter is spread over several tables: its own row, its
 * cells, item and set rows for the regions, and the rule rows and operator mappings that name it.
 * The fixture's helpers read these back as ordered strings, so that a test can compare whole
 * lists. Tests of refused or failing commands compare table digests taken before and after, and
 * queue the answer to the expected message before the call.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/settings.h"
#include "filters/items_filter_cells.h"
#include "store_test.h"
#include "support/table_digests.h"

namespace {

using filterstest::Grid;

namespace mif = modItemsFilterManagement;

constexpr const char* kClash =
    "The Items Filter Name you have chosen is already being used. Please choose a different Name and try again.";

class ItemsFilterCommands : public filterstest::StoreTest {
 protected:
  bool TimesFamily() const { return core::IsTimesFamily(settings.Family); }
  // Gives each cell as row, column, included flag and text. Sorting by the flag in descending
  // order puts the included cells (1) before the excluded ones (0), then follows row and column.
  std::vector<std::string> Cells(const std::string& filter) {
    std::vector<std::string> cells;
    for (const auto& row : testsupport::QueryRows(
             Db(), "SELECT Row, Col, Included, Text FROM tblItemsFiltersCells WHERE Item = ? ORDER BY 3 DESC, 1, 2",
             {filter}))
      cells.push_back(row[0] + " " + row[1] + " " + row[2] + " " + row[3]);
    return cells;
  }
  // The table name is joined into the SQL because a placeholder can stand only for a value; the
  // item is bound.
  std::vector<std::string> Regions(const std::string& table, const std::string& item) {
    return Column("SELECT Region FROM " + table + " WHERE Item = ? ORDER BY 1", {item});
  }
  std::vector<std::string> AllRegions() { return Column("SELECT Region FROM tblRegions ORDER BY 1"); }
  // Item3 is the column that holds the filter's name, so these strings show whether a rename or a
  // delete reached the rule rows of each scenario.
  std::vector<std::string> RuleRows() {
    return Column("SELECT Item1 || ' ' || ScenarioName || ' ' || Item3 FROM tblTDATA WHERE Parameter = 'UCRULE_ACT' "
                  "ORDER BY 1");
  }
  std::vector<std::string> Mappings() {
    return Column("SELECT OperatorParameter || ' ' || TechFilter FROM tblMapOperatorParamsToTIMESParams ORDER BY 1");
  }
  // The four included texts come first, then the four excluded ones, so excluded text n is at
  // index n + 3. A filter without a row makes at(0) throw, which fails the test.
  std::vector<std::string> StoredTexts(const std::string& filter) {
    return testsupport::QueryRows(Db(),
                                  "SELECT IncFilter1, IncFilter2, IncFilter3, IncFilter4, ExcFilter1, ExcFilter2, "
                                  "ExcFilter3, ExcFilter4 FROM tblItemsFilters WHERE Item = ?",
                                  {filter})
        .at(0);
  }
  // Builds the texts afresh from the stored cells, in the same order as StoredTexts, so that the
  // two vectors can be compared directly. A difference means that the filter row and its cells
  // have drifted apart.
  std::vector<std::string> BuiltTexts(const std::string& filter) {
    std::vector<std::string> texts;
    for (bool included : {true, false}) {
      std::array<std::string, 4> parts;
      EXPECT_TRUE(
          modRatRule::BuildFilter1_To_Filter4(prompt, Db(), TheModel().Flags.NewGroup, "-", filter, included, parts));
      texts.insert(texts.end(), parts.begin(), parts.end());
    }
    return texts;
  }
};

TEST_F(ItemsFilterCommands, NewStoresTheCellsWithoutGapsTheirTextsAndTheItemsOfEveryRegion) {
  filters::CriteriaGrid excluded(7);
  // The indexes start at 0, so this is row 2, column 4. It is stored as row 1 because empty rows
  // are closed up on saving; in the included grid row 3 becomes row 2 in the same way.
  excluded[1][3] = "= \"COA\"";
  ASSERT_TRUE(mif::NewItemsFilter(prompt, TheModel(), Grid({{1, "Like \"P*\""}, {3, " = \"P2\""}}), excluded, "F3",
                                  "Third", "Note"));
  // The blank in front of the second criterion is kept, which is why two spaces follow its
  // included flag.
  EXPECT_EQ(Cells("F3"), (std::vector<std::string>{"1 1 1 Like \"P*\"", "2 1 1  = \"P2\"", "1 4 0 = \"COA\""}));
  EXPECT_EQ(StoredTexts("F3"), BuiltTexts("F3"));
  EXPECT_EQ(StoredTexts("F3")[1 + 4], "((INPCOM.Item2 = \"COA\"))");
  EXPECT_EQ(Regions("tblITEMS", "F3"), AllRegions());
  EXPECT_EQ(Column("SELECT Region FROM tblSETS WHERE Item = 'F3' AND ScenarioName = 'BASE' ORDER BY 1"), AllRegions());
  EXPECT_EQ(Column("SELECT Comment || ' ' || FilterFlags || ' ' || Component FROM tblItemsFilters WHERE Item = 'F3'"),
            std::vector<std::string>{"Note 1 1"});
}

TEST_F(ItemsFilterCommands, NewRefusesANameThatAnItemHoldsAndReplacesStrayCells) {
  // The digests show that the refusal left no partial rows in any table, beyond what the message
  // alone can prove.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(mif::NewItemsFilter(prompt, TheModel(), Grid({{1, "= \"P1\""}}), {}, "P1", "Clash", ""));
  EXPECT_EQ(prompt.Messages().back().text, kClash);
  EXPECT_EQ(prompt.Messages().back().title, "Items Filter Name Already Being Used");
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");

  // A cell without a filter row, at a position the new grid does not use. Merely writing the new
  // cells over the old would leave it behind and make it part of F4.
  Db().Execute("INSERT INTO tblItemsFiltersCells VALUES ('-', 'F4', 5, 2, True, 'Like \"x*\"')");
  ASSERT_TRUE(mif::NewItemsFilter(prompt, TheModel(), Grid({{1, "= \"P2\""}}), {}, "F4", "Fourth", ""));
  EXPECT_EQ(Cells("F4"), std::vector<std::string>{"1 1 1 = \"P2\""});
}

TEST_F(ItemsFilterCommands, EditWithoutRenameRewritesTheFilterAndTouchesNoDataRow) {
  // An old date makes the later comparison independent of the clock's resolution: any rewrite of
  // the row gives a later value.
  Db().Execute("UPDATE tblItemsFilters SET ModifyDate = '2001-01-01 00:00:00' WHERE Item = 'F1'");
  const std::vector<std::string> rules = RuleRows();
  ASSERT_TRUE(mif::EditItemsFilter(prompt, TheModel(), TimesFamily(), Grid({{1, "= \"P2\""}}), {}, "F1", "F1",
                                   "Quote ' and \" kept", "It's \"new\""));
  EXPECT_EQ(Cells("F1"), std::vector<std::string>{"1 1 1 = \"P2\""});
  EXPECT_EQ(StoredTexts("F1")[0], "((tblITEMS.Item = \"P2\"))");
  // The filter has an item row for each region. DISTINCT folds them into one value only if the new
  // description reached them all.
  EXPECT_EQ(Column("SELECT DISTINCT Description FROM tblITEMS WHERE Item = 'F1'"),
            std::vector<std::string>{"Quote ' and \" kept"});
  EXPECT_EQ(Column("SELECT Comment FROM tblItemsFilters WHERE Item = 'F1'"), std::vector<std::string>{"It's \"new\""});
  EXPECT_EQ(Column("SELECT ModifyDate > '2001-01-01 00:00:00' FROM tblItemsFilters WHERE Item = 'F1'"),
            std::vector<std::string>{"1"});
  EXPECT_EQ(RuleRows(), rules);
  EXPECT_EQ(Mappings(), (std::vector<std::string>{"OP_A F1", "OP_B F1"}));
}

TEST_F(ItemsFilterCommands, EditRenamingCarriesCellsItemsSetsRuleRowsAndMappings) {
  // The first round renames F1 to F3, the second F3 to f3. A change of letter case alone must not
  // count as a clash with the filter itself, and must still reach each table.
  for (const char* name : {"F3", "f3"}) {
    SCOPED_TRACE(name);
    // Finds the name the filter has at the start of this round, F1 at first and F3 after that.
    const std::string old = Column("SELECT Item FROM tblItemsFilters WHERE Item = 'F1' OR Item = 'F3'").at(0);
    ASSERT_TRUE(
        mif::EditItemsFilter(prompt, TheModel(), TimesFamily(), Grid({{1, "= \"P1\""}}), {}, old, name, "Renamed", ""));
    EXPECT_EQ(Column("SELECT Item FROM tblItemsFilters ORDER BY 1"), (std::vector<std::string>{"F2", name}));
    EXPECT_EQ(Column("SELECT DISTINCT Item FROM tblItemsFiltersCells WHERE Item <> 'F2'"), std::vector<std::string>{name});
    // Component '1' picks out the rows that filters own, since tblITEMS holds processes such as P1
    // as well.
    EXPECT_EQ(Column("SELECT DISTINCT Item FROM tblITEMS WHERE Component = '1' AND Item <> 'F2'"),
              std::vector<std::string>{name});
    EXPECT_EQ(Column("SELECT count(*) FROM tblSETS WHERE Item = ? AND Item = ?", {name, name}),
              std::vector<std::string>{std::to_string(AllRegions().size())});
    // Each of the two rules has a row in BASE and in S1, so a rename limited to one scenario would
    // show here.
    EXPECT_EQ(RuleRows(), (std::vector<std::string>{"U1 BASE " + std::string(name), "U1 S1 " + std::string(name),
                                                    "U2 BASE " + std::string(name), "U2 S1 " + std::string(name)}));
    EXPECT_EQ(Mappings(), (std::vector<std::string>{"OP_A " + std::string(name), "OP_B " + std::string(name)}));
  }
}

TEST_F(ItemsFilterCommands, EditRenamingOntoAnotherFilterLeavesBothUnchanged) {
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  // The two calls differ only in the grid that holds the cell, yet they are stopped in different
  // places. With an excluded cell the clash of names is reported.
  EXPECT_FALSE(
      mif::EditItemsFilter(prompt, TheModel(), TimesFamily(), {}, Grid({{1, "= \"P1\""}}), "F1", "F2", "Onto", ""));
  EXPECT_EQ(prompt.Messages().back().text, kClash);
  prompt.Press(ui::Answer::OK);
  // With an included cell, saving the cells fails with 3022, the DAO error for a duplicate key.
  // Both ways out have to leave F1 and F2 as they were.
  EXPECT_FALSE(
      mif::EditItemsFilter(prompt, TheModel(), TimesFamily(), Grid({{1, "= \"P1\""}}), {}, "F1", "F2", "Onto", ""));
  EXPECT_TRUE(prompt.Messages().back().text.starts_with(
      "Unexpected error in modItemsFilterManagement::SaveSpreadContents - 3022 "));
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

TEST_F(ItemsFilterCommands, DeleteRemovesTheFilterAndItsRuleRowsAndHandsItsMappingsToTheDefault) {
  ASSERT_TRUE(mif::DeleteItemsFilter(prompt, Db(), TimesFamily(), "F1"));
  EXPECT_EQ(Column("SELECT Item FROM tblItemsFilters"), std::vector<std::string>{"F2"});
  EXPECT_EQ(Cells("F1"), std::vector<std::string>{});
  EXPECT_EQ(Regions("tblITEMS", "F1"), std::vector<std::string>{});
  EXPECT_EQ(Regions("tblSETS", "F1"), std::vector<std::string>{});
  EXPECT_EQ(RuleRows(), std::vector<std::string>{});
  // Mappings are not deleted with the filter but pointed at _ALLPROC. The name is written although
  // this store has no filter row for it.
  EXPECT_EQ(Mappings(), (std::vector<std::string>{"OP_A _ALLPROC", "OP_B _ALLPROC"}));
}

TEST_F(ItemsFilterCommands, DeleteAllKeepsOnlyTheDefaultFilter) {
  // The default filter has to be created first, or there would be nothing for the command to keep.
  // Its grid is one row with PRC in column 3.
  ASSERT_TRUE(mif::NewItemsFilter(prompt, TheModel(), {{"", "", "PRC"}}, {}, "_ALLPROC", "All Processes", ""));
  ASSERT_TRUE(mif::DeleteItemsFilterAll(prompt, Db(), TimesFamily()));
  EXPECT_EQ(Column("SELECT Item FROM tblItemsFilters"), std::vector<std::string>{"_ALLPROC"});
  EXPECT_EQ(Column("SELECT DISTINCT Item FROM tblItemsFiltersCells"), std::vector<std::string>{"_ALLPROC"});
  EXPECT_EQ(Column("SELECT DISTINCT Item FROM tblITEMS WHERE Component = '1'"), std::vector<std::string>{"_ALLPROC"});
  // The names are listed because tblSETS can hold rows of other items, which this command is not
  // expected to remove.
  EXPECT_EQ(Column("SELECT DISTINCT Item FROM tblSETS WHERE Item IN ('F1', 'F2', '_ALLPROC')"),
            std::vector<std::string>{"_ALLPROC"});
  EXPECT_EQ(RuleRows(), std::vector<std::string>{});
}

TEST_F(ItemsFilterCommands, AFailureHalfWayLeavesEveryTableAsItWas) {
  // The failure comes from within the inserts into tblITEMS and not from a check made beforehand.
  // In SQLite, ABORT undoes only the statement that failed, so rows written by earlier statements
  // disappear only if the command rolls back its whole work.
  Db().Execute("CREATE TRIGGER refuse BEFORE INSERT ON tblITEMS WHEN NEW.Item = 'F5' AND NEW.Region = 'R2' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // Taken after the trigger exists, so that the comparison covers the command alone.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(mif::NewItemsFilter(prompt, TheModel(), Grid({{1, "= \"P1\""}}), {}, "F5", "Fifth", ""));
  EXPECT_TRUE(prompt.Messages().back().text.starts_with(
      "Unexpected error in modItemsFilterManagement::NewItemsFilter trying to add new Items Filter - "));
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

TEST_F(ItemsFilterCommands, InUseChecksAndTheNameCheckListWhatNamesTheFilter) {
  // A marker value: it shows later that a check which finds nothing leaves the caller's list as it
  // was.
  std::string list = "untouched";
  EXPECT_TRUE(mif::FilterInUseForRuleBasedConstraints(prompt, Db(), settings.Family, "F1", list));
  // U1 and U2 each have two rule rows, one per scenario, but each is listed once.
  EXPECT_EQ(list, "U1, U2");
  EXPECT_TRUE(mif::FilterInUseForOperatorParameters(prompt, Db(), "F1", list));
  EXPECT_EQ(list, "OP_A, OP_B");
  list = "untouched";
  EXPECT_FALSE(mif::FilterInUseForRuleBasedConstraints(prompt, Db(), settings.Family, "F2", list));
  EXPECT_FALSE(mif::FilterInUseForOperatorParameters(prompt, Db(), "F2", list));
  EXPECT_EQ(list, "untouched");

  Db().Execute("UPDATE tblITEMS SET Component = 'E' WHERE Item = 'P1' AND Region = 'R2'");  // a commodity there
  EXPECT_TRUE(mif::NameAlreadyUsedInDatabase(prompt, TheModel(), "P1", list));
  // P1 is now a commodity in R2 and still a process elsewhere, so one name yields two components,
  // joined by a comma.
  EXPECT_EQ(list, basGlob::GetComponentDescription(TheModel(), "E") + ", " +
                      basGlob::GetComponentDescription(TheModel(), "T"));
  EXPECT_FALSE(mif::NameAlreadyUsedInDatabase(prompt, TheModel(), "NOSUCH", list));
  // A filter that does not exist gives an empty comment, not an error.
  EXPECT_EQ(mif::GetItemsFilterComment(Db(), "-", "NOSUCH").ToText(), "");
}

}  // namespace
