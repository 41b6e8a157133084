// What the run watcher asks of the main window.

#include <QApplication>
#include <QPushButton>

#include "runs/forms/import_case_command.h"
#include "services/services.h"
#include "shell/frm_home.h"

// Both buttons are found by object name at each call and used unchecked, so the names must match
// those in the form.
void frmHome::SetRunButtonCaptions(const std::string& runModel, const std::string& batchRun) {
  client_->findChild<QPushButton*>("cmdHomeRunModel")->setText(QString::fromStdString(runModel));
  client_->findChild<QPushButton*>("cmdHomeBatchRun")->setText(QString::fromStdString(batchRun));
}

void frmHome::EnableFolderLocations(bool enabled) { MenuEntry("mnuToolsFolderLocations")->setEnabled(enabled); }

void frmHome::BringForward() {
  // While a modal dialog is open the main window stays where it is, so it does not push itself
  // forward during a question the user must answer first.
  if (QApplication::activeModalWidget()) return;
  show();
  raise();
  activateWindow();
}

void frmHome::ImportSelectedCase() {
  runs::cmdHomeImportCase_Click(Services().Prompt(), Home(), Model(), ProgramSettings(), Selection(), session_, Launcher(),
                                Watcher().State());
}

dao::Database& frmHome::Database() { return database::DatabaseOf(Model()); }
