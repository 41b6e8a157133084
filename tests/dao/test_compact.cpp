// Compaction: a file with deleted rows shrinks and keeps its data; the original stays intact
// when the copy fails; a held file gives 3356; copies left by a killed compaction are removed
// later; a target is never replaced, with or without hard links.

#include <errno.h>
#include <signal.h>

#include <filesystem>

#include "dao_testing.h"

using daotest::Count;
using daotest::ErrorOf;
using daotest::ReadFile;
using dao::Database;

namespace {

namespace fs = std::filesystem;

// Each test starts from a closed file that once held 5000 rows and now holds 100, so there is much
// to reclaim and a known count to check afterwards.
class Compact : public daotest::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    db->Execute("CREATE TABLE tblTData (ID INTEGER PRIMARY KEY, Item VARCHAR(24) COLLATE NOCASE, Note TEXT)");
    db->Execute("CREATE INDEX \"tblTData.Item\" ON tblTData (Item)");
    // Each Note is 200 characters long, so the rows bring about 1,000,000 bytes of notes, of which
    // the 100 rows kept need about 20,000.
    db->Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                "INSERT INTO tblTData SELECT i, 'ITEM' || i, printf('%.200c', 'x') FROM n");
    db->Execute("DELETE FROM tblTData WHERE ID > 100");
    // Compaction refuses a file that is held, even by this process, so the fixture's own
    // connection has to go first.
    db->Close();
  }
  // No file is left beside the database but the database.
  std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.Path())) names.push_back(e.path().filename().string());
    // A directory is listed in no set order. Sorting makes the whole list comparable and puts
    // "model.mdb" before the copies whose names begin with it.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(Compact, AFileWithDeletedRowsShrinksAndKeepsItsData) {
  const auto before = fs::file_size(path);
  dao::CompactDatabase(path);
  EXPECT_LT(fs::file_size(path) * 4, before);
  EXPECT_EQ(Files(), std::vector<std::string>{"model.mdb"});
  auto again = Database::Open(path);  // still one of ours
  EXPECT_EQ(Count(*again, "tblTData"), 100);
  // The row was stored as 'ITEM42', so finding it in lower case shows that the column's collation
  // came through the copy.
  EXPECT_EQ(again->Scalar("SELECT ID FROM tblTData WHERE Item = 'item42'").ToLong(), 42);
  // The index was created in SQL as "tblTData.Item" and is asked for here without the table's
  // name.
  EXPECT_NE(again->GetTableDef("tblTData").Index("Item"), nullptr);
}

TEST_F(Compact, IntoANewFileLeavesTheSourceAsItIs) {
  const std::string original = ReadFile(path);
  const std::string target = dir.File("compacted.mdb");
  dao::CompactDatabaseInto(path, target);
  EXPECT_EQ(ReadFile(path), original);
  EXPECT_EQ(Count(*Database::Open(target), "tblTData"), 100);
  // The same call that has just succeeded is now refused, because its target exists.
  EXPECT_EQ(ErrorOf([&] { dao::CompactDatabaseInto(path, target); }), 3204);
}

TEST_F(Compact, TheOriginalIsIntactWhenTheCopyFails) {
  const std::string original = ReadFile(path);
  struct Case {
    const char* what;
    // The hook gets the path of the finished copy before that copy takes the original's place, so
    // what it spoils or throws must stop the replacement. An error it throws comes out with its
    // own number, as 3146 does below.
    std::function<void(const std::string&)> hook;
    int error;
  } cases[] = {
      {"copy cut short", [](const std::string& copy) { fs::resize_file(copy, fs::file_size(copy) / 2); }, 3049},
      {"copy damaged", [](const std::string& copy) {
         // Opening for reading as well as writing keeps the contents; opening for output alone
         // would empty the file.
         std::fstream f(copy, std::ios::in | std::ios::out | std::ios::binary);
         // With pages of 4096 bytes the write covers bytes 4104 to 7103, all within the second
         // page. The file keeps its length, so unlike the copy cut short this damage shows only in
         // the contents.
         f.seekp(4096 + 8);  // inside the second page
         f << std::string(3000, '\xff');
       }, 3049},
      {"copy not written", [](const std::string&) { throw dao::DbError(3146, "disk full"); }, 3146},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf([&] { dao::CompactDatabase(path, {.afterCopy = c.hook}); }), c.error) << c.what;
    EXPECT_EQ(ReadFile(path), original) << c.what;
    // A failed compaction also has to take its own copy away.
    EXPECT_EQ(Files(), std::vector<std::string>{"model.mdb"}) << c.what;
  }
  // The three failures leave nothing behind that hinders an ordinary compaction.
  dao::CompactDatabase(path);
  EXPECT_EQ(Count(*Database::Open(path), "tblTData"), 100);
}

TEST_F(Compact, AHeldFileIsRefused) {
  const std::string original = ReadFile(path);
  {
    // This holder is in the same process; the inner scope closes it before other processes take
    // their turn.
    auto held = Database::Open(path);
    EXPECT_EQ(ErrorOf([&] { dao::CompactDatabase(path); }), 3356);
  }
  for (const char* mode : {"exclusive", "shared", "readonly", "attached"}) {
    daotest::Probe holder(mode, path, /*hold=*/true);
    // The probe prints 0 only once it has the file open, and then waits on its input, so the file
    // is surely held when the compaction is tried.
    ASSERT_EQ(holder.Result(), 0) << mode;
    EXPECT_EQ(ErrorOf([&] { dao::CompactDatabase(path); }), 3356) << mode;
  }
  EXPECT_EQ(ReadFile(path), original);
  EXPECT_EQ(ErrorOf([&] { dao::CompactDatabase(dir.File("missing.mdb")); }), 3024);
  // The unnamed stream is closed at the end of the statement, so the text is on disk before the
  // file is tried.
  std::ofstream(dir.File("text.mdb")) << "not a database";
  EXPECT_EQ(ErrorOf([&] { dao::CompactDatabase(dir.File("text.mdb")); }), 3343);
}

TEST_F(Compact, CopiesLeftByAKilledCompactionAreRemovedByTheNextOpenOrCompaction) {
  // SIGKILL cannot be caught, so no clean-up runs in the child and its copy stays behind. The
  // signal is raised in the child only.
  auto killedCompaction = [&] {
    const int status = daotest::RunInChild([&] {
      dao::CompactDatabase(path, {.afterCopy = [](const std::string&) { raise(SIGKILL); }});
    });
    // A failed ASSERT leaves only this lambda, not the test.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
  };
  killedCompaction();
  ASSERT_EQ(Files().size(), 2u);
  EXPECT_TRUE(Files()[1].starts_with("model.mdb.compact-")) << Files()[1];
  std::ofstream(dir.File("model.mdb.compact-abc123-journal")) << "journal of a copy already gone";
  // A copy that some process holds is no leftover.
  fs::copy_file(path, dir.File("model.mdb.compact-inwork"));
  daotest::Probe holder("readonly", dir.File("model.mdb.compact-inwork"), /*hold=*/true);
  ASSERT_EQ(holder.Result(), 0);

  // Opening the database is enough to clear the killed copy and the stray journal; the copy held
  // by the probe stays.
  Database::Open(path)->Close();
  EXPECT_EQ(Files(), (std::vector<std::string>{"model.mdb", "model.mdb.compact-inwork"}));

  // Once released, the held copy is a leftover like the others, and by the end both it and the
  // newly killed one must be gone.
  holder.Release();
  killedCompaction();
  dao::CompactDatabase(path);
  EXPECT_EQ(Files(), std::vector<std::string>{"model.mdb"});
  EXPECT_EQ(Count(*Database::Open(path), "tblTData"), 100);
}

TEST_F(Compact, IntoANewFileWorksWithoutHardLinksAndNeverReplacesAFile) {
  const struct {
    const char* fileSystem;
    // A value other than 0 makes that way of putting the copy in place fail with this errno, so
    // the rows go from hard links, to a rename that does not replace, to neither.
    int linkErrno, renameNoReplaceErrno;
  } fileSystems[] = {
      {"with hard links", 0, 0},
      {"without hard links", EPERM, 0},
      {"without either", EPERM, EINVAL},
      {"without either, other errors", EOPNOTSUPP, ENOSYS},
  };
  int n = 0;
  for (const auto& f : fileSystems) {
    SCOPED_TRACE(f.fileSystem);
    dao::CompactOptions options{.linkErrno = f.linkErrno, .renameNoReplaceErrno = f.renameNoReplaceErrno};
    // Each pass needs a fresh name, since an existing target would be refused.
    const std::string target = dir.File("target" + std::to_string(++n) + ".mdb");
    dao::CompactDatabaseInto(path, target, options);
    EXPECT_EQ(Count(*Database::Open(target), "tblTData"), 100);

    // A file that appears under the target's name while the copy is made stays.
    const std::string late = dir.File("late" + std::to_string(n) + ".mdb");
    // The file appears only after the copy is made, so a look at the target when the call starts
    // cannot find it; the step that puts the copy in place has to refuse.
    options.afterCopy = [&](const std::string&) { std::ofstream(late) << "theirs"; };
    EXPECT_EQ(ErrorOf([&] { dao::CompactDatabaseInto(path, late, options); }), 3204);
    EXPECT_EQ(ReadFile(late), "theirs");
    for (const auto& name : Files()) EXPECT_EQ(name.find(".compact-"), std::string::npos) << name;
  }
}

}  // namespace
