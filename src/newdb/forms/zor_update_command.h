#pragma once
// File, "Update System Tables from Excel..." of the main window.

namespace newdb {

// Shows the system table update dialog over the active window.
void ShowZorUpdate();

}  // namespace newdb
