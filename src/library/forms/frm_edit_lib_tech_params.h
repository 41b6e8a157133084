#pragma once
// frmEditLibTechParams, "Edit Library Technology Parameters", the window of the library parameter
// editor library::LibraryEditor: it hands the editor its grid vasELP, forwards the activation and
// the buttons, and shows the editor's instruction text and OK state. Its layout keeps the grid
// growing with the window and the buttons at the bottom right.

#include <QDialog>

#include <memory>

#include "grid/grid_dialog_ports.h"
#include "library/editor/library_editor.h"

namespace Ui {
class frmEditLibTechParams;
}

class frmEditLibTechParams : public QDialog {
  Q_OBJECT

 public:
  explicit frmEditLibTechParams(library::LibraryEditor& editor, QWidget* parent = nullptr);
  ~frmEditLibTechParams() override;

  Ui::frmEditLibTechParams& Controls() { return *ui_; }
  // Shows the editor's state in the controls, and closes when the editor asked to.
  void Sync();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  library::LibraryEditor& editor_;
  std::unique_ptr<Ui::frmEditLibTechParams> ui_;
  bool activated_ = false;
};

namespace library {

class LibraryDialogs;

// The data grids' editor of selected whole rows ("Edit Library Item Parameters"): the library
// editor shown by the dialogs, on the grid and in the mode of the request.
grid::EditLibTechParamsReply ShowEditLibTechParams(LibraryDialogs& dialogs, LibraryEditor& editor,
                                                   const grid::EditLibTechParamsRequest& request);

}  // namespace library
