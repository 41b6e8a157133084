#pragma once
// What the library subsystem shows of its windows (the services' library dialogs): the library check
// dialog over a check's set-up, and the library parameter editor over the editor, each modally. The
// program shows frmCheckLibrary and frmEditLibTechParams; tests give scripted ones that drive the
// same window events.

namespace library {

class LibraryCheck;
class LibraryEditor;

class LibraryDialogs {
 public:
  virtual ~LibraryDialogs() = default;
  // Loads the check dialog over the check's set-up, shows it modally and returns when it has closed.
  virtual void ShowCheckLibrary(LibraryCheck& check) = 0;
  // Shows the editor's window modally on what the program has open (the editor's Subject while it
  // shows) and returns when it has closed.
  virtual void ShowLibraryEditor(LibraryEditor& editor) = 0;
};

}  // namespace library
