/*
 * Empty bodies: calling one returns at once and changes nothing.
 */
#include "items/home_commands.h"

namespace items {

void ShowUnits() {}
void ShowExportUnits() {}
void ShowImportUnits() {}

}  // namespace items
