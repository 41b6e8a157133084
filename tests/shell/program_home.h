#pragma once
// The main window as the program builds it (app/main.cpp): the program's services, the window on
// them, and what the window and the subsystems' windows provide to them, ended in the reverse
// order. The prompt is the one the test hands; the launcher and the run starter are the ones it
// hands, or none.

#include "platform/launcher/launcher.h"
#include "platform/launcher/run_starter.h"
#include "platform/prompt/prompt.h"
#include "services/services.h"
#include "shell/frm_home.h"
#include "shell/program_services.h"

namespace shelltest {

// Made before the window, which keeps a reference to them.
struct ProgramHomeServices {
  services::Services programServices;
};

class ProgramHome : private ProgramHomeServices, public frmHome {
 public:
  explicit ProgramHome(ui::Prompt& prompt, launcher::Launcher* launcher = nullptr,
                       launcher::RunStarter* runStarter = nullptr)
      : ProgramHomeServices{{.prompt = &prompt, .launcher = launcher, .runStarter = runStarter}},
        frmHome(programServices) {}

 private:
  shell::ProgramServices provided_{*this};
};

}  // namespace shelltest
