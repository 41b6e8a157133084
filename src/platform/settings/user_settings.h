#pragma once
// The per-user settings store (the old registry settings): string values in sections, read with
// the default given at every read. Kept as an INI file under the user's configuration folder,
// application name = the model family name. Section and key names ignore letter case.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace settings {

// The application name under which every value is stored (the model family name); set once at
// start-up by the family switch.
void SetApplicationName(std::string_view name);
const std::string& ApplicationName();

// Test mode: keep the store in this folder instead of the user's configuration folder.
void UseFolder(const std::string& folder);

std::string GetSetting(std::string_view section, std::string_view key, std::string_view defaultValue = {});
void SaveSetting(std::string_view section, std::string_view key, std::string_view value);
void DeleteSection(std::string_view section);
void DeleteSetting(std::string_view section, std::string_view key);
// All keys of a section with their values, in the order stored.
std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view section);

}  // namespace settings
