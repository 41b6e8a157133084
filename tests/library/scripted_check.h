#pragma once
// The library check dialog as a user meets it, scripted: loaded, activated, then whatever the
// script does while it is open; and the files the check writes, read back whole.

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "library/check_dialog_port.h"
#include "library/library_check.h"

namespace librarytest {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A file of tests/library/expected.
inline std::string ExpectedFile(const std::string& name) {
  return ReadFile(std::string(std::getenv("ZORVEL_SOURCE_DIR")) + "/tests/library/expected/" + name);
}

class ScriptedCheckWindow : public library::CheckDialogPort {
 public:
  ScriptedCheckWindow() { library::SetCheckDialogPort(this); }
  ~ScriptedCheckWindow() override { library::SetCheckDialogPort(nullptr); }

  void ShowModal(library::LibraryCheck& check) override {
    ++shown;
    check.letEventsRun = events;
    check.Form_Load();
    loaded = check.Shown();
    if (!activate) return;
    check.Form_Activate();
    if (!check.CloseRequested() && script) script(check);
  }

  int shown = 0;
  bool activate = true;
  library::CheckDialogControls loaded;  // as shown once loaded
  std::function<void()> events;
  std::function<void(library::LibraryCheck&)> script;
};

}  // namespace librarytest
