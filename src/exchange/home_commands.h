#pragma once
// The Excel dialogs that the File menu opens. Not built yet: each does nothing.

namespace exchange {

void ShowExportDataXL();

}  // namespace exchange
