#include "platform/dao/file_access.h"

#include <sqlite3.h>

namespace dao {

bool OpenedReadOnly(const Database& db) { return sqlite3_db_readonly(db.Handle(), "main") == 1; }

}  // namespace dao
