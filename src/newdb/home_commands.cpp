#include "newdb/home_commands.h"

namespace newdb {

void ShowZorUpdate() {}
bool ShowAddPeriods() { return false; }
bool ShowDeletePeriods() { return false; }

}  // namespace newdb
