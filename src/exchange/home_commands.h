#pragma once
// The Excel dialogs that the File menu opens. Not built yet: each does nothing.

namespace exchange {

void ShowExportDataXL();
void ShowImportDataXL();

}  // namespace exchange

namespace modNewImportExcel {

// Adds the two Excel-import settings tables to the open database.
void UpdateDatabaseForRememberSettingsByScenario();

}  // namespace modNewImportExcel
