// Read-only connections for other threads beside a connection that holds its file exclusively.

#include <sqlite3.h>

#include <thread>

#include "dao_testing.h"
#include "platform/dao/read_only_peers.h"

using daotest::ErrorOf;
using daotest::Probe;
using dao::Database;

namespace {

class ReadOnlyPeers : public daotest::DbTest {};

// Peers read on other threads what is committed; other processes stay out while they read and
// after; and once they are gone the connection holds SQLite's lock again, so that no other
// connection reads.
TEST_F(ReadOnlyPeers, ReadBesideTheExclusiveConnectionWhichHoldsItsFileAgainAfter) {
  db->Execute("CREATE TABLE t (a INTEGER)");
  db->Execute("INSERT INTO t VALUES (1), (2), (3)");
  ASSERT_TRUE(dao::ReadOnlyPeers::Possible(*db));
  {
    const dao::ReadOnlyPeers peers(*db);
    std::vector<std::unique_ptr<Database>> connections;
    for (int i = 0; i < 3; ++i) connections.push_back(peers.Open());
    std::vector<long long> sums(connections.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < connections.size(); ++i)
      threads.emplace_back([&, i] { sums[i] = connections[i]->Scalar("SELECT sum(a) FROM t").ToLong(); });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(sums, (std::vector<long long>{6, 6, 6}));
    EXPECT_EQ(ErrorOf([&] { connections[0]->Execute("INSERT INTO t VALUES (4)"); }), 3027);
    EXPECT_EQ(Probe("readonly", path).Result(), 3045);
  }
  EXPECT_EQ(Probe("readonly", path).Result(), 3045);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  EXPECT_NE(sqlite3_exec(other, "SELECT count(*) FROM t", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  db->Execute("INSERT INTO t VALUES (4)");
}

// Where a peer would not read what the connection reads, none is made.
TEST_F(ReadOnlyPeers, NotWhileATransactionIsOpenNorWithADatabaseAttached) {
  db->Execute("CREATE TABLE t (a INTEGER)");
  db->BeginTrans();
  EXPECT_FALSE(dao::ReadOnlyPeers::Possible(*db));
  db->Rollback();
  const std::string library = dir.File("library.mdb");
  Database::Create(library)->Close();
  db->Attach("lib", library, true);
  EXPECT_FALSE(dao::ReadOnlyPeers::Possible(*db));
  db->Detach("lib");
  EXPECT_TRUE(dao::ReadOnlyPeers::Possible(*db));
}

}  // namespace
