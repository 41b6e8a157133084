#pragma once
// The launcher of the application: programs through QProcess::startDetached, documents and web
// pages through QDesktopServices. The program provides it as the services' launcher.

#include "platform/launcher/launcher.h"

namespace launcher {

class QtLauncher : public Launcher {
 public:
  QtLauncher() = default;
  QtLauncher(const QtLauncher&) = delete;
  QtLauncher& operator=(const QtLauncher&) = delete;

  Result StartProgram(const std::string& commandLine) override;
  Result OpenDocument(const std::string& path) override;
  Result OpenUrl(const std::string& url) override;
};

}  // namespace launcher
