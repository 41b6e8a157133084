/*
 * Runs the library check and the library editor as modal dialogs over the active window; the
 * editor holds its subject only while its own dialog is up.
 */
#include "library/forms/library_windows.h"

#include <QApplication>

#include "library/forms/frm_check_library.h"
#include "library/forms/frm_edit_lib_tech_params.h"

namespace library {

void LibraryWindows::ShowCheckLibrary(LibraryCheck& check) {
  frmCheckLibrary dialog(check, QApplication::activeWindow());
  dialog.exec();
}

void LibraryWindows::ShowLibraryEditor(LibraryEditor& editor) {
  editor.Subject = editorSubject_();
  frmEditLibTechParams dialog(editor, QApplication::activeWindow());
  dialog.exec();
  editor.Subject = {};
}

}  // namespace library
