/*
 * Passes the run watcher's requests on to the main window's form, session and services. Nothing is
 * looked up when the adapter is made: each method goes through the kept references when it is
 * called, so it meets the model, home page and launcher of that moment. A call is therefore valid
 * only once the window has built the part it reaches.
 */
#include "shell/run_watcher_window_adapter.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include "runs/forms/import_case_command.h"
#include "runs/run_watcher.h"
#include "services/services.h"
#include "session/main_window_session.h"
#include "shell/frm_home.h"
#include "ui_frmHome.h"

namespace shell {

RunWatcherWindowAdapter::RunWatcherWindowAdapter(const WindowParts& parts) : parts_(parts) {}

void RunWatcherWindowAdapter::SetRunButtonCaptions(const std::string& runModel, const std::string& batchRun) {
  parts_.form.cmdHomeRunModel->setText(QString::fromStdString(runModel));
  parts_.form.cmdHomeBatchRun->setText(QString::fromStdString(batchRun));
}

void RunWatcherWindowAdapter::EnableFolderLocations(bool enabled) {
  parts_.form.mnuToolsFolderLocations->setEnabled(enabled);
}

void RunWatcherWindowAdapter::BringForward() {
  // With a modal dialog open the window is neither raised nor activated, so the focus stays with
  // the dialog.
  if (QApplication::activeModalWidget()) return;
  parts_.window.show();
  parts_.window.raise();
  parts_.window.activateWindow();
}

void RunWatcherWindowAdapter::ImportSelectedCase() {
  runs::cmdHomeImportCase_Click(parts_.services.Prompt(), Home(), parts_.session.Model(), parts_.settings, parts_.selection, parts_.session,
                                Launcher(), parts_.watcher.State());
}

// Asked of the session's model at each call; a caller that keeps the reference depends on that
// model staying open.
dao::Database& RunWatcherWindowAdapter::Database() { return database::DatabaseOf(parts_.session.Model()); }

database::SessionPort& RunWatcherWindowAdapter::Session() { return parts_.session; }

scenarios::HomePage& RunWatcherWindowAdapter::Home() { return parts_.window.Home(); }

launcher::Launcher* RunWatcherWindowAdapter::Launcher() { return parts_.services.launcher; }

}  // namespace shell
