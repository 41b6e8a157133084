#pragma once
// The copy of a model database that the version upgrade makes before it changes anything.

#include <string>
#include <string_view>

namespace modDatabase {

// The database's path with the extension of its file name (from the name's last ".") replaced by
// ".bak", in the database's own folder: /models/Model.v2.mdb gives /models/Model.v2.bak. A name
// without an extension gets ".bak" appended; a database that is itself named *.bak gets a second
// ".bak", so that the copy never stands under the database's own name.
std::string BackupFilePath(std::string_view databasePath);

// Copies the closed database file to its backup path, replacing an older backup only once the
// copy is complete: a failed or interrupted copy leaves the older backup as it was.
void MakeBackupCopy(const std::string& databasePath);

}  // namespace modDatabase
