/*
 * Answers false at once, so callers see the database as unchanged.
 */
#include "newdb/home_commands.h"

namespace newdb {

bool ShowIncreaseNameLength() { return false; }

}  // namespace newdb
