#include "exchange/home_commands.h"

namespace exchange {

void ShowExportScenario() {}
void ShowImportScenario() {}
void ShowExportDataXL() {}
void ShowImportDataXL() {}

}  // namespace exchange

namespace modNewImportExcel {

void UpdateDatabaseForRememberSettingsByScenario() {}

}  // namespace modNewImportExcel
