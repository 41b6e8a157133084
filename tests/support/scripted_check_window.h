#pragma once
// The library check dialog as a user meets it in the tests: loaded, activated, then whatever the
// script does while it is open; `events` stands for the window events run between steps.
// Constructing one installs it as the check's window.

#include <functional>

#include "library/check_dialog_port.h"
#include "library/library_check.h"

namespace testsupport {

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

}  // namespace testsupport
