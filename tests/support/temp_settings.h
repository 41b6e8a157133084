#pragma once
// Puts the user settings store in a fresh temporary folder for the life of the object, under the
// given application name (the TIMES family name by default).

#include <string>

#include "platform/settings/user_settings.h"
#include "support/temp_dir.h"

namespace testsupport {

class TempSettings {
 public:
  explicit TempSettings(const std::string& applicationName = "ZAZUVAd6TIMES") {
    settings::UseFolder(dir_.Path().string());
    settings::SetApplicationName(applicationName);
  }
  ~TempSettings() { settings::UseFolder({}); }
  TempSettings(const TempSettings&) = delete;
  TempSettings& operator=(const TempSettings&) = delete;

  const std::filesystem::path& Folder() const { return dir_.Path(); }

 private:
  TempDir dir_;
};

}  // namespace testsupport
