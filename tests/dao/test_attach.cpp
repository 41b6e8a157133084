// Attached databases: the technology library's tables read through local names, re-pointed at
// another file, detached; read-only attachments refuse writes.

#include "dao_testing.h"

using daotest::ErrorOf;
using dao::Database;

namespace {

// Both libraries hold the same table with the same two items, and only the Source tag differs, so
// a value read through the local name tells which file that name leads to at the moment.
class Attach : public daotest::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    MakeLibrary(lib1, "LIB1");
    MakeLibrary(lib2, "LIB2");
  }
  // The library's connection ends with this function, so the file is free to be attached
  // afterwards.
  void MakeLibrary(const std::string& file, const std::string& tag) {
    auto lib = Database::Create(file);
    lib->Execute("CREATE TABLE tblLibItems (Item VARCHAR(24) COLLATE NOCASE PRIMARY KEY, Source VARCHAR(8))");
    lib->Execute("INSERT INTO tblLibItems VALUES ('COAL', ?), ('GAS', ?)", {dao::Value(tag), dao::Value(tag)});
  }
  std::string lib1 = dir.File("library1.mdb");
  std::string lib2 = dir.File("library2.mdb");
};

TEST_F(Attach, TablesReadThroughLocalNamesAndArePointedElsewhere) {
  db->Attach("lib", lib1, /*readOnly=*/true);
  db->CreateLinkedView("tblLibraryItems", "lib", "TBLLIBITEMS");
  EXPECT_TRUE(db->TableExists("tbllibraryitems"));
  // The list holds the linked view alone: the attached file's own table is not counted among the
  // local tables.
  EXPECT_EQ(db->TableNames(), std::vector<std::string>{"tblLibraryItems"});
  EXPECT_EQ(db->FieldSize("tblLibraryItems", "Item"), 24);
  EXPECT_EQ(db->GetTableDef("tblLibraryItems").PrimaryKey()->fields, std::vector<std::string>{"Item"});
  struct Step {
    const char* what;
    // The steps run in order on one connection and build on each other. Attaching under a name in
    // use swaps the file beneath the view, and the last step must be the read-write one, since the
    // UPDATE after the loop writes through it.
    std::function<void()> change;
    const char* source;
  } steps[] = {
      {"first library", [] {}, "LIB1"},
      {"re-pointed at the second", [&] { db->Attach("lib", lib2, true); }, "LIB2"},
      {"view made again", [&] { db->CreateLinkedView("tblLibraryItems", "lib", "tblLibItems"); }, "LIB2"},
      {"back to the first, read-write", [&] { db->Attach("lib", lib1, false); }, "LIB1"},
  };
  for (const auto& s : steps) {
    s.change();
    // 'gas' finds the stored 'GAS', so the NOCASE collation of Item holds through the view.
    EXPECT_EQ(db->Scalar("SELECT Source FROM tblLibraryItems WHERE Item = 'gas'").TextOr(), s.source) << s.what;
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblLibraryItems").ToLong(), 2) << s.what;
  }
  db->Execute("UPDATE lib.tblLibItems SET Source = 'EDITED' WHERE Item = 'COAL'");
  // Detaching takes the linked view away too, and the edit is then looked for in the library file
  // itself.
  db->Detach("lib");
  EXPECT_FALSE(db->TableExists("tblLibraryItems"));
  EXPECT_EQ(Database::Open(lib1)->Scalar("SELECT Source FROM tblLibItems WHERE Item = 'COAL'").ToText(), "EDITED");
}

TEST_F(Attach, Refusals) {
  struct Case {
    const char* what;
    // The order matters: the second case leaves lib1 attached read-only as "lib", which the next
    // two cases and the checks after the loop use.
    std::function<void()> call;
    int error;
  } cases[] = {
      {"missing file", [&] { db->Attach("lib", dir.File("missing.mdb"), true); }, 3024},
      {"missing table", [&] { db->Attach("lib", lib1, true); db->CreateLinkedView("x", "lib", "tblNope"); }, 3078},
      {"write to read-only", [&] { db->Execute("DELETE FROM lib.tblLibItems"); }, 3027},
      {"local name of a table", [&] { db->Execute("CREATE TABLE tblMine (a)"); db->CreateLinkedView("tblMine", "lib", "tblLibItems"); }, 3010},
      {"not attached", [&] { db->CreateLinkedView("y", "nope", "tblLibItems"); }, 3265},
      {"detach not attached", [&] { db->Detach("nope"); }, 3265},
      {"attach in a transaction", [&] { dao::TransactionGuard g(*db); db->Attach("lib2", lib2, true); }, 3146},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.call), c.error) << c.what;
  // The attached library is held shared: others may read it while it is attached, but not hold
  // it exclusively until it is detached.
  EXPECT_EQ(ErrorOf([&] { Database::Open(lib1, dao::OpenMode::Shared); }), 0);
  // The shared open just before is closed at the end of its own statement, so the refusal here
  // comes from the attachment alone.
  EXPECT_EQ(ErrorOf([&] { Database::Open(lib1, dao::OpenMode::Exclusive); }), 3045);
  db->Detach("lib");
  EXPECT_EQ(ErrorOf([&] { Database::Open(lib1, dao::OpenMode::Exclusive); }), 0);
}

}  // namespace
