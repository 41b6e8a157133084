// Opening and creating database files: our files open, other files are refused untouched, a
// file whose last commit a crash cut short opens as it was before that commit, and a held file
// is refused to a second process and to a second connection.

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <filesystem>

#include "dao_testing.h"
#include "platform/dao/recordset.h"
#include "platform/dao/work_cache.h"

using daotest::ErrorOf;
using daotest::Probe;
using daotest::ReadFile;
using dao::Database;
using dao::OpenMode;

namespace {

class Open : public daotest::DbTest {};

TEST_F(Open, CreateMakesAFileOfOursThatOpensAgain) {
  db->Execute("CREATE TABLE t (a INTEGER)");
  db->Execute("INSERT INTO t VALUES (1)");
  db->Close();
  for (auto mode : {OpenMode::Exclusive, OpenMode::Shared, OpenMode::ReadOnly}) {
    auto again = Database::Open(path, mode);
    EXPECT_EQ(again->Scalar("SELECT a FROM t").ToLong(), 1);
    EXPECT_EQ(again->Scalar("PRAGMA foreign_keys").ToLong(), 1);
  }
  EXPECT_EQ(ErrorOf([&] { Database::Create(path); }), 3204);
}

TEST_F(Open, ReadOnlyRefusesWrites) {
  db->Execute("CREATE TABLE t (a INTEGER)");
  db->Close();
  auto ro = Database::Open(path, OpenMode::ReadOnly);
  EXPECT_EQ(ErrorOf([&] { ro->Execute("INSERT INTO t VALUES (1)"); }), 3027);
}

TEST_F(Open, FilesThatAreNotOursAreRefusedWithoutChange) {
  db->Execute("CREATE TABLE t (a INTEGER)");
  db->Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
              "INSERT INTO t SELECT ? FROM n",
              {dao::Value(std::string(500, 'x'))});
  db->Close();
  const std::string ours = ReadFile(path);
  ASSERT_GT(ours.size(), 8192u);

  // A plain SQLite database made elsewhere (no application id of ours).
  const std::string foreign = dir.File("foreign.db");
  sqlite3* raw = nullptr;
  sqlite3_open(foreign.c_str(), &raw);
  sqlite3_exec(raw, "CREATE TABLE x (a); INSERT INTO x VALUES (1);", nullptr, nullptr, nullptr);
  sqlite3_close(raw);

  struct Case {
    const char* name;
    std::string content;  // empty: keep the file as it is (the foreign database)
  } cases[] = {
      {"text.mdb", "Standard Jet DB, but really some text\n"},
      {"empty.mdb", std::string()},
      {"truncated-half.mdb", ours.substr(0, ours.size() / 2)},
      {"truncated-header.mdb", ours.substr(0, 120)},
      {"truncated-odd.mdb", ours.substr(0, ours.size() - 100)},
      {"page-size-zero.mdb", ours.substr(0, 16) + std::string(2, '\0') + ours.substr(18)},
      {"page-size-odd.mdb", ours.substr(0, 16) + std::string("\x03\x00", 2) + ours.substr(18)},
      {"foreign.db", "<keep>"},
  };
  for (const auto& c : cases) {
    const std::string file = dir.File(c.name);
    if (c.content != "<keep>") {
      std::ofstream(file, std::ios::binary) << c.content;
    }
    const std::string before = ReadFile(file);
    for (auto mode : {OpenMode::Exclusive, OpenMode::Shared, OpenMode::ReadOnly})
      EXPECT_EQ(ErrorOf([&] { Database::Open(file, mode); }), 3343) << c.name;
    EXPECT_EQ(ReadFile(file), before) << c.name;
    EXPECT_FALSE(std::filesystem::exists(file + "-journal")) << c.name;
  }
  EXPECT_EQ(ErrorOf([&] { Database::Open(dir.File("missing.mdb")); }), 3024);
}

TEST_F(Open, ExclusiveOpenIsRefusedToASecondProcess) {
  db->Execute("CREATE TABLE t (a INTEGER)");
  for (const char* mode : {"exclusive", "shared", "readonly"}) {
    Probe probe(mode, path);
    EXPECT_TRUE(probe.Result() == 3045 || probe.Result() == 3356) << mode << " gave " << probe.Result();
  }
  // ... and to a second connection of this process.
  for (auto mode : {OpenMode::Exclusive, OpenMode::Shared, OpenMode::ReadOnly}) {
    const int n = ErrorOf([&] { Database::Open(path, mode); });
    EXPECT_TRUE(n == 3045 || n == 3356) << n;
  }
  db->Close();
  Probe after("exclusive", path);
  EXPECT_EQ(after.Result(), 0);
}

TEST_F(Open, AFileHeldByAnotherProcessIsRefused) {
  db->Close();
  Probe holder("exclusive", path, /*hold=*/true);
  ASSERT_EQ(holder.Result(), 0);
  for (auto mode : {OpenMode::Exclusive, OpenMode::Shared, OpenMode::ReadOnly}) {
    const int n = ErrorOf([&] { Database::Open(path, mode); });
    EXPECT_TRUE(n == 3045 || n == 3356) << n;
  }
  holder.Release();
  EXPECT_EQ(ErrorOf([&] { Database::Open(path); }), 0);
}

// The size that the header of a database file claims: page size times page count.
unsigned long long HeaderBytes(const std::string& file) {
  const std::string h = ReadFile(file).substr(0, 100);
  auto byte = [&](int i) { return static_cast<unsigned long long>(static_cast<unsigned char>(h[i])); };
  const unsigned long long pageSize = byte(16) << 8 | byte(17);
  return pageSize * (byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31));
}

TEST_F(Open, ACommitCutByACrashIsUndoneAtTheNextOpen) {
  const char* fill =
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
      "INSERT INTO t (Note) SELECT printf('%.400c', 'x') FROM n";
  db->Execute("CREATE TABLE t (ID INTEGER PRIMARY KEY, Note TEXT)");
  db->Execute(fill, {dao::Value(100)});
  db->Close();
  const std::string before = ReadFile(path);

  // A child adds rows in one commit and is killed by the file-size limit as the commit grows
  // the file: the journal and the header (with the new page count) are written, the new pages
  // are not.
  const int status = daotest::RunInChild([&] {
    auto child = Database::Open(path);
    child->BeginTrans();
    child->Execute(fill, {dao::Value(500)});
    const rlimit noCore{0, 0}, size{before.size(), before.size()};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &size);
    child->CommitTrans();
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  ASSERT_TRUE(std::filesystem::exists(path + "-journal"));
  ASSERT_GT(HeaderBytes(path), std::filesystem::file_size(path));

  // The journal beside a file that is not ours is never played into it.
  sqlite3* raw = nullptr;
  sqlite3_open(dir.File("foreign.db").c_str(), &raw);
  sqlite3_exec(raw, "CREATE TABLE x (a); INSERT INTO x VALUES (1);", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  std::ofstream(dir.File("text.mdb")) << "some text";
  for (const char* name : {"foreign.db", "text.mdb"}) {
    const std::string file = dir.File(name), content = ReadFile(file);
    std::filesystem::copy_file(path + "-journal", file + "-journal");
    EXPECT_EQ(ErrorOf([&] { Database::Open(file); }), 3343) << name;
    EXPECT_EQ(ReadFile(file), content) << name;
  }

  auto again = Database::Open(path);
  EXPECT_EQ(daotest::Count(*again, "t"), 100);
  EXPECT_EQ(again->Scalar("PRAGMA integrity_check").ToText(), "ok");
  again->Close();
  EXPECT_EQ(ReadFile(path), before);
}

TEST_F(Open, ASharedOrReadOnlyHolderKeepsOthersFromOpeningExclusively) {
  db->Execute("CREATE TABLE t (a INTEGER)");
  db->Close();
  for (const char* mode : {"shared", "readonly", "attached"}) {
    Probe holder(mode, path, /*hold=*/true);
    ASSERT_EQ(holder.Result(), 0) << mode;
    EXPECT_EQ(ErrorOf([&] { Database::Open(path); }), 3045) << mode;
    EXPECT_EQ(ErrorOf([&] { Database::Open(path, OpenMode::Shared)->Scalar("SELECT count(*) FROM t"); }), 0) << mode;
  }
  // ... and the other way round.
  {
    auto reader = Database::Open(path, OpenMode::ReadOnly);
    EXPECT_EQ(Probe("exclusive", path).Result(), 3045);
    EXPECT_EQ(Probe("readonly", path).Result(), 0);
  }
  // A reader still alive keeps a closed connection, and so its hold, until it is destroyed.
  {
    auto holder = Database::Open(path);
    auto reader = holder->OpenReader("SELECT a FROM t");
    holder->Close();
    EXPECT_EQ(Probe("readonly", path).Result(), 3045);
  }
  EXPECT_EQ(Probe("exclusive", path).Result(), 0);
}

TEST_F(Open, CloseRollsBackAndIsHarmlessTwice) {
  db->Execute("CREATE TABLE t (a INTEGER)");
  db->BeginTrans();
  db->Execute("INSERT INTO t VALUES (1)");
  db->Close();
  db->Close();
  EXPECT_FALSE(db->IsOpen());
  auto again = Database::Open(path);
  EXPECT_EQ(daotest::Count(*again, "t"), 0);
}

// A long work's larger page cache lasts as long as the work, nested or not, and a connection
// closed meanwhile is left alone.
TEST_F(Open, ALongWorkHoldsALargerPageCacheUntilItEnds) {
  auto cacheKiB = [&] { return -db->Scalar("PRAGMA cache_size").ToLong(); };
  const long long usual = cacheKiB();
  {
    const dao::LargeWorkCache work(*db);
    EXPECT_GT(cacheKiB(), usual);
    const long long large = cacheKiB();
    { const dao::LargeWorkCache inner(*db); }
    EXPECT_EQ(cacheKiB(), large);
  }
  EXPECT_EQ(cacheKiB(), usual);
  {
    const dao::LargeWorkCache work(*db);
    db->Close();
  }
  EXPECT_FALSE(db->IsOpen());
}

}  // namespace
