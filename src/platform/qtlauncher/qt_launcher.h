#pragma once
// The launcher of the application: programs through QProcess::startDetached, documents and web
// pages through QDesktopServices. Constructing one makes it the current launcher; destroying it
// restores the previous one.

#include "platform/launcher/launcher.h"

namespace launcher {

class QtLauncher : public Launcher {
 public:
  QtLauncher();
  ~QtLauncher() override;
  QtLauncher(const QtLauncher&) = delete;
  QtLauncher& operator=(const QtLauncher&) = delete;

  Result StartProgram(const std::string& commandLine) override;
  Result OpenDocument(const std::string& path) override;
  Result OpenUrl(const std::string& url) override;

 private:
  Launcher* previous_ = nullptr;
};

}  // namespace launcher
