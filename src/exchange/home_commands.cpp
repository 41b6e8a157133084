#include "exchange/home_commands.h"

namespace exchange {

void ShowExportDataXL() {}

}  // namespace exchange
