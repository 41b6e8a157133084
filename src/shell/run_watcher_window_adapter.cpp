#include "shell/run_watcher_window_adapter.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include "runs/forms/import_case_command.h"
#include "runs/run_watcher.h"
#include "services/services.h"
#include "session/main_window_session.h"
#include "shell/frm_home.h"

namespace shell {

RunWatcherWindowAdapter::RunWatcherWindowAdapter(services::Services& services, frmHome& window,
                                                 session::MainWindowSession& session, const core::Settings& settings,
                                                 scenarios::Selection& selection, runs::RunWatcher& watcher)
    : services_(services),
      window_(window),
      session_(session),
      settings_(settings),
      selection_(selection),
      watcher_(watcher) {}

void RunWatcherWindowAdapter::SetRunButtonCaptions(const std::string& runModel, const std::string& batchRun) {
  window_.findChild<QPushButton*>("cmdHomeRunModel")->setText(QString::fromStdString(runModel));
  window_.findChild<QPushButton*>("cmdHomeBatchRun")->setText(QString::fromStdString(batchRun));
}

void RunWatcherWindowAdapter::EnableFolderLocations(bool enabled) {
  window_.MenuEntry("mnuToolsFolderLocations")->setEnabled(enabled);
}

void RunWatcherWindowAdapter::BringForward() {
  if (QApplication::activeModalWidget()) return;
  window_.show();
  window_.raise();
  window_.activateWindow();
}

void RunWatcherWindowAdapter::ImportSelectedCase() {
  runs::cmdHomeImportCase_Click(services_.Prompt(), Home(), session_.Model(), settings_, selection_, session_,
                                Launcher(), watcher_.State());
}

dao::Database& RunWatcherWindowAdapter::Database() { return database::DatabaseOf(session_.Model()); }

database::SessionPort& RunWatcherWindowAdapter::Session() { return session_; }

scenarios::HomePage& RunWatcherWindowAdapter::Home() { return window_.Home(); }

launcher::Launcher* RunWatcherWindowAdapter::Launcher() { return services_.launcher; }

}  // namespace shell
