/*
 * Tests the import steps that rewrite the group flags of items across scenarios and that delete
 * items by a criterion. Each fixture fills the database in SetUp; the tests run the code on it,
 * then read tables back as sorted text lines and compare them with literal lists. The deletion
 * fixture builds on the flag fixture, so its tables hold the rows of both. For a deletion, a
 * record line goes through the parser and then the processor, and the log text is checked along
 * with the tables.
 */
#include <gtest/gtest.h>

#include "engine_test.h"
#include "exchange/delete_items_records.h"
#include "exchange/set_membership_copy.h"

namespace exchangetest {
namespace {

using Lines = std::vector<std::string>;

// Item X of REGION1 in S1 (5), S2 (3) and _DELETED (1), not in S3; X of REGION2 and Y (only in
// S2) besides.
class Memberships : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Exec("INSERT INTO tblScenarios (ScenarioName) VALUES ('S1'), ('S2'), ('S3')");
    Exec("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('E', 'REGION1', 'X'), ('E', 'REGION2', 'X'), "
         "('E', 'REGION1', 'Y')");
    // The six flag values all differ, so a row that took its value from the wrong region or
    // scenario shows up in the comparison.
    Exec("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('S1', 'REGION1', 'X', 5), "
         "('S2', 'REGION1', 'X', 3), ('_DELETED', 'REGION1', 'X', 1), ('S1', 'REGION2', 'X', 9), "
         "('S2', 'REGION2', 'X', 17), ('S2', 'REGION1', 'Y', 33)");
  }
  Lines SetRows() {
    Lines rows;
    // The sort makes results comparable by position. The expected lists put _DELETED ahead of S1,
    // although byte order puts '_' (0x5F) after 'S' (0x53), so they rely on how the database
    // compares these names.
    for (auto row = Db().OpenReader("SELECT ScenarioName, Region, Item, GroupFlags FROM tblSETS WHERE Item IN "
                                    "('X', 'Y') ORDER BY 1, 2, 3");
         row.Next();)
      rows.push_back(row.Get(0).TextOr() + " " + row.Get(1).TextOr() + " " + row.Get(2).TextOr() + " " +
                     row.Get(3).TextOr());
    return rows;
  }
  const Lines before = {"_DELETED REGION1 X 1", "S1 REGION1 X 5", "S1 REGION2 X 9", "S2 REGION1 X 3",
                        "S2 REGION1 Y 33", "S2 REGION2 X 17"};
};

TEST_F(Memberships, CopyFromTheImportScenario) {
  std::string failure;
  // S1 is the source: its 5 for X in REGION1 replaces the 3 of S2 and the 1 of _DELETED. Y keeps
  // 33 because S1 has no row for it, and S3 gains no row, since the copy updates memberships and
  // adds none.
  EXPECT_TRUE(
      modNewImportExcel::UpdateGroupFlagsToMatchThoseInImportScenario(prompt, Db(), "S1", "REGION1", nullptr, failure));
  EXPECT_EQ(failure, "");
  EXPECT_EQ(SetRows(), (Lines{"_DELETED REGION1 X 5", "S1 REGION1 X 5", "S1 REGION2 X 9", "S2 REGION1 X 5",
                              "S2 REGION1 Y 33", "S2 REGION2 X 17"}));

  const std::vector<std::string> regions = {"REGION2"};
  // With an empty region name the list picks the regions. The 17 of S2 in REGION2 becomes the 9 of
  // S1; that row sorts last of six, hence index 5.
  EXPECT_TRUE(
      modNewImportExcel::UpdateGroupFlagsToMatchThoseInImportScenario(prompt, Db(), "S1", "", &regions, failure));
  EXPECT_EQ(SetRows()[5], "S2 REGION2 X 9");
}

TEST_F(Memberships, LogicErrorsAndFailuresChangeNothing) {
  const std::vector<std::string> regions = {"REGION1"};
  std::string failure;
  prompt.Press(ui::Answer::OK);
  // The region must come either as a name or as a list: giving both is logic error 1, giving
  // neither is logic error 2.
  EXPECT_FALSE(modNewImportExcel::UpdateGroupFlagsToMatchThoseInImportScenario(prompt, Db(), "S1", "REGION1", &regions,
                                                                               failure));
  EXPECT_EQ(failure, "Logic error 1 in modNewImportExcel::UpdateGroupFlagsToMatchThoseInImportScenario. Please "
                     "contact Veltrane!");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(
      modNewImportExcel::UpdateGroupFlagsToMatchThoseInImportScenario(prompt, Db(), "S1", "", nullptr, failure));
  EXPECT_EQ(failure, "Logic error 2 in modNewImportExcel::UpdateGroupFlagsToMatchThoseInImportScenario. Please "
                     "contact Veltrane!");
  EXPECT_EQ(SetRows(), before);

  // The trigger aborts the update when it reaches the _DELETED row. The same copy would also turn
  // the 3 of S2 into 5, so finding the old rows afterwards shows that no half of it remains.
  Exec("CREATE TEMP TRIGGER planted BEFORE UPDATE ON tblSETS WHEN NEW.ScenarioName = '_DELETED' "
       "BEGIN SELECT RAISE(ABORT, 'planted failure'); END");
  EXPECT_FALSE(
      modNewImportExcel::UpdateGroupFlagsToMatchThoseInImportScenario(prompt, Db(), "S1", "REGION1", nullptr, failure));
  EXPECT_TRUE(failure.starts_with("Unexpected error in modNewImportExcel::UpdateGroupFlagsToMatchThoseInImportScenario"
                                  ": "))
      << failure;
  EXPECT_NE(failure.find("planted failure"), std::string::npos) << failure;
  EXPECT_EQ(SetRows(), before);
}

TEST_F(Memberships, SetInAllScenariosOfOneRegion) {
  // The value overwrites the flags whatever they were, in _DELETED too; X in REGION2 and Y in
  // REGION1 stay as they are.
  EXPECT_TRUE(modNewImportExcel::UpdateItemGroupFlagsInAllScenarios(prompt, Db(), "X", "REGION1", 262144));
  EXPECT_EQ(SetRows(), (Lines{"_DELETED REGION1 X 262144", "S1 REGION1 X 262144", "S1 REGION2 X 9",
                              "S2 REGION1 X 262144", "S2 REGION1 Y 33", "S2 REGION2 X 17"}));
}

TEST_F(Memberships, NamesAreBoundNeverSpliced) {
  std::string failure;
  // Pasted between quotes, this text would end the literal and add a condition that holds for
  // every row. Bound, it is a region name that matches nothing, and matching nothing still returns
  // true.
  EXPECT_TRUE(modNewImportExcel::UpdateGroupFlagsToMatchThoseInImportScenario(prompt, Db(), "S2", "R1') OR ('1'='1",
                                                                              nullptr, failure));
  EXPECT_TRUE(modNewImportExcel::UpdateItemGroupFlagsInAllScenarios(prompt, Db(), "X' OR '1'='1", "REGION1", 7));
  EXPECT_EQ(SetRows(), before);
}

// REGION1 holds T items PP1, PA, PB, FEQ, TOTAL_TECH (and the template's TOTAL_PRC) with set rows in two scenarios, a comment, a
// unit and a data row of PA; REGION2 holds its own PA.
class DeleteItems : public Memberships {
 protected:
  // The expected lists also name PP1, PP2 and TOTAL_PRC, which no insert here makes, so they
  // depend on the template's rows as well.
  void SetUp() override {
    Memberships::SetUp();
    Exec("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'REGION1', 'PA'), ('T', 'REGION1', 'PB'), "
         "('T', 'REGION1', 'FEQ'), ('T', 'REGION1', 'TOTAL_TECH'), ('T', 'REGION2', 'PA')");
    Exec("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', 'PA', 1), "
         "('S2', 'REGION1', 'PA', 1), ('BASE', 'REGION2', 'PA', 1)");
    Exec("INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) VALUES ('BASE', 'REGION1', 'PA', 'c')");
    Exec("INSERT INTO tblITEMSUNITS (Region, Item, UnitComponent, UnitID) VALUES ('REGION1', 'PA', 'TACT', 'PJ')");
    Exec("INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
         "Parameter, Value) VALUES ('REGION1', '-', 'PA', '-', '-', '-', '-', '-', 'BASE', 'LIFE', 20)");
  }
  long Count(const std::string& sql) { return static_cast<long>(Db().Scalar(sql).ToLong()); }
  Lines Processes(const std::string& region) {
    Lines items;
    for (auto row = Db().OpenReader("SELECT Item FROM tblITEMS WHERE Component = 'T' AND Region = ? ORDER BY Item",
                                    {dao::Value(region)});
         row.Next();)
      items.push_back(row.Get(0).TextOr());
    return items;
  }
  // Parses and processes one record of REGION1; gives the log.
  std::string Delete(const std::string& line, long& deleted, bool& error, const std::string& region = "REGION1") {
    exchange::ImportRun& r = NewRun();
    std::string component, criterion;
    // The processor is called even after a failed parse; error carries the failure over to it, and
    // the refused records show that nothing is deleted then. Neither error nor deleted is reset
    // here, so that is up to the caller.
    ListUtils::ParseDeleteItemsRecord(r, Record(line), error, component, criterion);
    ListUtils::ProcessScenarioThisDeleteItem(r, error, component, region, criterion, deleted);
    bad = r.BadRecordCount;
    return LogText();
  }
  long bad = 0;
};

TEST_F(DeleteItems, SelectedItemsGoWithWhatTheRelationsTake) {
  long deleted = 0;
  bool error = false;
  // The lower-case t is taken as component T. P* matches PA, PB and PP1 but not FEQ or the TOTAL_
  // names, and PA of REGION2 stays.
  EXPECT_EQ(Delete("DELETE ITEMS\tt\tP*", deleted, error),
            "Delete Process(s) Like \"P*\"\n   3 Process(s) will be deleted: PA, PB, PP1\n");
  EXPECT_FALSE(error);
  EXPECT_EQ(deleted, 3);
  EXPECT_EQ(Processes("REGION1"), (Lines{"FEQ", "TOTAL_PRC", "TOTAL_TECH"}));
  EXPECT_EQ(Processes("REGION2"), (Lines{"PA", "PP2", "TOTAL_PRC"}));
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Region = 'REGION1' AND Item = 'PA'"), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM tblItemsComments WHERE Item = 'PA'"), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM tblITEMSUNITS WHERE Item = 'PA'"), 0);
  // The data row is the exception: PA's set rows, comment and unit go with the item, while its
  // LIFE value stays.
  EXPECT_EQ(Count("SELECT count(*) FROM tblTIDDATA WHERE Item1 = 'PA' AND Parameter = 'LIFE'"), 1);

  // A comma list becomes an In criterion. FEQ and TOTAL_TECH exist in REGION1 and are still not
  // deleted; NOPE does not exist. The 3 in deleted is left over from the record before.
  EXPECT_EQ(Delete("DELETE ITEMS\tT\tFEQ, TOTAL_TECH, NOPE", deleted, error),
            "Delete Process(s) In (\"FEQ\", \"TOTAL_TECH\", \"NOPE\")\n   0 Process(s) will be deleted\n");
  EXPECT_EQ(deleted, 3);
  EXPECT_EQ(Processes("REGION1"), (Lines{"FEQ", "TOTAL_PRC", "TOTAL_TECH"}));
}

TEST_F(DeleteItems, RefusedRecords) {
  struct Case {
    std::string line;
    std::string log;
  };
  const std::vector<Case> cases = {
      {"DELETE ITEMS\tW\tPA",
       "Record 7 contains component W which is not allowable for Import Model Data from Excel.\nAllowable "
       "components are: A, C, D, E, L, M, S, T\nDELETE ITEMS\tW\tPA\n\n"},
      {"DELETE ITEMS\tX\tPA",
       "Record 7 contains component X which is not allowable for Import Model Data from Excel.\nAllowable "
       "components are: A, C, D, E, L, M, S, T\nDELETE ITEMS\tX\tPA\n\n"},
      {"DELETE ITEMS\tT", "Record 7 has wrong number of arguments\nDELETE ITEMS\tT\n\n"},
      {"DELETE ITEMS\tT\tPA\textra", "Record 7 has wrong number of arguments\nDELETE ITEMS\tT\tPA\textra\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    long deleted = 0;
    bool error = false;
    EXPECT_EQ(Delete(c.line, deleted, error), c.log);
    EXPECT_TRUE(error);
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(deleted, 0);
  }
  long deleted = 0;
  bool error = false;
  // This record has the right three fields, so it passes the field count and fails once its
  // criterion is taken as an expression.
  const std::string log = Delete("DELETE ITEMS\tT\tBetween \"A\"", deleted, error);
  EXPECT_TRUE(log.starts_with("Error in Delete Items record 7: Criteria: Between \"A\"\n   Error in Expression: "))
      << log;
  EXPECT_TRUE(error);
  EXPECT_EQ(bad, 1);
  // The six are FEQ, PA, PB, PP1, TOTAL_PRC and TOTAL_TECH, so nothing was deleted.
  EXPECT_EQ(Processes("REGION1").size(), 6u);
}

TEST_F(DeleteItems, NamesAreBoundNeverSpliced) {
  long deleted = 0;
  bool error = false;
  EXPECT_EQ(Delete("DELETE ITEMS\tT\tPA", deleted, error, "R1') OR ('1'='1"),
            "Delete Process(s) = \"PA\"\n   0 Process(s) will be deleted\n");
  // The whole text, inner quotes included, becomes one name to compare with, as the double quotes
  // around it in the log show.
  EXPECT_EQ(Delete("DELETE ITEMS\tT\tPA' OR '1'='1", deleted, error),
            "Delete Process(s) = \"PA' OR '1'='1\"\n   0 Process(s) will be deleted\n");
  EXPECT_EQ(deleted, 0);
  EXPECT_EQ(Processes("REGION1").size(), 6u);
}

}  // namespace
}  // namespace exchangetest
