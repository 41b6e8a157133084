#pragma once
// The library check dialog as a user meets it in the tests: loaded, activated, then whatever the
// script does while it is open; `events` stands for the window events run between steps. A test
// hands it to the check through the check's subject (or as the services' library dialogs).

#include <functional>
#include <stdexcept>

#include "library/library_check.h"
#include "library/library_dialogs.h"

namespace testsupport {

// The library dialogs of a test that shows only the check: the editor raises when asked for.
class CheckOnlyDialogs : public library::LibraryDialogs {
 public:
  void ShowLibraryEditor(library::LibraryEditor&) override {
    throw std::logic_error("No library editor is provided in this test");
  }
};

class ScriptedCheckWindow : public CheckOnlyDialogs {
 public:
  void ShowCheckLibrary(library::LibraryCheck& check) override {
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
