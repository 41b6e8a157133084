#pragma once
// File, "Update System Tables from Excel..." of the main window.

#include <string>

#include "core/settings.h"

namespace newdb {

// Shows the system table update dialog over the active window, on the open model's database file
// ("" while none is open).
void ShowZorUpdate(const std::string& openDatabase, const core::Settings& settings);

}  // namespace newdb
