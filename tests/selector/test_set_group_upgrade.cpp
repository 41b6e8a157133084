/*
 * The tests open a model database that lacks the NewGroup field and check what the upgrade run by
 * the opening makes of it. MakeOld takes a current database back to the old layout inside the Open
 * callback, and the upgrade then draws on an update database in the program folder. The outcomes
 * are a full update, a failed one that changes nothing, a missing update file, and a current
 * database that needs no work. Answers to messages must be queued before Open, because the
 * messages come up during it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/folders/program_folders.h"
#include "database/set_group_upgrade.h"
#include "selector_testing.h"
#include "support/query_rows.h"

namespace {

using selectortest::DataPageTest;

const char* const kUpdated =
    "The current ZORVEL-TIMES database has been updated to improve and simplify the display of Set Memberships.";
// Shown compares whole texts, so these constants must match the program's messages to the letter.
const char* const kFailed =
    "Errors were detected while trying to update the current ZORVEL-TIMES database to improve and simplify the "
    "display of Set Memberships, and no updating was carried out.";

class GroupsUpgrade : public DataPageTest {
 protected:
  std::string UpdateFile() { return folders::ProgramPath("NewTblGroups.mdb"); }
  // A copy, so that a test may damage it without touching the built file. copy_file throws if the
  // target already exists, so call this once per program folder.
  void InstallUpdateFile() {
    std::filesystem::copy_file(testsupport::BuiltDatabaseFile("NewTblGroups.mdb"), UpdateFile());
  }
  // A database made before tblGroups had NewGroup: old set names in the user set filters and in
  // the set cells of an items filter, and a process type of its own among the constants.
  static void MakeOld(dao::Database& db) {
    // The index goes before the field, as a field that an index still uses cannot be deleted.
    db.DropIndex("tblGROUPS", "NewGroup");
    db.DeleteField("tblGROUPS", "NewGroup");
    // The first two rows share component and flag (2097152 + 2) and differ only in old and new set
    // name, so they become the same combination once renamed. The third is in lower case, to show
    // that names are matched without regard to case.
    db.Execute(
        "INSERT INTO tblUserGroups (Component, GroupFlag, Description) VALUES "
        "('T', 2097154, 'PRC_TSL_ANNUAL+ELE Processes (user defined)'), "
        "('T', 2097154, 'PTSL_ANNUAL+ELE Processes (user defined)'), "
        "('T', 4194304, 'prc_tsl_season')");
    // Just column 3 holds set names. The same old name in column 2 must come through unchanged,
    // and so must unknown names and the empty parts between plus signs.
    db.Execute(
        "INSERT INTO tblItemsFiltersCells (Region, Item, [Row], [Col], Included, [Text]) VALUES "
        "('-', 'F1', 1, 3, 0, 'FOO+PRC_TSL_DAYNITE+BAR'), ('-', 'F1', 2, 3, -1, 'COM_TSL_ANNUAL++'), "
        "('-', 'F1', 1, 2, 0, 'PRC_TSL_DAYNITE')");
    // This row is absent from the update file, so it tells whether the constants were replaced or
    // kept.
    db.Execute(
        "INSERT INTO tblRESTechnologyConstants (TechnologyType, TechnologyGroup, TechnologyFlag, TechnologyHeader) "
        "VALUES ('OWN', 'ELE', 999, 'Own type')");
  }
  std::vector<std::string> Column(const std::string& sql) {
    return testsupport::QueryColumn(Db(), sql);
  }
  bool Shown(const std::string& text) {
    const auto& texts = prompt.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST_F(GroupsUpgrade, AnOldDatabaseIsBroughtUpToDateWhenOpened) {
  InstallUpdateFile();
  prompt.Press(ui::Answer::OK);
  Open(MakeOld);
  EXPECT_TRUE(Shown(kUpdated));
  EXPECT_TRUE(TheModel().Flags.NewGroup);
  dao::Database& db = Db();
  ASSERT_TRUE(db.FieldExists("tblGroups", "NewGroup"));
  EXPECT_EQ(db.Scalar("SELECT NewGroup FROM tblGroups WHERE [Group] = 'PRC_TSL_DAYNITE'").TextOr(), "PTSL_DAYNIT");
  // Three rows have become two: the pair that now reads the same is merged.
  EXPECT_EQ(Column("SELECT Description FROM tblUserGroups ORDER BY UserGroupID"),
            (std::vector<std::string>{"PTSL_ANNUAL+ELE Processes (user defined)", "PTSL_SEASON"}));
  EXPECT_EQ(Column("SELECT [Text] FROM tblItemsFiltersCells WHERE Item = 'F1' ORDER BY [Col], [Row]"),
            (std::vector<std::string>{"PRC_TSL_DAYNITE", "FOO+PTSL_DAYNIT+BAR", "CTSL_ANNUAL++"}));
  // Both tables must equal those of the update file row for row, so the OWN type is gone. The sort
  // order keeps storage order out of the comparison.
  auto update = dao::Database::Open(UpdateFile(), dao::OpenMode::ReadOnly);
  const std::string constants = "SELECT * FROM tblRESTechnologyConstants ORDER BY TechnologyType";
  EXPECT_EQ(testsupport::QueryRows(db, constants), testsupport::QueryRows(*update, constants));
  const std::string groups = "SELECT * FROM tblGroups ORDER BY Component, [Group]";
  EXPECT_EQ(testsupport::QueryRows(db, groups), testsupport::QueryRows(*update, groups));
}

TEST_F(GroupsUpgrade, AFailedStepLeavesTheDatabaseAsItWasForTheNextOpen) {
  InstallUpdateFile();
  // The temporary database object is gone at the end of this statement, before the upgrade opens
  // the same file.
  dao::Database::Open(UpdateFile())->DropTable("tblRESTechnologyConstants");  // the copy of the constants fails
  prompt.Press(ui::Answer::OK);
  std::vector<testsupport::TextRow> groupsBefore;
  // The rows are taken after MakeOld, so the comparison is with the old layout and not with the
  // template.
  Open([&](dao::Database& db) {
    MakeOld(db);
    groupsBefore = testsupport::QueryRows(db, "SELECT * FROM tblGroups ORDER BY Component, [Group]");
  });
  EXPECT_TRUE(Shown(kFailed));
  EXPECT_FALSE(TheModel().Flags.NewGroup);
  dao::Database& db = Db();
  EXPECT_FALSE(db.FieldExists("tblGroups", "NewGroup"));
  EXPECT_EQ(testsupport::QueryRows(db, "SELECT * FROM tblGroups ORDER BY Component, [Group]"), groupsBefore);
  EXPECT_EQ(Column("SELECT Description FROM tblUserGroups ORDER BY UserGroupID").front(),
            "PRC_TSL_ANNUAL+ELE Processes (user defined)");
  // The old constants are still there: no step of the failed upgrade has left a trace.
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM tblRESTechnologyConstants WHERE TechnologyType = 'OWN'").ToLong(), 1);
}

// InstallUpdateFile is deliberately not called, so the path in the message leads to nothing.
TEST_F(GroupsUpgrade, AMissingUpdateFileIsReported) {
  prompt.Press(ui::Answer::OK);
  Open(MakeOld);
  EXPECT_TRUE(
      Shown("Unable to find the database " + UpdateFile() + " that is needed to update current entries in tblGroups!"));
  EXPECT_FALSE(TheModel().Flags.NewGroup);
  EXPECT_FALSE(Db().FieldExists("tblGroups", "NewGroup"));
}

TEST_F(GroupsUpgrade, ACurrentDatabaseIsLeftAloneSilently) {
  InstallUpdateFile();
  // No answer is queued here, as no message is expected; the row X must survive the opening
  // unchanged.
  Open([](dao::Database& db) { db.Execute("INSERT INTO tblUserGroups (Component, GroupFlag, Description) VALUES ('T', 6, 'X')"); });
  EXPECT_TRUE(TheModel().Flags.NewGroup);
  EXPECT_EQ(Column("SELECT Description FROM tblUserGroups"), std::vector<std::string>{"X"});
}

}  // namespace
