#pragma once
// The program's library dialogs: frmCheckLibrary and frmEditLibTechParams over the active window,
// each modally. The editor works on what `editorSubject` gives as it shows.

#include <functional>
#include <utility>

#include "library/editor/library_editor.h"
#include "library/library_dialogs.h"

namespace library {

class LibraryWindows : public LibraryDialogs {
 public:
  explicit LibraryWindows(std::function<LibraryEditorSubject()> editorSubject)
      : editorSubject_(std::move(editorSubject)) {}

  void ShowCheckLibrary(LibraryCheck& check) override;
  void ShowLibraryEditor(LibraryEditor& editor) override;

 private:
  std::function<LibraryEditorSubject()> editorSubject_;
};

}  // namespace library
