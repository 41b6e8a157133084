#pragma once
// The two passwords of a model database, both kept as plain text inside it: the logon password
// (kind 1, the tblUniversal value "Password") and the Base Model Edit password (kind 2, the
// Password of the BASE row of tblScenarios). An empty or Null password means none is set.

#include <optional>
#include <string>

#include "database/open_model.h"
#include "platform/dao/database.h"

namespace database {

inline constexpr int kLogonPassword = 1;
inline constexpr int kBaseModelEditPassword = 2;

// True for the two kinds of password.
bool IsPasswordKind(int kind);

// The stored password of the kind, Null read as ""; nullopt when there is nothing to compare with
// (no "Password" row, no BASE row). A failed read (a locked file, a missing column) raises: it
// tells nothing of whether a password is set.
std::optional<std::string> StoredPassword(int kind, dao::Database& database);

// True when the entry equals the stored password exactly (letter case and blanks count); an empty
// stored password matches only an empty entry, and a missing one, or one that cannot be read,
// nothing.
bool PasswordMatches(int kind, dao::Database& database, const std::string& entry);

// Stores the password of the kind, an empty one as zero-length text; when `database` is the open
// model's (`openModel`, null while none is open), its settings cache forgets the logon password.
// Raises when it cannot be written, also when there is no BASE row to hold a Base Model Edit
// password; the stored password then stays as it was.
void WritePassword(int kind, dao::Database& database, const std::string& password, OpenModel* openModel);

// The number of characters of an entry (not of bytes).
size_t CharacterCount(const std::string& entry);

// The logon dialog's OK is enabled for entries of at least 4 characters.
bool LogonEntryAcceptable(const std::string& entry);

// The change dialog's OK is disabled while any of the three entries holds 1 to 3 characters.
bool PasswordChangeEntriesAcceptable(const std::string& oldEntry, const std::string& newEntry,
                                     const std::string& verifyEntry);

// The wrong entries of one showing of the logon dialog: three wrong entries may be tried again,
// a fourth ends the logon.
class LogonAttempts {
 public:
  enum class Outcome { Accepted, TryAgain, Refused };
  Outcome Enter(bool matched);

 private:
  int wrongEntries_ = 0;
};

}  // namespace database
