/*
 * Checks how one declared item group is written to the database and how its missing units and
 * capacity value are found. Group builds a declaration, the writer or a defaults function works on
 * it with an import run, and the fixture reads the stored rows back as plain text lines. Each case
 * takes a new run, so its counters and log are its own, but the cases of a test share one database
 * and see the items written before them. The writer also changes the declaration it is given,
 * which is why cases pass a copy and then inspect it.
 */
#include <gtest/gtest.h>

#include "core/text_helpers.h"
#include "engine_test.h"
#include "exchange/item_unit_defaults.h"
#include "exchange/item_writer.h"

namespace exchangetest {
namespace {

using exchange::ItemDeclaration;
using exchange::ItemUnit;
using Units = std::vector<ItemUnit>;
using Lines = std::vector<std::string>;

// Builds a declaration for REGION1 with all error flags left as they are by default. An empty unit
// list makes the writer look up defaults for a new item. The number of comment lines is passed
// separately and not derived from the text, so a test can set the two apart.
ItemDeclaration Group(const std::string& component, const std::string& item, std::int32_t flags, Units units = {},
                      const std::string& comment = "", long commentLines = 0) {
  ItemDeclaration group;
  group.Component = component;
  group.Region = "REGION1";
  group.Item = item;
  group.Description = "Described";
  group.GroupFlags = flags;
  group.Units.List = std::move(units);
  group.Comment = comment;
  group.CommentLineCount = commentLines;
  return group;
}

class ItemWriter : public EngineTest {
 protected:
  // Every row of the query, its columns joined by blanks.
  Lines Query(const std::string& sql, const dao::Params& params = {}) {
    // Null prints as "null", so it stays distinct from an empty text, which shows as two blanks in
    // a row: "item T REGION1 PP1  False" is an item with an empty description.
    Lines rows;
    for (auto row = Db().OpenReader(sql, params); row.Next();) {
      std::string text;
      for (int i = 0; i < row.FieldCount(); ++i) text += (i ? " " : "") + row.Get(i).TextOr("null");
      rows.push_back(text);
    }
    return rows;
  }
  // The rows an item has in every table the writer writes, in REGION1.
  Lines RowsOf(const std::string& item) {
    // The name is compared as given, so callers pass it in the upper case in which the writer
    // stores it. An empty result means that the item left nothing in any of these tables.
    const dao::Params key = {dao::Value(item)};
    Lines rows;
    for (const std::string& sql :
         {"SELECT 'item', Component, Region, Item, Description, IsLibraryTechnology FROM tblITEMS",
          "SELECT 'unit', UnitComponent, UnitID FROM tblITEMSUNITS",
          "SELECT 'sets', ScenarioName, Item, GroupFlags FROM tblSETS",
          "SELECT 'comment', ScenarioName, Comment FROM tblItemsComments"}) {
      // The numbers are column positions behind the literal tag: units sort by component, and set
      // rows by scenario, BASE before NEWS. Expected lists depend on this order.
      const std::string where = " WHERE Region = 'REGION1' AND Item = ? ORDER BY 2, 3";
      for (const std::string& row : Query(sql + where, key)) rows.push_back(row);
    }
    // This query has no region condition; the region is printed instead, so a row written to a
    // wrong region would show up as a difference.
    for (const std::string& row :
         Query("SELECT 'capact', Region, Item1, ScenarioName, Value FROM tblTIDDATA WHERE Parameter = 'PRC_CAPACT' "
               "AND Item1 = ?",
               key))
      rows.push_back(row);
    return rows;
  }
};

// A group counts 3 good records however many units it names, even when no unit defaults are found:
// that adds a warning and one bad record, but the item and its sets are still written. Existing
// data wins over defaults, so PP1 keeps TWh and PKEPT keeps its capacity value of 5.
TEST_F(ItemWriter, NewAndExistingItems) {
  Exec("INSERT INTO tblITEMSUNITS (Region, Item, UnitComponent, UnitID) VALUES ('REGION1', 'PP1', 'TACT', 'TWh')");
  Exec("INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
       "Value) VALUES ('REGION1', '-', 'PKEPT', '-', '-', '-', '-', '-', 'NEWS', 'PRC_CAPACT', 5)");
  struct Case {
    std::string name;
    ItemDeclaration group;
    Lines rows;
    long good;
    std::string log = "";
    long bad = 0;
  };
  const std::string noDefaults = "Unable to specify Unit Defaults for Item {} in Region REGION1 near record 7: \n"
                                 "Check that Set Memberships for this Item are valid.\n\n";
  // Fills the item name into the message, whose other parts are the same for each case.
  const auto warning = [&](const std::string& item) { return modUtilities::ReplaceAll(noDefaults, "{}", item); };
  const std::vector<Case> cases = {
      {"new item with units",
       Group("E", "newc", 5, {{"COMM", "TWh"}}, "note"),
       {"item E REGION1 NEWC Described False", "unit COMM TWh", "sets NEWS NEWC 5", "comment NEWS note"},
       3},
      {"a unit component named twice: the later unit holds",
       Group("E", "NEWTWICE", 5, {{"COMM", "PJ"}, {"COMM", "TWh"}}),
       {"item E REGION1 NEWTWICE Described False", "unit COMM TWh", "sets NEWS NEWTWICE 5"},
       3},
      {"new process takes the defaults",
       Group("T", "PNEW", 1),
       {"item T REGION1 PNEW Described False", "unit TACT PJ", "unit TCAP PJa", "sets NEWS PNEW 1",
        "capact REGION1 PNEW NEWS 1"},
       3},
      {"an existing capacity row stays",
       Group("T", "PKEPT", 1),
       {"item T REGION1 PKEPT Described False", "unit TACT PJ", "unit TCAP PJa", "sets NEWS PKEPT 1",
        "capact REGION1 PKEPT NEWS 5"},
       3},
      {"an existing item keeps its units",
       Group("T", "PP1", 3),
       {"item T REGION1 PP1 Described False", "unit TACT TWh", "sets BASE PP1 3", "sets NEWS PP1 3"},
       3},
      {"a commodity in COM alone", Group("E", "ECOM", 1), {"item E REGION1 ECOM Described False", "sets NEWS ECOM 1"}, 3,
       warning("ECOM"), 1},
      {"a process in the set of bit 16 alone", Group("T", "PSRC", 16),
       {"item T REGION1 PSRC Described False", "sets NEWS PSRC 16"}, 3, warning("PSRC"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    exchange::ImportRun& r = NewRun();
    // The writer takes the declaration by reference and may alter it, and the cases are const.
    ItemDeclaration group = c.group;
    modNewImportExcel::ProcessScenarioThisItemsInfoNew(r, false, group);
    // The first case declares "newc" and must be found as NEWC.
    EXPECT_EQ(RowsOf(modUtilities::UpperCase(c.group.Item)), c.rows);
    EXPECT_EQ(r.GoodRecordCount, c.good);
    EXPECT_EQ(r.BadRecordCount, c.bad);
    EXPECT_EQ(LogText(), c.log);
    EXPECT_FALSE(group.ItemError);
  }
}

// A commodity or constraint cannot share its name with a process of the same region. Here D gets
// the ending -G and C the ending -U, while E is refused and the process rows stay untouched. For
// PP2 the name with -G already exists as an E item: it is reused, takes the new description and
// keeps component E, although the group said D.
TEST_F(ItemWriter, NamesHeldByAProcess) {
  Exec("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('E', 'REGION1', 'PP2-G', 'old')");
  Exec("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'REGION1', 'PP2')");
  struct Case {
    ItemDeclaration group;
    std::string handedBack;
    Lines rows;  // of the name handed back
    std::string stored;  // the component the run remembers for that name
    std::string log = "";
  };
  const std::vector<Case> cases = {
      {Group("D", "PP1", 1, {{"COMM", "PJ"}}), "PP1-G",
       {"item D REGION1 PP1-G Described False", "unit COMM PJ", "sets NEWS PP1-G 1"}, "D"},
      {Group("C", "PP1", 1, {{"USRCON", "none"}}), "PP1-U",
       {"item C REGION1 PP1-U Described False", "unit USRCON none", "sets NEWS PP1-U 1"}, "C"},
      {Group("D", "PP2", 1), "PP2-G", {"item E REGION1 PP2-G Described False", "sets NEWS PP2-G 1"}, "E"},
      {Group("E", "PP1", 5), "PP1",
       {"item T REGION1 PP1  False", "sets BASE PP1 3", "sets NEWS PP1 3"}, "T",
       "Commodity PP1 in region REGION1 near record 5 has the same Item name as Process PP1 which is already in "
       "the database for this region.\nZORVEL does not allow the same Item name for different Components in the "
       "same region.\n(If you get this message, do not proceed with Import until you have rectified the problem.)\n"
       "Group of records (for Item PP1 in Region REGION1) ending near record 7 skipped over because of errors.\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group.Component + " " + c.group.Item);
    exchange::ImportRun& r = NewRun();
    // Lives until the end of the loop body, so it covers both the write and the question to
    // ItemComponent below.
    const exchange::ImportRun::ItemsRemembered remembered(r);
    ItemDeclaration group = c.group;
    // The groups have no comment text, so these two lines must not be counted: the good records
    // stay at 3.
    group.CommentLineCount = 2;
    modNewImportExcel::ProcessScenarioThisItemsInfoNew(r, false, group);
    // The caller learns of a changed name only through the declaration, here PP1-G for PP1.
    EXPECT_EQ(group.Item, c.handedBack);
    EXPECT_EQ(RowsOf(c.handedBack), c.rows);
    // The component remembered is that of the stored item, not that of the group: E for PP2-G.
    EXPECT_EQ(r.ItemComponent("REGION1", c.handedBack), c.stored);
    EXPECT_EQ(LogText(), c.log);
    EXPECT_EQ(r.BadRecordCount, c.log.empty() ? 0 : 1);
    EXPECT_EQ(r.GoodRecordCount, c.log.empty() ? 3 : 0);
  }
}

// A group whose sets are in error is skipped in a plain import and written in an augmented one.
// The skip is logged and counted as bad for component E, but passes without a message for G.
TEST_F(ItemWriter, GroupsWithAFlagRaised) {
  for (const bool augment : {false, true}) {
    for (const std::string component : {"G", "E"}) {
      SCOPED_TRACE(component + (augment ? " augmented" : ""));
      exchange::ImportRun& r = NewRun();
      ItemDeclaration group = Group(component, "FLAGGED" + component, 5, {{"COMM", "PJ"}});
      group.SetsError = true;
      modNewImportExcel::ProcessScenarioThisItemsInfoNew(r, augment, group);
      const bool written = augment;
      EXPECT_EQ(RowsOf(group.Item).empty(), !written);
      EXPECT_EQ(r.GoodRecordCount, written ? 3 : 0);
      const bool logged = !augment && component == "E";
      EXPECT_EQ(r.BadRecordCount, logged ? 1 : 0);
      EXPECT_EQ(LogText(), logged ? "Group of records (for Item FLAGGEDE in Region REGION1) ending near record 7 "
                                    "skipped over because of errors.\n\n"
                                  : "");
    }
  }
}

// Writes one declaration three times, and the counter runs on through 6, 9 and 12. The first write
// adds 3 for the group and 3 for the comment lines; the second, with the same comment, adds only
// 3.
TEST_F(ItemWriter, CountersCommentsDescriptionsAndLibraryFlag) {
  exchange::ImportRun& r = NewRun();
  ItemDeclaration group = Group("E", "ECMT", 5, {{"COMM", "PJ"}}, "a\r\nb\r\nc", 3);
  group.LibraryTechnology = true;
  modNewImportExcel::ProcessScenarioThisItemsInfoNew(r, false, group);
  EXPECT_EQ(r.GoodRecordCount, 6);
  // The item exists by now, so the flag read back as False shows that a later import overwrites
  // it.
  group.LibraryTechnology = false;
  modNewImportExcel::ProcessScenarioThisItemsInfoNew(r, false, group);
  EXPECT_EQ(r.GoodRecordCount, 9);
  EXPECT_EQ(RowsOf("ECMT"), (Lines{"item E REGION1 ECMT Described False", "unit COMM PJ", "sets NEWS ECMT 5",
                                   "comment NEWS a\r\nb\r\nc"}));
  group.LibraryTechnology = true;
  // An empty comment removes the stored one: the comment row is missing from the last list.
  group.Comment = "";
  // The text has 101 characters, one more than is kept, so the X is cut off. The cut counts as a
  // bad record, yet the group is written and its 3 records count as good.
  group.Description = std::string(100, 'd') + "X";
  modNewImportExcel::ProcessScenarioThisItemsInfoNew(r, false, group);
  EXPECT_EQ(r.GoodRecordCount, 12);
  EXPECT_EQ(r.BadRecordCount, 1);
  EXPECT_EQ(RowsOf("ECMT"),
            (Lines{"item E REGION1 ECMT " + std::string(100, 'd') + " True", "unit COMM PJ", "sets NEWS ECMT 5"}));
  EXPECT_EQ(LogText(), "Warning: truncated Description for ECMT in region REGION1 to 100 characters.\n"
                       "Description is now: " + std::string(100, 'd') + "\n\n");
}

TEST_F(ItemWriter, AFailedGroupLeavesNoTrace) {
  exchange::ImportRun& r = NewRun();
  const exchange::ImportRun::ItemsRemembered remembered(r);
  // Starts above zero, so that a counter set back to 0 by the failure would be told apart from one
  // left unchanged.
  r.GoodRecordCount = 10;
  // RAISE(ABORT) undoes only the failing statement and leaves the transaction open in SQLite.
  // Whatever the group wrote before it has to be rolled back by the writer.
  Exec("CREATE TEMP TRIGGER planted BEFORE INSERT ON tblSETS BEGIN SELECT RAISE(ABORT, 'planted failure'); END");
  ItemDeclaration group = Group("T", "PFAIL", 1, {}, "note", 1);
  modNewImportExcel::ProcessScenarioThisItemsInfoNew(r, false, group);
  Exec("DROP TRIGGER planted");
  EXPECT_EQ(RowsOf("PFAIL"), Lines{});
  EXPECT_EQ(r.ItemComponent("REGION1", "PFAIL"), std::nullopt);  // nor is it remembered
  EXPECT_EQ(r.GoodRecordCount, 10);
  EXPECT_EQ(r.BadRecordCount, 1);
  // The failure does not reach the caller as an exception; it is told by this flag, the log and
  // the bad record.
  EXPECT_TRUE(group.ItemError);
  // A transaction left open here would swallow the writes of the groups that follow.
  EXPECT_EQ(Db().TransactionDepth(), 0);
  const std::string log = LogText();
  EXPECT_TRUE(log.starts_with("Unexpected error in modNewImportExcel::ProcessScenarioThisItemsInfoNew near record "
                              "7: \n"))
      << log;
  EXPECT_NE(log.find("planted failure"), std::string::npos) << log;
}

// Adds default rows that make the choice visible: for the same unit component E has TWh under
// GroupFlags 2 and PJ under 4, and the row with GroupFlags 0 must not be taken. The capacity
// defaults for T include a 0 and a Null.
class ItemUnitDefaults : public ItemWriter {
 protected:
  void SetUp() override {
    ItemWriter::SetUp();
    Exec("UPDATE tblUNITDEFAULTS SET UnitDefault = 'TWh' WHERE Component = 'E' AND GroupFlags = 2");
    Exec("INSERT INTO tblUNITDEFAULTS (Component, GroupFlags, UnitComponent, UnitDefault) VALUES ('E', 0, 'COMM', 'kt'), "
         "('E', 256, 'FRAC', 'frac')");
    // The template's carrier defaults, heat without its capacity unit.
    Exec("DELETE FROM tblUNITDEFAULTS WHERE Component = 'E' AND GroupFlags = 128 AND UnitComponent = 'TCAP'");
    Exec("INSERT INTO tblCAPUNITDEFAULTS (Component, GroupFlags, CapUnitDefault) "
         "VALUES ('T', 2, 3), ('T', 64, 0), ('T', 128, NULL)");
  }
};

TEST_F(ItemUnitDefaults, UnitAndCapacityDefaults) {
  struct Case {
    std::string component;
    std::int32_t flags;
    Units units;
    double capacity;
    // The sum over both calls, units and capacity, on one run. T with 64 finds no units (1) and a
    // capacity of 0 (1), which makes 2; with bit 16 added only the missing units are reported.
    long bad;
  };
  // Rows with larger GroupFlags are taken first for units, the smallest match for capacity. E with
  // 2 | 4 takes PJ from 4 and not TWh from 2, while T with 3 matches capacity rows 1 and 2 and
  // takes the 1. When four unit components match, the list comes back empty and is not cut to
  // three.
  const std::vector<Case> cases = {
      {"E", 2 | 4, {{"COMM", "PJ"}}, 0, 0},  // one unit of a unit component, from the larger GroupFlags
      {"E", 1 | 4 | 64 | 128, {{"TACT", "PJ"}, {"TCAP", "GW"}, {"COMM", "PJ"}}, 0, 0},  // electricity and heat
      {"E", 1, {}, 0, 1},                                     // rows, none matching; GroupFlags 0 never matches
      {"Q", 1, {}, 0, 0},                                     // no rows at all
      {"T", 3, {{"TACT", "PJ"}, {"TCAP", "PJa"}}, 1, 0},       // smallest matching capacity row
      {"T", 2, {}, 3, 1},
      {"T", 64, {}, 0, 2},       // a capacity default of 0 is reported
      {"T", 64 | 16, {}, 0, 1},  // unless bit 16 is set
      {"T", 128, {}, 0, 2},      // a default without a value is a failure
      {"E", 2 | 4 | 8 | 16, {{"COMM", "Mt"}}, 0, 0},
      {"E", 4 | 64 | 256, {}, 0, 1},  // a fourth unit component does not fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component + std::to_string(c.flags));
    exchange::ImportRun& r = NewRun();
    exchange::ItemUnits units;
    EXPECT_EQ(ListUtils::GetUnitDefaults(r, units, c.component, "REGION1", "IT", c.flags),
              static_cast<int>(c.units.size()));
    EXPECT_EQ(units.List, c.units);
    EXPECT_EQ(ListUtils::GetCapunitDefault(r, c.component, "REGION1", "IT", c.flags), c.capacity);
    EXPECT_EQ(r.BadRecordCount, c.bad);
  }
}

// Units already given keep their place and value, and only missing ones are appended. An
// electricity carrier gains TACT and TCAP. A process gains COMM with the unit of its TACT, so TWh
// gives TWh; without TACT, or for a demand device, nothing is added.
TEST_F(ItemUnitDefaults, UnusualUnitsGoBehindTheGivenOnes) {
  const database::OtherFamilySetFlags& sets = TheModel().OtherFamilyFlags;
  struct Case {
    std::string name;
    std::string component;
    std::int32_t flags;
    Units given;
    Units units;
    std::string log = "";
  };
  const std::vector<Case> cases = {
      {"electricity", "E", 1 | 4 | sets.ELC, {{"COMM", "PJ"}}, {{"COMM", "PJ"}, {"TACT", "PJ"}, {"TCAP", "GW"}}},
      {"electricity and heat", "E", 1 | 4 | sets.ELC | sets.LTH, {{"COMM", "PJ"}},
       {{"COMM", "PJ"}, {"TACT", "PJ"}, {"TCAP", "GW"}}},
      {"heat without a capacity default", "E", 1 | 4 | sets.LTH, {{"COMM", "PJ"}}, {{"COMM", "PJ"}},
       "Warning: Unable to find default TACT/TCAP units for District Heat Energy Carrier IT in region REGION1.\n\n"},
      {"a carrier with TACT", "E", 1 | sets.ELC, {{"TACT", "TWh"}}, {{"TACT", "TWh"}, {"TCAP", "GW"}}},
      {"a full carrier", "E", 1 | sets.ELC, {{"COMM", "PJ"}, {"FRAC", "frac"}, {"YEARS", "years"}},
       {{"COMM", "PJ"}, {"FRAC", "frac"}, {"YEARS", "years"}},
       "Warning: Unable to add the TACT unit PJ to IT in region REGION1: an item holds at most 3 units.\n\n"},
      {"process with TACT", "T", sets.PRC, {{"TACT", "TWh"}}, {{"TACT", "TWh"}, {"COMM", "TWh"}}},
      {"process with both", "T", sets.PRC, {{"TACT", "PJ"}, {"TCAP", "PJa"}},
       {{"TACT", "PJ"}, {"TCAP", "PJa"}, {"COMM", "PJ"}}},
      {"process without activity unit", "T", sets.PRC, {{"TCAP", "PJa"}}, {{"TCAP", "PJa"}}},
      {"demand device", "T", sets.DMD, {{"TACT", "PJ"}}, {{"TACT", "PJ"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    exchange::ImportRun& r = NewRun();
    exchange::ItemUnits units;
    units.List = c.given;
    // The result is the number of units added, for example 3 - 1 = 2 for electricity. The
    // subtraction cannot fall below zero because the given units stay in the list.
    EXPECT_EQ(modNewImportExcel::AugmentUnitsByAddingUnusualUnits(r, units, c.component, "REGION1", "IT", c.flags),
              static_cast<int>(c.units.size() - c.given.size()));
    // The comparison of the lists includes their order, which proves that additions go to the end.
    EXPECT_EQ(units.List, c.units);
    EXPECT_EQ(r.BadRecordCount, c.log.empty() ? 0 : 1);
    EXPECT_EQ(LogText(), c.log);
  }
}

TEST_F(ItemUnitDefaults, AugmentedNewItemsGetDefaultsAndUnusualUnits) {
  exchange::ImportRun& r = NewRun();
  // No units are declared, so the defaults are looked up first and the unusual units completed
  // after that. The stored flags are 1 + 4 + 64 = 69.
  ItemDeclaration group = Group("E", "ELEC2", 1 | 4 | TheModel().OtherFamilyFlags.ELC);
  modNewImportExcel::ProcessScenarioThisItemsInfoNew(r, true, group);
  // RowsOf sorts the units by component, so these lines show which units are stored but not which
  // of the two steps supplied them.
  EXPECT_EQ(RowsOf("ELEC2"), (Lines{"item E REGION1 ELEC2 Described False", "unit COMM PJ", "unit TACT PJ",
                                    "unit TCAP GW", "sets NEWS ELEC2 69"}));
  EXPECT_EQ(r.BadRecordCount, 0);
}

}  // namespace
}  // namespace exchangetest
