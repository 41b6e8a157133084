/*
 * Runs repair and compaction on a database just closed, on the open one, and on a file given by
 * path or chosen in a dialog. The tests compare the messages, the file sizes, the side files and
 * whether a model is open afterwards. Where the status message would disturb the count,
 * MarkStatusShown() has to run before the first Open(), while the fixture still has the database.
 * Answers are queued in the order in which the messages will appear.
 */
#include <cmath>
#include <filesystem>

#include "database/compaction.h"
#include "open_test.h"
#include "session/compaction_commands.h"
#include "support/query_rows.h"

namespace {

using dao::Value;
namespace fs = std::filesystem;

class Compaction : public sessiontest::OpenTest {
 protected:
  // Grows the file by about 2 MB of pages that compaction gives back.
  void AddFreePages() {
    dao::Database& db = model.Db();
    dao::TableDef filler;
    filler.name = "zzFiller";
    dao::FieldDef data;
    data.name = "Data";
    data.type = dao::FieldType::Memo;
    filler.fields = {data};
    db.CreateTable(filler);
    // The recursion counts from 1 to 1000, and each row holds 1024 random bytes as 2048 hex
    // characters, about 2 MB together.
    db.Execute(
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 1000) "
        "INSERT INTO zzFiller (Data) SELECT hex(randomblob(1024)) FROM n");
    // SQLite keeps the pages of deleted rows in the file as free pages unless it is set to vacuum
    // by itself, so the file stays large until it is compacted.
    db.Execute("DELETE FROM zzFiller");
  }
  // Opens the model and closes it with the offer, the limit set `belowSize` MB below its size.
  void CloseWithLimitBelowSize(long long belowSize) {
    Open();
    const long long size = database::FileSizeInMegabytes(model.Path());
    // For a file of 3 MB, belowSize 0 sets the limit to 3 and belowSize 1 sets it to 2. The open
    // comes first because the limit belongs to the open model.
    TheModel().AutoCompact.AutoDBCompactSize = static_cast<std::int16_t>(size - belowSize);
    session::PromptToCompactThenCloseDB(session);
  }
  void MarkStatusShown() {
    model.Db().Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES ('DatabaseStatusMessageDisplayed', 'True')");
  }
};

TEST_F(Compaction, AFileAtTheLimitIsNotOfferedAndOneAboveItIs) {
  MarkStatusShown();
  AddFreePages();
  const std::string before = FileBytes(model.Path());
  // Worked out from the bytes apart from FileSizeInMegabytes(), to the nearest megabyte: 2.4 gives
  // 2 and 2.6 gives 3.
  const long long size = static_cast<long long>(std::nearbyint(before.size() / 1048576.0));
  // The report further down gives 1MB after compaction, so a smaller file could not show that it
  // shrank.
  ASSERT_GE(size, 2);

  // A size equal to the limit does not exceed it, so nothing is asked.
  CloseWithLimitBelowSize(0);
  EXPECT_TRUE(prompt.Messages().empty());
  ExpectNoDatabase();

  // Declining still closes the database; the file keeps its length.
  prompt.Press(ui::Answer::No);
  CloseWithLimitBelowSize(1);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  const std::string limit = std::to_string(size - 1);
  EXPECT_EQ(prompt.Messages()[0].title, "Repair and Compact Database?");
  EXPECT_EQ(prompt.Messages()[0].text,
            "The size of the database " + model.Path() + " that you just closed is " + std::to_string(size) +
                "MB.\nThis exceeds the size of " + limit + "MB at which Automatic Repair and Compact is suggested.\n" +
                "(To alter this value of " + limit + "MB, invoke 'Tools, Options...' from the menu bar.)\n\n" +
                "Do you wish to Repair and Compact now?");
  EXPECT_EQ(fs::file_size(model.Path()), before.size());  // not compacted
  ExpectNoDatabase();

  // Yes takes the offer and OK answers the report that follows it.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  CloseWithLimitBelowSize(1);
  // The prompt keeps its messages from the earlier close: the declined offer is 0, the accepted
  // one 1 and the report 2.
  ASSERT_EQ(prompt.Messages().size(), 3u);
  EXPECT_EQ(prompt.Messages()[2].title, "Database Repaired and Compacted");
  EXPECT_EQ(prompt.Messages()[2].text, "The database " + model.Path() + " has been Repaired and Compacted.\n\n" +
                                           "Size of this database before Repair&Compact = " + std::to_string(size) +
                                           "MB.\nSize of this database after Repair&Compact = 1MB.");
  EXPECT_LT(fs::file_size(model.Path()), before.size());
  // Taking four characters off removes an extension such as .mdb, which leaves the name the
  // temporary copy would have.
  EXPECT_FALSE(fs::exists(model.Path().substr(0, model.Path().size() - 4) + ".tmp"));
  ExpectNoDatabase();
}

TEST_F(Compaction, WithAutomaticCompactionOffTheCloseAsksNothing) {
  MarkStatusShown();
  home.autoCompact = false;
  // The limit lies below the size, which brings the offer in the test above, so the switch alone
  // accounts for the silence.
  CloseWithLimitBelowSize(1);
  EXPECT_TRUE(prompt.Messages().empty());
  ExpectNoDatabase();
}

TEST_F(Compaction, TheToolsCommandCompactsTheOpenDatabaseAndReopensIt) {
  MarkStatusShown();
  model.TimeSeries({.parameter = "COM_PROJ", .items = {"-", "ELC"}}, {1, 2});
  // The same row now stands in both tables. Afterwards the temporary table has to be empty while
  // tblTDATA keeps its row, which shows that only the former is cleared.
  model.Db().Execute("INSERT INTO tblTDataTemp SELECT * FROM tblTDATA");
  const fs::path folder = fs::path(model.Path()).parent_path();
  // A backup left from earlier must neither stop the command nor outlive it.
  std::ofstream(folder / "Model.bak") << "an old backup";
  Open();
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(session::CompactAndRepairZorvelDatabase(session, true, false, ""));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "The database has been Repaired and Compacted.");
  // Fatal, because Db() and Setting() below work on the reopened model.
  ASSERT_TRUE(ModelIsOpen());
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblTDataTemp"), Value(0));
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblTDATA WHERE Parameter = 'COM_PROJ'"), Value(1));
  EXPECT_FALSE(Setting("DateLastCompacted").IsNullOrEmpty());
  EXPECT_FALSE(fs::exists(folder / "Model.bak"));
  EXPECT_FALSE(fs::exists(folder / "Model.tmp"));
}

TEST_F(Compaction, AFailedCopyLeavesTheDatabaseAsItWasAndClosed) {
  MarkStatusShown();
  Open();
  // One open and close before the measurement lets whatever they write to the file be part of the
  // size compared later.
  session::CloseDatabase(session);
  const std::string before = FileBytes(model.Path());
  // The hook raises once the copy has been made, so the failure comes while a temporary file may
  // exist and before the command has finished.
  const dao::CompactOptions failingCopy{
      .afterCopy = [](const std::string&) { throw dao::DbError(dao::err::kGeneric, "Disk full."); }};
  Open();
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(session::CompactAndRepairZorvelDatabase(session, true, false, "", failingCopy));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "Unable to repair and compact the database: 3146 Disk full.");
  ExpectNoDatabase();  // not reopened after a failure
  // Only the length is compared; the query after it shows that the file still opens and holds its
  // data.
  EXPECT_EQ(FileBytes(model.Path()).size(), before.size());
  EXPECT_EQ(testsupport::QueryColumn(*dao::Database::Open(model.Path()),
                                     "SELECT [Value] FROM tblUniversal WHERE "
                                     "[Key] = 'DbValue'"),
            (std::vector<std::string>{"6.9.22"}));
  EXPECT_FALSE(fs::exists(fs::path(model.Path()).replace_extension(".tmp")));
}

TEST_F(Compaction, SideFilesAreNamedFromTheLastDotInTheDatabasesOwnFolder) {
  testsupport::TempDir top;
  // Both the folder and the file have more than one dot. Cutting a.b.mdb at its first dot would
  // give a.bak, and cutting the path at the folder's dot would give runs.bak; only the last dot of
  // the file name gives a.b.bak.
  const fs::path folder = top.Path() / "runs.2024";
  fs::create_directory(folder);
  const fs::path database = folder / "a.b.mdb";
  model.Close();
  fs::copy_file(model.Path(), database);
  // These carry the names a wrong cut would produce, so a side file written or deleted in the
  // wrong place shows up as a missing one.
  for (const fs::path& other : {folder / "a.bak", folder / "a.tmp", top.Path() / "runs.bak", top.Path() / "runs.tmp"})
    std::ofstream(other) << "another file";
  std::ofstream(folder / "a.b.bak") << "the backup of this database";

  EXPECT_TRUE(session::CompactAndRepairZorvelDatabase(session, false, true, database.string()));
  EXPECT_FALSE(fs::exists(folder / "a.b.bak"));
  EXPECT_FALSE(fs::exists(folder / "a.b.tmp"));
  for (const fs::path& other : {folder / "a.bak", folder / "a.tmp", top.Path() / "runs.bak", top.Path() / "runs.tmp"})
    EXPECT_TRUE(fs::exists(other)) << other;
  EXPECT_NO_THROW(dao::Database::Open(database.string()));
}

TEST_F(Compaction, AFileHeldByAnotherConnectionIsReportedAsOpen) {
  model.Close();
  // Has to stay alive through the command, as it is the connection that holds the file.
  auto holder = dao::Database::Open(model.Path());
  // No model is open in the session, so the command asks for a file. The path answers that dialog,
  // and the two OKs answer the failed clearing of the temporary tables and the refusal after it.
  prompt.Text(model.Path()).Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_FALSE(session::CompactAndRepairZorvelDatabase(session, true, false, ""));
  ASSERT_EQ(prompt.FileDialogs().size(), 1u);
  EXPECT_EQ(prompt.FileDialogs()[0].title, "Repair and Compact Database");
  ASSERT_EQ(prompt.Messages().size(), 2u);
  // Only the beginning is compared, as the error's own number and text follow it.
  EXPECT_TRUE(prompt.Messages()[0].text.starts_with(
      "Unexpected error in OpenDatabaseDeleteRecordsFromTempTablesCloseDatabase. Error Number "));
  EXPECT_EQ(prompt.Messages()[1].text,
            "Unable to repair and compact this database because it is currently open. Please close the database and "
            "try again!");
}

}  // namespace
