#include "platform/dao/internal.h"

namespace dao {

void RegisterSqlFunctions(sqlite3* /*db*/) {}

}  // namespace dao
