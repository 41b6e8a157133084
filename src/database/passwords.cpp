/*
 * Reads, compares and writes the two passwords of a model database, and holds the entry rules of
 * the dialogs around them. PasswordMatches builds on StoredPassword, and its result is what
 * LogonAttempts::Enter takes as `matched`. The length rules all count characters through
 * CharacterCount, so accented letters are not counted twice.
 */
#include "database/passwords.h"

namespace database {

namespace {
constexpr int kRetriesAllowed = 3;
constexpr size_t kShortestPassword = 4;
}  // namespace

bool IsPasswordKind(int kind) { return kind == kLogonPassword || kind == kBaseModelEditPassword; }

std::optional<std::string> StoredPassword(int kind, dao::Database& database) {
  // Every kind but kLogonPassword takes the BASE query, so other numbers have to be kept out
  // beforehand with IsPasswordKind.
  const char* sql = kind == kLogonPassword ? "SELECT [Value] FROM tblUniversal WHERE [Key] = 'Password'"
                                           : "SELECT Password FROM tblScenarios WHERE ScenarioName = 'BASE'";
  dao::Recordset row = database.OpenSnapshot(sql);
  if (row.Eof()) return std::nullopt;
  return row.Get(0).TextOr("");
}

bool PasswordMatches(int kind, dao::Database& database, const std::string& entry) {
  try {
    const std::optional<std::string> stored = StoredPassword(kind, database);
    return stored && *stored == entry;
  } catch (const dao::DbError&) {
    // Only database errors become a mismatch; any other exception passes on to the caller.
    return false;
  }
}

void WritePassword(int kind, dao::Database& database, const std::string& password, OpenModel* openModel) {
  dao::TransactionGuard transaction(database);
  if (kind == kLogonPassword) {
    // Execute gives the number of rows changed: 0 means there is no such row yet, and one is
    // inserted.
    if (database.Execute("UPDATE tblUniversal SET [Value] = ? WHERE [Key] = 'Password'", {dao::Value(password)}) == 0)
      database.Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES ('Password', ?)", {dao::Value(password)});
  } else if (database.Execute("UPDATE tblScenarios SET Password = ? WHERE ScenarioName = 'BASE'",
                              {dao::Value(password)}) == 0) {
    // Leaves before Commit, so nothing is stored.
    throw dao::DbError(dao::err::kNoCurrentRecord, "The database has no BASE scenario.", "tblScenarios");
  }
  // The cached value is dropped only after the commit; a failed write leaves it in step with the
  // stored password.
  transaction.Commit();
  // The settings cache of the open database must not keep the old logon password.
  if (kind == kLogonPassword && openModel && openModel->ModelDatabase.get() == &database &&
      openModel->TblUniversalCache.Contains("Password"))
    openModel->TblUniversalCache.Remove("Password");
}

size_t CharacterCount(const std::string& entry) {
  size_t count = 0;
  // Skips UTF-8 continuation bytes (binary 10xxxxxx): "é" is the two bytes C3 A9 and counts as 1.
  for (unsigned char c : entry)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

bool LogonEntryAcceptable(const std::string& entry) { return CharacterCount(entry) >= kShortestPassword; }

bool PasswordChangeEntriesAcceptable(const std::string& oldEntry, const std::string& newEntry,
                                     const std::string& verifyEntry) {
  for (const std::string* entry : {&oldEntry, &newEntry, &verifyEntry}) {
    const size_t characters = CharacterCount(*entry);
    // An empty entry is let through, because a password may be unset before or after the change.
    if (characters > 0 && characters < kShortestPassword) return false;
  }
  return true;
}

LogonAttempts::Outcome LogonAttempts::Enter(bool matched) {
  if (matched) return Outcome::Accepted;
  // Tested before counting: three wrong entries take the counter from 0 to 3, and the fourth finds
  // 3 and is refused.
  if (wrongEntries_ >= kRetriesAllowed) return Outcome::Refused;
  ++wrongEntries_;
  return Outcome::TryAgain;
}

}  // namespace database
