#include "exchange/home_commands.h"

namespace exchange {

void ShowExportDataXL() {}
void ShowImportDataXL() {}

}  // namespace exchange

namespace modNewImportExcel {

void UpdateDatabaseForRememberSettingsByScenario() {}

}  // namespace modNewImportExcel
