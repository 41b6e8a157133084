#include "newdb/home_commands.h"

namespace newdb {

void ShowImportTIMESGAMSDD() {}
bool ShowMappingNullsInDD(core::NullMappings& mappings) { return false; }
void ShowZorUpdate() {}

}  // namespace newdb
