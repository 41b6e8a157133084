#pragma once
// File, Export, "Scenario &Data to Excel...": a new modal export dialog over the active window.

namespace exchange {

void ShowExportDataXL();

}  // namespace exchange
