#include "newdb/home_commands.h"

namespace newdb {

void ShowZorUpdate() {}
bool ShowIncreaseNameLength() { return false; }

}  // namespace newdb
