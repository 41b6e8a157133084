/*
 * Makes the library's tables readable in a model database by attaching the library file and
 * creating a linked view for each row of zsysLinkedTables. Those rows link the two entry points:
 * repointing writes the path into them, and the attach at open takes it back out.
 */
#include "library/attached_tables.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/dao/recordset.h"
#include "platform/folders/paths.h"

namespace library {

namespace {

constexpr std::string_view kConnectPrefix = ";DATABASE=";

// The library file of the rows: the path of the first row's Connect, "" when none names one.
std::string ConnectedFile(dao::Database& db) {
  const std::string connect =
      db.Scalar("SELECT Connect FROM zsysLinkedTables WHERE Connect LIKE ? ORDER BY LocalName", {";DATABASE=*"})
          .TextOr();
  // The prefix has 10 characters: ";DATABASE=C:/lib.db" gives "C:/lib.db", and the bare prefix
  // gives "".
  return connect.size() > kConnectPrefix.size() ? connect.substr(kConnectPrefix.size()) : std::string();
}

void AttachLinkedTables(dao::Database& db, const std::string& path) {
  db.Attach(kLibrarySchema, folders::FromStoredPath(path), true);
  dao::Reader rows = db.OpenReader("SELECT LocalName, RemoteName FROM zsysLinkedTables ORDER BY LocalName");
  // The names are read to the end before the first view is created, so the schema does not change
  // in the middle of the query.
  std::vector<std::pair<std::string, std::string>> links;
  while (rows.Next()) links.emplace_back(rows.Get(0).TextOr(), rows.Get(1).TextOr());
  for (const auto& [local, remote] : links) db.CreateLinkedView(local, kLibrarySchema, remote);
}

}  // namespace

void RepointAttachedTables(dao::Database& db, const std::string& path) {
  // Without a WHERE each row gets the same file, so ConnectedFile can take the path from the
  // first.
  db.Execute("UPDATE zsysLinkedTables SET Connect = ?", {std::string(kConnectPrefix) + path});
  AttachLinkedTables(db, path);
}

void AttachLinkedTablesQuietly(dao::Database& db) {
  try {
    if (!db.TableExists("zsysLinkedTables")) return;
    const std::string path = ConnectedFile(db);
    if (path.empty() || !modUtilities::FileExists(path)) return;
    AttachLinkedTables(db, path);
  } catch (const std::exception&) {
    // The views stay absent; the relink reports what it meets.
  }
}

}  // namespace library
