#pragma once
// The parts of the main window that the adapters of its ports answer from: the services, the
// window and its form, its session, settings and selection, and the run watcher. The window makes
// the adapters before some of these parts (its form is set up later too): only the references are
// kept, and used when a call comes.

class frmHome;
namespace Ui {
class frmHome;
}
namespace core {
struct Settings;
}
namespace runs {
class RunWatcher;
}
namespace scenarios {
class Selection;
}
namespace services {
struct Services;
}
namespace session {
class MainWindowSession;
}

namespace shell {

struct WindowParts {
  services::Services& services;
  frmHome& window;
  Ui::frmHome& form;
  session::MainWindowSession& session;
  core::Settings& settings;
  scenarios::Selection& selection;
  runs::RunWatcher& watcher;
};

}  // namespace shell
