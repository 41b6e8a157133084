#pragma once
// What the library subsystem shows of its windows (the services' library dialogs): the library check
// dialog over a check's set-up, and the library parameter editor over the editor, each modally. The
// program shows frmCheckLibrary and frmEditLibTechParams; tests give scripted ones that drive the
// same window events.
//
// The dialogs own the one check they show: its results stay readable after its dialog has closed,
// until the next set-up.

#include "library/library_check.h"

namespace library {

class LibraryEditor;

class LibraryDialogs {
 public:
  virtual ~LibraryDialogs() = default;
  LibraryCheck& Check() { return check_; }
  // Loads the check dialog over the check's set-up, shows it modally and returns when it has closed.
  virtual void ShowCheckLibrary(LibraryCheck& check) = 0;
  // Shows the editor's window modally on what the program has open (the editor's Subject while it
  // shows) and returns when it has closed.
  virtual void ShowLibraryEditor(LibraryEditor& editor) = 0;

 private:
  LibraryCheck check_;
};

}  // namespace library
