#include "exchange/home_commands.h"

namespace exchange {

void ShowExportScenario() {}
void ShowImportScenario() {}
void ShowExportDataXL() {}

}  // namespace exchange
