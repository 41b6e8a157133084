#include "newdb/home_commands.h"

namespace newdb {

void ShowZorUpdate() {}

}  // namespace newdb
