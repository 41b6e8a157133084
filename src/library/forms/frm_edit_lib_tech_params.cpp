/*
 * Connects the parameter editor to its window and grid. The constructor attaches the grid and its
 * listener, the first show queues the editor's activation, and each button runs the editor and
 * then Sync, which hides or closes the dialog when asked. Sync closes with Rejected even after a
 * save, so the outcome is read from DataUpdated.
 */
#include "library/forms/frm_edit_lib_tech_params.h"

#include <QPushButton>
#include <QTimer>


#include "grid/forms/sheet_grid_view.h"
#include "grid/grid_dialog_ports.h"
#include "library/library_dialogs.h"
#include "ui_frmEditLibTechParams.h"
#include "widgets/form_placement.h"

frmEditLibTechParams::frmEditLibTechParams(library::LibraryEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor), ui_(std::make_unique<Ui::frmEditLibTechParams>()) {
  ui_->setupUi(this);
  editor_.AttachGrid(&ui_->vasELP->Grid());
  ui_->vasELP->Grid().SetListener(&editor_);
  ui_->cmdOK->setEnabled(false);
  editor_.onControlsChanged = [this] { Sync(); };
  connect(ui_->cmdOK, &QPushButton::clicked, this, [this] {
    editor_.cmdOK_Click();
    Sync();
  });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, [this] {
    editor_.cmdCancel_Click();
    Sync();
  });
}

frmEditLibTechParams::~frmEditLibTechParams() {
  // The editor is only referenced here, so its callback into this window is cleared before
  // Form_Unload runs, and the grid lets go of its listener first.
  ui_->vasELP->Grid().SetListener(nullptr);
  editor_.onControlsChanged = {};
  editor_.Form_Unload();
}

void frmEditLibTechParams::Sync() {
  const library::LibraryEditorControls& controls = editor_.Controls();
  ui_->lblMessage->setText(QString::fromStdString(controls.lblMessage));
  ui_->cmdOK->setEnabled(controls.cmdOKEnabled);
  if (controls.hidden) hide();
  if (controls.closeRequested) done(QDialog::Rejected);
}

void frmEditLibTechParams::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog that is hidden and shown again must not load a second time or jump back to its stored
  // position.
  if (activated_) return;
  activated_ = true;
  modFormUtilities::RestoreFormPosition(this);
  // Loading runs once the window is on the screen, as its activation.
  QTimer::singleShot(0, this, [this] {
    editor_.Form_Activate();
    Sync();
  });
}

void frmEditLibTechParams::done(int result) {
  // The position is saved before QDialog::done hides the window.
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}

namespace library {

grid::EditLibTechParamsReply ShowEditLibTechParams(LibraryDialogs& dialogs, LibraryEditor& editor,
                                                   const grid::EditLibTechParamsRequest& request) {
  editor.BeforeShow();
  editor.EditLibTechParamMode = request.mode;
  editor.VasUsed = request.grid;
  dialogs.ShowLibraryEditor(editor);
  return {.DataUpdated = editor.DataUpdated};
}

}  // namespace library
