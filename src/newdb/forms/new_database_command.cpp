/*
 * Picks one of two new-database dialogs by comparing the settings' family name with the TIMES one,
 * runs it modally and turns its outcome into an optional path. The TIMES dialog lives on the stack
 * and is gone after each call. The other dialog is made on the heap, because after a failed
 * creation it has to outlive the call and come back with its entries.
 */
#include "newdb/forms/new_database_command.h"

#include <QApplication>
#include <QPointer>

#include "core/settings.h"
#include "database/overwrite_refusal.h"
#include "newdb/forms/frm_new_database.h"
#include "newdb/forms/frm_new_database_times.h"
#include "ui_frmNewDatabase.h"
#include "widgets/form_placement.h"

namespace newdb {

namespace {

std::optional<std::string> ShowNewTimesDatabase(ui::Prompt& prompt, const core::FamilyConstants& family,
                                                const database::OpenModel* openModel) {
  frmNewDatabaseTIMES dialog(prompt, family, QApplication::activeWindow());
  dialog.SetCalledForImportTIMESGamsDD(false);
  dialog.SetFilesInUse(database::FilesInUse(openModel));
  dialog.SetIsLibraryDatabase(false);
  dialog.BeforeShow();
  modFormUtilities::CentreForm(&dialog, dialog.parentWidget());
  dialog.exec();
  if (dialog.Cancel()) return std::nullopt;
  return dialog.Filename();
}

// The dialog of the other family. One whose creation failed is kept, with the values of that
// attempt and its prompt, and shown again by the next command.
std::optional<std::string> ShowNewOtherFamilyDatabase(ui::Prompt& prompt, const core::FamilyConstants& family,
                                                      const database::OpenModel* openModel) {
  // A QPointer turns null when its object is destroyed elsewhere, for instance along with a Qt
  // parent, so the next command then builds a fresh dialog instead of following a dangling
  // pointer.
  static QPointer<frmNewDatabase> failed;
  frmNewDatabase* dialog = failed.data();
  // Only a newly made dialog is set up and loaded; a kept one goes straight to being shown.
  if (!dialog) {
    dialog = new frmNewDatabase(prompt, family, openModel, QApplication::activeWindow());
    dialog->SetIsLibraryDatabase(false);
    dialog->Controls().chkCreateInitialRegion->setVisible(true);
    dialog->Form_Load();
  }
  modFormUtilities::CentreForm(dialog, dialog->parentWidget());
  dialog->exec();
  // The path is taken out here because the dialog may be deleted a few lines below.
  std::optional<std::string> created;
  if (!dialog->Cancel()) created = dialog->Filename();
  if (dialog->CreationFailed()) {
    failed = dialog;
  } else {
    failed = nullptr;
    delete dialog;
  }
  return created;
}

}  // namespace

std::optional<std::string> ShowNewDatabase(ui::Prompt& prompt, const core::Settings& settings,
                                           const database::OpenModel* openModel) {
  return settings.Family.ModelFamilyName == core::kTimesFamilyName
             ? ShowNewTimesDatabase(prompt, settings.Family, openModel)
             : ShowNewOtherFamilyDatabase(prompt, settings.Family, openModel);
}

}  // namespace newdb
