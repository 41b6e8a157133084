#pragma once
// The per-user settings store (the old registry settings): string values in sections, read with
// the default given at every read. Kept as an INI file under the user's configuration folder,
// <config>/<application>/<application>.ini, the application name being the model family name.
// Section and key names ignore letter case; an existing section or key keeps the spelling it was
// first stored with. Reads and writes pass over failures of the file silently, as the old store did.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace settings {

// The application name under which every value is stored (the model family name); set once at
// start-up by the family switch. Reading or writing before it is set is a programming error
// (std::logic_error).
void SetApplicationName(std::string_view name);
const std::string& ApplicationName();

// Test mode: keep the store in this folder instead of the user's configuration folder. An empty
// folder returns to the user's configuration folder.
void UseFolder(const std::string& folder);
// The INI file in use.
std::string StoreFile();

std::string GetSetting(std::string_view section, std::string_view key, std::string_view defaultValue = {});
void SaveSetting(std::string_view section, std::string_view key, std::string_view value);
void DeleteSection(std::string_view section);
void DeleteSetting(std::string_view section, std::string_view key);
// All keys of a section with their values, in key order; empty when the section does not exist.
std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view section);

}  // namespace settings
